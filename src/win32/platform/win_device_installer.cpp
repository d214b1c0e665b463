#include "win32/platform/win_device_installer.h"

#include "win32/platform/windows_api.h"

#include <setupapi.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "win32/loop_gate.h"
#include "win32/platform/off_loop_call.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

constexpr std::size_t kMaxTextBytes = WinDeviceInstaller::kMaxTextChars * sizeof(wchar_t);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hexadecimal digits in either case.
std::optional<GUID> ParseGuid(const std::string& text) {
    static constexpr char kShape[] = "{........-....-....-....-............}";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    std::vector<unsigned> digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (kShape[i] != '.') {
            if (c != kShape[i]) return std::nullopt;
            continue;
        }
        if (c >= '0' && c <= '9') digits.push_back(static_cast<unsigned>(c - '0'));
        else if (c >= 'a' && c <= 'f') digits.push_back(static_cast<unsigned>(c - 'a' + 10));
        else if (c >= 'A' && c <= 'F') digits.push_back(static_cast<unsigned>(c - 'A' + 10));
        else return std::nullopt;
    }
    auto take = [&digits](std::size_t from, std::size_t count) {
        unsigned long value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value << 4 | digits[i];
        return value;
    };
    GUID g{};
    g.Data1 = take(0, 8);
    g.Data2 = static_cast<unsigned short>(take(8, 4));
    g.Data3 = static_cast<unsigned short>(take(12, 4));
    for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<unsigned char>(take(16 + 2 * i, 2));
    return g;
}

class DeviceSet {
public:
    explicit DeviceSet(HDEVINFO set) : set_(set) {}
    ~DeviceSet() {
        if (set_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(set_);
    }
    DeviceSet(const DeviceSet&) = delete;
    DeviceSet& operator=(const DeviceSet&) = delete;
    HDEVINFO get() const { return set_; }
    bool Valid() const { return set_ != INVALID_HANDLE_VALUE; }

private:
    HDEVINFO set_;
};

// A wide text of at most `bytes` bytes, up to its first NUL.
std::string TextOf(const std::vector<unsigned char>& buffer, DWORD bytes) {
    auto chars = std::min<std::size_t>(bytes, buffer.size()) / sizeof(wchar_t);
    return Utf8(reinterpret_cast<const wchar_t*>(buffer.data()), chars);
}

// A text property of the device's registry entry; empty when it has none.
std::string Property(HDEVINFO set, SP_DEVINFO_DATA* device, DWORD property) {
    DWORD type = 0;
    DWORD needed = 0;
    SetupDiGetDeviceRegistryPropertyW(set, device, property, &type, nullptr, 0, &needed);
    if (needed == 0) return {};
    std::vector<unsigned char> buffer(std::min<std::size_t>(needed, kMaxTextBytes) + sizeof(wchar_t), 0);
    DWORD size = static_cast<DWORD>(buffer.size() - sizeof(wchar_t));
    // A text longer than the bound does not fit: it reads as empty.
    if (!SetupDiGetDeviceRegistryPropertyW(set, device, property, &type, buffer.data(), size, &needed)) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) return {};
    return TextOf(buffer, size);
}

std::string InstanceId(HDEVINFO set, SP_DEVINFO_DATA* device) {
    std::vector<wchar_t> id(WinDeviceInstaller::kMaxTextChars + 1, L'\0');
    DWORD needed = 0;
    if (!SetupDiGetDeviceInstanceIdW(set, device, id.data(), static_cast<DWORD>(id.size()), &needed)) return {};
    return Utf8(id.data(), id.size());
}

// The "DriverDate" text of the device's driver key; empty without one.
std::string DriverDate(HDEVINFO set, SP_DEVINFO_DATA* device) {
    HKEY key = SetupDiOpenDevRegKey(set, device, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE || !key) return {};
    std::vector<unsigned char> buffer(256 * sizeof(wchar_t) + sizeof(wchar_t), 0);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size() - sizeof(wchar_t));
    LONG r = RegQueryValueExW(key, L"DriverDate", nullptr, &type, buffer.data(), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_SZ) return {};
    return TextOf(buffer, size);
}

DeviceListAnswer ListDevices(GUID class_guid) {
    DeviceSet set(SetupDiGetClassDevsW(&class_guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_PROFILE));
    if (!set.Valid()) return {static_cast<WinError>(GetLastError()), {}};
    DeviceListAnswer answer;
    for (DWORD i = 0; i < WinDeviceInstaller::kMaxDevices; ++i) {
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        if (!SetupDiEnumDeviceInfo(set.get(), i, &device)) {
            DWORD e = GetLastError();
            if (e != ERROR_NO_MORE_ITEMS) answer.error = static_cast<WinError>(e);
            break;
        }
        DeviceRecord r;
        r.instance_id = InstanceId(set.get(), &device);
        r.description = Property(set.get(), &device, SPDRP_DEVICEDESC);
        r.setup_class = Property(set.get(), &device, SPDRP_CLASS);
        r.driver_date = DriverDate(set.get(), &device);
        answer.devices.push_back(std::move(r));
    }
    return answer;
}

WinError Change(const std::wstring& instance_id, DWORD change) {
    DeviceSet set(SetupDiCreateDeviceInfoList(nullptr, nullptr));
    if (!set.Valid()) return static_cast<WinError>(GetLastError());
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    if (!SetupDiOpenDeviceInfoW(set.get(), instance_id.c_str(), nullptr, 0, &device))
        return static_cast<WinError>(GetLastError());
    SP_PROPCHANGE_PARAMS params{};
    params.ClassInstallHeader.cbSize = sizeof(SP_CLASSINSTALL_HEADER);
    params.ClassInstallHeader.InstallFunction = DIF_PROPERTYCHANGE;
    params.StateChange = change;
    params.Scope = DICS_FLAG_GLOBAL;
    params.HwProfile = 0;
    if (!SetupDiSetClassInstallParamsW(set.get(), &device, &params.ClassInstallHeader, sizeof params))
        return static_cast<WinError>(GetLastError());
    if (!SetupDiCallClassInstaller(DIF_PROPERTYCHANGE, set.get(), &device))
        return static_cast<WinError>(GetLastError());
    return kErrorSuccess;
}

}  // namespace

WinDeviceInstaller::WinDeviceInstaller(EventLoop& loop) : gate_(std::make_shared<LoopGate>(loop)) {}

WinDeviceInstaller::~WinDeviceInstaller() { gate_->Close(); }

CallHandle WinDeviceInstaller::ListPresent(const std::string& class_guid, std::function<void(DeviceListAnswer)> done) {
    std::optional<GUID> guid = ParseGuid(class_guid);
    if (!guid) return CompleteOnLoop(gate_, std::move(done), DeviceListAnswer{kErrorInvalidParameter, {}});
    return RunOffLoop<DeviceListAnswer>(gate_, [g = *guid] { return ListDevices(g); }, std::move(done),
                                        {kErrorNotEnoughMemory, {}});
}

CallHandle WinDeviceInstaller::ChangeState(const std::string& instance_id, DeviceStateChange change,
                                           std::function<void(WinError)> done) {
    auto state = static_cast<DWORD>(change);
    return RunOffLoop<WinError>(gate_, [id = Wide(instance_id), state] { return Change(id, state); },
                                std::move(done), kErrorNotEnoughMemory);
}

}  // namespace wiz::win32
