#pragma once
// TWLANAPIManager: the Native Wi-Fi library for the rest of the program. It
// lists the Wi-Fi adapters (connection, statistics, radio state), the
// profiles stored for an adapter and the networks an adapter sees; it adds,
// reads and deletes profiles; after each refresh of a list it tells what
// changed, through its handlers. Three optional timers refresh the lists by
// themselves. On creation it makes sure the wireless configuration service
// runs (WZCSVC on XP, WLANSVC from Vista on).
//
// Every operation runs on the loop and answers at once, except the creation
// (the service start) and the network refresh (the scan), which wait on the
// loop: handlers and timers run inside those waits. An operation never
// raises: a failure gives false and the last-error triple (LastFunction,
// LastResultCode, LastResultText); only the getters raise for an index out
// of bound.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "platform/wlan_api.h"
#include "wlan/wlan_api_manager_records.h"
#include "wlan/wlan_list_changes.h"
#include "wlan/wlan_profile.h"
#include "wlan/wlan_refresh_timers.h"
#include "wlan/wlanapi_qd_logger.h"

namespace wiz::wlan {

class TWLANAPIManager;

using TNotifyEvent = std::function<void(TWLANAPIManager& Sender)>;
using TWLANAdapterNotifyEvent =
    std::function<void(TWLANAPIManager& Sender, const TWLANAdapter& WLANAdapterChange, TWLANAdapterEvent eventType,
                       const TWLANAdapter& LastValueOfWLANAdapterChange)>;
using TWLANNetworkNotifyEvent =
    std::function<void(TWLANAPIManager& Sender, const TWLANNetwork& WLANNetworkChange, TWLANNetworkEvent eventType,
                       const TWLANNetwork& LastValueOfWLANNetworkChange)>;
using TWLANProfileNotifyEvent =
    std::function<void(TWLANAPIManager& Sender, const TWLANProfile& WLANProfileChange, TWLANProfileEvent eventType,
                       const TWLANProfile& LastValueOfWLANProfileChange)>;

// How the manager loads and frees the library (the process's binding unless
// another is given).
struct TWLANAPIBinding {
    std::function<bool(TLogger*)> LoadDLL;
    std::function<bool(TLogger*)> UnLoadDll;
    std::function<bool()> DLLLoaded;
};

// The event a handler is told, also kept by the manager while it runs.
template <class Record, class Event>
struct TKeptEvent {
    Record Value;
    Event Type{};
    Record LastValue;
};

class TWLANAPIManager {
public:
    // At most this many entries in each list.
    static constexpr int kMaxListEntries = 100;
    // LastResultCode when the library is not loaded.
    static constexpr std::uint32_t kApiNotLoaded = 65537;
    // The service start is watched this long, in steps of kServicePollMs,
    // then once more after kServiceLastWaitMs.
    static constexpr std::uint32_t kServiceStartMs = 1500;
    static constexpr std::uint32_t kServicePollMs = 150;
    static constexpr std::uint32_t kServiceLastWaitMs = 300;

    // Timers off, no handlers, trace off; the process's binding of the library.
    explicit TWLANAPIManager();
    explicit TWLANAPIManager(TWLANAPIBinding binding);
    ~TWLANAPIManager();
    TWLANAPIManager(const TWLANAPIManager&) = delete;
    TWLANAPIManager& operator=(const TWLANAPIManager&) = delete;

    // ---- Settings
    // On destruction, stop the wireless service again if the manager started it.
    bool RestoreServiceStateOnDestroy = false;
    TLogger& Logger() { return Logger_; }
    bool Logger_Enabled() const { return Logger_.Enabled(); }
    void SetLogger_Enabled(bool on) { Logger_.SetEnabled(on); }
    std::string Version() const { return "TWLANAPIManager 1.0 - Native Wi-Fi adapters, networks and profiles"; }

    TAutoRefreshAdaptersListTimer& AutoRefreshAdaptersListTimer() { return AdaptersTimer_; }
    TAutoRefreshNetworksListTimer& AutoRefreshNetworksListTimer() { return NetworksTimer_; }
    TAutoRefreshProfilesListTimer& AutoRefreshProfilesListTimer() { return ProfilesTimer_; }

    // ---- Handlers
    TNotifyEvent OnWLANAdaptersListChange, OnWLANNetworksListChange, OnWLANProfilesListChange;
    TWLANAdapterNotifyEvent OnWLANAdapterConnected, OnWLANAdapterDisconnected, OnWLANAdapterAppeared,
        OnWLANAdapterDisappeared, OnWLANAdapterRefreshed, OnWLANAdapterIndexChange;
    TWLANNetworkNotifyEvent OnWLANNetworkRefreshed, OnWLANNetworkAppeared, OnWLANNetworkDisappeared,
        OnWLANNetworkIndexChange;
    TWLANProfileNotifyEvent OnWLANProfileAdded, OnWLANProfileDeleted, OnWLANProfileRefreshed, OnWLANProfileIndexChange;
    // The event being told (both values and its type).
    const TKeptEvent<TWLANAdapter, TWLANAdapterEvent>& LastAdapterEvent() const { return LastAdapterEvent_; }
    const TKeptEvent<TWLANNetwork, TWLANNetworkEvent>& LastNetworkEvent() const { return LastNetworkEvent_; }
    const TKeptEvent<TWLANProfile, TWLANProfileEvent>& LastProfileEvent() const { return LastProfileEvent_; }

    // ---- State
    bool APILoaded() const { return APILoaded_; }
    // "WLANSVC" or "WZCSVC"; empty when its state could not be read.
    const std::string& ServiceName() const { return ServiceName_; }
    bool ServiceWasRunning() const { return ServiceWasRunning_; }
    bool ServiceRunning() const { return ServiceRunning_; }
    bool RefreshWLANNetworksListInProgress() const { return NetworksRefreshInProgress_; }
    const std::string& LastFunction() const { return LastFunction_; }
    std::uint32_t LastResultCode() const { return LastResultCode_; }
    const std::string& LastResultText() const { return LastResultText_; }

    // ---- Lists
    bool RefreshWLANAdaptersList();
    bool RefreshWLANProfilesList(const std::string& adapter_guid);
    // Asks for a scan, waits `wait_ms` on the loop, then reads the networks.
    // A refresh started while another runs (from a timer inside its wait)
    // gives false at once.
    bool RefreshWLANNetworksList(const std::string& adapter_guid, std::uint32_t wait_ms, bool include_all_adhoc,
                                 bool include_manual_hidden);
    int WLANAdaptersCount() const { return static_cast<int>(Adapters_.size()); }
    int WLANNetworksCount() const { return static_cast<int>(Networks_.size()); }
    int WLANProfilesCount() const { return static_cast<int>(Profiles_.size()); }
    // Copies; an index outside the list raises std::out_of_range with
    // "Exception : index out of bound index N°" index "/" (count - 1) ".".
    TWLANAdapter GetWLANAdapter(int index) const;
    TWLANNetwork GetWLANNetwork(int index) const;
    TWLANProfile GetWLANProfile(int index) const;
    // Letter case ignored; -1 when absent.
    int IndexOfAdapterByGUID(const std::string& guid) const;
    int IndexOfProfileByName(const std::string& name) const;
    int IndexOfNetwork(const std::string& ssid, const std::string& profile_name) const;
    // The first three networks of that SSID, then -1.
    std::array<int, 3> FindNetworksBySSID(const std::string& ssid) const;

    // ---- Profiles
    bool AddWLANProfile(const std::string& adapter_guid, const std::string& profile_name, const std::string& ssid,
                        std::uint8_t authentication, std::uint8_t encryption, std::uint8_t connection_mode,
                        std::uint8_t connection_type, bool auto_switch, bool masked_ssid,
                        const std::string& key_material, std::uint8_t key_type, bool overwrite, bool per_user,
                        bool group_policy);
    bool AddWLANProfileWithXMLDescription(const std::string& adapter_guid, const std::string& document, bool overwrite,
                                          bool per_user, bool group_policy);
    bool GetXMLDescription(const std::string& adapter_guid, const std::string& profile_name,
                           std::uint32_t& granted_access, std::string& document);
    bool DeleteProfile(const std::string& adapter_guid, const std::string& profile_name);

private:
    class OpenedHandle;

    // Runs an operation's body: an exception inside gives false and
    // "Exception : " its text (the loop's own failure goes through).
    template <class Body>
    bool Guarded(Body body) {
        try {
            return body();
        } catch (const LoopFailure&) {
            throw;
        } catch (const std::exception& e) {
            FailException(&e);
        } catch (...) {
            FailException(nullptr);
        }
        return false;
    }

    void ActivateService();
    // The refreshes the timers run.
    void AdaptersTimerTick();
    void ProfilesTimerTick();
    void NetworksTimerTick();
    // The preferred adapter when listed, else the first one.
    std::string TimerAdapterGUID(const std::string& preferred);

    // Records a failure into the last-error triple and the trace.
    void Fail(const std::string& function, std::uint32_t code, const std::string& text);
    void FailCall(const std::string& function, platform::WinError error);
    void FailException(const std::exception* e);
    // Begins an operation: false (and the triple) when the library is not loaded.
    bool Begin(const std::string& function);

    void QueryMissed(const std::string& what, platform::WinError error);
    TWLANAdapter ReadAdapter(platform::WlanHandle handle, const platform::WlanInterfaceInfo& info, int index);
    bool ReadProfile(platform::WlanHandle handle, const std::string& guid, const std::string& name,
                     std::uint32_t* granted_access, std::string* document);
    bool ReadNetworks(platform::WlanHandle handle, const std::string& guid, bool include_all_adhoc,
                      bool include_manual_hidden);
    bool MergeBssList(platform::WlanHandle handle, const std::string& guid);
    void RemoveDuplicateNetworks();

    void CompareAdapters();
    void CompareNetworks();
    void CompareProfiles();

    static platform::WlanApi* Api();

    TWLANAPIBinding Binding_;
    TLogger Logger_;
    TAutoRefreshAdaptersListTimer AdaptersTimer_;
    TAutoRefreshNetworksListTimer NetworksTimer_;
    TAutoRefreshProfilesListTimer ProfilesTimer_;

    bool APILoaded_ = false;
    std::string ServiceName_;
    bool ServiceWasRunning_ = false;
    bool ServiceRunning_ = false;
    bool NetworksRefreshInProgress_ = false;

    std::string LastFunction_;
    std::uint32_t LastResultCode_ = 0;
    std::string LastResultText_;

    std::vector<TWLANAdapter> Adapters_, LastAdapters_;
    std::vector<TWLANNetwork> Networks_, LastNetworks_;
    std::vector<TWLANProfile> Profiles_, LastProfiles_;
    bool AdaptersCompared_ = false, NetworksCompared_ = false, ProfilesCompared_ = false;

    TKeptEvent<TWLANAdapter, TWLANAdapterEvent> LastAdapterEvent_;
    TKeptEvent<TWLANNetwork, TWLANNetworkEvent> LastNetworkEvent_;
    TKeptEvent<TWLANProfile, TWLANProfileEvent> LastProfileEvent_;

    // Gone with the manager: a wait under way (the scan, the service start)
    // or a handler that destroyed it ends the routine without touching it.
    LoopToken token_;
};

}  // namespace wiz::wlan
