#include "wlan/wlan_api_binding.h"

#include "platform/pc.h"
#include "shell/session.h"
#include "wlan/wlan_codes.h"

namespace wiz::wlan {

using platform::WlanExport;

namespace {

// A handle value this low is no module: the load failed.
constexpr std::uintptr_t kLowestFailedHandle = 31;
// A label of the load report: the name, at least one space, "=" up to "> ".
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kLabelWidth = 49;

// The order of the lookups (WlanQueryInterface twice, as the layer's list has it).
constexpr WlanExport kLookups[] = {
    WlanExport::WlanOpenHandle,        WlanExport::WlanCloseHandle,   WlanExport::WlanEnumInterfaces,
    WlanExport::WlanQueryInterface,    WlanExport::WlanFreeMemory,    WlanExport::WlanScan,
    WlanExport::WlanGetAvailableNetworkList, WlanExport::WlanGetNetworkBssList, WlanExport::WlanSetProfile,
    WlanExport::WlanConnect,           WlanExport::WlanDisconnect,    WlanExport::WlanSetInterface,
    WlanExport::WlanQueryInterface,    WlanExport::WlanGetProfileList, WlanExport::WlanSetProfileList,
    WlanExport::WlanDeleteProfile,     WlanExport::WlanGetProfile,
};
constexpr std::size_t kLookupCount = sizeof kLookups / sizeof kLookups[0];
// The report's lines, by lookup: WlanSetProfile right after
// WlanGetAvailableNetworkList, WlanGetNetworkBssList after the second
// WlanQueryInterface.
constexpr std::size_t kReportOrder[kLookupCount] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7, 13, 14, 15, 16};

// The run's binding: the session keeps it, and unloads a library left loaded.
struct Binding {
    std::uintptr_t handle = 0;
    bool loaded = false;
    ~Binding() {
        if (loaded && handle && ThePc().wlan) ThePc().wlan->Free();
    }
};

Binding& State() { return shell::CurrentSession().Part<Binding>(); }

std::string Hex8(std::uintptr_t value) { return HexDigits(value, 8); }

std::string Label(const char* name) {
    std::string label = name;
    if (label.size() < kNameWidth) label.resize(kNameWidth, ' ');
    else label += ' ';
    if (label.size() + 2 < kLabelWidth) label.append(kLabelWidth - 2 - label.size(), '=');
    return label + "> ";
}

std::string LoadReport(const std::uintptr_t (&found)[kLookupCount]) {
    std::string report = "Load Function in WlanAPI result : ";
    for (std::size_t line : kReportOrder)
        report += "\r\n" + Label(platform::WlanExportName(kLookups[line])) +
                  PointerToStr(reinterpret_cast<const void*>(found[line]));
    return report;
}

// The layer's trace when a logger is given; nothing otherwise.
class Trace {
public:
    explicit Trace(TLogger* logger) : logger_(logger) {}
    void Send(const std::string& text) const {
        if (logger_) logger_->Send(text);
    }
    void Error(const std::string& text) const {
        if (logger_) logger_->SendError(text);
    }
    void Warning(const std::string& text) const {
        if (logger_) logger_->SendWarning(text);
    }
    // "DLLLoaded = " and "Result = ".
    void Outcome(bool result) const {
        if (!logger_) return;
        logger_->SendBoolean("DLLLoaded", DLLLoaded());
        logger_->SendBoolean("Result", result);
    }

protected:
    TLogger* logger_;
};

// The entry and exit lines of LoadDLL, and its outcome before the exit line
// in every case (a raised unload error included).
class LoadTrace : public Trace {
public:
    LoadTrace(TLogger* logger, const bool& result) : Trace(logger), result_(result) {
        if (logger_) logger_->EnterMethod(kMethod);
    }
    ~LoadTrace() {
        Outcome(result_);
        if (logger_) logger_->ExitMethod(kMethod);
    }
    LoadTrace(const LoadTrace&) = delete;
    LoadTrace& operator=(const LoadTrace&) = delete;

private:
    static constexpr char kMethod[] = "WlanAPI - LoadDLL : wlanapi.dll";
    const bool& result_;
};

}  // namespace

bool DLLLoaded() { return State().loaded; }

std::uintptr_t WlanApiHandle() { return State().loaded ? State().handle : 0; }

bool LoadDLL(TLogger* logger) {
    bool result = false;
    LoadTrace trace(logger, result);
    Binding& binding = State();
    if (binding.loaded) {
        trace.Warning("Dll wlanapi.dll is already loaded !");
        result = true;
        return result;
    }
    platform::WlanApi* wlan = ThePc().wlan;
    std::uintptr_t handle = wlan ? wlan->Load() : 0;
    if (handle <= kLowestFailedHandle) {
        trace.Error("Error on load dll, LoadLibrary return à 0 handle !");
        return result;
    }
    binding.handle = handle;
    binding.loaded = true;
    try {
        std::uintptr_t found[kLookupCount] = {};
        for (std::size_t i = 0; i < kLookupCount; ++i) found[i] = wlan->EntryPoint(kLookups[i]);
        trace.Send(LoadReport(found));
        result = true;
    } catch (const std::exception& e) {
        trace.Error(std::string("Error on load dll : ") + e.what());
        trace.Error("Info ModuleHandle : " + Hex8(handle));
        if (!UnLoadDll(nullptr)) throw std::runtime_error("Unload Error: wlanapi.dll (" + Hex8(handle) + ")");
        result = false;
    }
    return result;
}

bool UnLoadDll(TLogger* logger) {
    Trace trace(logger);
    Binding& binding = State();
    bool result = true;
    if (binding.loaded && binding.handle) {
        platform::WlanApi* wlan = ThePc().wlan;
        if (wlan && wlan->Free()) {
            binding.handle = 0;
            binding.loaded = false;
        } else {
            trace.Error("FreeLibrary(" + std::to_string(binding.handle) + ") return false !");
            result = false;
        }
    } else {
        trace.Warning("DLL was not loaded ");
    }
    trace.Outcome(result);
    return result;
}

}  // namespace wiz::wlan
