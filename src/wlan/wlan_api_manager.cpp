#include "wlan/wlan_api_manager.h"

#include <stdexcept>

#include "base/text.h"
#include "platform/pc.h"
#include "wlan/wlan_codes.h"
#include "wlan/wlan_system.h"
#include "wlan/wlanapi_ntservice_activation.h"

namespace wiz::wlan {

namespace {

template <class Record>
Record Entry(const std::vector<Record>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range("Exception : index out of bound index N°" + std::to_string(index) + "/" +
                                std::to_string(static_cast<int>(list.size()) - 1) + ".");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

TWLANAPIManager::TWLANAPIManager(TWLANAPIBinding binding) : Binding_(std::move(binding)) {
    Logger_.SetCategory("WLANAPIManager");
    Logger_.Send("TWLANAPIManager - Create");
    try {
        APILoaded_ = Binding_.LoadDLL && Binding_.LoadDLL(&Logger_);
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        Logger_.SendError("Error on loading API !");
        APILoaded_ = false;
    }
    if (APILoaded_) ActivateService();
    AdaptersTimer_.Attach([this] { AdaptersTimerTick(); });
    ProfilesTimer_.Attach([this] { ProfilesTimerTick(); });
    NetworksTimer_.Attach([this] { NetworksTimerTick(); });
    AdaptersTimer_.SetEnabled(false);
    NetworksTimer_.SetEnabled(false);
    ProfilesTimer_.SetEnabled(false);
    // Both lists are filled at once.
    RefreshWLANAdaptersList();
    ProfilesTimerTick();
}

TWLANAPIManager::~TWLANAPIManager() {
    try {
        AdaptersTimer_.SetEnabled(false);
        NetworksTimer_.SetEnabled(false);
        ProfilesTimer_.SetEnabled(false);
        if (APILoaded_ && NetworksRefreshInProgress_) {
            // The refresh waits for its scan further down this very call
            // stack (a handler run inside its wait destroys the manager): it
            // cannot end before this returns. It sees the manager gone when
            // its wait returns and stops there, touching nothing of it.
            Logger_.Send("Waiting end of _RefreshWLANNetworksListInProgress...");
        }
        token_.Revoke();
        if (APILoaded_ && RestoreServiceStateOnDestroy && !ServiceName_.empty() && !ServiceWasRunning_) {
            Logger_.Send("Restoring service " + ServiceName_ + " state by stopping it....");
            StartStopNTService(Logger_, ServiceName_, false);
        }
        if (Binding_.DLLLoaded && Binding_.DLLLoaded() && Binding_.UnLoadDll) Binding_.UnLoadDll(&Logger_);
    } catch (...) {
        // Nothing leaves a destructor (the loop's failure is kept by the loop).
    }
}

void TWLANAPIManager::ActivateService() {
    TOSFlags os;
    GetOSFlags(os);
    const std::string name = os.IsVistaOrLater ? "WLANSVC" : "WZCSVC";
    ServiceName_ = name;
    bool running = false;
    if (!CheckServiceState(Logger_, name, running)) {
        Logger_.SendError("Error CheckServiceState(" + name + ") Failed !");
        ServiceName_.clear();
        return;
    }
    ServiceWasRunning_ = running;
    ServiceRunning_ = running;
    if (running) {
        Logger_.Send("Service " + name + " is already running. (no start needed)");
        return;
    }
    Logger_.Send("Starting service " + name + "....");
    const std::uint32_t asked = Loop().TickCount();
    StartStopNTService(Logger_, name, true);
    bool checked = true;
    while (!running && Loop().TickCount() - asked < kServiceStartMs) {
        if (!WaitPumping(kServicePollMs)) return;
        checked = CheckServiceState(Logger_, name, running);
    }
    if (!running) {
        Logger_.Send("Waiting more 300ms  for service State change....");
        if (!WaitPumping(kServiceLastWaitMs)) return;
        checked = CheckServiceState(Logger_, name, running);
        if (!checked) Logger_.SendError("Error CheckServiceState(" + name + ") Failed !");
        else if (!running) Logger_.SendError("Error Starting Service(" + name + ") Failed !");
    }
    ServiceRunning_ = running;
}

platform::WlanApi* TWLANAPIManager::Api() { return ThePc().wlan; }

// ---- The last-error triple

bool TWLANAPIManager::Begin(const std::string& function) {
    LastFunction_ = function;
    LastResultCode_ = 0;
    LastResultText_.clear();
    if (APILoaded_ && Api()) return true;
    Fail("LoadAPI", kApiNotLoaded, "Cannot call this function, API is not loaded");
    return false;
}

void TWLANAPIManager::Fail(const std::string& function, std::uint32_t code, const std::string& text) {
    LastFunction_ = function;
    LastResultCode_ = code;
    LastResultText_ = text;
    Logger_.SendError(function + " : " + text);
}

void TWLANAPIManager::FailCall(const std::string& function, platform::WinError error) {
    Fail(function, static_cast<std::uint32_t>(error), FctResultToStr(static_cast<std::uint32_t>(error)));
}

void TWLANAPIManager::FailException(const std::exception* e) {
    LastResultText_ = e ? "Exception : " + std::string(e->what()) : "Exception !";
    Logger_.SendError(LastFunction_ + " : " + LastResultText_);
}

// ---- Reading the lists

TWLANAdapter TWLANAPIManager::GetWLANAdapter(int index) const { return Entry(Adapters_, index); }
TWLANNetwork TWLANAPIManager::GetWLANNetwork(int index) const { return Entry(Networks_, index); }
TWLANProfile TWLANAPIManager::GetWLANProfile(int index) const { return Entry(Profiles_, index); }

int TWLANAPIManager::IndexOfAdapterByGUID(const std::string& guid) const {
    for (const TWLANAdapter& a : Adapters_)
        if (SameText(a.GUID, guid)) return a.Index;
    return -1;
}

int TWLANAPIManager::IndexOfProfileByName(const std::string& name) const {
    for (const TWLANProfile& p : Profiles_)
        if (SameText(p.Name, name)) return p.Index;
    return -1;
}

int TWLANAPIManager::IndexOfNetwork(const std::string& ssid, const std::string& profile_name) const {
    for (const TWLANNetwork& n : Networks_)
        if (SameText(n.SSID, ssid) && SameText(n.ProfileName, profile_name)) return n.Index;
    return -1;
}

std::array<int, 3> TWLANAPIManager::FindNetworksBySSID(const std::string& ssid) const {
    std::array<int, 3> found = {-1, -1, -1};
    std::size_t n = 0;
    for (const TWLANNetwork& network : Networks_)
        if (n < found.size() && SameText(network.SSID, ssid)) found[n++] = network.Index;
    return found;
}

// ---- The timers' refreshes

std::string TWLANAPIManager::TimerAdapterGUID(const std::string& preferred) {
    if (IndexOfAdapterByGUID(preferred) >= 0 && !preferred.empty()) return preferred;
    Logger_.Send("Invalid GUID, Search for anoter one.");
    return Adapters_.empty() ? std::string() : Adapters_.front().GUID;
}

// A handler told of the changes may destroy the manager: the result is then kept nowhere.
void TWLANAPIManager::AdaptersTimerTick() {
    Liveness alive = token_.Watch();
    bool result = RefreshWLANAdaptersList();
    if (!alive.Gone()) AdaptersTimer_.SetLastResult(result);
}

// Without a listed adapter there is no interface to ask: nothing is called
// (some libraries do not even implement the calls then).
void TWLANAPIManager::ProfilesTimerTick() {
    ProfilesTimer_.SetGUIDUsed(TimerAdapterGUID(ProfilesTimer_.PreferredAdapterGUID()));
    if (ProfilesTimer_.GUIDUsed().empty()) {
        Logger_.Send("No adapter listed : no profile list to refresh.");
        ProfilesTimer_.SetLastResult(false);
        return;
    }
    Liveness alive = token_.Watch();
    bool result = RefreshWLANProfilesList(ProfilesTimer_.GUIDUsed());
    if (!alive.Gone()) ProfilesTimer_.SetLastResult(result);
}

void TWLANAPIManager::NetworksTimerTick() {
    NetworksTimer_.SetGUIDUsed(TimerAdapterGUID(NetworksTimer_.PreferredAdapterGUID()));
    if (NetworksTimer_.GUIDUsed().empty()) {
        Logger_.Send("No adapter listed : no network list to refresh.");
        NetworksTimer_.SetLastResult(false);
        return;
    }
    Liveness alive = token_.Watch();
    bool result =
        RefreshWLANNetworksList(NetworksTimer_.GUIDUsed(), NetworksTimer_.TimeToWaitForResult(),
                                NetworksTimer_.IncludeAllAdHocProfile(), NetworksTimer_.IncludeManualHiddenProfile());
    if (!alive.Gone()) NetworksTimer_.SetLastResult(result);
}

}  // namespace wiz::wlan
