/*
 * Plays a push-button WPS stack on top of the simulated radio. A client creates the API object,
 * initializes it, turns an adapter info into an adapter, scans, and hands a scan entry to an
 * engine as its target. The engine plays a timed list of events to its listener, and on success
 * holds credentials which the profile store writes as a profile of the radio adapter. The objects
 * keep a reference to the one SimWpsCom, which must outlive them. Interface methods ask it for an
 * injected fault before they check arguments or state, so a fault leaves everything unchanged.
 */
#include "sim/sim_wps_com.h"

#include <algorithm>
#include <utility>

#include "base/loop_scope.h"
#include "base/text.h"

namespace wiz::sim {

using namespace platform;

namespace {

// Only the member that belongs to the kind is filled; the others keep their defaults.
JswAttribute Number(std::uint32_t id, std::uint32_t value) {
    JswAttribute a;
    a.id = id;
    a.kind = JswAttribute::Kind::Number;
    a.number = value;
    return a;
}

JswAttribute Text(std::uint32_t id, std::string value) {
    JswAttribute a;
    a.id = id;
    a.kind = JswAttribute::Kind::Text;
    a.text = std::move(value);
    return a;
}

// A WEP network reports open authentication, so only its encryption flag tells it from an open
// one.
std::uint32_t AuthFlags(const RadioNetwork& n) { return n.security == RadioSecurity::Wpa ? kWpsAuthWpaPsk : kWpsAuthOpen; }

std::uint32_t EncryptionFlags(const RadioNetwork& n) {
    switch (n.security) {
        case RadioSecurity::Wpa: return kWpsEncryptionTkip;
        case RadioSecurity::Wep: return kWpsEncryptionWep;
        case RadioSecurity::Open: break;
    }
    return kWpsEncryptionNone;
}

// The networks the stack's adapter hears now, in world order.
std::vector<std::string> Heard(const SimRadio& radio, const WpsAdapter& adapter) {
    // Only names are collected, so callers look each network up again and see its present state.
    std::vector<std::string> heard;
    for (const RadioAdapter& a : radio.adapters) {
        // The stack's adapter is tied to the radio by the radio adapter's name. When no radio
        // adapter has that name, nothing is heard.
        if (!SameText(a.name, adapter.radio_adapter)) continue;
        for (const RadioNetwork& n : radio.networks)
            if (radio.InRange(a, n)) heard.push_back(n.ssid);
        break;
    }
    return heard;
}

// ---- Adapter infos --------------------------------------------------------------

class SimAdapterInfo : public JswAdapterInfo {
public:
    SimAdapterInfo(SimWpsCom& server, WpsAdapter adapter) : server_(server), adapter_(std::move(adapter)) {}
    const WpsAdapter& Adapter() const { return adapter_; }

    HResult GetName(std::string* name) override { return Give("AdapterInfo.GetName", adapter_.name, name); }
    HResult GetDescription(std::string* description) override {
        return Give("AdapterInfo.GetDescription", adapter_.description, description);
    }
    HResult GetSymbolicName(std::string* name) override {
        return Give("AdapterInfo.GetSymbolicName", adapter_.symbolic_name, name);
    }

private:
    HResult Give(const char* call, const std::string& text, std::string* out) {
        // The detail a fault rule sees is the description in all three getters, whichever text was
        // asked for.
        if (HResult f = server_.Fault(call, adapter_.description)) return f;
        if (!out) return kEPointer;
        *out = text;
        return kSOk;
    }
    SimWpsCom& server_;
    WpsAdapter adapter_;
};

// Walks a copy of the adapter list taken when the enumeration was made, once and forward only; to
// start over, call EnumAdapters again.
class SimAdapterInfoEnum : public JswAdapterInfoEnum {
public:
    SimAdapterInfoEnum(SimWpsCom& server, std::vector<WpsAdapter> adapters)
        : server_(server), adapters_(std::move(adapters)) {}

    HResult GetNext(std::unique_ptr<JswAdapterInfo>* info) override {
        if (HResult f = server_.Fault("AdapterInfoEnum.GetNext", {})) return f;
        if (!info) return kEPointer;
        // The end is a success code with an empty pointer, and it repeats on further calls. A
        // caller must compare with kSOk, since a test for failure alone would not stop its loop.
        if (next_ >= adapters_.size()) {
            info->reset();
            return kSFalse;
        }
        *info = std::make_unique<SimAdapterInfo>(server_, adapters_[next_++]);
        return kSOk;
    }

private:
    SimWpsCom& server_;
    std::vector<WpsAdapter> adapters_;
    std::size_t next_ = 0;
};

// ---- Scans ------------------------------------------------------------------------

class SimScanEntry : public JswScanEntry {
public:
    SimScanEntry(SimWpsCom& server, const RadioNetwork& network) : server_(server), ssid_(network.ssid) {
        // Built once from the network as it was when the entry was made; later changes in the
        // radio do not show here.
        attributes_.items = {Text(kJswAttrSsid, network.ssid), Number(kJswAttrListed, network.wps ? 1 : 0),
                             Number(kJswAttrAuthenticationFlags, AuthFlags(network)),
                             Number(kJswAttrEncryptionFlags, EncryptionFlags(network)), Number(kJswAttrBand, 1)};
    }
    const std::string& Ssid() const { return ssid_; }

    HResult GetAttributes(JswAttrList* attributes) override {
        if (HResult f = server_.Fault("ScanEntry.GetAttributes", ssid_)) return f;
        if (!attributes) return kEPointer;
        *attributes = attributes_;
        return kSOk;
    }

private:
    SimWpsCom& server_;
    std::string ssid_;
    JswAttrList attributes_;
};

// Owns copies of the networks, so the radio may add or drop networks while a client walks the
// list.
class SimScanList : public JswScanList {
public:
    SimScanList(SimWpsCom& server, std::vector<RadioNetwork> networks)
        : server_(server), networks_(std::move(networks)) {}

    // Counts the whole list, not what GetNext has left to give.
    HResult GetCount(std::uint32_t* count) override {
        if (HResult f = server_.Fault("ScanList.GetCount", {})) return f;
        if (!count) return kEPointer;
        *count = static_cast<std::uint32_t>(networks_.size());
        return kSOk;
    }
    HResult GetNext(std::unique_ptr<JswScanEntry>* entry) override {
        if (HResult f = server_.Fault("ScanList.GetNext", {})) return f;
        if (!entry) return kEPointer;
        if (next_ >= networks_.size()) {
            entry->reset();
            return kSFalse;
        }
        *entry = std::make_unique<SimScanEntry>(server_, networks_[next_++]);
        return kSOk;
    }

private:
    SimWpsCom& server_;
    std::vector<RadioNetwork> networks_;
    std::size_t next_ = 0;
};

// ---- Adapters ---------------------------------------------------------------------

class SimAdapter : public JswAdapter {
public:
    SimAdapter(SimWpsCom& server, WpsAdapter adapter) : server_(server), adapter_(std::move(adapter)) {}
    const WpsAdapter& Info() const { return adapter_; }


    // The same fixed capabilities for every adapter: they cover the flags that AuthFlags and
    // EncryptionFlags can give.
    HResult GetCapabilities(JswAttrList* capabilities) override {
        if (HResult f = server_.Fault("Adapter.GetCapabilities", adapter_.description)) return f;
        if (!capabilities) return kEPointer;
        capabilities->items = {Number(kJswAttrBand, 1),
                               Number(kJswAttrAuthenticationFlags, kWpsAuthOpen | kWpsAuthWpaPsk),
                               Number(kJswAttrEncryptionFlags,
                                      kWpsEncryptionNone | kWpsEncryptionWep | kWpsEncryptionTkip)};
        return kSOk;
    }
    HResult RefreshScanList() override {
        if (HResult f = server_.Fault("Adapter.RefreshScanList", adapter_.description)) return f;
        // No timer is armed: the scan is just a start time, and GetScanList gathers the result
        // once enough time has passed. A second refresh before that starts the wait anew.
        scan_started_ = server_.Radio().Now();
        scanning_ = true;
        return kSOk;
    }
    HResult GetScanList(bool only_wps, std::unique_ptr<JswScanList>* list) override {
        if (HResult f = server_.Fault("Adapter.GetScanList", adapter_.description)) return f;
        if (!list) return kEPointer;
        SimRadio& radio = server_.Radio();
        // The networks are those heard at this call, not at the moment the scan time ran out.
        // Until then the result of the scan before is given, which is empty if there was none.
        if (scanning_ && radio.Now() - scan_started_ >= kWpsScanMs) {
            scanning_ = false;
            last_scan_ = Heard(radio, adapter_);
        }
        std::vector<RadioNetwork> networks;
        for (const std::string& ssid : last_scan_) {
            // A network taken out of the world since the scan is dropped, and the WPS flag is the
            // present one, not the one at the scan.
            const RadioNetwork* n = radio.Network(ssid);
            if (n && (n->wps || !only_wps)) networks.push_back(*n);
        }
        *list = std::make_unique<SimScanList>(server_, std::move(networks));
        return kSOk;
    }
    // Gives only the result code; the object itself goes when its owner lets go of the pointer.
    HResult Release() override {
        return server_.Fault("Adapter.Release", adapter_.description);
    }

private:
    SimWpsCom& server_;
    WpsAdapter adapter_;
    std::vector<std::string> last_scan_;
    bool scanning_ = false;
    std::uint32_t scan_started_ = 0;
};

// ---- The registration engine ---------------------------------------------------------

class SimEngine : public JswEngine {
public:
    // Copies the adapter's facts, so the adapter object may be destroyed before the engine.
    SimEngine(SimWpsCom& server, SimAdapter& adapter) : server_(server), adapter_(adapter.Info()) {}

    // The engine does not own the listener and calls it from a timer, so set another one or null
    // before the listener is destroyed.
    HResult SetListener(JswEngineListener* listener) override {
        if (HResult f = server_.Fault("Engine.SetListener", target_)) return f;
        // What the previous listener was due to hear goes nowhere.
        listener_ = listener;
        return kSOk;
    }
    HResult SetTarget(JswScanEntry& network) override {
        auto* entry = dynamic_cast<SimScanEntry*>(&network);
        if (HResult f = server_.Fault("Engine.SetTarget", entry ? entry->Ssid() : std::string())) return f;
        // An entry of another implementation has no network known here; the earlier target stays.
        if (!entry) return kEInvalidArg;
        // Keeping just the name lets the caller free the entry at once; Plan and Succeed look the
        // network up by it.
        target_ = entry->Ssid();
        return kSOk;
    }
    HResult Start() override {
        if (HResult f = server_.Fault("Engine.Start", target_)) return f;
        if (target_.empty() || !server_.Loop()) return kEUnexpected;
        // A start during a run drops that run's timer, steps and button connection, so its
        // remaining events are never sent.
        Halt();
        // Results of an earlier run are refused from here on, until this run succeeds.
        succeeded_ = false;
        Plan();
        next_ = 0;
        started_tick_ = server_.Loop()->TickCount();
        press_ = server_.OnButtonPressed([this] { Pressed(); });
        // Even the events due at 0 ms go through the timer and are not sent directly from Start.
        Schedule(0);
        return kSOk;
    }
    HResult Stop() override {
        if (HResult f = server_.Fault("Engine.Stop", target_)) return f;
        // No event tells of the stop, and the results of a run that has already succeeded stay
        // readable.
        Halt();
        return kSOk;
    }
    HResult GetProtocolAp(JswAttrList* network) override {
        if (HResult f = server_.Fault("Engine.GetProtocolAp", target_)) return f;
        if (!network) return kEPointer;
        // Becomes true just before the success event is sent, so the listener can already fetch
        // the results from inside that event.
        if (!succeeded_) return kEUnexpected;
        *network = protocol_ap_;
        return kSOk;
    }
    HResult GetProtocolCredentials(JswAttrList* credentials) override {
        if (HResult f = server_.Fault("Engine.GetProtocolCredentials", target_)) return f;
        if (!credentials) return kEPointer;
        if (!succeeded_) return kEUnexpected;
        *credentials = credentials_;
        return kSOk;
    }

private:
    // Times count from the start of the run, not from the step before. They must not decrease
    // along the list, because Schedule subtracts them as unsigned numbers.
    struct Step {
        std::uint32_t at_ms;  // after the start
        std::uint32_t code;
        std::string text;
    };

    // Clearing the steps also disarms Pressed, which gives up when there is no step at
    // waiting_from_.
    void Halt() {
        timer_.Stop();
        press_.Disconnect();
        steps_.clear();
    }

    // The events of this run, in order.
    void Plan() {
        steps_ = {{0, kJswEvtInitializing, "Initializing"},
                  {0, kJswEvtStarting, "Starting"},
                  {0, kJswEvtScanningForAps, "Scanning for access points"}};
        const RadioNetwork* n = server_.Radio().Network(target_);
        const std::vector<std::string> heard = Heard(server_.Radio(), adapter_);
        // The target must exist, offer WPS and be heard by this adapter. This is decided once at
        // the start: a network that comes into range later does not help this run.
        bool found = n && n->wps && std::find(heard.begin(), heard.end(), target_) != heard.end();
        if (!found) {
            steps_.push_back({kWpsSelectMs, kJswEvtNoCandidateApsFound, "No candidate access point found"});
            steps_.push_back({kWpsWalkTimeMs, kJswEvtPushButtonTimeout, "Push button walk time elapsed"});
            waiting_from_ = steps_.size();  // a press finds no candidate
            return;
        }
        steps_.push_back({kWpsSelectMs, kJswEvtSelectedAp, target_});
        steps_.push_back({kWpsSelectMs, kJswEvtAssociating, target_});
        steps_.push_back({kWpsProtocolMs, kJswEvtStartProtocol, "Waiting for the push button"});
        // Six steps stand before this point, so index 6 is the first one a press may replace.
        waiting_from_ = steps_.size();
        // A press set in advance is planned like a live one; without it the run is planned to time
        // out, and Pressed may still shorten it.
        PlanOutcome(server_.button_after_ms);
    }

    // The end of the run from the wait for the button on: the outcome at the
    // press (not before the protocol starts), or the walk time's end.
    void PlanOutcome(std::optional<std::uint32_t> press) {
        // Cuts off the outcome planned before and keeps the steps up to the wait, so this may be
        // called again during a run.
        steps_.resize(waiting_from_);
        // A press exactly at the end of the walk time is already too late.
        if (!press || *press >= kWpsWalkTimeMs) {
            steps_.push_back({kWpsWalkTimeMs, kJswEvtPushButtonTimeout, "Push button walk time elapsed"});
            return;
        }
        // An early press is kept until the protocol starts: a press at 0 ms takes effect at
        // kWpsProtocolMs.
        std::uint32_t at = std::max(*press, kWpsProtocolMs);
        // Other outcomes end in success events; NoKey differs only in the empty key that Succeed
        // puts into the credentials.
        if (server_.outcome == WpsOutcome::Failed) {
            steps_.push_back({at, kJswEvtProtocolFailed, "Protocol failed"});
            return;
        }
        steps_.push_back({at, kJswEvtReceivedCredentials, "Credentials received"});
        steps_.push_back({at, kJswEvtProtocolSuccess, "Protocol success"});
    }

    // The box's button, pressed now: a run still waiting for it ends sooner.
    void Pressed() {
        // Past waiting_from_ the outcome has begun to play and cannot change. With no step at that
        // index, the run was halted or found no candidate.
        if (next_ > waiting_from_ || steps_.size() <= waiting_from_) return;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to
        // 0x00000100 gives 512 ms.
        std::uint32_t now = server_.Loop()->TickCount() - started_tick_;
        // Two presses before the protocol starts both count as kWpsProtocolMs, so the second
        // changes nothing.
        if (steps_[waiting_from_].at_ms <= std::max(now, kWpsProtocolMs)) return;  // an earlier press counts
        PlanOutcome(now);
        // The new time is never before now, so the subtraction cannot wrap. If an earlier step is
        // still due, the running timer is left alone and Fire reaches the new outcome by itself.
        if (next_ == waiting_from_)  // the timer waits for the old end: for this one now
            timer_.Start(*server_.Loop(), steps_[next_].at_ms - now, false, [this] { Fire(); });
    }

    // The argument is the planned time of the step just played, so two steps with the same time
    // follow each other with a delay of 0.
    void Schedule(std::uint32_t now_ms) {
        // After the last step nothing is armed, and the run is over without a call to Stop.
        if (next_ >= steps_.size()) return;
        std::uint32_t delay = steps_[next_].at_ms - now_ms;
        timer_.Start(*server_.Loop(), delay, false, [this] { Fire(); });
    }

    void Fire() {
        // A copy, because the listener may call Stop or Start from the event, which replaces the
        // list while the text is still in use.
        Step step = steps_[next_++];
        // The results must be ready before the event goes out, since a listener may ask for them
        // at once.
        if (step.code == kJswEvtProtocolSuccess) Succeed();
        // Armed first: a listener that stops or destroys the engine ends the run.
        Schedule(step.at_ms);
        // Touch no member after this call: the listener may have destroyed the engine.
        if (listener_) listener_->OnJswEngineEvent(step.code, step.text);
    }

    void Succeed() {
        const RadioNetwork* n = server_.Radio().Network(target_);
        // Without the network there is nothing to report, and the getters go on refusing.
        if (!n) return;
        // Describes the access point only; the key is given in the credentials alone.
        protocol_ap_.items = {Text(kJswAttrSsid, n->ssid), Number(kJswAttrAuthenticationFlags, AuthFlags(*n)),
                              Number(kJswAttrEncryptionFlags, EncryptionFlags(*n))};
        // A fresh list for each success, so credentials handed out after an earlier run are not
        // changed by this one.
        auto credential = std::make_shared<JswAttrList>();
        credential->items = {Text(kJswAttrSsid, n->ssid), Number(kJswAttrAuthenticationFlags, AuthFlags(*n)),
                             Number(kJswAttrEncryptionFlags, EncryptionFlags(*n)),
                             Text(kJswAttrNetworkKey, server_.outcome == WpsOutcome::NoKey ? std::string() : n->key)};
        // The credential is nested as one list item, the form in which CreateProfile looks for it.
        JswAttribute item;
        item.id = kJswAttrCredential;
        item.kind = JswAttribute::Kind::List;
        item.list = std::move(credential);
        credentials_.items = {std::move(item)};
        succeeded_ = true;
    }

    SimWpsCom& server_;
    WpsAdapter adapter_;
    std::string target_;
    JswEngineListener* listener_ = nullptr;
    std::vector<Step> steps_;
    // The step the timer will play next; it equals the number of steps once a run has played to
    // its end.
    std::size_t next_ = 0;
    std::size_t waiting_from_ = 0;  // the first step that depends on the button
    std::uint32_t started_tick_ = 0;
    Connection press_;
    bool succeeded_ = false;
    JswAttrList protocol_ap_;
    JswAttrList credentials_;
    // As the last member it is destroyed first, before the steps and results its callback uses.
    ScopedTimer timer_;
};

// ---- The API object --------------------------------------------------------------------

class SimApi : public JswApi {
public:
    explicit SimApi(SimWpsCom& server) : server_(server) {}

    HResult Initialize() override {
        if (HResult f = server_.Fault("Api.Initialize", {})) return f;
        // Belongs to this object alone: a second API object needs its own Initialize.
        initialized_ = true;
        return kSOk;
    }
    HResult GetModuleVersion(JswModule module, JswVersion* version) override {
        auto index = static_cast<std::uint32_t>(module);
        // The detail is the module's number as decimal text, so a fault rule can pick out one
        // module.
        if (HResult f = server_.Fault("Api.GetModuleVersion", std::to_string(index))) return f;
        if (!initialized_) return kEUnexpected;
        if (!version) return kEPointer;
        // The number indexes the version table directly, and one beyond its end is refused.
        if (index >= server_.versions.size()) return kEInvalidArg;
        *version = server_.versions[index];
        return kSOk;
    }
    HResult SetListener(JswApiListener* listener) override {
        if (HResult f = server_.Fault("Api.SetListener", {})) return f;
        if (!initialized_) return kEUnexpected;
        // The stack has nothing to tell it on its own.
        (void)listener;
        return kSOk;
    }
    HResult EnumAdapters(std::unique_ptr<JswAdapterInfoEnum>* adapters) override {
        if (HResult f = server_.Fault("Api.EnumAdapters", {})) return f;
        if (!initialized_) return kEUnexpected;
        if (!adapters) return kEPointer;
        *adapters = std::make_unique<SimAdapterInfoEnum>(server_, server_.Adapters());
        return kSOk;
    }
    HResult CreateAdapter(JswAdapterInfo& info, std::unique_ptr<JswAdapter>* adapter) override {
        // Only infos made by this simulation can be used; for any other the fault detail is empty
        // and the call is refused below.
        auto* ours = dynamic_cast<SimAdapterInfo*>(&info);
        if (HResult f = server_.Fault("Api.CreateAdapter", ours ? ours->Adapter().description : std::string()))
            return f;
        if (!initialized_) return kEUnexpected;
        if (!adapter) return kEPointer;
        if (!ours) return kEInvalidArg;
        *adapter = std::make_unique<SimAdapter>(server_, ours->Adapter());
        return kSOk;
    }
    HResult CreateEngine(std::uint32_t mode, JswAdapter& adapter, std::uint32_t /*reserved*/,
                         std::unique_ptr<JswEngine>* engine) override {
        auto* ours = dynamic_cast<SimAdapter*>(&adapter);
        if (HResult f = server_.Fault("Api.CreateEngine", ours ? ours->Info().description : std::string())) return f;
        if (!initialized_) return kEUnexpected;
        if (!engine) return kEPointer;
        // Push button is the only mode played; every other mode is refused like a foreign adapter.
        if (!ours || mode != kJswEngineModePushButton) return kEInvalidArg;
        *engine = std::make_unique<SimEngine>(server_, *ours);
        return kSOk;
    }

private:
    SimWpsCom& server_;
    bool initialized_ = false;
};

// ---- The profile store ------------------------------------------------------------------

class SimProfileStore : public JswProfileStore {
public:
    // Needs no Initialize, unlike the API object.
    explicit SimProfileStore(SimWpsCom& server) : server_(server) {}

    HResult GetBuildVersion(JswVersion* version) override {
        if (HResult f = server_.Fault("Store.GetBuildVersion", {})) return f;
        if (!version) return kEPointer;
        *version = server_.store_version;
        return kSOk;
    }
    // The level is dropped; only an injected fault can change the result.
    HResult SetTraceLevel(std::uint32_t /*level*/) override { return server_.Fault("Store.SetTraceLevel", {}); }
    HResult GetStoreName(std::string* name) override {
        if (HResult f = server_.Fault("Store.GetStoreName", {})) return f;
        if (!name) return kEPointer;
        *name = server_.store_name;
        return kSOk;
    }
    // Takes the credentials in the form GetProtocolCredentials gives them, with the inner list
    // under kJswAttrCredential. All checks come before the first change, so a refused call leaves
    // the profiles as they were.
    HResult CreateProfile(const std::string& adapter_name, const JswAttrList& credentials) override {
        if (HResult f = server_.Fault("Store.CreateProfile", adapter_name)) return f;
        RadioAdapter* radio_adapter = Find(adapter_name);
        if (!radio_adapter) return kEInvalidArg;
        // An unknown adapter is reported ahead of the result set for the store.
        if (server_.store_result != kSOk) return server_.store_result;
        const JswAttribute* item = credentials.Find(kJswAttrCredential);
        if (!item || item->kind != JswAttribute::Kind::List || !item->list) return kJswStatusCredentialDataError;
        const JswAttrList& credential = *item->list;
        const JswAttribute* ssid = credential.Find(kJswAttrSsid);
        // The network name is the one required part, as it becomes the profile's name. A missing
        // key turns into an empty one, and missing flags into an open network.
        if (!ssid || ssid->kind != JswAttribute::Kind::Text || ssid->text.empty())
            return kJswStatusCredentialDataError;
        const JswAttribute* key = credential.Find(kJswAttrNetworkKey);
        const JswAttribute* auth = credential.Find(kJswAttrAuthenticationFlags);
        const JswAttribute* encryption = credential.Find(kJswAttrEncryptionFlags);
        RadioProfile p;
        p.name = ssid->text;
        p.ssid = ssid->text;
        p.key = key && key->kind == JswAttribute::Kind::Text ? key->text : std::string();
        // The flags are bit masks, so one bit is tested and others may be set beside it.
        bool wpa = auth && (auth->number & kWpsAuthWpaPsk) != 0;
        bool wep = encryption && (encryption->number & kWpsEncryptionWep) != 0;
        p.authentication = wpa ? "WPAPSK" : "open";
        // WPA decides first, whatever the encryption flags say. A WEP network, which reports open
        // authentication, ends up as "open" with "WEP".
        p.encryption = wpa ? "TKIP" : wep ? "WEP" : "none";
        p.connection_mode = "auto";
        std::vector<RadioProfile>& profiles = radio_adapter->profiles;
        auto same = std::find_if(profiles.begin(), profiles.end(),
                                 [&](const RadioProfile& other) { return SameText(other.name, p.name); });
        // Replacing in place keeps the profile's position in the list, while a new one goes to the
        // end.
        if (same != profiles.end()) *same = std::move(p);
        else profiles.push_back(std::move(p));
        // Comes after the profile is stored, so that the radio can take it into account.
        server_.Radio().AutoConnect(*radio_adapter);
        return kSOk;
    }
    HResult IsControllingAdapter(const std::string& adapter_name, bool* controlling) override {
        if (HResult f = server_.Fault("Store.IsControllingAdapter", adapter_name)) return f;
        if (!controlling) return kEPointer;
        if (!Find(adapter_name)) return kEInvalidArg;
        *controlling = server_.store_controlling;
        return kSOk;
    }

private:
    // The radio adapter of the stack's adapter of that name or description.
    RadioAdapter* Find(const std::string& adapter_name) {
        // Goes from the stack's adapter to the radio's by name. A listed adapter without a radio
        // counterpart is passed over, and the search goes on. The pointer leads into the radio's
        // own list and holds only while that list is not resized.
        for (const WpsAdapter& a : server_.Adapters()) {
            if (!SameText(a.name, adapter_name) && !SameText(a.description, adapter_name)) continue;
            for (RadioAdapter& r : server_.Radio().adapters)
                if (SameText(r.name, a.radio_adapter)) return &r;
        }
        return nullptr;
    }
    SimWpsCom& server_;
};

}  // namespace

HResult WpsFaultResult(WinError error) {
    // A negative value already is an HRESULT and passes unchanged. A Win32 code is wrapped: 5
    // becomes 0x80070005. Zero must not come here, as it would turn into a failure; Fault filters
    // it out.
    if (error < 0) return error;
    return static_cast<HResult>(0x80070000u | (static_cast<std::uint32_t>(error) & 0xFFFFu));
}

WpsAdapter DefaultWpsAdapter(const RadioAdapter& adapter) {
    return WpsAdapter{adapter.name, adapter.guid, adapter.name, "\\DEVICE\\" + adapter.guid};
}

std::vector<WpsAdapter> SimWpsCom::Adapters() const {
    // A given list replaces the radio's adapters altogether, so an empty one means a stack without
    // adapters.
    if (listed_adapters) return *listed_adapters;
    std::vector<WpsAdapter> all;
    // Built anew at each call, so it follows the adapters the radio has now.
    for (const RadioAdapter& a : radio_.adapters) all.push_back(DefaultWpsAdapter(a));
    return all;
}

HResult SimWpsCom::Fault(const char* call, const std::string& detail) {
    // Fault rules name these calls with the prefix, as in "Wps.Engine.Start".
    WinError e = faults_.Check(std::string("Wps.") + call, detail);
    return e ? WpsFaultResult(e) : kSOk;
}

// Reaches the engines connected at this moment; the press is not remembered for one started
// afterwards.
void SimWpsCom::PressButton() { button_.Emit(); }

HResult SimWpsCom::CreateApi(std::unique_ptr<JswApi>* api) {
    if (HResult f = Fault("CreateApi", {})) return f;
    if (!api) return kEPointer;
    // Asked only when an object is created, so objects that already exist go on working after this
    // is switched off.
    if (!registered) return kRegdbEClassNotReg;
    *api = std::make_unique<SimApi>(*this);
    return kSOk;
}

HResult SimWpsCom::CreateProfileStore(std::unique_ptr<JswProfileStore>* store) {
    if (HResult f = Fault("CreateProfileStore", {})) return f;
    if (!store) return kEPointer;
    if (!registered) return kRegdbEClassNotReg;
    *store = std::make_unique<SimProfileStore>(*this);
    return kSOk;
}

}  // namespace wiz::sim
