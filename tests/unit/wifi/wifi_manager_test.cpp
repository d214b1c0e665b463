// The Wi-Fi manager's start, adapters, scans, periodic update and stop, on
// the simulated radio in virtual time, with the library calls written down.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/modules.h"
#include "base/text.h"
#include "shell/session.h"
#include "wifi_impl/force_ndis_latch.h"
#include "wifi/wifi_manager.h"
#include "unit/wifi/wifi_fixture.h"

namespace wiz::test {
namespace {

using shell::AppData;

// Both the start-up analysis and WiFi_Initialize put this text in the wait window, and the tests
// compare it character for character, markup included.
constexpr const char* kAnalyze = "Analyse de votre environnement WiFi en cours...<BR>Veuillez patienter SVP...";
// This is the fixture's PathExe with the program name appended, so it has to change together with
// the PathExe set in the WiFiMgrTest constructor.
constexpr const char* kSkylet = "C:\\Program Files\\Pellbox\\Skylet.exe";

// Turns literals into the vector type that the list getters are compared with, so a mismatch
// prints both lists and the order of the names counts.
std::vector<std::string> Strings(std::initializer_list<const char*> items) { return {items.begin(), items.end()}; }

// Start_WiFiAPI blocks in virtual time until the analysis is over: the window appears at t0 + 10
// and goes at t0 + 10 + 500 + 1000 = t0 + 1510, which is also when the call returns.
TEST_F(WiFiMgrTest, TheStartUpAnalysisRunsOnceInsideTheStartWait) {
    WaitWindowWatch waits(*w.pc.VirtualLoop());
    Make();
    EXPECT_TRUE(m->APIClosed());
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), -1);
    // Creation can call the library by itself, as the latch test further down shows, so the record
    // is emptied here to make calls.front() the first call of the start.
    lib.calls.clear();
    std::uint64_t t0 = Now();
    m->Start_WiFiAPI();
    // 10 ms to the analysis, which waits 500 ms and 1000 ms inside the start's wait.
    EXPECT_EQ(Now() - t0, 1510u);
    EXPECT_FALSE(m->APIClosed());
    ASSERT_FALSE(lib.calls.empty());
    EXPECT_EQ(lib.calls.front(), "SetLibraryOption(0,0)");
    EXPECT_EQ(lib.Count("InstallDriver"), 0u);  // Windows 7 has its driver
    EXPECT_EQ(lib.Count("EnumerateAdapters"), 1u);
    // The arguments are the adapter's library index and the scan flag: 1 asks for a new scan, 0
    // reads the cached list.
    EXPECT_EQ(lib.Count("EnumerateAvailableNetworks(0,1)"), 1u);
    EXPECT_EQ(m->DeviceList(), Strings({"Intel(R) WiFi Link 5100"}));
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 0);
    EXPECT_EQ(m->CurrDeviceName(), "Intel(R) WiFi Link 5100");
    // The full list keeps what the adapter hears, in scan order. The filtered list drops
    // "Neighbour" because it lacks the box prefix.
    EXPECT_EQ(m->APListAll(), Strings({"Pellbox_1A2B", "Neighbour"}));
    EXPECT_EQ(m->APList(), Strings({"Pellbox_1A2B"}));
    EXPECT_FALSE(m->Timer_AppReady.Enabled());
    EXPECT_TRUE(m->Timer_GeneralUpdate.Enabled());
    ASSERT_EQ(waits.shown.size(), 1u);
    EXPECT_EQ(waits.shown[0].text, kAnalyze);
    EXPECT_EQ(waits.shown[0].ms, t0 + 10);
    ASSERT_EQ(waits.hidden.size(), 1u);
    EXPECT_EQ(waits.hidden[0], t0 + 1510);
    EXPECT_EQ(shell::FormWait(), nullptr);
    EXPECT_TRUE(Traced("IsNativeWIFI = 1")) << Dump();
    EXPECT_TRUE(Traced("WiFiMan Version = 4.1.2")) << Dump();
    // Once only: a later start needs a new Start_WiFiAPI.
    w.Advance(5000);
    // Five more seconds stay short of tick 23, where the periodic update enumerates the adapters
    // again, so a second call here could only come from a repeated analysis.
    EXPECT_EQ(lib.Count("EnumerateAdapters"), 1u);
}

// When the library drives the adapter itself (direct), a running wireless service is switched off;
// otherwise a stopped one is switched on. A service already in the wanted state gets no call. The
// profile store, the tray agent's return and the scan time option go with direct mode, whatever
// state the service was in.
TEST_F(WiFiMgrTest, TheWirelessServiceAndTheProfileStoreFollowTheLibraryMode) {
    struct Row {
        std::int32_t direct, service;
        const char* service_call;  // "" = none
        bool storage, skylet, scan_time;
    } rows[] = {
        {1, 1, "SetWIFIServiceStatus(0)", true, true, true},
        {1, 0, "", true, true, true},
        {0, 0, "SetWIFIServiceStatus(1)", false, false, false},
        {0, 1, "", false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("direct " + std::to_string(r.direct) + " service " + std::to_string(r.service));
        radio().direct = r.direct != 0;
        radio().service_running = r.service != 0;
        lib.calls.clear();
        Started();
        // A bare name counts the calls whatever their arguments. Together with the exact match
        // below, this proves that one call was made and that it carried the right argument.
        EXPECT_EQ(lib.Count("SetWIFIServiceStatus"), *r.service_call ? 1u : 0u);
        if (*r.service_call) {
            EXPECT_EQ(lib.Count(r.service_call), 1u);
        }
        // The path is the fixture's AppDataDir plus the store's file name.
        EXPECT_EQ(lib.Count("SetStorageOptions(0,C:\\Users\\Jean\\AppData\\Roaming\\Pellbox\\Configuration WiFi "
                            "Pellbox\\Profiles.dat)"),
                  r.storage ? 1u : 0u);
        EXPECT_EQ(m->SkyletNeeded(), r.skylet);
        EXPECT_EQ(lib.Count("SetLibraryOption(3,3000)"), r.scan_time ? 1u : 0u);
        m->Stop_WiFiAPI();
        // Make() builds the new manager before the assignment destroys the old one, so without
        // this reset the managers of two rows would exist side by side for a moment.
        m.reset();
    }
}

// The driver is installed when none of the four Windows flags is set, or when NDIS is forced even
// though a flag is set. The last row has Seven and ForceNDIS together and still installs.
TEST_F(WiFiMgrTest, TheDriverIsInstalledOnOlderWindowsAndInForcedDirectMode) {
    struct Row {
        const char* name;
        bool seven, vista, xpsp2, xpsp2plus, force_ndis;
        bool install;
    } rows[] = {
        {"Seven", true, false, false, false, false, false},
        {"Vista", false, true, false, false, false, false},
        {"XP SP2", false, false, true, false, false, false},
        {"XP SP3", false, false, false, true, false, false},
        {"XP SP1", false, false, false, false, false, true},
        {"Seven, forced NDIS", true, false, false, false, true, true},
    };
    // A copy by value, taken before the first row's session begins. Each row puts it back, so the
    // paths stay as the fixture made them and just the five flags differ.
    const shell::TAppData fixture = AppData();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        shell::Session run;  // a run of its own: the latch starts unset
        AppData() = fixture;
        AppData().IsSeven = r.seven;
        AppData().IsVista = r.vista;
        AppData().IsXPSP2 = r.xpsp2;
        AppData().IsXPSP2Plus = r.xpsp2plus;
        AppData().ForceNDIS = r.force_ndis;
        lib.calls.clear();
        Started();
        EXPECT_EQ(lib.Count("InstallDriver(0)"), r.install ? 1u : 0u);
        EXPECT_EQ(lib.Count("SetLibraryOption(0,1)"), r.force_ndis ? 1u : 0u);
        EXPECT_EQ(wifi::ForceNDISLatch(), r.force_ndis);
        // One listed adapter shows that the analysis went on after the driver step, in the rows
        // that install as well as in those that don't.
        EXPECT_EQ(m->NbWiFiDevice(), 1);
        m->Stop_WiFiAPI();
        // The manager goes while the row's session is still alive; the session is a local of the
        // loop body and ends right after this.
        m.reset();
    }
    EXPECT_TRUE(Traced("WiFi : FORCE NDIS Mode Driver !"));
}

TEST_F(WiFiMgrTest, AFailedDriverInstallationLeavesTheModuleStartedWithoutLists) {
    // The fixture sets IsSeven alone, so clearing it leaves no Windows flag set and the start has
    // to install the driver.
    AppData().IsSeven = false;
    Fail("InstallDriver", kFault);
    Make();
    std::uint64_t t0 = Now();
    m->Start_WiFiAPI();
    EXPECT_EQ(Now(), t0);  // no analysis scheduled, no wait
    // The status carries kFault in its low 16 bits: 2046864333 is 0x7A00ABCD. Changing kFault
    // changes this number.
    EXPECT_TRUE(Traced("InstallDriver = 2046864333")) << Dump();
    // A failed installation still counts as started, so the module has to be stopped like a
    // working one.
    EXPECT_FALSE(m->APIClosed());
    EXPECT_EQ(lib.Count("EnumerateAdapters"), 0u);
    // Three seconds is longer than the 1510 ms of a normal analysis, so one that had been
    // scheduled after all would have filled the device list by now.
    w.Advance(3000);
    EXPECT_EQ(m->NbWiFiDevice(), 0);
    EXPECT_FALSE(m->Timer_GeneralUpdate.Enabled());
    EXPECT_EQ(m->WiFi_Initialize(), wifi::kInitNoAdapter);
}

// The flag in AppData is cleared between the two managers, so what the second one does can only
// come from the latch. A new session, not the end of a manager, unsets it.
TEST_F(WiFiMgrTest, TheForcedDirectModeLatchOutlivesItsManager) {
    AppData().ForceNDIS = true;
    Started();
    m->Stop_WiFiAPI();
    m.reset();
    AppData().ForceNDIS = false;
    lib.calls.clear();
    Make();
    // Creation already sets the direct mode; the next start installs the driver again.
    EXPECT_EQ(lib.calls.front(), "SetLibraryOption(0,1)");
    m->Start_WiFiAPI();
    // One call comes from the creation and one from the start, both after the record was cleared.
    EXPECT_EQ(lib.Count("SetLibraryOption(0,1)"), 2u);
    // IsSeven is set here, so the latch alone is the reason for this installation.
    EXPECT_EQ(lib.Count("InstallDriver(0)"), 1u);
    m.reset();
    shell::Session next;  // the next run starts without it
    EXPECT_FALSE(wifi::ForceNDISLatch());
}

// With string 2000 at "1", the first adapter whose name contains the default name, in any case, is
// chosen and marked as the dongle; without a match, index 0 is taken unmarked. With "0", several
// adapters give -1. A single adapter is taken at index 0 even then, and is not marked although its
// name matches.
TEST_F(WiFiMgrTest, SeveralAdaptersTheDefaultUSBAdapterIsChosenWithSwitch2000) {
    struct Row {
        const char* name;
        std::vector<std::string> adapters;
        const char* switch2000;
        bool vista;
        const char* default_device;  // null: the shipped value
        int index;
        bool dongle;
    } rows[] = {
        {"shipped name", {"Intel(R) WiFi Link 5100", "Wi-Fi Wireless LAN USB Adapter"}, "1", false, nullptr, 1, true},
        {"case and position", {"Intel", "my WI-FI wireless lan usb adapter #2"}, "1", false, nullptr, 1, true},
        {"first match",
         {"Intel", "Wi-Fi Wireless LAN USB Adapter A", "Wi-Fi Wireless LAN USB Adapter B"},
         "1",
         false,
         nullptr,
         1,
         true},
        {"no match", {"Intel", "Realtek RTL8187"}, "1", false, nullptr, 0, false},
        {"Vista name", {"Intel", "SAGEM Wi-Fi 11g USB"}, "1", true, nullptr, 1, true},
        {"Vista ignores the XP name", {"Intel", "Wi-Fi Wireless LAN USB Adapter"}, "1", true, nullptr, 0, false},
        {"empty default name", {"Intel", "Wi-Fi Wireless LAN USB Adapter"}, "1", false, "", 0, false},
        {"switch off", {"Intel", "Wi-Fi Wireless LAN USB Adapter"}, "0", false, nullptr, -1, false},
        {"one adapter, switch off", {"Wi-Fi Wireless LAN USB Adapter"}, "0", false, nullptr, 0, false},
        {"no adapter", {}, "1", false, nullptr, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetAdapters(r.adapters, {kBoxNetwork});
        w.pc.resources.strings[2000] = r.switch2000;
        AppData().IsVista = r.vista;
        Make();
        // The table belongs to the manager and the selection runs inside Start_WiFiAPI, so the
        // override has to be written between Make and the start.
        if (r.default_device) Set("Param_Default_Device", r.default_device);
        m->Start_WiFiAPI();
        EXPECT_EQ(m->DeviceList(), r.adapters);
        EXPECT_EQ(m->CurrWiFiDeviceIndex(), r.index);
        EXPECT_EQ(m->ModeUSBDongle(), r.dongle);
        // Index -1 must not reach the cast below, which would turn it into a huge subscript.
        if (r.index >= 0) {
            EXPECT_EQ(m->CurrDeviceName(), r.adapters[static_cast<std::size_t>(r.index)]);
        }
        m->Stop_WiFiAPI();
        m.reset();
    }
}

TEST_F(WiFiMgrTest, WritingTheIndexSelectsButMinusOneAndOutOfRangeKeepTheSelection) {
    SetAdapters({"Intel", "Realtek"});
    // AddAdapter gives each adapter the same GUID, so the second needs its own for the CurrGUID
    // check to tell them apart.
    adapter(1).guid = "{REALTEK-GUID}";
    w.pc.resources.strings[2000] = "0";
    Started();
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), -1);  // two adapters and the switch off: the user chooses
    m->SetCurrWiFiDeviceIndex(1);
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 1);
    EXPECT_EQ(m->CurrDeviceName(), "Realtek");
    EXPECT_EQ(m->CurrGUID(), "{REALTEK-GUID}");
    m->SetCurrWiFiDeviceIndex(-1);
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 1);
    EXPECT_TRUE(Traced("No WiFi device selected"));
    // With two adapters the valid indexes are 0 and 1, so 2 is the first one out of range.
    m->SetCurrWiFiDeviceIndex(2);
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 1);
    EXPECT_EQ(m->CurrDeviceName(), "Realtek");
    // The adapters go: the index stays, but counts as no selection.
    radio().adapters.clear();
    m->RefreshDeviceList();
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 1);
    m->RefreshAP(true);
    EXPECT_TRUE(m->APListAll().empty());
    EXPECT_TRUE(Traced("No WiFi device selected : no scan"));
    // Starting from DHCP_OK proves that the failed call itself writes DHCP_None, and that the
    // value is not merely left over.
    wifi::TDHCPStatus st = wifi::DHCP_OK;
    EXPECT_FALSE(m->WiFi_Connection(st));
    EXPECT_EQ(st, wifi::DHCP_None);
    EXPECT_TRUE(Traced("None Selected WLANAdapter"));
}

// The periodic device refresh (tick 23) keeps the adapter chosen on the
// adapter page while it is listed, wherever it now is; the selection rule
// chooses again only when it has gone.
TEST_F(WiFiMgrTest, ThePeriodicRefreshKeepsTheChosenAdapterWhileItIsListed) {
    constexpr const char* kUsb = "Wi-Fi Wireless LAN USB Adapter";
    struct Row {
        const char* name;
        std::vector<std::string> adapters;  // at the start
        int pick;                           // the user's choice (-1: none, the rule's stays)
        std::vector<std::string> later;     // at the refresh
        int index;                          // the selection after it
        bool dongle;
    } rows[] = {
        {"the user's choice stays", {"Intel", "Atheros"}, 1, {"Intel", "Atheros"}, 1, false},
        {"the choice follows its adapter", {"Intel", "Atheros"}, 1, {"Realtek", "Intel", "Atheros"}, 2, false},
        {"the choice gone: the rule", {"Intel", "Atheros"}, 1, {"Intel", kUsb}, 1, true},
        {"the rule's dongle stays one", {"Intel", kUsb}, -1, {"Intel", kUsb}, 1, true},
        {"the only adapter replaced", {"Intel"}, -1, {"Atheros"}, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The tick counter lives in AppData and outlasts the manager, so each row sets it back
        // before its timer starts.
        AppData().Iteration = 0;
        w.pc.resources.strings[2000] = "1";
        SetAdapters(r.adapters);
        Started();
        if (r.pick >= 0) m->SetCurrWiFiDeviceIndex(r.pick);
        // The adapters change after the start and the user's pick, so the manager first learns of
        // them at the refresh on tick 23.
        SetAdapters(r.later);
        const std::int32_t done = AppData().Iteration;
        // The subtraction below is cast to unsigned: a count past 23 would become an enormous
        // wait. With one tick already done, 22 seconds remain.
        ASSERT_LT(done, 23);
        w.Advance(static_cast<std::uint64_t>(23 - done) * 1000);
        ASSERT_EQ(AppData().Iteration, 23);
        EXPECT_EQ(m->DeviceList(), r.later);
        EXPECT_EQ(m->CurrWiFiDeviceIndex(), r.index);
        EXPECT_EQ(m->CurrDeviceName(), r.later[static_cast<std::size_t>(r.index)]);
        EXPECT_EQ(m->ModeUSBDongle(), r.dongle);
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// Selecting an adapter with a fixed address turns DHCP on through a single SetAdapterIPInfo call
// that passes the configured address, mask and gateway along unchanged. An adapter already on DHCP
// gets no such call.
TEST_F(WiFiMgrTest, AStaticAdapterGetsDHCPWhenSelected) {
    struct Row {
        std::int32_t dhcp;
        bool switched;
    } rows[] = {{0, true}, {1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dhcp);
        lib.calls.clear();
        sim::RadioAdapter& a = adapter();
        // Set anew in each row, since the first row's start has switched the adapter to DHCP.
        a.dhcp = r.dhcp != 0;
        a.configured = {"192.168.1.50", "255.255.255.0", "192.168.1.254"};
        Started();
        EXPECT_EQ(lib.Count("SetAdapterIPInfo(0,1,192.168.1.50,255.255.255.0,192.168.1.254)"), r.switched ? 1u : 0u);
        EXPECT_EQ(lib.Count("SetAdapterIPInfo"), r.switched ? 1u : 0u);
        EXPECT_TRUE(a.dhcp);
        EXPECT_EQ(m->CurrGUID(), "{6A0F7C1E-3B52-4E8D-9C11-2F4B8A7D5E30}");
        m->Stop_WiFiAPI();
        m.reset();
    }
    // The trace is not cleared between the rows, so this is the count for both together.
    EXPECT_EQ(w.trace.Count("Setting DHCP on WiFI Device..."), 1u);
}

TEST_F(WiFiMgrTest, AnAdapterWhoseNameCannotBeReadIsLeftOutAndTheOthersKeepTheirLibraryIndex) {
    // Removes the adapter the fixture's constructor added, so "Broken" gets library index 0 and
    // "Intel" index 1.
    SetAdapters({});
    AddAdapter("Broken", {"Neighbour"});
    AddAdapter("Intel", {"Pellbox_9F9F"});
    Fail("GetAdapterName", kFault, "Broken");
    Started();
    EXPECT_TRUE(Traced("ERROR : GetAdapterName"));
    EXPECT_EQ(m->DeviceList(), Strings({"Intel"}));
    EXPECT_EQ(m->CurrWiFiDeviceIndex(), 0);
    // The manager's index is 0 but the library is asked for adapter 1. Passing the list position
    // on would scan the broken adapter and find "Neighbour" instead.
    EXPECT_EQ(lib.Count("EnumerateAvailableNetworks(1,1)"), 1u);
    EXPECT_EQ(m->APList(), Strings({"Pellbox_9F9F"}));
}

// Normal mode keeps names with the box prefix but without the WEP suffix, forced WEP keeps those
// with the suffix, and test mode keeps the full list. The network with an empty name appears in
// neither list, so four heard networks give three entries.
TEST_F(WiFiMgrTest, TheScanKeepsTheBoxNetworksOfTheModeInForce) {
    struct Row {
        const char* name;
        bool force_wep, test_mode;
        std::vector<std::string> kept;
    } rows[] = {
        {"normal", false, false, {"Pellbox_1A2B"}},
        {"forced WEP", true, false, {"Pellbox_1A2B_WEP"}},
        {"test mode", false, true, {"Pellbox_1A2B", "Pellbox_1A2B_WEP", "Neighbour"}},
    };
    Hears({"Pellbox_1A2B", "", "Pellbox_1A2B_WEP", "Neighbour"});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AppData().ForceWEP = r.force_wep;
        AppData().TestMode = r.test_mode;
        Started();
        EXPECT_EQ(m->APListAll(), Strings({"Pellbox_1A2B", "Pellbox_1A2B_WEP", "Neighbour"}));
        EXPECT_EQ(m->APList(), r.kept);
        m->Stop_WiFiAPI();
        m.reset();
    }
    EXPECT_TRUE(Traced("Default AP Found = Pellbox_1A2B_WEP"));
}

// An empty prefix with a suffix set matches nothing, not even "Pellbox_1A2B_WEP", which ends in
// that suffix. With prefix, suffix and excluded suffix all empty the filter lets each network
// through, and test mode passes them whatever the strings are.
TEST_F(WiFiMgrTest, ScanFiltersEmptyPrefixAndEmptyParts) {
    struct Row {
        const char* prefix;
        const char* suffix;
        bool test_mode;
        std::vector<std::string> kept;
    } rows[] = {
        {"", "_WEP", false, {}},
        {"", "_WEP", true, {"Pellbox_1A2B", "Pellbox_1A2B_WEP", "Neighbour"}},
        {"", "", false, {"Pellbox_1A2B", "Pellbox_1A2B_WEP", "Neighbour"}},
    };
    Hears({"Pellbox_1A2B", "Pellbox_1A2B_WEP", "Neighbour"});
    Started();
    for (const Row& r : rows) {
        // One manager serves the three rows: the strings are read again at each RefreshAP, so no
        // restart is needed.
        Set("Param_WiFi_DefaultSSID_Prefix_WPA", r.prefix);
        Set("Param_WiFi_DefaultSSID_Suffix_WPA", r.suffix);
        Set("Param_WiFi_DefaultSSID_ExcludeSuffix_WPA", "");
        AppData().TestMode = r.test_mode;
        m->RefreshAP(false);
        EXPECT_EQ(m->APList(), r.kept) << "[" << r.prefix << "][" << r.suffix << "] test " << r.test_mode;
    }
    // Without AutoScan the library's cached list is read.
    EXPECT_EQ(lib.Count("EnumerateAvailableNetworks(0,0)"), 3u);
}

TEST_F(WiFiMgrTest, WiFiInitializeClassifiesTheScan) {
    struct Row {
        const char* name;
        bool adapter;
        std::vector<std::string> networks;
        int result;
        const char* selected;
    } rows[] = {
        {"no adapter", false, {}, wifi::kInitNoAdapter, ""},
        {"one box network", true, {"Neighbour", "Pellbox_1A2B"}, wifi::kInitOneNetwork, "Pellbox_1A2B"},
        {"no box network", true, {"Neighbour"}, wifi::kInitNoNetwork, ""},
        {"two box networks", true, {"Pellbox_1A2B", "Pellbox_77C0"}, wifi::kInitSeveralNetworks, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        radio().adapters.clear();
        if (r.adapter) AddAdapter("Intel", r.networks);
        Started();
        // A leftover choice shows that WiFi_Initialize clears the selection when it finds no box
        // network or several, and replaces it when it finds exactly one.
        m->SetSelectedAP("Earlier choice");
        // Created after the start, so the start's own wait window is not among the showings
        // counted below.
        WaitWindowWatch waits(*w.pc.VirtualLoop());
        std::uint64_t t0 = Now();
        EXPECT_EQ(m->WiFi_Initialize(), r.result);
        EXPECT_EQ(m->SelectedAP(), r.selected);
        // The wait lasts a full second in each row, even with no adapter to scan.
        EXPECT_EQ(Now() - t0, 1000u);
        ASSERT_EQ(waits.shown.size(), 1u);
        EXPECT_EQ(waits.shown[0].text, kAnalyze);
        EXPECT_EQ(shell::FormWait(), nullptr);
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// The counter wraps after 60 ticks of one second, so 130 ticks are two full cycles and 10 more.
// Devices are enumerated at 23 and 46 and networks at 27 and 54 of each cycle, which gives four of
// each.
TEST_F(WiFiMgrTest, ThePeriodicUpdateRefreshesOnItsTicksOverTwoCycles) {
    for (std::int32_t direct : {0, 1}) {
        SCOPED_TRACE(direct);
        AppData().Iteration = 0;
        radio().direct = direct != 0;
        Started();
        std::vector<std::int32_t> devices, networks;
        std::vector<std::string> scans;
        // Hooked in after the start, so the analysis adds nothing to the lists. The hook receives
        // the bare name; the call with its arguments is already the last entry of lib.calls by
        // then.
        lib.on_call = [&](const std::string& call) {
            if (call == "EnumerateAdapters") devices.push_back(AppData().Iteration);
            if (call == "EnumerateAvailableNetworks") {
                networks.push_back(AppData().Iteration);
                scans.push_back(lib.calls.back());
            }
        };
        // 130 ticks from the timer's start, the first ones already passed in the analysis.
        std::int32_t done = AppData().Iteration;
        ASSERT_LT(done, 23);
        w.Advance(static_cast<std::uint64_t>(130 - done) * 1000);
        // The hook refers to locals of this loop body and must be gone before they are.
        lib.on_call = nullptr;
        EXPECT_EQ(AppData().Iteration, 10);
        EXPECT_EQ(devices, (std::vector<std::int32_t>{23, 46, 23, 46}));
        EXPECT_EQ(networks, (std::vector<std::int32_t>{27, 54, 27, 54}));
        // A rescan scans anew only when the library drives the adapter itself.
        std::string scan = "EnumerateAvailableNetworks(0," + std::to_string(direct) + ")";
        EXPECT_EQ(scans, (std::vector<std::string>(4, scan)));
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// The first stop takes one second and frees the library's resources once. A further stop adds a
// trace line but takes no time and makes no library call, and a manager that was never started
// behaves the same.
TEST_F(WiFiMgrTest, StopReleasesOnceAndASecondStopOnlyLogs) {
    Started();
    std::uint64_t t0 = Now();
    m->Stop_WiFiAPI();
    EXPECT_EQ(Now() - t0, 1000u);
    EXPECT_TRUE(m->APIClosed());
    EXPECT_FALSE(m->Timer_GeneralUpdate.Enabled());
    EXPECT_FALSE(m->Timer_AppReady.Enabled());
    EXPECT_EQ(lib.Count("FreeAllResources"), 1u);
    // The total is compared rather than one name, so any library call made by the second stop
    // would show.
    std::size_t calls = lib.calls.size();
    t0 = Now();
    m->Stop_WiFiAPI();
    EXPECT_EQ(Now(), t0);
    EXPECT_EQ(lib.calls.size(), calls);
    EXPECT_EQ(w.trace.Count("WiFi API Already Closed"), 1u);
    // Stopped before any start: only the warning too.
    m.reset();
    Make();
    m->Stop_WiFiAPI();
    EXPECT_EQ(lib.Count("FreeAllResources"), 1u);
    EXPECT_EQ(w.trace.Count("WiFi API Already Closed"), 2u);
}

// Creation starts the agent with "-q", and a stop in direct mode starts it again without
// arguments, hence the pair {"-q", ""}. Without direct mode the second start is missing, and
// without the file there is neither.
TEST_F(WiFiMgrTest, TheTrayAgentQuitsOnCreationAndReturnsOnStopInDirectMode) {
    struct Row {
        bool file;
        std::int32_t direct;
        std::vector<std::string> arguments;  // of the agent's starts, in order
    } rows[] = {
        {true, 1, {"-q", ""}},
        {true, 0, {"-q"}},
        {false, 1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.file) + " " + std::to_string(r.direct));
        if (r.file) ASSERT_EQ(w.pc.files.WriteFile(kSkylet, "MZ"), 0);
        else w.pc.files.DeleteFile(kSkylet);
        // The file and the list of started processes outlive a row, so both are set afresh before
        // the manager is created.
        w.pc.processes.started.clear();
        radio().direct = r.direct != 0;
        Started();
        m->Stop_WiFiAPI();
        m.reset();
        std::vector<std::string> arguments;
        for (const sim::SimStart& s : w.pc.processes.started) {
            EXPECT_TRUE(SameText(s.program, kSkylet)) << s.command_line;
            arguments.push_back(s.arguments);
        }
        EXPECT_EQ(arguments, r.arguments);
    }
}

TEST_F(WiFiMgrTest, WithoutALibraryEveryCallFailsAndNothingHangs) {
    // Replaces the recording library that the fixture put in place, so the manager meets a machine
    // with no Wi-Fi library from its creation on.
    ThePc().wifi = nullptr;
    Started();
    EXPECT_TRUE(Traced("ERROR : EnumerateAdapters")) << Dump();
    EXPECT_EQ(m->NbWiFiDevice(), 0);
    EXPECT_EQ(m->WiFi_Initialize(), wifi::kInitNoAdapter);
    // With a network chosen, the refusal below can't be put down to an empty selection.
    m->SetSelectedAP("Pellbox_1A2B");
    wifi::TDHCPStatus st = wifi::DHCP_OK;
    EXPECT_FALSE(m->WiFi_Connection(st));
    EXPECT_EQ(st, wifi::DHCP_None);
    m->Stop_WiFiAPI();
    EXPECT_TRUE(m->APIClosed());
}

// The other tests build the manager directly; this one goes through the factory that
// InstallModules registers, and checks both the concrete type and that the button protection
// callback is connected, which Make() otherwise does by hand.
TEST_F(WiFiMgrTest, TheProgramsAssemblyMakesThisManager) {
    EXPECT_FALSE(wifi::WiFiManagerFactory::Installed());
    app::InstallModules();
    wifi::WiFiManager* made = wifi::WiFiManagerSlot().Create();
    auto* manager = dynamic_cast<wifi::TDM_WiFi_Mgr_NG*>(made);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(static_cast<bool>(manager->OnButtonsProtection));
    // This manager sits in the slot and not in the fixture's m, so the fixture's clean-up would
    // not reach it.
    wifi::WiFiManagerSlot().Reset();
}

TEST_F(WiFiMgrTest, TheStringOverridesReachTheManagersTable) {
    shell::LangDispatcher dispatcher;
    dispatcher.Apply({{"TDM_WiFi_Mgr_NG", shell::kStrings, "Param_WiFi_DefaultSSID_Prefix_WPA", "Neigh"}}, "x.sil");
    Make();
    // Linked before the start, because the analysis filters the networks with the overridden
    // prefix: "Neigh" keeps "Neighbour" and drops the box's network.
    m->LinkLanguage(&dispatcher);
    m->Start_WiFiAPI();
    EXPECT_EQ(m->APList(), Strings({"Neighbour"}));
    // The dispatcher is a local of this test while the manager lives until the fixture is
    // destroyed, so the link has to be cut before the dispatcher goes.
    m->LinkLanguage(nullptr);
    EXPECT_EQ(m->LangModule.Dispatcher(), nullptr);
}

}  // namespace
}  // namespace wiz::test
