#include "wlan/xpsp2_wzc.h"

#include "base/routine_trace.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/registry_enhanced.h"
#include "shell/tools.h"
#include "wlan/main_trace.h"
#include "wlan/u_ntservice.h"

namespace wiz::wlan {

using platform::Hive;
using platform::RegKey;
using platform::WinError;

namespace {

// A key of the local machine, closed when it goes.
class LocalMachineKey {
public:
    // `path` as the helper writes it, with its leading "\".
    WinError Open(const std::string& path, platform::RegAccess access) {
        Close();
        std::string relative = path.substr(1);
        return ThePc().registry->OpenKey(Hive::LocalMachine, relative, access, false, &key_,
                                         shell::ViewOfKey(Hive::LocalMachine, relative));
    }
    void Close() {
        if (key_) ThePc().registry->CloseKey(key_);
        key_ = 0;
    }
    ~LocalMachineKey() { Close(); }
    RegKey Get() const { return key_; }

private:
    RegKey key_ = 0;
};

char AsciiUpper(std::uint8_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

std::uint32_t ReadLe32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

bool WZCRecordNames(const std::vector<std::uint8_t>& record, const std::string& ssid) {
    if (record.size() < kWZCNameOffset) return false;
    std::uint32_t length = ReadLe32(record, kWZCNameLengthOffset);
    if (length > kWZCNameMaxBytes || length != ssid.size() || record.size() < kWZCNameOffset + length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (AsciiUpper(record[kWZCNameOffset + i]) != AsciiUpper(static_cast<std::uint8_t>(ssid[i]))) return false;
    return true;
}

std::string WZCAdapterGuid(const std::string& adapter) {
    if (StartsWith(adapter, "{")) return adapter;
    std::size_t brace = adapter.find('{');
    return brace == std::string::npos ? adapter : adapter.substr(brace);
}

void TXPSP2_WZC::DataModuleCreate() { CSWZC.SetEnabled(MainTrace().Enabled()); }

void TXPSP2_WZC::findAndDeleteWZCProfile_XPSP2(const std::string& adapter, const std::string& ssid,
                                               bool ManageService) {
    Liveness alive = token_.Watch();
    RoutineTrace routine(CSWZC, alive, "XPSP2WZC - findAndDeleteWZCProfile_XPSP2");
    CSWZC.Send("GUID", adapter);
    CSWZC.Send("SSID", ssid);
    CSWZC.Send("Manage WZC Service", ManageService);
    const std::string guid = WZCAdapterGuid(adapter);
    const std::string interfaces = kWZCInterfacesKey;

    LocalMachineKey key;
    if (key.Open(interfaces, platform::RegAccess::Read) != platform::kErrorSuccess) {
        CSWZC.Error("Erreur : ouverture Reg Key = " + interfaces + "\\");
        return;
    }
    // A subkey's name is one name: empty or with a "\" it names no subkey.
    LocalMachineKey adapter_key;
    bool exists = !guid.empty() && guid.find('\\') == std::string::npos &&
                  adapter_key.Open(interfaces + "\\" + guid, platform::RegAccess::Read) == platform::kErrorSuccess;
    adapter_key.Close();
    if (!exists) {
        CSWZC.Error("Erreur : détection Reg Key GUID = " + interfaces + "\\" + guid);
        return;
    }
    key.Close();
    if (key.Open(interfaces + "\\" + guid, platform::RegAccess::AllAccess) != platform::kErrorSuccess) {
        CSWZC.Error("Erreur : ouverture Reg Key = " + interfaces + "\\" + guid);
        return;
    }

    platform::Registry& registry = *ThePc().registry;
    std::vector<std::string> names;
    if (registry.EnumValues(key.Get(), &names) != platform::kErrorSuccess) {
        CSWZC.Error("Erreur : lecture Reg Key = " + interfaces + "\\" + guid);
        return;
    }
    for (const std::string& name : names) {
        if (UpperCase(name).find("STATIC#") == std::string::npos) continue;
        platform::RegValue value;
        if (registry.QueryValue(key.Get(), name, &value) != platform::kErrorSuccess) {
            CSWZC.Error("Erreur : lecture Reg Value = " + interfaces + "\\" + guid + "\\" + name);
            continue;
        }
        if (value.type != platform::RegType::Binary || value.bytes.size() > kWZCRecordBytes) continue;
        if (!WZCRecordNames(value.bytes, ssid)) continue;

        if (ManageService) {
            StartStopNTService(kWZCServiceName, false);
            bool going_on = shell::PumpedWait(kWZCStopWaitMs) && !alive.Gone();
            if (!going_on) {
                // Stopped for nothing: the service must not stay stopped.
                StartStopNTService(kWZCServiceName, true);
                return;
            }
        }
        WinError deleted = registry.DeleteValue(key.Get(), name);
        if (deleted == platform::kErrorSuccess) CSWZC.Send("Deleted Value", name);
        else CSWZC.Error("Erreur : suppression Reg Value = " + interfaces + "\\" + guid + "\\" + name);
        if (ManageService) {
            StartStopNTService(kWZCServiceName, true);
            if (!shell::PumpedWait(kWZCStartWaitMs) || alive.Gone()) return;
        }
        break;
    }
}

}  // namespace wiz::wlan
