// The simulated Native Wi-Fi library over the radio and the services of a
// small world: the main road (scan, store, connect), its errors, its world
// key and its faults.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sim/sim_pc.h"
#include "sim/sim_wlan_api_world.h"

namespace wiz::test {
namespace {

using namespace platform;

// Matches the adapter's GUID in kWorld, and has to be changed together with it.
constexpr char kGuid[] = "{0F3C2B1A-0000-4000-8000-000000000001}";

// Vista with its wireless service running; the box's network has BSS facts
// of its own, the neighbour's network a stored profile.
constexpr const char* kWorld = R"w({
  "os": {"major": 6, "minor": 0, "build": 6002, "service_pack": "Service Pack 2"},
  "services": [{"key_name": "WLANSVC", "display_name": "Configuration automatique WLAN", "state": "running"}],
  "wifi": {
    "adapters": [{"name": "Intel(R) WiFi Link 5100", "guid": "{0F3C2B1A-0000-4000-8000-000000000001}"}],
    "networks": [
      {"ssid": "Pellbox_1A2B", "key": "Cle-Wpa-2011", "signal": 80, "box": true},
      {"ssid": "Voisin", "security": "wep", "key": "AB12CD34EF", "signal": 40},
      {"ssid": "Cafe", "security": "open"}
    ],
    "profiles": {"Intel(R) WiFi Link 5100": [{"name": "Chez Voisin", "ssid": "Voisin", "security": "wep", "key": "AB12CD34EF"}]}
  },
  "wlan_api": {"bss": {"Pellbox_1A2B": {"channel": 11, "bssid": "00:1e:69:3f:7c:05", "rssi": -48}}}
})w";

// Puts its arguments into the XML without escaping, so callers must not pass ampersands or angle
// brackets. Authentication and encryption are fixed to WPAPSK and TKIP, which the connection
// attributes report later on. An empty name or SSID gives an empty element, and the error table
// uses this for its "no name" and "no SSID" rows.
std::string Document(const std::string& name, const std::string& ssid, const std::string& key = "Cle-Wpa-2011") {
    return "<?xml version=\"1.0\"?><WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
           "<name>" + name + "</name><SSIDConfig><SSID><name>" + ssid +
           "</name></SSID></SSIDConfig><connectionType>ESS</connectionType><connectionMode>auto</connectionMode>"
           "<MSM><security><authEncryption><authentication>WPAPSK</authentication><encryption>TKIP</encryption>"
           "<useOneX>false</useOneX></authEncryption><sharedKey><keyType>passPhrase</keyType>"
           "<protected>false</protected><keyMaterial>" + key + "</keyMaterial></sharedKey></security></MSM></WLANProfile>";
}

// The length field decides where the name ends, as an SSID is counted bytes and not a terminated
// string.
std::string SsidText(const WlanSsid& s) { return std::string(s.bytes.begin(), s.bytes.begin() + s.length); }

// A PC of a world, its library loaded on Open.
struct WlanWorld {
    // Shared by the fixture, which needs one world per test, and by the error table, which builds
    // a new one for every row. Loading the library is left to Open, so the world can be changed
    // before it.
    explicit WlanWorld(const char* world = kWorld) { pc.LoadWorld(world); }
    // Loads the library and opens a handle; the handle's result.
    WinError Open() {
        EXPECT_EQ(wlan.Load(), sim::SimWlanApi::kModuleHandle);
        std::uint32_t negotiated = 0;
        // Asks for version 2 of the interface. A refused open must leave the negotiated version at
        // 0, and a successful one must give 2, so this helper suits worlds of Vista or later and
        // not those of XP, where version 1 comes back.
        WinError e = wlan.OpenHandle(2, &negotiated, &handle);
        EXPECT_EQ(negotiated, e == kErrorSuccess ? 2u : 0u);
        return e;
    }
    // State of the first interface, or 99 when there is none, so that an empty list fails the
    // comparison and does not read past the end.
    std::uint32_t InterfaceState() {
        std::vector<WlanInterfaceInfo> interfaces;
        EXPECT_EQ(wlan.EnumInterfaces(handle, &interfaces), kErrorSuccess);
        return interfaces.empty() ? 99 : interfaces[0].state;
    }

    sim::SimPc pc;
    // Declared after pc, because the reference is bound to a member of it.
    sim::SimWlanApi& wlan = pc.wlan;
    WlanHandle handle = 0;
};

class SimWlanApiTest : public ::testing::Test, public WlanWorld {};

// Walks the main road in the order a program would use it. What each step leaves in the radio is
// needed by the next: the scan fills the network list, the stored profile lets Connect find its
// network, and the association gives the query something to report.
TEST_F(SimWlanApiTest, ScanStoreAndConnectThroughTheRadio) {
    ASSERT_EQ(Open(), kErrorSuccess);
    std::vector<WlanInterfaceInfo> interfaces;
    ASSERT_EQ(wlan.EnumInterfaces(handle, &interfaces), kErrorSuccess);
    ASSERT_EQ(interfaces.size(), 1u);
    EXPECT_EQ(interfaces[0].guid, kGuid);
    EXPECT_EQ(interfaces[0].description, "Intel(R) WiFi Link 5100");
    EXPECT_EQ(interfaces[0].state, kWlanInterfaceDisconnected);

    // Nothing heard before the first scan; then one entry per network, and
    // one more per stored profile.
    std::vector<WlanAvailableNetwork> networks;
    // Before a scan the call succeeds with an empty list, so emptiness alone is not a sign of
    // failure.
    ASSERT_EQ(wlan.GetAvailableNetworkList(handle, kGuid, 0, &networks), kErrorSuccess);
    EXPECT_TRUE(networks.empty());
    ASSERT_EQ(wlan.Scan(handle, kGuid), kErrorSuccess);
    ASSERT_EQ(wlan.GetAvailableNetworkList(handle, kGuid, kWlanIncludeAllAdhocProfiles, &networks), kErrorSuccess);
    std::vector<std::string> seen;
    for (const WlanAvailableNetwork& n : networks)
        seen.push_back(SsidText(n.ssid) + "/" + n.profile_name + "/" + std::to_string(n.flags));
    // Voisin appears twice: once with its stored profile and flag 2, the bit for having a profile,
    // and once without a profile. The other two networks have no profile yet and appear once.
    EXPECT_EQ(seen, (std::vector<std::string>{"Pellbox_1A2B//0", "Voisin/Chez Voisin/2", "Voisin//0", "Cafe//0"}));
    EXPECT_EQ(networks[0].signal_quality, 80u);
    EXPECT_TRUE(networks[0].security_enabled);
    EXPECT_FALSE(networks[3].security_enabled);

    // Starts at a value other than 0, so that the check below proves the call wrote the reason.
    std::uint32_t reason = 77;
    ASSERT_EQ(wlan.SetProfile(handle, kGuid, 0, Document("Pellbox_1A2B", "Pellbox_1A2B"), false, &reason),
              kErrorSuccess);
    EXPECT_EQ(reason, 0u);
    // The profile is found although its name is given in small letters. The association is
    // complete when the call returns, with no virtual time to let pass.
    ASSERT_EQ(wlan.Connect(handle, kGuid, "pellbox_1a2b", kDot11BssInfrastructure), kErrorSuccess);
    EXPECT_EQ(InterfaceState(), kWlanInterfaceConnected);
    EXPECT_EQ(pc.radio.adapters[0].associated, "Pellbox_1A2B");  // the same radio the key road uses

    WlanConnectionAttributes c;
    ASSERT_EQ(wlan.QueryCurrentConnection(handle, kGuid, &c), kErrorSuccess);
    // Reports the name as it was stored, not in the spelling passed to Connect.
    EXPECT_EQ(c.profile_name, "Pellbox_1A2B");
    EXPECT_EQ(SsidText(c.ssid), "Pellbox_1A2B");
    // The address comes from the world's text "00:1e:69:3f:7c:05", read as six hexadecimal bytes.
    EXPECT_EQ(c.bssid, (WlanMacAddress{0x00, 0x1E, 0x69, 0x3F, 0x7C, 0x05}));
    EXPECT_EQ(c.auth_algorithm, 4u);    // WPA-PSK
    EXPECT_EQ(c.cipher_algorithm, 2u);  // TKIP
    // No new scan is needed: the list combines the last scan with the profiles and the association
    // of the moment, so the first entry now carries both the profile and the connected flag.
    ASSERT_EQ(wlan.GetAvailableNetworkList(handle, kGuid, 0, &networks), kErrorSuccess);
    EXPECT_EQ(networks[0].profile_name, "Pellbox_1A2B");
    EXPECT_EQ(networks[0].flags, kWlanNetworkHasProfile | kWlanNetworkConnected);

    // The world's BSS facts, and the defaults made from the signal.
    std::vector<WlanBssEntry> bss;
    ASSERT_EQ(wlan.GetNetworkBssList(handle, kGuid, kDot11BssAny, &bss), kErrorSuccess);
    ASSERT_EQ(bss.size(), 3u);
    // Frequencies are in kHz. In the 2.4 GHz band a channel lies at 2407 MHz plus 5 MHz times its
    // number, so channel 11 gives 2462 and channel 6 below gives 2437.
    EXPECT_EQ(bss[0].center_frequency, 2462000u);  // channel 11
    EXPECT_EQ(bss[0].rssi, -48);
    EXPECT_EQ(bss[1].center_frequency, 2437000u);  // channel 6, by its place
    // Voisin states a signal of 40 and no strength of its own. The default is -100 plus half the
    // signal, which is -80; the first network keeps the -48 that its world entry states.
    EXPECT_EQ(bss[1].rssi, -80);
    // Made-up addresses must differ between networks, or two of them would look like one access
    // point.
    EXPECT_NE(bss[1].bssid, bss[2].bssid);
    // The radio's networks are all infrastructure ones, so this filter leaves nothing. The vector
    // still holds three entries from the call above and must come back empty.
    ASSERT_EQ(wlan.GetNetworkBssList(handle, kGuid, kDot11BssIndependent, &bss), kErrorSuccess);
    EXPECT_TRUE(bss.empty());

    // The stored document comes back as it was given; a world profile gets one made from its fields.
    std::string document;
    // Both start at values that the call must not return, so an output left unwritten is noticed.
    std::uint32_t flags = 9, access = 0;
    ASSERT_EQ(wlan.GetProfile(handle, kGuid, "Pellbox_1A2B", &document, &flags, &access), kErrorSuccess);
    EXPECT_EQ(document, Document("Pellbox_1A2B", "Pellbox_1A2B"));
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(access, sim::kWlanAccessAdministrator);
    ASSERT_EQ(wlan.GetProfile(handle, kGuid, "Chez Voisin", &document, &flags, &access), kErrorSuccess);
    sim::RadioProfile reread;
    std::string why;
    // The document made for a world profile is read back with the simulation's own reader and
    // compared by its fields, so the test does not depend on the exact text.
    ASSERT_TRUE(sim::ReadProfileDocument(document, &reread, &why)) << why;
    EXPECT_EQ(reread.ssid, "Voisin");
    EXPECT_EQ(reread.key, "AB12CD34EF");

    ASSERT_EQ(wlan.Disconnect(handle, kGuid), kErrorSuccess);
    // Without an association the query fails with an invalid state; it does not succeed with empty
    // attributes.
    EXPECT_EQ(wlan.QueryCurrentConnection(handle, kGuid, &c), sim::kErrorInvalidState);
    EXPECT_EQ(InterfaceState(), kWlanInterfaceDisconnected);
}

// Covers reordering, deletion and interface settings. Profile names are compared without regard to
// letter case throughout, but keep the spelling they were stored with.
TEST_F(SimWlanApiTest, ProfileListOrderAndDeletion) {
    ASSERT_EQ(Open(), kErrorSuccess);
    std::uint32_t reason = 0;
    ASSERT_EQ(wlan.SetProfile(handle, kGuid, 0, Document("Box", "Pellbox_1A2B"), false, &reason), kErrorSuccess);
    // Every stored profile once, or nothing changes.
    EXPECT_EQ(wlan.SetProfileList(handle, kGuid, {"Box"}), kErrorInvalidParameter);
    // The number of names is right here, but both mean the same profile and "Chez Voisin" is left
    // out. Comparing counts alone would let this through.
    EXPECT_EQ(wlan.SetProfileList(handle, kGuid, {"Box", "box"}), kErrorInvalidParameter);
    ASSERT_EQ(wlan.SetProfileList(handle, kGuid, {"box", "Chez Voisin"}), kErrorSuccess);
    std::vector<WlanProfileInfo> profiles;
    ASSERT_EQ(wlan.GetProfileList(handle, kGuid, &profiles), kErrorSuccess);
    ASSERT_EQ(profiles.size(), 2u);
    // The list was given as "box", yet the stored spelling remains. The order did change, as "Chez
    // Voisin" from the world stood first before.
    EXPECT_EQ(profiles[0].name, "Box");
    EXPECT_EQ(profiles[1].name, "Chez Voisin");

    // Deleting the profile in use ends the association.
    ASSERT_EQ(wlan.Connect(handle, kGuid, "Box", kDot11BssInfrastructure), kErrorSuccess);
    ASSERT_EQ(InterfaceState(), kWlanInterfaceConnected);
    ASSERT_EQ(wlan.DeleteProfile(handle, kGuid, "BOX"), kErrorSuccess);
    EXPECT_EQ(InterfaceState(), kWlanInterfaceDisconnected);
    ASSERT_EQ(wlan.GetProfileList(handle, kGuid, &profiles), kErrorSuccess);
    EXPECT_EQ(profiles.size(), 1u);

    // Set-interface values are kept per opcode; a query-only opcode is refused.
    EXPECT_EQ(wlan.SetInterface(handle, kGuid, kWlanIntfAutoconfEnabled, 0), kErrorSuccess);
    // The key is the GUID in small letters, a space and the opcode. The fixture's GUID has capital
    // letters, so a lookup with kGuid as it stands would miss.
    EXPECT_EQ(wlan.interface_settings.at("{0f3c2b1a-0000-4000-8000-000000000001} 1"), 0u);
    // Opcode 7 is the current connection, which can be queried but not set.
    EXPECT_EQ(wlan.SetInterface(handle, kGuid, 7, 1), kErrorInvalidParameter);
}

// The calls' errors, each from the fixture's world with one change.
struct ErrorCase {
    // A row gets a world whose library is loaded and whose handle is open. Its function makes one
    // change to that world and returns the status of the call under test.
    const char* name;
    std::function<WinError(WlanWorld&, sim::SimWlanApi&)> run;
    WinError expected;
    std::uint32_t reason = 0;  // the reason SetProfile gives, when it is the call
};

// Each row starts from the same working state, so the code it gets can only come from the change
// the row itself makes.
TEST(SimWlanApiErrorsTable, EachErrorHasItsCode) {
    // Builds the function of a SetProfile row. The reason is checked inside it, because the row
    // hands back nothing but the status.
    auto set_profile = [](const std::string& document, bool overwrite, std::uint32_t reason_wanted) {
        // Captures by value, since the document may be a temporary that is gone long before the
        // table is run. Copying a captured reference copies the string it refers to.
        return [=](WlanWorld& t, sim::SimWlanApi& w) {
            std::uint32_t reason = 0;
            WinError e = w.SetProfile(t.handle, kGuid, 0, document, overwrite, &reason);
            EXPECT_EQ(reason, reason_wanted);
            return e;
        };
    };
    // The reason codes describe faults of the document. A name that is stored already is refused
    // with reason 0, because the document itself is in order, and the overwrite flag turns the
    // same call into a success. "CHEZ VOISIN" collides with "Chez Voisin", as names ignore case.
    const ErrorCase cases[] = {
        {"not loaded",
         [](WlanWorld&, sim::SimWlanApi& w) {
             // With the library freed, the call has to report this before it looks at the handle
             // it was given.
             w.Free();
             return w.Scan(1, kGuid);
         },
         kErrorDllNotLoaded},
        {"service stopped",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             // Changes the state in the services list directly, without going through a service
             // call. The handle opened by the test loop does not help, because a new open asks for
             // the service again.
             t.pc.services.Find("WLANSVC")->state = ServiceState::Stopped;
             std::uint32_t v = 0;
             WlanHandle h = 0;
             return w.OpenHandle(2, &v, &h);
         },
         sim::kErrorServiceNotActive},
        {"service stopped after the handle was opened",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             // A service that is still stopping already counts as not active, and an open handle
             // does not get round the check.
             t.pc.services.Find("WLANSVC")->state = ServiceState::StopPending;
             return w.Scan(t.handle, kGuid);
         },
         sim::kErrorServiceNotActive},
        {"closed handle",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             w.CloseHandle(t.handle);
             return w.Scan(t.handle, kGuid);
         },
         kErrorInvalidHandle},
        {"unknown interface",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             return w.Scan(t.handle, "{00000000-0000-0000-0000-000000000000}");
         },
         kErrorInvalidParameter},
        {"document not well-formed", set_profile("<WLANProfile><name>x</WLANProfile>", false, 524289),
         kErrorBadProfile},
        {"root is not WLANProfile", set_profile("<Profile><name>x</name></Profile>", false, 524290),
         kErrorBadProfile},
        {"no name", set_profile(Document("", "Cafe"), false, 524291), kErrorBadProfile},
        {"no SSID", set_profile(Document("Cafe", ""), false, 524307), kErrorBadProfile},
        {"name stored already", set_profile(Document("CHEZ VOISIN", "Cafe"), false, 0), kErrorAlreadyExists},
        {"name stored already, overwritten", set_profile(Document("CHEZ VOISIN", "Cafe"), true, 0), kErrorSuccess},
        {"delete absent",
         [](WlanWorld& t, sim::SimWlanApi& w) { return w.DeleteProfile(t.handle, kGuid, "Absent"); },
         kErrorNotFound},
        {"get absent",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             std::string d;
             // The flags and the access mask are optional outputs, and null is accepted for both.
             return w.GetProfile(t.handle, kGuid, "Absent", &d, nullptr, nullptr);
         },
         kErrorNotFound},
        {"connect with an unknown profile",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             return w.Connect(t.handle, kGuid, "Absent", kDot11BssInfrastructure);
         },
         kErrorNotFound},
        {"missing export",
         [](WlanWorld& t, sim::SimWlanApi& w) {
             w.missing.insert(WlanExport::WlanGetNetworkBssList);
             EXPECT_EQ(w.EntryPoint(WlanExport::WlanGetNetworkBssList), 0u);
             // Holds one entry on purpose: a call whose export is missing must fail before it
             // touches its output, while one that ran would replace the list.
             std::vector<WlanBssEntry> bss{WlanBssEntry{}};
             WinError e = w.GetNetworkBssList(t.handle, kGuid, kDot11BssAny, &bss);
             EXPECT_EQ(bss.size(), 1u);  // never called
             return e;
         },
         kErrorProcNotFound},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for every row is necessary, because rows stop the service, close the handle
        // or free the library.
        WlanWorld t;
        ASSERT_EQ(t.Open(), kErrorSuccess);
        EXPECT_EQ(c.run(t, t.wlan), c.expected);
    }
}

// The service that matters depends on the Windows version: WZCSVC on XP, WLANSVC on Vista. A
// service missing from the list is replaced by the radio's own switch, which comes from "service"
// in the wifi section.
TEST(SimWlanApiWorld, TheWirelessServiceOfTheVersionDecides) {
    // XP: WZCSVC; without it in the services list, the radio's own switch.
    sim::SimPc listed;
    // Both services are listed with opposite states, so a look at the wrong one would let the open
    // succeed.
    listed.LoadWorld(R"({"os": {"service_pack": "Service Pack 3"},
                         "services": [{"key_name": "WZCSVC", "state": "stopped"}, {"key_name": "WLANSVC", "state": "running"}],
                         "wifi": {"adapters": [{"name": "A"}]}})");
    EXPECT_EQ(listed.wlan.ServiceName(), "WZCSVC");
    // Loading does not depend on the service; only opening a handle does.
    ASSERT_NE(listed.wlan.Load(), 0u);
    std::uint32_t v = 0;
    WlanHandle h = 0;
    EXPECT_EQ(listed.wlan.OpenHandle(1, &v, &h), sim::kErrorServiceNotActive);

    sim::SimPc unlisted;
    unlisted.LoadWorld(R"({"os": {"service_pack": "Service Pack 2"}, "wifi": {"service": "stopped"}})");
    ASSERT_NE(unlisted.wlan.Load(), 0u);
    EXPECT_EQ(unlisted.wlan.OpenHandle(1, &v, &h), sim::kErrorServiceNotActive);
    // Turning on the radio's switch is enough for the same loaded library to open a handle, with
    // no reload.
    unlisted.radio.service_running = true;
    EXPECT_EQ(unlisted.wlan.OpenHandle(2, &v, &h), kErrorSuccess);
    // Version 2 was asked for, but the outcome is the version the system offers, so a caller must
    // go by the negotiated value.
    EXPECT_EQ(v, 1u);  // XP's version of the interface
}

// Derives the presence of the library from the version and service pack of the world, unless the
// world states it outright.
TEST(SimWlanApiWorld, TheLibraryIsThereFromXpSp2AndVista) {
    struct Case {
        const char* world;
        bool present;
    };
    // Version fields left out keep the XP values, so "minor": 2 alone means 5.2. A service pack
    // number is not enough by itself: 5.0 with Service Pack 4 has no library. The last two rows
    // show "library" overruling the version in both directions, with its value read without regard
    // to letter case.
    const Case cases[] = {
        {"{}", false},  // XP without service pack
        {R"({"os": {"service_pack": "Service Pack 1"}})", false},
        {R"({"os": {"service_pack": "Service Pack 2"}})", true},
        {R"({"os": {"minor": 2, "build": 3790, "service_pack": "Service Pack 2"}})", true},
        {R"({"os": {"minor": 0, "build": 2195, "service_pack": "Service Pack 4"}})", false},
        {R"({"os": {"platform": "9x", "major": 4, "minor": 10}})", false},
        {R"({"os": {"major": 6, "minor": 1, "build": 7601}})", true},
        {R"({"os": {"minor": 0, "build": 2195}, "wlan_api": {"library": "present"}})", true},
        {R"({"os": {"major": 6}, "wlan_api": {"library": "Absent"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        sim::SimPc pc;
        pc.LoadWorld(c.world);
        EXPECT_EQ(pc.wlan.Load() != 0, c.present);
    }
}

// A faulty world must be refused while it is loaded, with a message that points at the value. A
// typing mistake in a test's world would otherwise pass unnoticed and change what the test proves.
TEST(SimWlanApiWorld, MistakesNameTheValue) {
    struct Mistake {
        const char* world;
        const char* reason;
    };
    // Each reason is only a part of the full message, so the wording around it may change freely.
    // Channel 20 falls in the gap between the two accepted ranges, 1 to 14 and 36 to 165.
    const Mistake cases[] = {
        {R"({"wlan_api": {"missing": ["WlanOpen"]}})", "wlan_api.missing names no export of the library: WlanOpen"},
        {R"({"wlan_api": {"library": "stub"}})", "wlan_api.library"},
        {R"({"wlan_api": {"bss": {"Nulle part": {"channel": 6}}}})", "names no network of wifi.networks"},
        {R"({"wifi": {"networks": [{"ssid": "N", "security": "open"}]}, "wlan_api": {"bss": {"N": {"channel": 20}}}})",
         "must be 1 to 14 or 36 to 165"},
        {R"({"wifi": {"networks": [{"ssid": "N", "security": "open"}]}, "wlan_api": {"bss": {"N": {"bssid": "00:11:22"}}}})",
         "must be 6 bytes of two hex digits"},
        {R"({"wifi": {"networks": [{"ssid": "N", "security": "open"}]},
             "wlan_api": {"bss": {"N": {"channel": 1, "frequency": 2412000}}}})",
         "both a channel and a frequency"},
        {R"({"wlan_api": {"granted": 1}})", "granted is not a key of wlan_api"},
    };
    for (const Mistake& c : cases) {
        SCOPED_TRACE(c.world);
        sim::SimPc pc;
        try {
            pc.LoadWorld(c.world);
            // Reached only when loading did not throw, which would otherwise let the row pass
            // without any check.
            ADD_FAILURE() << "no WorldError";
        } catch (const sim::WorldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    sim::SimPc user;
    user.LoadWorld(R"({"user": {"administrator": false}})");
    // The access granted follows the user of the world: an ordinary user gets kWlanAccessUser,
    // where the fixture's world, which states no user, gives administrator access.
    EXPECT_EQ(user.wlan.granted_access, sim::kWlanAccessUser);
}

// Every call of the library fails under a one-time rule of its name (and
// detail), and works before and after it.
TEST(SimWlanApiFaults, EveryCallFailsUnderItsRule) {
    sim::SimPc pc;
    pc.LoadWorld(kWorld);
    sim::SimWlanApi& w = pc.wlan;
    WlanHandle h = 0;
    std::uint32_t u = 0;
    std::string text;
    std::vector<WlanInterfaceInfo> interfaces;
    std::vector<WlanAvailableNetwork> networks;
    std::vector<WlanBssEntry> bss;
    std::vector<WlanProfileInfo> profiles;
    WlanConnectionAttributes connection;
    WlanStatistics statistics;
    WlanRadioState radio;
    ASSERT_EQ(w.Load(), sim::SimWlanApi::kModuleHandle);
    ASSERT_EQ(w.OpenHandle(2, &u, &h), kErrorSuccess);
    // Associates before the table starts, because QueryCurrentConnection fails without a
    // connection. No scan is needed for this.
    ASSERT_EQ(w.Connect(h, kGuid, "Chez Voisin", kDot11BssInfrastructure), kErrorSuccess);
    struct Case {
        // The call and match fields name the fault rule. The function returns whether the
        // operation worked and must be repeatable, as it runs three times in a row.
        const char* call;
        const char* match;
        std::function<bool()> succeeds;
    };
    const std::string doc = Document("Box", "Pellbox_1A2B");
    // Later rows build on earlier ones. The Load row frees the library and with it the handle, and
    // the Free row opens a new one; the association is in the radio and outlasts both. Disconnect
    // follows the rows that need a connection, and "Box" is stored before it is listed, read and
    // deleted. Matches such as " 4" begin with a space to hit the opcode after the GUID, since a
    // bare 4 also occurs inside the GUID.
    const Case cases[] = {
        {"Wlan.Load", "", [&] { return w.Free() && w.Load() != 0; }},
        {"Wlan.Free", "", [&] { return w.Free() && w.Load() != 0 && w.OpenHandle(2, &u, &h) == 0; }},
        {"Wlan.WlanOpenHandle", "", [&] { return w.OpenHandle(2, &u, &h) == 0; }},
        {"Wlan.WlanCloseHandle", "",
         [&] {
             // Opens a second handle for closing, so that h stays valid for the rows that follow.
             WlanHandle other = 0;
             return w.OpenHandle(2, &u, &other) == 0 && w.CloseHandle(other) == 0;
         }},
        {"Wlan.WlanEnumInterfaces", "", [&] { return w.EnumInterfaces(h, &interfaces) == 0; }},
        {"Wlan.WlanQueryInterface", " 7", [&] { return w.QueryCurrentConnection(h, kGuid, &connection) == 0; }},
        {"Wlan.WlanQueryInterface", "268435713", [&] { return w.QueryStatistics(h, kGuid, &statistics) == 0; }},
        {"Wlan.WlanQueryInterface", " 4", [&] { return w.QueryRadioState(h, kGuid, &radio) == 0; }},
        {"Wlan.WlanScan", "{0f3c2b1a", [&] { return w.Scan(h, kGuid) == 0; }},
        {"Wlan.WlanGetAvailableNetworkList", "", [&] { return w.GetAvailableNetworkList(h, kGuid, 0, &networks) == 0; }},
        {"Wlan.WlanGetNetworkBssList", "", [&] { return w.GetNetworkBssList(h, kGuid, kDot11BssAny, &bss) == 0; }},
        {"Wlan.WlanSetProfile", " Box", [&] { return w.SetProfile(h, kGuid, 0, doc, true, &u) == 0; }},
        {"Wlan.WlanConnect", "chez voisin",
         [&] { return w.Connect(h, kGuid, "Chez Voisin", kDot11BssInfrastructure) == 0; }},
        {"Wlan.WlanDisconnect", "", [&] { return w.Disconnect(h, kGuid) == 0; }},
        {"Wlan.WlanSetInterface", " 2", [&] { return w.SetInterface(h, kGuid, kWlanIntfBackgroundScanEnabled, 0) == 0; }},
        {"Wlan.WlanGetProfileList", "", [&] { return w.GetProfileList(h, kGuid, &profiles) == 0; }},
        {"Wlan.WlanSetProfileList", "", [&] { return w.SetProfileList(h, kGuid, {"Chez Voisin", "Box"}) == 0; }},
        {"Wlan.WlanGetProfile", "Box", [&] { return w.GetProfile(h, kGuid, "Box", &text, &u, &u) == 0; }},
        {"Wlan.WlanDeleteProfile", "Box",
         [&] { return w.DeleteProfile(h, kGuid, "Box") == 0 && w.SetProfile(h, kGuid, 0, doc, false, &u) == 0; }},
    };
    // Collects the names that have a row, to be compared with the library's own list at the end.
    std::set<std::string> tried;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.match);
        tried.insert(c.call);
        // Proves first that the operation works, since a failure under the rule would otherwise
        // say nothing. ASSERT stops the whole test here, because later rows rely on the state this
        // one leaves.
        ASSERT_TRUE(c.succeeds()) << "the call does not work without a rule";
        // The final 1 lets the rule fire once, so the third run checks that the operation
        // recovers.
        pc.faults.Add(c.call, kErrorAccessDenied, c.match, 1);
        EXPECT_FALSE(c.succeeds()) << "the rule did not fire";
        EXPECT_TRUE(c.succeeds()) << "the rule fired more than once";
    }
    // Compares the rows with kFaultCalls, so a call added to that list fails this test until it
    // has a row of its own.
    for (std::string_view call : sim::SimWlanApi::kFaultCalls) EXPECT_TRUE(tried.count(std::string(call))) << call;

    // A rule whose detail does not fit leaves the call alone.
    pc.faults.Add("Wlan.WlanScan", kErrorAccessDenied, "{FFFFFFFF", 1);
    // The rule names a GUID that begins otherwise than the interface's, so the scan goes through.
    EXPECT_EQ(w.Scan(h, kGuid), kErrorSuccess);
}

}  // namespace
}  // namespace wiz::test
