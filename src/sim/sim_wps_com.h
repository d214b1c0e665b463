#pragma once
// The simulated WPS push-button stack ("JumpStart"): its API object and what
// it hands out, and its zero-configuration profile store, over the simulated
// radio (sim_radio.h), with the server's call contract.
//
// The stack's adapters are Wi-Fi adapters of the radio (all of them unless
// the world lists some). An adapter info's name is the adapter's GUID, its
// description the adapter's name, its symbolic name "\DEVICE\" + the GUID.
//
// Scans. RefreshScanList starts a scan that is done kWpsScanMs later (on the
// radio's clock); GetScanList gives the networks of the last finished scan
// that the adapter hears, in world order, only those offering WPS (world
// "wps": true) when asked. An entry's attributes: 4165 the SSID, 0x10000003
// 1 when the network offers WPS (else 0), 4100 and 4112 its authentication
// and encryption flags (kWpsAuth*, kWpsEncryption*), 4156 band 1.
//
// The engine (push-button mode only) runs on the loop's timers; each event is
// one loop turn of its own, never inside a call. After Start, counted from it:
//   0 ms      19 Initializing, 2 Starting, 3 ScanningForAps
//   2000 ms   5 SelectedAp and 6 Associating (text: the SSID) when the
//             adapter hears the target and it offers WPS; otherwise
//             4 NoCandidateApsFound, then 13 at the walk time
//   3000 ms   8 StartProtocol
//   the press (world "button_after_ms" or PressButton, not before 3000 ms):
//             12 ReceivedCredentials then 9 ProtocolSuccess, or
//             10 ProtocolFailed (world "outcome")
//   120000 ms 13 PushButtonTimeout when the button was not pressed by then
// After the last event the engine is idle. Stop, a new listener or the
// engine's destruction ends every further event. The protocol's network and
// credentials are readable after event 9 (E_UNEXPECTED before). Credentials:
// one item 4110, a list of 4165 SSID, 4100, 4112 and 4135 the network key
// (the radio network's key, or "" when the outcome is "no_key").
//
// Calls of the API object before Initialize answer E_UNEXPECTED. The API
// listener hears nothing (the stack has nothing to tell on its own).
// Adapter::Release succeeds and the adapter stays usable: its next call takes
// it again.
//
// The profile store answers its world result for CreateProfile; on success it
// stores the credentials as an automatic profile of the adapter in the radio
// (named after the SSID, replacing one of that name), which the Wi-Fi library
// can then connect with. Credentials without 4110 or an SSID give
// kJswStatusCredentialDataError; an adapter name that is no adapter's name
// (GUID) or description gives E_INVALIDARG.
//
// Faults (faults.h): calls "Wps.<Object>.<Call>" (kFaultCalls). A Windows
// error code becomes HRESULT_FROM_WIN32; an HRESULT (given as its number) is
// returned as it is. Details: the adapter's description for the adapter info
// and adapter calls and CreateAdapter / CreateEngine; the SSID for the scan
// entry, SetTarget and the engine's other calls (once targeted); the adapter
// name given to the store's calls; the module number for GetModuleVersion;
// empty otherwise.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/connection.h"
#include "base/event_loop.h"
#include "base/signal.h"
#include "platform/wps_com.h"
#include "sim/faults.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

inline constexpr std::uint32_t kWpsScanMs = 1500;
inline constexpr std::uint32_t kWpsWalkTimeMs = 120000;
inline constexpr std::uint32_t kWpsSelectMs = 2000;
inline constexpr std::uint32_t kWpsProtocolMs = 3000;

// Attribute flags of scan entries and credentials.
inline constexpr std::uint32_t kWpsAuthOpen = 0x0001;
inline constexpr std::uint32_t kWpsAuthWpaPsk = 0x0002;
inline constexpr std::uint32_t kWpsEncryptionNone = 0x0001;
inline constexpr std::uint32_t kWpsEncryptionWep = 0x0002;
inline constexpr std::uint32_t kWpsEncryptionTkip = 0x0004;

inline constexpr platform::HResult kJswStatusCredentialDataError = platform::kJswStatusCredentialError + 1;

// Engine events.
enum : std::uint32_t {
    kJswEvtFailedInitialize = 1,
    kJswEvtStarting = 2,
    kJswEvtScanningForAps = 3,
    kJswEvtNoCandidateApsFound = 4,
    kJswEvtSelectedAp = 5,
    kJswEvtAssociating = 6,
    kJswEvtAssociationFailed = 7,
    kJswEvtStartProtocol = 8,
    kJswEvtProtocolSuccess = platform::kJswEngEvtProtocolSuccess,
    kJswEvtProtocolFailed = 10,
    kJswEvtReceivedCredentials = 12,
    kJswEvtPushButtonTimeout = 13,
    kJswEvtInitializing = 19,
};

// What the registration gives when the button is pressed.
enum class WpsOutcome { Credentials, NoKey, Failed };

// An adapter the stack supports: a Wi-Fi adapter of the radio.
struct WpsAdapter {
    std::string radio_adapter;  // its name in the radio
    std::string name;
    std::string description;
    std::string symbolic_name;
};

// The HRESULT an injected fault with this error gives.
platform::HResult WpsFaultResult(platform::WinError error);

class SimWpsCom : public platform::WpsCom {
public:
    SimWpsCom(SimRadio& radio, Faults& faults) : radio_(radio), faults_(faults) {}

    // The loop the engines' events come through.
    void SetLoop(EventLoop* loop) { loop_ = loop; }
    EventLoop* Loop() const { return loop_; }

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 30> kFaultCalls = {
        "Wps.CreateApi",
        "Wps.CreateProfileStore",
        "Wps.Api.Initialize",
        "Wps.Api.GetModuleVersion",
        "Wps.Api.SetListener",
        "Wps.Api.EnumAdapters",
        "Wps.Api.CreateAdapter",
        "Wps.Api.CreateEngine",
        "Wps.AdapterInfoEnum.GetNext",
        "Wps.AdapterInfo.GetName",
        "Wps.AdapterInfo.GetDescription",
        "Wps.AdapterInfo.GetSymbolicName",
        "Wps.Adapter.GetCapabilities",
        "Wps.Adapter.RefreshScanList",
        "Wps.Adapter.GetScanList",
        "Wps.Adapter.Release",
        "Wps.ScanList.GetCount",
        "Wps.ScanList.GetNext",
        "Wps.ScanEntry.GetAttributes",
        "Wps.Engine.SetListener",
        "Wps.Engine.SetTarget",
        "Wps.Engine.Start",
        "Wps.Engine.Stop",
        "Wps.Engine.GetProtocolAp",
        "Wps.Engine.GetProtocolCredentials",
        "Wps.Store.GetBuildVersion",
        "Wps.Store.SetTraceLevel",
        "Wps.Store.GetStoreName",
        "Wps.Store.CreateProfile",
        "Wps.Store.IsControllingAdapter",
    };

    platform::HResult CreateApi(std::unique_ptr<platform::JswApi>* api) override;
    platform::HResult CreateProfileStore(std::unique_ptr<platform::JswProfileStore>* store) override;

    // The adapters the stack supports now: the listed ones, else every Wi-Fi
    // adapter of the radio.
    std::vector<WpsAdapter> Adapters() const;
    // The fault result for the call ("Wps." + call), or kSOk.
    platform::HResult Fault(const char* call, const std::string& detail);
    SimRadio& Radio() { return radio_; }

    // The box's button is pressed now (as "button_after_ms" does for every
    // engine): an engine waiting for it gets its outcome now, or when its
    // protocol starts; an engine that finished, stopped or found no candidate
    // is not concerned.
    void PressButton();
    Connection OnButtonPressed(std::function<void()> slot) { return button_.Connect(std::move(slot)); }

    // World facts.
    bool registered = false;
    std::array<platform::JswVersion, 4> versions = {{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}};
    std::optional<std::vector<WpsAdapter>> listed_adapters;
    std::optional<std::uint32_t> button_after_ms;  // none: never pressed
    WpsOutcome outcome = WpsOutcome::Credentials;
    platform::HResult store_result = platform::kSOk;
    bool store_controlling = true;
    std::string store_name = "JumpStart WZC Profile Store";
    platform::JswVersion store_version = {1, 0, 0, 0};

private:
    SimRadio& radio_;
    Faults& faults_;
    EventLoop* loop_ = nullptr;
    Signal<> button_;
};

// The default adapter info of a radio adapter.
WpsAdapter DefaultWpsAdapter(const RadioAdapter& adapter);

}  // namespace wiz::sim
