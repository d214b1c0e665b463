#include "shell/registry_enhanced.h"

#include <cstring>

#include "base/text.h"
#include "platform/pc.h"

namespace wiz::shell {

using namespace platform;

std::string NormalizeRegPath(const std::string& path) {
    if (path.empty() || path == "\\") return path;
    std::string p = path;
    if (p.back() == '\\') p.pop_back();
    if (p.empty() || p.front() != '\\') p = "\\" + p;
    return p;
}

Hive ToHive(TRootKey root) {
    switch (root) {
        case TRootKey::hkClassesRoot: return Hive::ClassesRoot;
        case TRootKey::hkCurrentConfig: return Hive::CurrentConfig;
        case TRootKey::hkCurrentUser: return Hive::CurrentUser;
        case TRootKey::hkDynData: return Hive::DynData;
        case TRootKey::hkLocalMachine: return Hive::LocalMachine;
        case TRootKey::hkPerformanceData: return Hive::PerformanceData;
        case TRootKey::hkUsers: return Hive::Users;
    }
    return Hive::CurrentUser;
}

RegAccess ToRegAccess(TAccess access) {
    switch (access) {
        case TAccess::kAllAccess: return RegAccess::AllAccess;
        case TAccess::kExecute: return RegAccess::Execute;
        case TAccess::kRead: return RegAccess::Read;
        case TAccess::kWrite: return RegAccess::Write;
    }
    return RegAccess::AllAccess;
}

const char* TRegistryEnhanced::ErrorText(int which) const {
    static const char* const french[] = {"Trop d'entrées.", "Type de donnée inconnu.",
                                         "Impossible d'ouvrir le fichier."};
    static const char* const english[] = {"Too many entries.", "Unknown data type.", "Can't open file."};
    return (LangType == TLangType::ltFrench ? french : english)[which];
}

void TRegistryEnhanced::Address(const std::string& name, std::string* key_path, std::string* value_name) {
    std::size_t last = name.rfind('\\');
    std::string sub = last == std::string::npos ? std::string() : name.substr(0, last);
    *value_name = last == std::string::npos ? name : name.substr(last + 1);
    std::string path = NormalizeRegPath(Key);
    if (path == "\\") path.clear();
    if (!sub.empty()) path += NormalizeRegPath(sub);
    // The platform takes paths relative to the hive, without the leading "\".
    while (!path.empty() && path.front() == '\\') path.erase(path.begin());
    while (!path.empty() && path.back() == '\\') path.pop_back();
    *key_path = path;
}

RegView ViewOfKey(Hive hive, const std::string& path) {
    if (hive != Hive::LocalMachine && hive != Hive::CurrentUser) return RegView::Native;
    std::vector<std::string> parts = PathComponents(path);
    bool own = parts.size() >= 2 && SameText(parts[0], "Software") && SameText(parts[1], "Pellbox");
    return own ? RegView::Bits32 : RegView::Native;
}

bool TRegistryEnhanced::Open(const std::string& key_path, bool create, RegKey* key) {
    Hive hive = ToHive(RootKey);
    return ThePc().registry->OpenKey(hive, key_path, ToRegAccess(Access), create, key, ViewOfKey(hive, key_path)) ==
           kErrorSuccess;
}

bool TRegistryEnhanced::ValueExists(const std::string& name) {
    std::string path, value;
    Address(name, &path, &value);
    RegKey key;
    if (!Open(path, false, &key)) return false;
    RegValue v;
    bool exists = ThePc().registry->QueryValue(key, value, &v) == kErrorSuccess;
    ThePc().registry->CloseKey(key);
    return exists;
}

bool TRegistryEnhanced::WriteValue(const std::string& name, const Variant& value) {
    if (Key.empty()) return false;
    RegValue out;
    bool known = true;
    auto binary = [&](const void* data) {
        out.type = RegType::Binary;
        out.bytes.resize(8);
        std::memcpy(out.bytes.data(), data, 8);
    };
    if (auto* i = std::get_if<std::int32_t>(&value)) out = RegValue::DWord(static_cast<std::uint32_t>(*i));
    else if (auto* u = std::get_if<std::uint32_t>(&value)) out = RegValue::DWord(*u);
    else if (auto* d = std::get_if<double>(&value)) binary(d);
    else if (auto* c = std::get_if<Currency>(&value)) binary(&c->scaled);
    else if (auto* t = std::get_if<DateTime>(&value)) binary(&t->days);
    else if (auto* b = std::get_if<bool>(&value)) out = RegValue::DWord(*b ? 1 : 0);
    else if (auto* s = std::get_if<std::string>(&value)) out = RegValue::String(*s);
    else known = false;
    if (!known) {
        if (RaiseExceptions) throw ERegistryEnhanced(ErrorText(1));
        return false;
    }
    std::string path, value_name;
    Address(name, &path, &value_name);
    RegKey key;
    if (!Open(path, true, &key)) return false;
    const bool written = ThePc().registry->SetValue(key, value_name, out) == kErrorSuccess;
    ThePc().registry->CloseKey(key);
    return written;
}

Variant TRegistryEnhanced::ReadValue(const std::string& name) {
    if (Key.empty()) return {};
    std::string path, value_name;
    Address(name, &path, &value_name);
    RegKey key;
    if (!Open(path, false, &key)) return {};
    RegValue v;
    WinError err = ThePc().registry->QueryValue(key, value_name, &v);
    ThePc().registry->CloseKey(key);
    if (err != kErrorSuccess) return {};
    switch (v.type) {
        case RegType::String:
        case RegType::ExpandString: return v.text;
        case RegType::DWord: return static_cast<std::int32_t>(v.dword);
        case RegType::Binary: return {};
        default:
            if (RaiseExceptions) throw ERegistryEnhanced(ErrorText(1));
            return {};
    }
}

void TRegistryEnhanced::GetValueNames(const std::string& path, std::vector<std::string>& list) {
    list.clear();
    std::string key_path, ignored;
    Address(NormalizeRegPath(path) + "\\x", &key_path, &ignored);
    RegKey key;
    if (!Open(key_path, false, &key)) return;
    ThePc().registry->EnumValues(key, &list);
    ThePc().registry->CloseKey(key);
}

void TRegistryEnhanced::GetKeyNames(const std::string& path, std::vector<std::string>& list) {
    list.clear();
    std::string key_path, ignored;
    Address(NormalizeRegPath(path) + "\\x", &key_path, &ignored);
    RegKey key;
    if (!Open(key_path, false, &key)) return;
    ThePc().registry->EnumKeys(key, &list);
    ThePc().registry->CloseKey(key);
}

bool TRegistryEnhanced::DeleteValue(const std::string& name) {
    if (Key.empty()) return false;
    std::string path, value_name;
    Address(name, &path, &value_name);
    RegKey key;
    if (!Open(path, false, &key)) return false;
    bool ok = ThePc().registry->DeleteValue(key, value_name) == kErrorSuccess;
    ThePc().registry->CloseKey(key);
    return ok;
}

}  // namespace wiz::shell
