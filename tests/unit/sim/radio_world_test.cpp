// The world file's "wifi" key: defaults, mistakes, the stand-in's library.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/sim_pc.h"
#include "sim/sim_radio_world.h"

namespace wiz::test {
namespace {

// Loads small JSON worlds into SimPc and checks both the radio state they produce and what the
// Wi-Fi library answers from it. The state lives in pc.radio, with its adapters, networks,
// profiles and LANs; pc.wifi is the interface that the program would call. Defaults and stored
// profiles come first, then the wording of errors, then the same library made without a SimPc, and
// finally the example worlds, each run through a complete connection.
TEST(RadioWorld, DefaultsOfAnAdapterAndANetwork) {
    sim::SimPc none;
    none.LoadWorld("{}");
    EXPECT_EQ(none.wifi.EnumerateAdapters(), 0);

    sim::SimPc pc;
    pc.LoadWorld(
        R"({"wifi": {"adapters": [{"name": "Carte"}], "networks": [{"ssid": "Pellbox_0C4D", "key": "k-k-k-k-k"}]}})");
    ASSERT_EQ(pc.radio.adapters.size(), 1u);
    const sim::RadioAdapter& a = pc.radio.adapters[0];
    EXPECT_TRUE(a.dhcp);
    EXPECT_EQ(a.configured.address, "0.0.0.0");
    EXPECT_TRUE(a.sees_all);
    // A world that gives no guid gets a generated one, and the fixed value here means it must not
    // vary between runs.
    EXPECT_EQ(a.guid, "{6B1E2A40-58C3-4F0D-9A7E-000000000001}");
    ASSERT_EQ(pc.radio.networks.size(), 1u);
    const sim::RadioNetwork& n = pc.radio.networks[0];
    EXPECT_EQ(n.security, sim::RadioSecurity::Wpa);
    EXPECT_EQ(n.signal, 70);
    // Each network has a LAN behind it, found by ssid. Box() is null although the ssid begins with
    // Pellbox: the "box" key decides, not the name.
    const sim::Lan* lan = pc.radio.LanOf("Pellbox_0C4D");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->Box(), nullptr);
    EXPECT_EQ(lan->dhcp.gives, sim::DhcpAnswer::Address);
    EXPECT_EQ(lan->dhcp.delay_ms, 3000u);
    EXPECT_EQ(lan->subnet, "192.168.1");
    EXPECT_TRUE(pc.radio.service_running);
    EXPECT_FALSE(pc.radio.direct);
    EXPECT_EQ(pc.radio.version, 412);
    EXPECT_TRUE(pc.radio.install_driver_succeeds);
}

// The profiles are filed under "CARTE" while the adapter is called "Carte": adapter names match
// whatever their case. One profile is given by fields and the other as a document, and both must
// end up in the same list in the order written.
TEST(RadioWorld, StoredProfilesAndAnEarlyAssociation) {
    sim::SimPc pc;
    pc.LoadWorld(R"({"wifi": {
      "adapters": [{"name": "Carte", "connected": "Voisin"}],
      "networks": [{"ssid": "Voisin", "security": "wep", "key": "0123456789", "subnet": "10.1.2"}],
      "profiles": {"CARTE": [
        {"name": "Voisin", "security": "wep", "key": "0123456789"},
        {"document": "<WLANProfile><name>Bureau</name><SSIDConfig><SSID><name>Bureau-5G</name></SSID></SSIDConfig></WLANProfile>"}
      ]}}})");
    const sim::RadioAdapter& a = pc.radio.adapters[0];
    ASSERT_EQ(a.profiles.size(), 2u);
    EXPECT_EQ(a.profiles[0].encryption, "WEP");
    EXPECT_EQ(a.profiles[0].key, "0123456789");
    // The document's own name and the ssid inside SSIDConfig are kept apart, since a profile may
    // be named differently from its network. Without a security section the authentication reads
    // as "open".
    EXPECT_EQ(a.profiles[1].name, "Bureau");
    EXPECT_EQ(a.profiles[1].ssid, "Bureau-5G");
    EXPECT_EQ(a.profiles[1].authentication, "open");
    // Associated from the start, the address already given.
    std::string name, address, mask, gateway;
    // No time is advanced before these calls, so an initial association must skip the DHCP delay.
    // The address is the network's subnet with .100 added: 10.1.2 gives 10.1.2.100.
    ASSERT_EQ(pc.wifi.GetCurrentNetworkName(0, &name, 257), 0);
    EXPECT_EQ(name, "Voisin");
    ASSERT_EQ(pc.wifi.GetAdapterCurrentIPInfo(0, &address, &mask, &gateway, 256), 0);
    EXPECT_EQ(address, "10.1.2.100");
    EXPECT_FALSE(pc.radio.ConnectedToBox());  // not the box's network
}

struct Mistake {
    const char* world;
    // Searched for as a substring, so a case may give just the key's path when the rest of the
    // wording does not matter.
    const char* reason;  // a part of the WorldError's text
};

TEST(RadioWorld, MistakesAreWorldErrorsWithTheirReason) {
    // Positions in a reason count from zero, so a signal of 120 on the second network is reported
    // at wifi.networks[1]. Most networks here carry a key because the default security is wpa, and
    // a missing key would be a mistake of its own. Adapters "c" and "C" clash since their names
    // ignore case, and the message quotes the later one.
    const Mistake cases[] = {
        {R"({"wifi": []})", "wifi must be an object"},
        {R"({"wifi": {"service": "paused"}})", "wifi.service must be one of \"running\", \"stopped\""},
        {R"({"wifi": {"direct": "yes"}})", "wifi.direct must be true or false"},
        {R"({"wifi": {"version": "4.1.2"}})", "wifi.version must be a whole number"},
        {R"({"wifi": {"networks": {}}})", "wifi.networks must be a list"},
        {R"({"wifi": {"networks": ["Pellbox_1A2B"]}})", "wifi.networks[0] must be an object"},
        {R"({"wifi": {"networks": [{"key": "k"}]}})", "wifi.networks[0].ssid is missing"},
        {R"({"wifi": {"networks": [{"ssid": 12}]}})", "wifi.networks[0].ssid must be a text"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k"}, {"ssid": "b", "key": "k", "signal": 120}]}})",
         "wifi.networks[1].signal must be a whole number from 0 to 100"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "signal": "80"}]}})",
         "wifi.networks[0].signal must be a whole number"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "security": "wpa3"}]}})",
         "wifi.networks[0].security must be one of \"wpa\", \"wep\", \"open\""},
        {R"({"wifi": {"networks": [{"ssid": "a"}]}})", "wifi.networks[0].key is missing"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "box": 1}]}})",
         "wifi.networks[0].box must be true or false"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "dhcp": 3000}]}})", "wifi.networks[0].dhcp must be"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "dhcp": "later"}]}})",
         "wifi.networks[0].dhcp must be one of"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "dhcp": {"delay_ms": -1}}]}})",
         "wifi.networks[0].dhcp.delay_ms must be a whole number"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "subnet": "192.168"}]}})", "wifi.networks[0].subnet"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k"}, {"ssid": "a", "key": "k"}]}})", "two networks named a"},
        {R"({"wifi": {"adapters": [{"guid": "{x}"}]}})", "wifi.adapters[0].name is missing"},
        {R"({"wifi": {"adapters": [{"name": "c", "dhcp": "no"}]}})", "wifi.adapters[0].dhcp must be true or false"},
        {R"({"wifi": {"adapters": [{"name": "c", "address": "192.168.1"}]}})",
         "wifi.adapters[0].address must be a dotted IPv4 address"},
        {R"({"wifi": {"adapters": [{"name": "c", "sees": "a"}]}})", "wifi.adapters[0].sees must be a list"},
        {R"({"wifi": {"adapters": [{"name": "c", "sees": ["a"]}]}})", "wifi.adapters[0].sees names no network"},
        {R"({"wifi": {"adapters": [{"name": "c", "connected": "a"}]}})", "wifi.adapters[0].connected names no network"},
        {R"({"wifi": {"adapters": [{"name": "c"}, {"name": "C"}]}})", "two adapters named C"},
        {R"({"wifi": {"profiles": {"c": []}}})", "wifi.profiles names no adapter"},
        {R"({"wifi": {"adapters": [{"name": "c"}], "profiles": {"c": [{"name": "p", "security": "wpa2"}]}}})",
         "wifi.profiles[\"c\"][0].security must be one of"},
        {R"({"wifi": {"adapters": [{"name": "c"}], "profiles": {"c": [{"document": "<WLANProfile>"}]}}})",
         "wifi.profiles[\"c\"][0].document cannot be read"},
        {R"({"faults": [{"call": "WiFi.ConnectToNetwork", "error": "5"}]})", "faults[0].error must be a whole number"},
    };
    for (const Mistake& c : cases) {
        // A new PC for each case keeps whatever a failed load left behind from reaching the next
        // one.
        sim::SimPc pc;
        try {
            pc.LoadWorld(c.world);
            ADD_FAILURE() << "no error for " << c.world;
        } catch (const sim::WorldError& e) {
            // The full message is printed on a mismatch, as the search alone would not show what
            // was said instead.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.world << "\n" << e.what();
        }
    }
}

// MakeRadioLibrary takes its time from the caller's function. The lambda reads `clock` by
// reference, so the test moves time simply by changing that variable, and it must outlive the
// library.
TEST(RadioWorld, MadeForAStandInOnItsOwnClock) {
    std::uint32_t clock = 1000;
    std::unique_ptr<platform::WiFiLibrary> lib = sim::MakeRadioLibrary(R"({
      // comments as in every world file
      "wifi": {"adapters": [{"name": "Carte"}],
               "networks": [{"ssid": "Pellbox_1A2B", "key": "Cle-Wpa-2011", "box": true, "dhcp": {"delay_ms": 500}}],
               "profiles": {"Carte": [{"name": "Pellbox_1A2B", "key": "Cle-Wpa-2011"}]}},
      "faults": [{"call": "WiFi.GetAdapterGUID", "error": 5}]
    })",
                                                                       [&clock] { return clock; });
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->EnumerateAdapters(), 1);
    std::string text;
    // The world's error 5 does not come back bare: the library returns it as 0x7A000005, with the
    // 5 in the low digits.
    EXPECT_EQ(lib->GetAdapterGUID(0, &text, 257), 0x7A000005);
    ASSERT_EQ(lib->ConnectToNetwork(0, "Pellbox_1A2B"), 0);
    std::string address, mask, gateway;
    ASSERT_EQ(lib->GetAdapterCurrentIPInfo(0, &address, &mask, &gateway, 256), 0);
    EXPECT_EQ(address, "0.0.0.0");
    clock += 500;
    ASSERT_EQ(lib->GetAdapterCurrentIPInfo(0, &address, &mask, &gateway, 256), 0);
    EXPECT_EQ(address, "192.168.1.100");

    // Text that is not JSON and JSON of the wrong shape must both arrive as WorldError, so a
    // caller needs to catch one type only.
    EXPECT_THROW(sim::MakeRadioLibrary("{not json", [] { return 0u; }), sim::WorldError);
    EXPECT_THROW(sim::MakeRadioLibrary(R"({"wifi": {"adapters": 3}})", [] { return 0u; }), sim::WorldError);
}

// What the automatic user's key and network give on each example world: the
// key road's outcomes, as the library answers them.
struct ExampleWorld {
    const char* file;  // under examples/worlds/, or "default"
    // One of the texts returned by Outcome, compared exactly.
    const char* outcome;
};

// A file that cannot be opened gives an empty text rather than an error; the caller asserts that
// the text is not empty before using it.
std::string WorldText(const std::string& file) {
    if (file == "default") return sim::SimPc::DefaultWorldText();
    std::ifstream in(std::string(WIZ_SOURCE_DIR) + "/examples/worlds/" + file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Stores the user's profile on the adapter the user means (the first
// otherwise), connects and waits 10 s: what came of it.
std::string Outcome(const std::string& world_text) {
    // The "user" section is read straight from the text, with comments allowed as in every world
    // file. Absent keys become empty strings, so a world without a user still runs.
    nlohmann::json user =
        nlohmann::json::parse(world_text, nullptr, true, true).value("user", nlohmann::json::object());
    std::string key = user.value("wifi_key", std::string());
    std::string ssid = user.value("network", std::string());
    std::string wanted_adapter = user.value("adapter", std::string());
    sim::SimPc pc;
    pc.LoadWorld(world_text);
    sim::SimWiFiLibrary& lib = pc.wifi;
    std::int32_t count = lib.EnumerateAdapters();
    if (count == 0) return "no adapter";
    std::int32_t adapter = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        // The loop does not stop at a match, so the last adapter whose name contains the wanted
        // text is chosen. With no wanted name or no match, adapter 0 stays.
        if (lib.GetAdapterName(i, &name, 257) == 0 && !wanted_adapter.empty() && ContainsText(name, wanted_adapter))
            adapter = i;
    }
    bool heard = false;
    // The enumeration's result is the number of networks this adapter hears, and the indexes that
    // follow refer to that list. Hearing is judged per adapter, which is how one card can miss the
    // box while another finds it.
    for (std::int32_t i = 0, n = lib.EnumerateAvailableNetworks(adapter, 1); i < n; ++i) {
        std::string name;
        heard = heard || (lib.GetAvailableNetworkName(adapter, i, &name, 257) == 0 && name == ssid);
    }
    if (!heard) return "box not heard";
    // The profile exists only as a temporary document with the ssid as both its name and its
    // network. It must be loaded for a handle, then set on the adapter, before the connection by
    // ssid can use its key.
    std::int32_t handle = lib.LoadTmpProfileFromString(
        "<WLANProfile><name>" + ssid + "</name><SSIDConfig><SSID><name>" + ssid +
        "</name></SSID></SSIDConfig><MSM><security><authEncryption><authentication>WPAPSK</authentication>"
        "<encryption>TKIP</encryption></authEncryption><sharedKey><keyMaterial>" +
        key + "</keyMaterial></sharedKey></security></MSM></WLANProfile>");
    // The connection is tried only if the profile was accepted. Success here means merely that the
    // attempt began: a wrong key shows up later, as an empty network name.
    if (lib.SetTmpProfileToAdapter(handle, adapter) != 0 || lib.ConnectToNetwork(adapter, ssid) != 0)
        return "connection refused";
    // Virtual time, so nothing really waits. 10000 ms leaves room for the default DHCP delay of
    // 3000 ms and for the fallback to a link-local address.
    pc.VirtualLoop()->AdvanceBy(10000);
    std::string name, address, mask, gateway;
    lib.GetCurrentNetworkName(adapter, &name, 257);
    lib.GetAdapterCurrentIPInfo(adapter, &address, &mask, &gateway, 256);
    // Association is tested first, because an address says nothing without it. The address itself
    // matters only when the box was not reached, where 169.254. tells a failed DHCP from no
    // address at all.
    if (name.empty()) return "not associated";
    if (pc.radio.ConnectedToBox()) return "box reached";
    return StartsWith(address, "169.254.") ? "link-local address" : "no address";
}

TEST(RadioWorld, ExampleWorldsGiveTheirOutcome) {
    // Between them these worlds produce five different outcomes, so a change to the radio model
    // that alters one of them is caught by the file's name.
    const ExampleWorld cases[] = {
        {"default", "box reached"},
        {"xp-key-road.json", "box reached"},
        {"seven.json", "box reached"},
        {"kit-without-ethernet.json", "box reached"},
        {"non-admin.json", "box reached"},
        {"two-adapters-dongle.json", "box reached"},
        {"no-box-network.json", "box not heard"},
        {"no-wifi-adapter.json", "no adapter"},
        {"wrong-key.json", "not associated"},
        {"link-local.json", "link-local address"},
    };
    for (const ExampleWorld& c : cases) {
        std::string text = WorldText(c.file);
        ASSERT_FALSE(text.empty()) << c.file;
        EXPECT_EQ(Outcome(text), c.outcome) << c.file;
    }
    // The built-in laptop's own card does not hear the box: the dongle matters.
    std::string dongle = WorldText("two-adapters-dongle.json");
    // Only the user's choice of adapter changes; the radio world stays the same. If the replaced
    // text no longer matched the file, the dongle would still be used and the result would be "box
    // reached", failing this check.
    EXPECT_EQ(Outcome(ReplaceText(dongle, "\"adapter\": \"Wi-Fi Wireless LAN USB Adapter\"", "\"adapter\": \"Intel\"")),
              "box not heard");
}

}  // namespace
}  // namespace wiz::test
