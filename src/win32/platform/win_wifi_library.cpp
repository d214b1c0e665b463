#include "win32/platform/win_wifi_library.h"

#include "win32/platform/wifiman_abi.h"

#include "base/text.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using platform::kWiFiLibraryMissing;

namespace {

// One slot per export, in the order of the list.
#define WIZ_SLOT(name, shape) k##name,
enum Slot : int { WIZ_WIFIMAN_EXPORTS(WIZ_SLOT) kSlotCount };
#undef WIZ_SLOT

#define WIZ_NAME(name, shape) #name,
const char* const kExportNames[kSlotCount] = {WIZ_WIFIMAN_EXPORTS(WIZ_NAME)};
#undef WIZ_NAME

// The export `name` as its own function type.
#define WIZ_EXPORT(name) reinterpret_cast<wifiman::name##Fn>(Export(k##name))

std::string Utf8Name(const wchar_t* wide) { return Utf8(wide, static_cast<std::size_t>(-1)); }

// The folder of the running program, without a trailing backslash.
std::wstring ProgramFolder() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size() || buf.size() >= 32768) {
            std::wstring path(buf.data(), n);
            std::size_t slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
        }
        buf.resize(buf.size() * 2);  // cut: try a larger buffer
    }
}

// An 8-bit out buffer of the size the caller asks (at least one byte, so
// that the library always gets a place to write to), zero-filled.
class OutText {
public:
    explicit OutText(std::int32_t size) : size_(size), bytes_(size > 0 ? static_cast<std::size_t>(size) : 1, '\0') {}
    char* Data() { return bytes_.data(); }
    std::int32_t Size() const { return size_; }
    // Up to the first zero (or the end of the buffer), as UTF-8, into `out`;
    // nothing after a failed call (the out values stay as they were).
    void Give(std::int32_t status, std::string* out) const {
        if (!out || platform::WiFiFailed(status)) return;
        std::size_t n = 0;
        while (n < bytes_.size() && bytes_[n] != '\0') ++n;
        *out = Cp1252ToUtf8(std::string_view(bytes_.data(), n));
    }

private:
    std::int32_t size_;
    std::vector<char> bytes_;
};

}  // namespace

WinWiFiLibrary::WinWiFiLibrary(std::string folder)
    : folder_(std::move(folder)), exports_(kSlotCount, nullptr), looked_up_(kSlotCount, false) {}

WinWiFiLibrary::~WinWiFiLibrary() {
    if (module_) FreeLibrary(static_cast<HMODULE>(module_));
}

bool WinWiFiLibrary::Load() {
    if (load_tried_) return module_ != nullptr;
    load_tried_ = true;
    std::wstring folder = folder_.empty() ? ProgramFolder() : Wide(folder_);
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    std::wstring path = folder + L"\\" + wifiman::kFileName;
    std::string name = Utf8Name(wifiman::kFileName);
    if (folder.empty()) {
        trace_.Error(name + " not loaded: the program's folder is unknown");
        return false;
    }
    // A full path: only this file is taken. Its own dependencies are looked
    // for in its folder first. No error box for a damaged file.
    UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    DWORD error = module ? 0 : GetLastError();
    SetErrorMode(old_mode);
    if (!module) {
        trace_.Error(name + " not loaded from " + Utf8(path) + ": error " + std::to_string(error));
        return false;
    }
    module_ = module;
    trace_.Send(name + " loaded from " + Utf8(path));
    return true;
}

void* WinWiFiLibrary::Export(int slot) {
    if (!Load()) return nullptr;
    if (!looked_up_[slot]) {
        looked_up_[slot] = true;
        exports_[slot] = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), kExportNames[slot]));
        if (!exports_[slot]) trace_.Error(Utf8Name(wifiman::kFileName) + " has no export " + kExportNames[slot]);
    }
    return exports_[slot];
}

std::int32_t WinWiFiLibrary::SetLibraryOption(std::int32_t option, std::int32_t value) {
    auto fn = WIZ_EXPORT(SetLibraryOption);
    return fn ? fn(option, value) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetLibraryOption(std::int32_t option) {
    auto fn = WIZ_EXPORT(GetLibraryOption);
    return fn ? fn(option) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::IsDirectWIFI() {
    auto fn = WIZ_EXPORT(IsDirectWIFI);
    return fn ? fn() : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::IsNativeWIFI() {
    auto fn = WIZ_EXPORT(IsNativeWIFI);
    return fn ? fn() : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetWIFIManagerVersion() {
    auto fn = WIZ_EXPORT(GetWIFIManagerVersion);
    return fn ? fn() : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::InstallDriver(std::int32_t flags) {
    auto fn = WIZ_EXPORT(InstallDriver);
    return fn ? fn(flags) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetWIFIServiceStatus() {
    auto fn = WIZ_EXPORT(GetWIFIServiceStatus);
    return fn ? fn() : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::SetWIFIServiceStatus(std::int32_t start) {
    auto fn = WIZ_EXPORT(SetWIFIServiceStatus);
    return fn ? fn(start) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::SetStorageOptions(const std::string& path, std::int32_t flags) {
    auto fn = WIZ_EXPORT(SetStorageOptions);
    return fn ? fn(Utf8ToCp1252(path).c_str(), flags) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::EnumerateAdapters() {
    auto fn = WIZ_EXPORT(EnumerateAdapters);
    return fn ? fn() : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetAdapterName(std::int32_t adapter, std::string* name, std::int32_t size) {
    auto fn = WIZ_EXPORT(GetAdapterName);
    if (!fn) return kWiFiLibraryMissing;
    OutText text(size);
    std::int32_t status = fn(adapter, text.Data(), text.Size());
    text.Give(status, name);
    return status;
}

std::int32_t WinWiFiLibrary::GetAdapterGUID(std::int32_t adapter, std::string* guid, std::int32_t size) {
    auto fn = WIZ_EXPORT(GetAdapterGUID);
    if (!fn) return kWiFiLibraryMissing;
    OutText text(size);
    std::int32_t status = fn(adapter, text.Data(), text.Size());
    text.Give(status, guid);
    return status;
}

std::int32_t WinWiFiLibrary::GetAdapterIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                              std::string* gateway, std::int32_t* dhcp, std::int32_t size) {
    auto fn = WIZ_EXPORT(GetAdapterIPInfo);
    if (!fn) return kWiFiLibraryMissing;
    OutText a(size), m(size), g(size);
    std::int32_t flag = 0;
    std::int32_t status = fn(adapter, a.Data(), m.Data(), g.Data(), &flag, size);
    a.Give(status, address);
    m.Give(status, mask);
    g.Give(status, gateway);
    if (dhcp && !platform::WiFiFailed(status)) *dhcp = flag;
    return status;
}

std::int32_t WinWiFiLibrary::SetAdapterIPInfo(std::int32_t adapter, const std::string& address, const std::string& mask,
                                              const std::string& gateway, std::int32_t dhcp) {
    auto fn = WIZ_EXPORT(SetAdapterIPInfo);
    if (!fn) return kWiFiLibraryMissing;
    return fn(adapter, Utf8ToCp1252(address).c_str(), Utf8ToCp1252(mask).c_str(), Utf8ToCp1252(gateway).c_str(), dhcp);
}

std::int32_t WinWiFiLibrary::GetAdapterCurrentIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                                     std::string* gateway, std::int32_t size) {
    auto fn = WIZ_EXPORT(GetAdapterCurrentIPInfo);
    if (!fn) return kWiFiLibraryMissing;
    OutText a(size), m(size), g(size);
    std::int32_t status = fn(adapter, a.Data(), m.Data(), g.Data(), size);
    a.Give(status, address);
    m.Give(status, mask);
    g.Give(status, gateway);
    return status;
}

std::int32_t WinWiFiLibrary::EnumerateAvailableNetworks(std::int32_t adapter, std::int32_t scan) {
    auto fn = WIZ_EXPORT(EnumerateAvailableNetworks);
    return fn ? fn(adapter, scan) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetAvailableNetworkName(std::int32_t adapter, std::int32_t network, std::string* name,
                                                     std::int32_t size) {
    auto fn = WIZ_EXPORT(GetAvailableNetworkName);
    if (!fn) return kWiFiLibraryMissing;
    OutText text(size);
    std::int32_t status = fn(adapter, network, text.Data(), text.Size());
    text.Give(status, name);
    return status;
}

std::int32_t WinWiFiLibrary::GetCurrentNetworkName(std::int32_t adapter, std::string* name, std::int32_t size) {
    auto fn = WIZ_EXPORT(GetCurrentNetworkName);
    if (!fn) return kWiFiLibraryMissing;
    OutText text(size);
    std::int32_t status = fn(adapter, text.Data(), text.Size());
    text.Give(status, name);
    return status;
}

std::int32_t WinWiFiLibrary::EnumerateProfiles(std::int32_t adapter) {
    auto fn = WIZ_EXPORT(EnumerateProfiles);
    return fn ? fn(adapter) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::GetProfileName(std::int32_t adapter, std::int32_t profile, std::string* name,
                                            std::int32_t size) {
    auto fn = WIZ_EXPORT(GetProfileName);
    if (!fn) return kWiFiLibraryMissing;
    OutText text(size);
    std::int32_t status = fn(adapter, profile, text.Data(), text.Size());
    text.Give(status, name);
    return status;
}

std::int32_t WinWiFiLibrary::DeleteProfile(std::int32_t adapter, std::int32_t profile) {
    auto fn = WIZ_EXPORT(DeleteProfile);
    return fn ? fn(adapter, profile) : kWiFiLibraryMissing;
}

// The document holds the Wi-Fi key: it is handed over and never traced.
std::int32_t WinWiFiLibrary::LoadTmpProfileFromString(const std::string& document) {
    auto fn = WIZ_EXPORT(LoadTmpProfileFromString);
    return fn ? fn(Utf8ToCp1252(document).c_str()) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::SetTmpProfileOption(std::int32_t handle, const std::string& option,
                                                 const std::string& value) {
    auto fn = WIZ_EXPORT(SetTmpProfileOption);
    return fn ? fn(handle, Utf8ToCp1252(option).c_str(), Utf8ToCp1252(value).c_str()) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::SetTmpProfileToAdapter(std::int32_t handle, std::int32_t adapter) {
    auto fn = WIZ_EXPORT(SetTmpProfileToAdapter);
    return fn ? fn(handle, adapter) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::FreeTmpProfile(std::int32_t handle) {
    auto fn = WIZ_EXPORT(FreeTmpProfile);
    return fn ? fn(handle) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::ConnectToNetwork(std::int32_t adapter, const std::string& profile_name) {
    auto fn = WIZ_EXPORT(ConnectToNetwork);
    return fn ? fn(adapter, Utf8ToCp1252(profile_name).c_str()) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::DisconnectFromNetwork(std::int32_t adapter) {
    auto fn = WIZ_EXPORT(DisconnectFromNetwork);
    return fn ? fn(adapter) : kWiFiLibraryMissing;
}

std::int32_t WinWiFiLibrary::FreeAllResources() {
    auto fn = WIZ_EXPORT(FreeAllResources);
    return fn ? fn() : kWiFiLibraryMissing;
}

#undef WIZ_EXPORT

}  // namespace wiz::win32
