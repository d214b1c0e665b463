// The simulated WPS push-button stack in virtual time: the engine's events
// through the loop up to the press, the walk time or a stop; the credentials;
// the scan filter; the profile store over the radio; registration and faults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// These two must stay equal to the adapter name and to the second network's key in World, which
// spells them out again inside its raw string.
constexpr char kAdapter[] = "Intel(R) PRO/Wireless 3945ABG";
constexpr char kKey[] = "7F3A9C21B8E4D6";

// Builds a world with one adapter and three networks, one for each situation: heard without WPS,
// heard with WPS, and offering WPS with signal 0, so that no scan lists it. The argument is pasted
// in as the value of "wps" and must be a complete JSON object.
std::string World(const std::string& wps) {
    return R"({
      "wifi": {
        "adapters": [ { "name": "Intel(R) PRO/Wireless 3945ABG" } ],
        "networks": [
          { "ssid": "Voisin", "key": "voisin-2008" },
          { "ssid": "Pellbox_1A2B", "key": "7F3A9C21B8E4D6", "wps": true, "box": true },
          { "ssid": "Loin", "key": "loin-loin", "wps": true, "signal": 0 }
        ]
      },
      "wps": )" +
           wps + "}";
}

// Every engine event with the virtual time it came at ("30000 9").
struct Recorder : JswEngineListener {
    explicit Recorder(SimLoop& loop) : loop(loop) {}
    void OnJswEngineEvent(std::uint32_t code, const std::string& text) override {
        events.push_back(std::to_string(loop.Now()) + " " + std::to_string(code));
        texts.push_back(text);
        // The hook runs last, after the event and its text are stored. A test may thus stop or
        // destroy the engine from inside it and still find the event that triggered it.
        if (on_event) on_event(code);
    }
    SimLoop& loop;
    std::vector<std::string> events;
    std::vector<std::string> texts;
    std::function<void(std::uint32_t)> on_event;
};

// The road of the WPS manager up to a started engine.
struct Road {
    explicit Road(const std::string& wps) {
        pc.LoadWorld(World(wps));
        pc.Install();
    }
    SimLoop& loop() { return *pc.VirtualLoop(); }

    // The API, the adapter and a finished scan.
    void Open() {
        // Each step needs the object of the one before: the API, its initialisation, the adapter
        // list, the first adapter's info, then the adapter itself. The ASSERT macros need a
        // function that returns nothing, so the results go into the members.
        ASSERT_EQ(pc.wps.CreateApi(&api), kSOk);
        ASSERT_EQ(api->Initialize(), kSOk);
        std::unique_ptr<JswAdapterInfoEnum> infos;
        ASSERT_EQ(api->EnumAdapters(&infos), kSOk);
        ASSERT_EQ(infos->GetNext(&info), kSOk);
        ASSERT_EQ(api->CreateAdapter(*info, &adapter), kSOk);
        ASSERT_EQ(adapter->RefreshScanList(), kSOk);
        // The scan takes virtual time. Without this advance the list read next would still be
        // empty.
        loop().AdvanceBy(sim::kWpsScanMs);
    }
    // The names of the last scan (only those offering WPS when asked).
    std::vector<std::string> Scan(bool only_wps) {
        std::unique_ptr<JswScanList> list;
        EXPECT_EQ(adapter->GetScanList(only_wps, &list), kSOk);
        std::vector<std::string> names;
        std::unique_ptr<JswScanEntry> entry;
        while (list->GetNext(&entry) == kSOk) {
            JswAttrList attributes;
            EXPECT_EQ(entry->GetAttributes(&attributes), kSOk);
            // Marks a network offering WPS in its name, so one list of texts checks both which
            // networks were found and which offer WPS.
            names.push_back(attributes.Find(kJswAttrSsid)->text);
            if (attributes.Find(kJswAttrListed)->number == 1) names.back() += " (WPS)";
            // The entries are kept by the Road because SetTarget needs one after the list is gone.
            // They add up over several calls to Scan, in the order listed.
            entries.push_back(std::move(entry));
        }
        return names;
    }
    // An engine started on the network of that name.
    void Start(const std::string& ssid = "Pellbox_1A2B") {
        Open();
        // The unfiltered list is needed, as one test targets a network without WPS. The names
        // returned are not used here; the call is made to fill entries.
        Scan(false);
        JswScanEntry* target = nullptr;
        for (auto& e : entries) {
            JswAttrList a;
            e->GetAttributes(&a);
            if (a.Find(kJswAttrSsid)->text == ssid) target = e.get();
        }
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(api->CreateEngine(kJswEngineModePushButton, *adapter, 0, &engine), kSOk);
        ASSERT_EQ(engine->SetListener(&seen), kSOk);
        ASSERT_EQ(engine->SetTarget(*target), kSOk);
        // Taken right before Start, so that Relative can take off the time spent on the scan.
        start_ms = loop().Now();
        ASSERT_EQ(engine->Start(), kSOk);
        // Even the events at time 0 must wait for the loop to run, so none may have arrived when
        // Start returns.
        EXPECT_TRUE(seen.events.empty()) << "an event inside Start";
    }
    // The network key of the protocol's credentials, or "(none)".
    std::string Key() {
        // The key lies two levels down: the credentials hold a credential attribute, whose own
        // list holds the network key. The texts in brackets keep a refused call or a missing
        // attribute apart from a credential whose key is empty, which gives "".
        JswAttrList credentials;
        if (engine->GetProtocolCredentials(&credentials) != kSOk) return "(none)";
        const JswAttribute* item = credentials.Find(kJswAttrCredential);
        if (!item || !item->list) return "(no credential)";
        const JswAttribute* key = item->list->Find(kJswAttrNetworkKey);
        return key ? key->text : "(no key)";
    }

    sim::SimPc pc;
    // Built from the loop of pc, so pc has to be declared before it. The engine is declared later
    // still and is destroyed before the listener it points to.
    Recorder seen{*pc.VirtualLoop()};
    std::unique_ptr<JswApi> api;
    std::unique_ptr<JswAdapterInfo> info;
    std::unique_ptr<JswAdapter> adapter;
    std::vector<std::unique_ptr<JswScanEntry>> entries;
    std::unique_ptr<JswEngine> engine;
    std::uint64_t start_ms = 0;
};

// Times relative to the engine's start.
std::vector<std::string> Relative(const std::vector<std::string>& events, std::uint64_t start) {
    std::vector<std::string> out;
    for (const std::string& e : events) {
        std::size_t space = e.find(' ');
        // With a start of 2000, "32000 9" becomes "30000 9"; the substring keeps its leading
        // space. Events come only after the start, so the unsigned subtraction does not wrap.
        out.push_back(std::to_string(std::stoull(e.substr(0, space)) - start) + e.substr(space));
    }
    return out;
}

TEST(SimWpsCom, EngineEventsUpToTheOutcome) {
    // The part that every run on a WPS network shares. The event 8 at 3000 is the point from which
    // a press can take effect.
    const std::vector<std::string> opening = {"0 19", "0 2", "0 3", "2000 5", "2000 6", "3000 8"};
    struct Case {
        const char* wps;
        std::vector<std::string> end;
        std::string key;
    };
    // A press gives 12 and 9 at the same time, a failed protocol gives 10 alone, and the end of
    // the walk time gives 13 at 120000. A press at 1000 is not lost but held until 3000. The
    // "no_key" outcome has the same events as a success and differs only in its empty key.
    const Case cases[] = {
        {R"({"button_after_ms": 30000})", {"30000 12", "30000 9"}, kKey},
        {R"({"button_after_ms": 1000})", {"3000 12", "3000 9"}, kKey},  // pressed before the protocol starts
        {R"({"button_after_ms": 30000, "outcome": "no_key"})", {"30000 12", "30000 9"}, ""},
        {R"({"button_after_ms": 30000, "outcome": "failed"})", {"30000 10"}, "(none)"},
        {R"({})", {"120000 13"}, "(none)"},                                // never pressed
        {R"({"button_after_ms": null})", {"120000 13"}, "(none)"},         // never pressed
        {R"({"button_after_ms": 125000})", {"120000 13"}, "(none)"},       // after the walk time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wps);
        Road road(c.wps);
        road.Start();
        // Far beyond the 120000 ms of the walk time, so an extra event after the outcome would
        // show up in the comparison.
        road.loop().AdvanceBy(300000);
        std::vector<std::string> expected = opening;
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(Relative(road.seen.events, road.start_ms), expected);
        EXPECT_EQ(road.Key(), c.key);
        JswAttrList ap;
        // The access point's data is there under the same condition as the credentials, including
        // the case with an empty key. In the other cases the call must answer kEUnexpected.
        if (c.key != "(none)") {
            ASSERT_EQ(road.engine->GetProtocolAp(&ap), kSOk);
            EXPECT_EQ(ap.Find(kJswAttrSsid)->text, "Pellbox_1A2B");
        } else {
            EXPECT_EQ(road.engine->GetProtocolAp(&ap), kEUnexpected);
        }
    }
}

TEST(SimWpsCom, TheButtonPressedNow) {
    struct Case {
        const char* wps;
        std::vector<std::uint32_t> presses_ms;  // after the engine's start
        std::vector<std::string> end;
    };
    // PressButton and button_after_ms act together, and whichever comes first decides: 10000 beats
    // 30000, and 5000 beats 10000. In the "failed" case the second press comes after the outcome
    // and must add nothing.
    const Case cases[] = {
        {R"({})", {10000}, {"10000 12", "10000 9"}},
        {R"({})", {1000}, {"3000 12", "3000 9"}},                     // before the protocol starts
        {R"({"button_after_ms": 30000})", {10000}, {"10000 12", "10000 9"}},
        {R"({"button_after_ms": 5000})", {10000}, {"5000 12", "5000 9"}},  // the earlier press counts
        {R"({"outcome": "failed"})", {10000, 20000}, {"10000 10"}},
        {R"({})", {130000}, {"120000 13"}},                           // after the walk time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wps);
        Road road(c.wps);
        road.Start();
        std::uint64_t at = 0;
        for (std::uint32_t press : c.presses_ms) {
            // The presses are counted from the start while AdvanceBy takes a step, so 10000 and
            // 20000 become two steps of 10000. The list must be in ascending order, or the
            // unsigned difference would wrap.
            road.loop().AdvanceBy(press - at);
            at = press;
            road.pc.wps.PressButton();
        }
        road.loop().AdvanceBy(300000);
        std::vector<std::string> expected = {"0 19", "0 2", "0 3", "2000 5", "2000 6", "3000 8"};
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(Relative(road.seen.events, road.start_ms), expected);
    }
    // A stopped engine is not concerned.
    Road road(R"({})");
    road.Start();
    road.loop().AdvanceBy(5000);
    ASSERT_EQ(road.engine->Stop(), kSOk);
    road.pc.wps.PressButton();
    road.loop().AdvanceBy(300000);
    // The six opening events were all in by 3000. Neither the stop, the press nor the walk time
    // may add another.
    EXPECT_EQ(road.seen.events.size(), 6u);
}

TEST(SimWpsCom, ANetworkTheAdapterDoesNotHearHasNoCandidate) {
    Road road(R"({"button_after_ms": 5000})");
    road.Start("Voisin");  // heard, but no WPS
    road.loop().AdvanceBy(300000);
    // Event 4 takes the place of 5, 6 and 8, and the press at 5000 has no effect. The engine does
    // not give up early but runs to the end of the walk time.
    EXPECT_EQ(Relative(road.seen.events, road.start_ms),
              (std::vector<std::string>{"0 19", "0 2", "0 3", "2000 4", "120000 13"}));
}

TEST(SimWpsCom, NothingAfterStopDestructionOrAnotherListener) {
    enum class End { Stop, Destroy, NewListener, StopInsideEvent };
    // In each variant the press at 30000 and the walk time are still ahead when the engine is cut
    // off, so an event left waiting in the loop would reach the recorder.
    for (End end : {End::Stop, End::Destroy, End::NewListener, End::StopInsideEvent}) {
        SCOPED_TRACE(static_cast<int>(end));
        Road road(R"({"button_after_ms": 30000})");
        Recorder other(road.loop());
        road.Start();
        if (end == End::StopInsideEvent) {
            road.seen.on_event = [&](std::uint32_t code) {
                // Code 8 is the last of the opening events. Stopping inside it leaves the same
                // count of six as the other variants have at 10000.
                if (code == 8) {
                    EXPECT_EQ(road.engine->Stop(), kSOk);
                }
            };
        }
        road.loop().AdvanceBy(10000);  // the protocol waits for the press
        ASSERT_EQ(road.seen.events.size(), 6u);
        if (end == End::Stop) {
            EXPECT_EQ(road.engine->Stop(), kSOk);
        } else if (end == End::Destroy) {
            road.engine.reset();
        } else if (end == End::NewListener) {
            EXPECT_EQ(road.engine->SetListener(&other), kSOk);
        }
        // Goes past both the press at 30000 and the end of the walk time at 120000.
        road.loop().AdvanceBy(300000);
        EXPECT_EQ(road.seen.events.size(), 6u) << road.seen.events.back();
        if (end == End::NewListener) {
            // The new listener gets only what comes after the change; the six earlier events are
            // not repeated to it.
            EXPECT_EQ(Relative(other.events, road.start_ms), (std::vector<std::string>{"30000 12", "30000 9"}));
        } else {
            EXPECT_TRUE(other.events.empty());
        }
        // In the Destroy variant there is no engine left, and Key would go through a null pointer.
        if (road.engine) {
            EXPECT_EQ(road.Key(), end == End::NewListener ? kKey : "(none)");
        }
    }
}

TEST(SimWpsCom, TheEngineMayBeDestroyedByItsOwnEvent) {
    Road road(R"({"button_after_ms": 4000})");
    road.Start();
    road.seen.on_event = [&](std::uint32_t code) {
        // A success normally sends 9 right after 12 at the same time. With the engine destroyed
        // inside 12, that 9 must not come, so 12 stays the last event.
        if (code == 12) road.engine.reset();
    };
    road.loop().AdvanceBy(300000);
    ASSERT_FALSE(road.seen.events.empty());
    EXPECT_EQ(Relative(road.seen.events, road.start_ms).back(), "4000 12");
}

TEST(SimWpsCom, ScanListsWhatTheAdapterHeardOnlyWpsWhenAsked) {
    Road road(R"({})");
    // The steps of Open are written out here because Open also refreshes and waits for the scan,
    // and this test has to look at the list before and during it.
    ASSERT_EQ(road.pc.wps.CreateApi(&road.api), kSOk);
    ASSERT_EQ(road.api->Initialize(), kSOk);
    std::unique_ptr<JswAdapterInfoEnum> infos;
    ASSERT_EQ(road.api->EnumAdapters(&infos), kSOk);
    ASSERT_EQ(infos->GetNext(&road.info), kSOk);
    std::string description;
    ASSERT_EQ(road.info->GetDescription(&description), kSOk);
    EXPECT_EQ(description, kAdapter);
    std::unique_ptr<JswAdapterInfo> none;
    EXPECT_EQ(infos->GetNext(&none), kSFalse);
    ASSERT_EQ(road.api->CreateAdapter(*road.info, &road.adapter), kSOk);

    EXPECT_TRUE(road.Scan(false).empty());  // nothing scanned yet
    ASSERT_EQ(road.adapter->RefreshScanList(), kSOk);
    // One millisecond short of the end of the scan, so the single step below tests the exact
    // boundary.
    road.loop().AdvanceBy(sim::kWpsScanMs - 1);
    EXPECT_TRUE(road.Scan(false).empty()) << "the scan is not done yet";
    road.loop().AdvanceBy(1);
    // "Loin" offers WPS but has signal 0, so it is missing from this list as well as from the
    // filtered one.
    EXPECT_EQ(road.Scan(false), (std::vector<std::string>{"Voisin", "Pellbox_1A2B (WPS)"}));
    EXPECT_EQ(road.Scan(true), (std::vector<std::string>{"Pellbox_1A2B (WPS)"}));
}

TEST(SimWpsCom, RegistrationDecidesTheClassAndItsKey) {
    const std::string clsid = std::string("CLSID\\") + kJswApiClsid;
    // Each pass builds its own SimPc, so the registration of the first cannot leak into the
    // second.
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        sim::SimPc pc;
        pc.LoadWorld(registered ? R"({"os": {"windows64": true}, "wps": {}})"
                                : R"({"os": {"windows64": true}, "wps": {"registered": false}})");
        pc.Install();
        std::unique_ptr<JswApi> api;
        std::unique_ptr<JswProfileStore> store;
        EXPECT_EQ(pc.wps.CreateApi(&api), registered ? kSOk : kRegdbEClassNotReg);
        EXPECT_EQ(pc.wps.CreateProfileStore(&store), registered ? kSOk : kRegdbEClassNotReg);
        // A refused creation must leave the pointer null.
        EXPECT_EQ(api != nullptr, registered);
        RegKey key = 0;
        // Looked up through the installed ThePc(), in the native view of a 64-bit Windows: the key
        // exists exactly when the class can be created.
        EXPECT_EQ(ThePc().registry->OpenKey(Hive::ClassesRoot, clsid, RegAccess::Read, false, &key, RegView::Native),
                  registered ? kErrorSuccess : kErrorFileNotFound);
        // The handle stays 0 when the key was not found, and then there is nothing to close.
        if (key) ThePc().registry->CloseKey(key);
        EXPECT_EQ(ThePc().wps, &pc.wps);
    }
    sim::SimPc bare;
    bare.LoadWorld("{}");
    std::unique_ptr<JswApi> api;
    EXPECT_EQ(bare.wps.CreateApi(&api), kRegdbEClassNotReg);  // no "wps" key: no server
}

TEST(SimWpsCom, TheProfileStoreStoresAProfileTheLibraryConnectsWith) {
    struct Case {
        const char* store;
        HResult result;
        bool controlling;
    };
    // JSON has no hexadecimal numbers, so the second world gives the result in decimal: 2147748356
    // is 0x80040A04.
    const Case cases[] = {
        {R"({})", kSOk, true},
        {R"({"result": 2147748356, "controlling": false})", static_cast<HResult>(0x80040A04), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        Road road(std::string(R"({"button_after_ms": 5000, "store": )") + c.store + "}");
        road.Start();
        // The press comes at 5000, so the credentials are ready by now.
        road.loop().AdvanceBy(10000);
        JswAttrList credentials;
        ASSERT_EQ(road.engine->GetProtocolCredentials(&credentials), kSOk);
        std::string name;
        ASSERT_EQ(road.info->GetName(&name), kSOk);
        std::unique_ptr<JswProfileStore> store;
        ASSERT_EQ(road.pc.wps.CreateProfileStore(&store), kSOk);
        EXPECT_EQ(store->CreateProfile(name, credentials), c.result);
        // Starts as the opposite of the expected value, so a call that succeeds without writing
        // its result is caught.
        bool controlling = !c.controlling;
        EXPECT_EQ(store->IsControllingAdapter(name, &controlling), kSOk);
        EXPECT_EQ(controlling, c.controlling);
        EXPECT_EQ(road.pc.wifi.EnumerateAdapters(), 1);
        // Checks the effect and not only the result code: the Wi-Fi library can connect only if
        // the store really kept the profile. When the store refused, no profile exists and the
        // current network name below stays empty.
        EXPECT_EQ(road.pc.wifi.ConnectToNetwork(0, "Pellbox_1A2B"), c.result == kSOk ? 0 : sim::kWiFiNoProfile);
        std::string current;
        road.pc.wifi.GetCurrentNetworkName(0, &current, 64);
        EXPECT_EQ(current, c.result == kSOk ? "Pellbox_1A2B" : "");
        // An unknown adapter is refused with kEInvalidArg in both cases, so this check comes
        // before the configured result.
        EXPECT_EQ(store->CreateProfile("Autre carte", credentials), kEInvalidArg);
        // Empty credentials get their own error only from a store that would otherwise succeed; a
        // configured failure goes first.
        EXPECT_EQ(store->CreateProfile(name, JswAttrList{}), c.result == kSOk ? sim::kJswStatusCredentialDataError
                                                                              : c.result);
    }
}

TEST(SimWpsCom, EveryListedCallFailsUnderItsRule) {
    Road road(R"({"button_after_ms": 5000})");
    // The calls below need a full set of live objects and an engine that has already succeeded,
    // since the protocol's results are refused before that.
    road.Start();
    road.loop().AdvanceBy(10000);
    JswAttrList attributes;
    JswVersion version;
    std::string text;
    std::uint32_t count = 0;
    bool flag = false;
    std::unique_ptr<JswApi> api;
    std::unique_ptr<JswProfileStore> store;
    ASSERT_EQ(road.pc.wps.CreateProfileStore(&store), kSOk);
    std::unique_ptr<JswAdapterInfoEnum> infos;
    std::unique_ptr<JswAdapterInfo> info;
    std::unique_ptr<JswAdapter> adapter;
    std::unique_ptr<JswEngine> engine;
    std::unique_ptr<JswScanList> list;
    std::unique_ptr<JswScanEntry> entry;
    // Index 1 is the WPS network, because the scan lists "Voisin" first and leaves "Loin" out.
    JswScanEntry& target = *road.entries.at(1);
    JswAttrList credentials;
    ASSERT_EQ(road.engine->GetProtocolCredentials(&credentials), kSOk);
    struct CallCase {
        const char* call;
        std::function<HResult()> run;
    };
    // The order matters, as every row runs twice on the same objects and changes them. The two
    // GetProtocol rows come after Start, which brings the success back, and after a Stop that is
    // expected to leave that success in place.
    const CallCase cases[] = {
        {"Wps.CreateApi", [&] { return road.pc.wps.CreateApi(&api); }},
        {"Wps.CreateProfileStore", [&] { return road.pc.wps.CreateProfileStore(&store); }},
        {"Wps.Api.Initialize", [&] { return road.api->Initialize(); }},
        {"Wps.Api.GetModuleVersion", [&] { return road.api->GetModuleVersion(JswModule::Supplicant, &version); }},
        {"Wps.Api.SetListener", [&] { return road.api->SetListener(nullptr); }},
        {"Wps.Api.EnumAdapters", [&] { return road.api->EnumAdapters(&infos); }},
        {"Wps.Api.CreateAdapter", [&] { return road.api->CreateAdapter(*road.info, &adapter); }},
        {"Wps.Api.CreateEngine",
         [&] { return road.api->CreateEngine(kJswEngineModePushButton, *road.adapter, 0, &engine); }},
        {"Wps.AdapterInfoEnum.GetNext",
         [&] {
             // Reading moves the enumeration forward, and there is a single adapter, so each run
             // takes a new one to start at the first item. The rule names GetNext only and leaves
             // this call alone.
             road.api->EnumAdapters(&infos);
             return infos->GetNext(&info);
         }},
        {"Wps.AdapterInfo.GetName", [&] { return road.info->GetName(&text); }},
        {"Wps.AdapterInfo.GetDescription", [&] { return road.info->GetDescription(&text); }},
        {"Wps.AdapterInfo.GetSymbolicName", [&] { return road.info->GetSymbolicName(&text); }},
        {"Wps.Adapter.GetCapabilities", [&] { return road.adapter->GetCapabilities(&attributes); }},
        {"Wps.Adapter.RefreshScanList", [&] { return road.adapter->RefreshScanList(); }},
        {"Wps.Adapter.GetScanList", [&] { return road.adapter->GetScanList(true, &list); }},
        {"Wps.Adapter.Release", [&] { return road.adapter->Release(); }},
        {"Wps.ScanList.GetCount",
         [&] {
             road.adapter->GetScanList(false, &list);
             return list->GetCount(&count);
         }},
        {"Wps.ScanList.GetNext",
         [&] {
             road.adapter->GetScanList(false, &list);
             return list->GetNext(&entry);
         }},
        {"Wps.ScanEntry.GetAttributes", [&] { return target.GetAttributes(&attributes); }},
        {"Wps.Engine.SetListener", [&] { return road.engine->SetListener(&road.seen); }},
        {"Wps.Engine.SetTarget", [&] { return road.engine->SetTarget(target); }},
        {"Wps.Engine.Start",
         [&] {
             // The result is kept before time moves on. In the first run it is the injected
             // failure; in the second the engine starts and the press follows 5000 ms later,
             // within the advance.
             HResult r = road.engine->Start();
             road.loop().AdvanceBy(10000);  // its success again, for the calls below
             return r;
         }},
        {"Wps.Engine.Stop", [&] { return road.engine->Stop(); }},
        {"Wps.Engine.GetProtocolAp", [&] { return road.engine->GetProtocolAp(&attributes); }},
        {"Wps.Engine.GetProtocolCredentials", [&] { return road.engine->GetProtocolCredentials(&attributes); }},
        {"Wps.Store.GetBuildVersion", [&] { return store->GetBuildVersion(&version); }},
        {"Wps.Store.SetTraceLevel", [&] { return store->SetTraceLevel(3); }},
        {"Wps.Store.GetStoreName", [&] { return store->GetStoreName(&text); }},
        {"Wps.Store.CreateProfile", [&] { return store->CreateProfile(kAdapter, credentials); }},
        {"Wps.Store.IsControllingAdapter", [&] { return store->IsControllingAdapter(kAdapter, &flag); }},
    };
    std::set<std::string> tried;
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.call);
        tried.insert(c.call);
        // A plain Windows error is turned into an HRESULT: access denied is 5, which gives
        // 0x80070005. The count of 1 limits the rule to the first of the two runs below.
        road.pc.faults.Add(c.call, kErrorAccessDenied, {}, 1);
        EXPECT_EQ(c.run(), static_cast<HResult>(0x80070005)) << "the rule did not fire";
        // Tests for not failed instead of kSOk, so a success code such as kSFalse passes as well.
        EXPECT_FALSE(ComFailed(c.run())) << "the rule fired more than once";
    }
    // An HRESULT given as its number is the call's result as it is.
    road.pc.faults.Add("Wps.Api.Initialize", static_cast<WinError>(0x80040A0C), {}, 1);
    EXPECT_EQ(road.api->Initialize(), kJswStatusServiceError);
    // Ties the table to the simulation's own list: a call named there without a row above makes
    // the test fail.
    for (std::string_view call : sim::SimWpsCom::kFaultCalls) EXPECT_TRUE(tried.count(std::string(call))) << call;
}

TEST(SimWpsCom, WorldMistakesNameTheValue) {
    // Each reason is a part of the expected message, starting with the path of the value so that
    // the author of a world can find it. A misspelt key is refused as well, not skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wps": {"button": 3}})", "wps.button is not a key of wps"},
        {R"({"wps": {"outcome": "maybe"}})", "wps.outcome must be one of"},
        {R"({"wps": {"adapters": [{"adapter": "Autre"}]}})", "wps.adapters[0].adapter names no adapter"},
        {R"({"wps": {"versions": {"main": "1.2"}}})", "wps.versions.main must be four numbers"},
        {R"({"wps": {"button_after_ms": -1}})", "wps.button_after_ms must be a whole number"},
    };
    for (const auto& [world, reason] : cases) {
        sim::SimPc pc;
        try {
            pc.LoadWorld(world);
            // Reached only if LoadWorld did not throw. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << world << " was taken";
        } catch (const sim::WorldError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    // A listed adapter with its own texts; the versions as given.
    sim::SimPc pc;
    // The adapter is named in lower case on purpose, as the match with the radio's adapter ignores
    // case. Only the description is given, and of the versions only the supplicant's.
    pc.LoadWorld(World(R"({"adapters": [{"adapter": "intel(r) pro/wireless 3945abg", "description": "Carte WPS"}],
                          "versions": {"supplicant": "2.1.0.7"}})"));
    std::unique_ptr<JswApi> api;
    ASSERT_EQ(pc.wps.CreateApi(&api), kSOk);
    ASSERT_EQ(api->Initialize(), kSOk);
    JswVersion version;
    ASSERT_EQ(api->GetModuleVersion(JswModule::Supplicant, &version), kSOk);
    EXPECT_EQ(version, (JswVersion{2, 1, 0, 7}));
    std::unique_ptr<JswAdapterInfoEnum> infos;
    ASSERT_EQ(api->EnumAdapters(&infos), kSOk);
    std::unique_ptr<JswAdapterInfo> info;
    ASSERT_EQ(infos->GetNext(&info), kSOk);
    std::string text;
    info->GetDescription(&text);
    EXPECT_EQ(text, "Carte WPS");
    info->GetSymbolicName(&text);
    // No symbolic name was given, so it is made from the adapter's GUID after the prefix \DEVICE\.
    EXPECT_EQ(text, "\\DEVICE\\" + pc.radio.adapters[0].guid);
}

}  // namespace
}  // namespace wiz::test
