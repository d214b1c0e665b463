// The WLAN manager's refreshes after creation: the changes between two
// adapter or profile lists told to the handlers, the network list (merged
// with the BSS list from Vista on, without duplicates) and its guard against
// a refresh started inside its own wait, and the three auto-refresh timers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/manager_pc.h"
#include "wlan/wlan_system.h"

namespace wiz::test {
namespace {

using wlan::TWLANAdapter;
using wlan::TWLANAdapterEvent;
using wlan::TWLANAPIManager;

constexpr char kA[] = "{AAAAAAAA-0000-0000-0000-000000000001}";
constexpr char kB[] = "{BBBBBBBB-0000-0000-0000-000000000002}";
constexpr char kC[] = "{CCCCCCCC-0000-0000-0000-000000000003}";
constexpr char kD[] = "{DDDDDDDD-0000-0000-0000-000000000004}";

const char* EventName(TWLANAdapterEvent e) {
    switch (e) {
        case TWLANAdapterEvent::AdapterConnected: return "Connected";
        case TWLANAdapterEvent::AdapterDisconnected: return "Disconnected";
        case TWLANAdapterEvent::AdapterAppeared: return "Appeared";
        case TWLANAdapterEvent::AdapterDisappeared: return "Disappeared";
        case TWLANAdapterEvent::AdapterRefreshed: return "Refreshed";
        case TWLANAdapterEvent::AdapterIndexChange: return "IndexChange";
    }
    return "?";
}

void SetConnected(FakeWlanAdapter& a, bool connected) {
    a.info.state = connected ? platform::kWlanInterfaceConnected : platform::kWlanInterfaceDisconnected;
    a.has_connection = connected;
}

TEST(WLANAPIManagerEvents, ASecondRefreshTellsWhatAppearedMovedConnectedAndWent) {
    ManagerPc w(kRunningServices, WlanOs::XP);
    SetConnected(w.api.AddAdapter(kA, "A"), true);
    SetConnected(w.api.AddAdapter(kD, "D"), true);
    w.api.AddAdapter(kB, "B");
    auto m = w.Make();  // the first list, told to nobody
    ASSERT_EQ(m->WLANAdaptersCount(), 3);

    std::vector<std::string> told;
    auto note = [&](TWLANAPIManager& sender, const TWLANAdapter& now, TWLANAdapterEvent type,
                    const TWLANAdapter& before) {
        EXPECT_EQ(&sender, m.get());
        EXPECT_EQ(sender.LastAdapterEvent().Type, type);
        EXPECT_EQ(sender.LastAdapterEvent().Value.GUID, now.GUID);
        told.push_back(std::string(EventName(type)) + " " + now.Description + " " + std::to_string(now.Index) + "/" +
                       std::to_string(before.Index) + (now.Connected() ? " on" : " off"));
    };
    m->OnWLANAdapterConnected = note;
    m->OnWLANAdapterDisconnected = note;
    m->OnWLANAdapterAppeared = note;
    m->OnWLANAdapterDisappeared = note;
    m->OnWLANAdapterRefreshed = note;
    m->OnWLANAdapterIndexChange = note;
    m->OnWLANAdaptersListChange = [&](TWLANAPIManager&) { told.push_back("list changed"); };

    // D goes, A disconnects, B connects, C comes first.
    w.api.adapters.erase(w.api.adapters.begin() + 1);
    SetConnected(*w.api.Find(kA), false);
    SetConnected(*w.api.Find(kB), true);
    w.api.adapters.insert(w.api.adapters.begin(), FakeWlanAdapter{});
    w.api.adapters.front().info = {kC, "C", platform::kWlanInterfaceDisconnected};
    EXPECT_TRUE(m->RefreshWLANAdaptersList());
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Disconnected D -1/1 off",
                        "Disappeared D 1/1 on",
                        "IndexChange A 1/0 off",
                        "Disconnected A 1/0 off",
                        "Refreshed A 1/0 off",
                        "Connected B 2/2 on",
                        "Refreshed B 2/2 on",
                        "Appeared C 0/-1 off",
                        "list changed",
                    }));

    // Nothing changed: each adapter is refreshed.
    told.clear();
    EXPECT_TRUE(m->RefreshWLANAdaptersList());
    EXPECT_EQ(told, (std::vector<std::string>{"Refreshed C 0/0 off", "Refreshed A 1/1 off", "Refreshed B 2/2 on",
                                              "list changed"}));
}

TEST(WLANAPIManagerEvents, TheFirstComparisonTellsEveryEntryAppearedAndTheConnectedOnesConnected) {
    TWLANAdapter on, off;
    on.GUID = kA;
    on.Index = 0;
    on.State = platform::kWlanInterfaceConnected;
    off.GUID = kB;
    off.Index = 1;
    auto changes = wlan::CompareLists<TWLANAdapter>({}, {on, off}, true);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].Kind, wlan::TListChange::Appeared);
    EXPECT_EQ(changes[0].Value.GUID, kA);
    EXPECT_EQ(changes[1].Kind, wlan::TListChange::Connected);
    EXPECT_EQ(changes[1].Value.GUID, kA);
    EXPECT_EQ(changes[2].Kind, wlan::TListChange::Appeared);
    EXPECT_EQ(changes[2].Value.GUID, kB);
}

TEST(WLANAPIManagerEvents, ProfilesAddedAndDeletedByTheManagersOwnOperations) {
    ManagerPc w(kRunningServices, WlanOs::XP);
    w.api.AddAdapter(kA, "A");
    auto m = w.Make();
    std::vector<std::string> told;
    auto note = [&](TWLANAPIManager&, const wlan::TWLANProfile& p, wlan::TWLANProfileEvent type,
                    const wlan::TWLANProfile&) {
        told.push_back((type == wlan::TWLANProfileEvent::ProfileAdded     ? "Added "
                        : type == wlan::TWLANProfileEvent::ProfileDeleted ? "Deleted "
                                                                          : "Other ") +
                       p.Name);
    };
    m->OnWLANProfileAdded = note;
    m->OnWLANProfileDeleted = note;
    ASSERT_TRUE(m->AddWLANProfile(kA, "Maison", "Maison", wlan::kAuthOpen, wlan::kEncryptionNone, wlan::kConnectionAuto,
                                  wlan::kConnectionESS, false, false, "", wlan::kKeyNetworkKey, false, false, false));
    ASSERT_TRUE(m->DeleteProfile(kA, "Maison"));
    EXPECT_EQ(told, (std::vector<std::string>{"Added Maison", "Deleted Maison"}));
}

// Networks on both families: a duplicate without a profile, a network no BSS shows, the connected one.
TEST(WLANAPIManagerNetworks, MergedWithTheBssListFromVistaOnAndWithoutDuplicates) {
    struct Case {
        WlanOs os;
        std::vector<std::string> listed;  // SSID and channel
    };
    const Case cases[] = {
        {WlanOs::XP, {"Maison/Maison 0", "Maison/Maison 2 0", "Voisin/ 0", "Relié/ 0"}},
        {WlanOs::Vista, {"Maison/Maison 6", "Maison/Maison 2 6", "Relié/ 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os == WlanOs::XP ? "XP" : "Vista");
        ManagerPc w(kRunningServices, c.os);
        FakeWlanAdapter& a = w.api.AddAdapter(kA, "A");
        auto network = [](const std::string& ssid, std::uint32_t flags, const std::string& profile) {
            platform::WlanAvailableNetwork n;
            n.ssid = FakeWlanApi::Ssid(ssid);
            n.flags = flags;
            n.profile_name = profile;
            n.bss_type = platform::kDot11BssInfrastructure;
            n.security_enabled = true;
            n.default_auth_algorithm = 7;
            return n;
        };
        // Two profiles of one network are two entries; the entry without a profile is their duplicate.
        a.networks = {network("Maison", platform::kWlanNetworkHasProfile, "Maison"), network("MAISON", 0, ""),
                      network("Maison", platform::kWlanNetworkHasProfile, "Maison 2"), network("Voisin", 0, ""),
                      network("Relié", platform::kWlanNetworkConnected, "")};
        platform::WlanBssEntry bss;
        bss.ssid = FakeWlanApi::Ssid("Maison");
        bss.bss_type = platform::kDot11BssInfrastructure;
        bss.center_frequency = 2437000;
        a.bss = {bss};
        auto m = w.Make();
        EXPECT_TRUE(m->RefreshWLANNetworksList(kA, 0, true, true));
        std::vector<std::string> listed;
        for (int i = 0; i < m->WLANNetworksCount(); ++i) {
            wlan::TWLANNetwork n = m->GetWLANNetwork(i);
            EXPECT_EQ(n.Index, i);
            listed.push_back(n.SSID + "/" + n.ProfileName + " " + std::to_string(n.Channel));
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(w.api.Count("GetAvailableNetworkList(3)"), 1u);
        EXPECT_EQ(w.api.Count("GetNetworkBssList"), c.os == WlanOs::Vista ? 1u : 0u);
        EXPECT_EQ(m->FindNetworksBySSID("maison"), (std::array<int, 3>{0, 1, -1}));
        EXPECT_EQ(m->IndexOfNetwork("Maison", "maison 2"), 1);
    }
}

TEST(WLANAPIManagerNetworks, ARefreshStartedByTheTimerInsideAnotherOnesWaitIsRefused) {
    ManagerPc w(kRunningServices, WlanOs::XP);
    w.api.AddAdapter(kA, "A");
    auto m = w.Make();
    wlan::TAutoRefreshNetworksListTimer& timer = m->AutoRefreshNetworksListTimer();
    timer.SetPreferredAdapterGUID(kA);
    timer.SetEnabled(true);  // every 1000 ms, no wait of its own
    const std::uint64_t start = w.loop().Now();
    EXPECT_TRUE(m->RefreshWLANNetworksList(kA, 2500, false, false));
    EXPECT_EQ(w.loop().Now() - start, 2500u);
    // Its ticks at 1000 and 2000 ms came during the wait.
    EXPECT_FALSE(timer.LastResult());
    EXPECT_EQ(m->LastResultText(), "RefreshWLANNetworksList already in progress !");
    int refused = 0;
    for (const std::string& line : w.Logged())
        if (line.find("RefreshWLANNetworksList already in progress !") != std::string::npos) ++refused;
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(w.api.Count("Scan"), 1u);
    // The next tick has the field to itself.
    wlan::WaitPumping(600);
    EXPECT_TRUE(timer.LastResult());
    EXPECT_EQ(timer.GUIDUsed(), kA);
    EXPECT_EQ(w.api.Count("Scan"), 2u);
}

TEST(WLANAPIManagerNetworks, AManagerDestroyedDuringTheScanWaitEndsTheRefreshQuietly) {
    ManagerPc w(kRunningServices, WlanOs::XP);
    w.api.AddAdapter(kA, "A").networks = {platform::WlanAvailableNetwork{}};
    auto m = w.Make();
    ScopedTimer destroy;
    destroy.Start(w.loop(), 100, false, [&] { m.reset(); });
    TWLANAPIManager* manager = m.get();
    EXPECT_FALSE(manager->RefreshWLANNetworksList(kA, 1000, false, false));
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(w.api.OpenHandles(), 0u);
    EXPECT_EQ(w.api.Count("GetAvailableNetworkList(0)"), 0u);
    EXPECT_TRUE(w.Logs("Waiting end of _RefreshWLANNetworksListInProgress..."));
}

TEST(WLANAPIManagerTimers, OffByDefaultWithTheirRules) {
    ManagerPc w(kRunningServices, WlanOs::XP);
    w.api.AddAdapter(kA, "A");
    w.api.AddAdapter(kB, "B");
    auto m = w.Make();
    std::vector<std::string> shown;
    for (wlan::TAutoRefreshTimer* t : std::initializer_list<wlan::TAutoRefreshTimer*>{
             &m->AutoRefreshAdaptersListTimer(), &m->AutoRefreshNetworksListTimer(),
             &m->AutoRefreshProfilesListTimer()}) {
        SCOPED_TRACE(t->Name());
        EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(t->Interval(), 1000u);
        t->ShowMessage = [&](const std::string& text) { shown.push_back(text); };
        t->SetOnTimer([] {});
        EXPECT_EQ(shown.back(), "You cannot modify OnTimer property.");
    }
    EXPECT_EQ(m->AutoRefreshNetworksListTimer().TimeToWaitForResult(), 0u);

    // The networks timer's interval stays at least twice its wait.
    wlan::TAutoRefreshNetworksListTimer& networks = m->AutoRefreshNetworksListTimer();
    shown.clear();
    networks.SetTimeToWaitForResult(600);  // above half of 1000
    EXPECT_EQ(networks.TimeToWaitForResult(), 500u);
    networks.SetInterval(3000);
    networks.SetTimeToWaitForResult(1200);
    networks.SetInterval(2000);  // below twice 1200
    EXPECT_EQ(networks.Interval(), 2400u);
    networks.SetTimeToWaitForResult(300);
    networks.SetInterval(500);  // twice 300 is below 1000
    EXPECT_EQ(networks.Interval(), 1000u);
    EXPECT_EQ(shown, (std::vector<std::string>{"TimeToWaitForResult must be inferior at Interval divised by 2.",
                                               "Interval must be at least twice the value of TimeToWaitForResult",
                                               "Interval must be at least twice the value of TimeToWaitForResult"}));

    // Enabled: the adapters timer lists the adapters, the profiles timer
    // reads the preferred adapter's profiles or, when it is not listed, the
    // first adapter's.
    m->AutoRefreshProfilesListTimer().SetPreferredAdapterGUID(kB);
    m->AutoRefreshAdaptersListTimer().SetEnabled(true);
    m->AutoRefreshProfilesListTimer().SetEnabled(true);
    const std::size_t listed = w.api.Count("EnumInterfaces");
    wlan::WaitPumping(1000);
    EXPECT_EQ(w.api.Count("EnumInterfaces"), listed + 1);
    EXPECT_TRUE(m->AutoRefreshAdaptersListTimer().LastResult());
    EXPECT_EQ(m->AutoRefreshProfilesListTimer().GUIDUsed(), kB);
    EXPECT_TRUE(m->AutoRefreshProfilesListTimer().LastResult());
    m->AutoRefreshProfilesListTimer().SetPreferredAdapterGUID("{EEEEEEEE-0000-0000-0000-000000000005}");
    wlan::WaitPumping(1000);
    EXPECT_EQ(m->AutoRefreshProfilesListTimer().GUIDUsed(), kA);
    EXPECT_TRUE(w.Logs("Invalid GUID, Search for anoter one."));
    m.reset();
    wlan::WaitPumping(3000);  // no tick outlives the manager
    EXPECT_EQ(w.api.Count("EnumInterfaces"), listed + 2);
}

}  // namespace
}  // namespace wiz::test
