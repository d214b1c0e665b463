#include "win32/platform/win_registry.h"

#include "win32/platform/windows_api.h"

#include <cstring>

#include "platform/reg_bytes.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

HKEY RootOf(Hive hive) {
    switch (hive) {
        case Hive::ClassesRoot: return HKEY_CLASSES_ROOT;
        case Hive::CurrentUser: return HKEY_CURRENT_USER;
        case Hive::LocalMachine: return HKEY_LOCAL_MACHINE;
        case Hive::Users: return HKEY_USERS;
        case Hive::CurrentConfig: return HKEY_CURRENT_CONFIG;
        case Hive::PerformanceData: return HKEY_PERFORMANCE_DATA;
        case Hive::DynData: return HKEY_DYN_DATA;
    }
    return HKEY_CURRENT_USER;
}

REGSAM SamOf(RegAccess access) {
    switch (access) {
        case RegAccess::AllAccess: return KEY_ALL_ACCESS;
        case RegAccess::Execute: return KEY_EXECUTE;
        case RegAccess::Read: return KEY_READ;
        case RegAccess::Write: return KEY_WRITE;
    }
    return KEY_READ;
}

REGSAM ViewFlag(RegView view) {
    switch (view) {
        case RegView::Native: return 0;
        case RegView::Bits32: return KEY_WOW64_32KEY;
        case RegView::Bits64: return KEY_WOW64_64KEY;
    }
    return 0;
}

HKEY H(RegKey key) { return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key)); }

std::vector<BYTE> WideBytes(const std::wstring& w) {
    std::vector<BYTE> b((w.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(b.data(), w.c_str(), w.size() * sizeof(wchar_t));
    return b;
}

WinError RegOpen(HKEY root, const std::wstring& path, REGSAM sam, bool create, HKEY* out) {
    if (create) {
        DWORD disposition = 0;
        return static_cast<WinError>(
            RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, sam, nullptr, out, &disposition));
    }
    return static_cast<WinError>(RegOpenKeyExW(root, path.c_str(), 0, sam, out));
}

// Names of subkeys (`values` false) or values, in the registry's order.
WinError EnumNames(HKEY key, bool values, std::vector<std::string>* names) {
    names->clear();
    std::vector<wchar_t> buf(256);
    DWORD i = 0;
    for (;;) {
        DWORD len = static_cast<DWORD>(buf.size());
        LONG e = values ? RegEnumValueW(key, i, buf.data(), &len, nullptr, nullptr, nullptr, nullptr)
                        : RegEnumKeyExW(key, i, buf.data(), &len, nullptr, nullptr, nullptr, nullptr);
        if (e == ERROR_MORE_DATA && buf.size() < 32768) {
            buf.resize(buf.size() * 4);
            continue;
        }
        if (e == ERROR_NO_MORE_ITEMS) return kErrorSuccess;
        if (e != ERROR_SUCCESS) return static_cast<WinError>(e);
        names->push_back(Utf8(std::wstring_view(buf.data(), len)));
        ++i;
    }
}

}  // namespace

WinError WinRegistry::OpenKey(Hive hive, const std::string& path, RegAccess access, bool create, RegKey* key,
                              RegView view) {
    *key = 0;
    HKEY h = nullptr;
    WinError e = RegOpen(RootOf(hive), Wide(path), SamOf(access) | ViewFlag(view), create, &h);
    if (e == kErrorSuccess) *key = static_cast<RegKey>(reinterpret_cast<std::uintptr_t>(h));
    return e;
}

WinError WinRegistry::CloseKey(RegKey key) { return static_cast<WinError>(RegCloseKey(H(key))); }

WinError WinRegistry::QueryValue(RegKey key, const std::string& name, RegValue* value) {
    std::wstring wname = Wide(name);
    DWORD type = 0;
    std::vector<BYTE> data;
    LONG e = ERROR_MORE_DATA;
    // The value may grow between the size query and the read: ask again.
    for (int attempt = 0; attempt < 8 && e == ERROR_MORE_DATA; ++attempt) {
        DWORD size = 0;
        e = RegQueryValueExW(H(key), wname.c_str(), nullptr, &type, nullptr, &size);
        if (e != ERROR_SUCCESS) return static_cast<WinError>(e);
        data.assign(size, 0);
        e = RegQueryValueExW(H(key), wname.c_str(), nullptr, &type, data.empty() ? nullptr : data.data(), &size);
        if (e == ERROR_SUCCESS) data.resize(size);
    }
    if (e != ERROR_SUCCESS) return static_cast<WinError>(e);

    *value = RegValueFromBytes(static_cast<RegType>(type), std::vector<std::uint8_t>(data.begin(), data.end()));
    return kErrorSuccess;
}

WinError WinRegistry::SetValue(RegKey key, const std::string& name, const RegValue& value) {
    std::vector<BYTE> data;
    switch (value.type) {
        case RegType::String:
        case RegType::ExpandString: data = WideBytes(Wide(value.text)); break;
        case RegType::MultiString: {
            std::wstring all;
            for (const std::string& s : value.strings) {
                all += Wide(s);
                all += L'\0';
            }
            data = WideBytes(all);  // the final NUL ends the list
            break;
        }
        case RegType::DWord:
            for (int i = 0; i < 4; ++i) data.push_back(static_cast<BYTE>(value.dword >> (8 * i)));
            break;
        default: data.assign(value.bytes.begin(), value.bytes.end()); break;
    }
    return static_cast<WinError>(RegSetValueExW(H(key), Wide(name).c_str(), 0, static_cast<DWORD>(value.type),
                                                data.empty() ? nullptr : data.data(), static_cast<DWORD>(data.size())));
}

WinError WinRegistry::DeleteValue(RegKey key, const std::string& name) {
    return static_cast<WinError>(RegDeleteValueW(H(key), Wide(name).c_str()));
}

WinError WinRegistry::DeleteKey(RegKey key, const std::string& subkey) {
    if (subkey.empty()) return kErrorInvalidParameter;  // would name the key itself
    return static_cast<WinError>(RegDeleteKeyW(H(key), Wide(subkey).c_str()));
}

WinError WinRegistry::EnumKeys(RegKey key, std::vector<std::string>* names) { return EnumNames(H(key), false, names); }

WinError WinRegistry::EnumValues(RegKey key, std::vector<std::string>* names) { return EnumNames(H(key), true, names); }

}  // namespace wiz::win32
