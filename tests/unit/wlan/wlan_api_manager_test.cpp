// The WLAN manager's lists, profiles and errors over the Native Wi-Fi
// library in memory: the 100-entry limits, the profile documents and their
// SSID, adding, reading and deleting, the network refresh and its guard, the
// last-error triple and the getters' bound.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/manager_pc.h"
#include "wlan/wlan_codes.h"
#include "wlan/wlan_guid_text.h"

namespace wiz::test {
namespace {

using platform::WinError;
using wlan::TWLANAPIManager;

constexpr char kGuid[] = "{6B1E8A32-0C2D-4E5F-9A7B-1C2D3E4F5A6B}";

std::string Document(const std::string& name, const std::string& ssid_block) {
    return "<?xml version=\"1.0\"?>\r\n<WLANProfile>\r\n    <name>" + name + "</name>\r\n    <SSIDConfig>\r\n" +
           ssid_block + "\r\n    </SSIDConfig>\r\n</WLANProfile>";
}

std::string PlainDocument(const std::string& name, const std::string& ssid) {
    return Document(name, "        <SSID>\r\n            <name>" + ssid + "</name>\r\n        </SSID>");
}

platform::WlanAvailableNetwork Network(const std::string& ssid, std::uint32_t flags = 0,
                                       const std::string& profile = "") {
    platform::WlanAvailableNetwork n;
    n.ssid = FakeWlanApi::Ssid(ssid);
    n.profile_name = profile;
    n.flags = flags;
    n.bss_type = platform::kDot11BssInfrastructure;
    n.security_enabled = true;
    n.default_auth_algorithm = 7;
    n.default_cipher_algorithm = 4;
    return n;
}

// A PC with one adapter, its world's services running.
class OneAdapter : public ManagerPc {
public:
    explicit OneAdapter(WlanOs os = WlanOs::XP) : ManagerPc(kRunningServices, os) {
        api.AddAdapter(kGuid, "Carte Wi-Fi");
    }
    FakeWlanAdapter& adapter() { return api.adapters.front(); }
};

TEST(WLANAPIManagerLists, EachListKeepsItsFirst100EntriesAndSaysSo) {
    struct Case {
        const char* what;
        const char* told;
    };
    const Case cases[] = {
        {"adapters", "! Error : Number of adapter found > 100. Ignoring other adapters."},
        {"profiles", "! Error : Number of profile found > 100. Ignoring other profiles."},
        {"networks", "! Error : Number of Network found > 100. Ignoring other network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneAdapter w;
        const std::string what = c.what;
        for (int i = 1; i <= 100; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "N%03d", i);
            char guid[40];
            std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-000000000%03d}", i);
            if (what == "adapters") w.api.AddAdapter(guid, name);
            if (what == "profiles") w.adapter().profiles.push_back({name, 0, PlainDocument(name, name)});
            if (what == "networks") w.adapter().networks.push_back(Network(name));
        }
        if (what == "profiles") w.adapter().profiles.push_back({"N101", 0, PlainDocument("N101", "N101")});
        if (what == "networks") w.adapter().networks.push_back(Network("N101"));
        auto m = w.Make();
        EXPECT_TRUE(m->RefreshWLANAdaptersList());
        EXPECT_TRUE(m->RefreshWLANProfilesList(kGuid));
        EXPECT_TRUE(m->RefreshWLANNetworksList(kGuid, 0, false, false));
        int count = what == "adapters"   ? m->WLANAdaptersCount()
                    : what == "profiles" ? m->WLANProfilesCount()
                                         : m->WLANNetworksCount();
        EXPECT_EQ(count, 100);
        // The last kept: the first 100 listed.
        std::string last = what == "adapters"   ? m->GetWLANAdapter(99).Description
                           : what == "profiles" ? m->GetWLANProfile(99).Name
                                                : m->GetWLANNetwork(99).SSID;
        EXPECT_EQ(last, what == "adapters" ? "N099" : "N100");  // the adapters' first is "Carte Wi-Fi"
        EXPECT_TRUE(w.Logs(c.told));
    }
}

TEST(WLANAPIManagerLists, AnIndexOutsideAListRaisesWithTheLastIndex) {
    OneAdapter w;
    w.adapter().profiles = {{"Maison", 0, PlainDocument("Maison", "Maison")},
                            {"Bureau", 0, PlainDocument("Bureau", "Bureau")}};
    auto m = w.Make();
    ASSERT_TRUE(m->RefreshWLANProfilesList(kGuid));
    ASSERT_EQ(m->WLANProfilesCount(), 2);
    auto message = [](auto get) -> std::string {
        try {
            get();
        } catch (const std::out_of_range& e) {
            return e.what();
        }
        return "nothing raised";
    };
    EXPECT_EQ(message([&] { m->GetWLANProfile(2); }), "Exception : index out of bound index N°2/1.");
    EXPECT_EQ(message([&] { m->GetWLANProfile(-1); }), "Exception : index out of bound index N°-1/1.");
    EXPECT_EQ(message([&] { m->GetWLANNetwork(0); }), "Exception : index out of bound index N°0/-1.");
    EXPECT_EQ(message([&] { m->GetWLANAdapter(1); }), "Exception : index out of bound index N°1/0.");
    EXPECT_EQ(m->GetWLANProfile(1).Name, "Bureau");
}

// Without an adapter the creation's profile refresh asks nothing of the
// library (Wine's aborts the program on WlanGetProfileList).
TEST(WLANAPIManagerProfiles, NoAdapterNoProfileListAsked) {
    ManagerPc w(kRunningServices, WlanOs::Vista);
    auto m = w.Make();
    EXPECT_TRUE(m->APILoaded());
    EXPECT_EQ(m->WLANAdaptersCount(), 0);
    EXPECT_EQ(w.api.Count("WlanGetProfileList"), 0u);
    EXPECT_TRUE(w.Logs("No adapter listed : no profile list to refresh."));
    EXPECT_FALSE(m->AutoRefreshProfilesListTimer().LastResult());
}

TEST(WLANAPIManagerProfiles, TheSSIDIsReadFromTheDocumentsSSIDElement) {
    struct Case {
        const char* what;
        std::string ssid_block;
        const char* ssid;
    };
    const Case cases[] = {
        {"plain", "<SSID><name>Maison</name></SSID>", "Maison"},
        {"spaced end tag", "<SSID>\r\n  <name>Maison</name>\r\n</ SSID>", "Maison"},
        {"spaced name end tag, text trimmed", "<SSID><name>  Ma maison </ name></SSID>", "Ma maison"},
        {"hex before the name", "<SSID><hex>4D61</hex><name>Ma</name></SSID>", "Ma"},
        {"no SSID element", "<nonBroadcast>false</nonBroadcast>", ""},
        {"SSID without its end", "<SSID><name>Maison</name>", ""},
    };
    OneAdapter w;
    for (const Case& c : cases) w.adapter().profiles.push_back({c.what, 0, Document(c.what, c.ssid_block)});
    auto m = w.Make();
    ASSERT_TRUE(m->RefreshWLANProfilesList(kGuid));
    ASSERT_EQ(m->WLANProfilesCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < m->WLANProfilesCount(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(m->GetWLANProfile(i).SSID, cases[i].ssid);
    }
}

TEST(WLANAPIManagerProfiles, ListedWithFlagsAccessAndTheGUIDAsGiven) {
    OneAdapter w;
    w.adapter().profiles = {{"Maison", platform::kWlanProfileGroupPolicy, PlainDocument("Maison", "Maison"), 0x20001},
                            {"Bureau", platform::kWlanProfileUser, PlainDocument("Bureau", "Bureau"), 0x70023}};
    auto m = w.Make();
    const std::string lower = LowerCase(kGuid);
    ASSERT_TRUE(m->RefreshWLANProfilesList(lower));
    wlan::TWLANProfile maison = m->GetWLANProfile(0), bureau = m->GetWLANProfile(1);
    EXPECT_EQ(maison.AdapterGUID, lower);
    EXPECT_EQ(maison.Index, 0);
    EXPECT_EQ(bureau.Index, 1);
    EXPECT_TRUE(maison.GroupPolicy && !maison.PerUser && maison.CanRead && !maison.CanExecute && !maison.CanWrite);
    EXPECT_TRUE(!bureau.GroupPolicy && bureau.PerUser && bureau.CanRead && bureau.CanExecute && bureau.CanWrite);
    EXPECT_EQ(m->IndexOfProfileByName("BUREAU"), 1);
    EXPECT_EQ(m->IndexOfProfileByName("Voisin"), -1);
    // An empty or malformed GUID is the all-zero one, which names no adapter.
    for (const char* guid : {"", "6B1E8A32-0C2D-4E5F-9A7B-1C2D3E4F5A6B", "{6B1E8A32-0C2D-4E5F-9A7B-1C2D3E4F5A6G}"}) {
        SCOPED_TRACE(guid);
        EXPECT_EQ(wlan::GUIDTextOrZero(guid), "{00000000-0000-0000-0000-000000000000}");
        EXPECT_FALSE(m->RefreshWLANProfilesList(guid));
        EXPECT_EQ(m->LastFunction(), "WlanGetProfileList");
        EXPECT_EQ(m->LastResultCode(), 1168u);
    }
}

TEST(WLANAPIManagerProfiles, AddingUnderAnExistingNameReplacesOnlyWithOverwriteAndRefreshes) {
    OneAdapter w;
    w.adapter().profiles = {{"Maison", 0, PlainDocument("Maison", "Ancien")}};
    auto m = w.Make();
    ASSERT_TRUE(m->RefreshWLANProfilesList(kGuid));
    const std::string key = "clef&secrete-42";
    auto add = [&](bool overwrite) {
        return m->AddWLANProfile(kGuid, "Maison", "Nouveau", wlan::kAuthWPA2PSK, wlan::kEncryptionAES,
                                 wlan::kConnectionAuto, wlan::kConnectionESS, false, false, key, wlan::kKeyPassPhrase,
                                 overwrite, true, false);
    };
    EXPECT_FALSE(add(false));
    EXPECT_EQ(m->LastFunction(), "WlanSetProfile");
    EXPECT_EQ(m->LastResultCode(), 183u);
    EXPECT_EQ(m->LastResultText(), "ERROR_ALREADY_EXISTS($000000B7)");
    EXPECT_EQ(m->GetWLANProfile(0).SSID, "Ancien");

    EXPECT_TRUE(add(true));
    ASSERT_EQ(w.adapter().profiles.size(), 1u);
    EXPECT_EQ(w.adapter().profiles[0].flags, platform::kWlanProfileUser);
    EXPECT_NE(w.adapter().profiles[0].document.find("<keyMaterial>clef&amp;secrete-42</keyMaterial>"),
              std::string::npos);
    ASSERT_EQ(m->WLANProfilesCount(), 1);
    EXPECT_EQ(m->GetWLANProfile(0).SSID, "Nouveau");
    EXPECT_EQ(m->LastFunction(), "RefreshWLANProfilesList");

    // The document is traced, its key never.
    EXPECT_TRUE(w.Logs("Generating XML Profile"));
    std::string all;
    for (const std::string& line : w.Logged()) all += line + "\n";
    EXPECT_NE(all.find("<keyMaterial></keyMaterial>"), std::string::npos);
    EXPECT_EQ(all.find("secrete"), std::string::npos);
    EXPECT_NE(all.find("ReasonCode = "), std::string::npos);
}

TEST(WLANAPIManagerProfiles, ReadAndDeleted) {
    OneAdapter w;
    w.adapter().profiles = {{"Maison", 0, PlainDocument("Maison", "Maison"), 0x20021},
                            {"Bureau", 0, PlainDocument("Bureau", "Bureau")}};
    auto m = w.Make();
    std::uint32_t access = 0;
    std::string document;
    EXPECT_TRUE(m->GetXMLDescription(kGuid, "Maison", access, document));
    EXPECT_EQ(access, 0x20021u);
    EXPECT_EQ(document, PlainDocument("Maison", "Maison"));

    EXPECT_TRUE(m->DeleteProfile(kGuid, "Maison"));
    ASSERT_EQ(m->WLANProfilesCount(), 1);
    EXPECT_EQ(m->GetWLANProfile(0).Name, "Bureau");
    EXPECT_FALSE(m->DeleteProfile(kGuid, "Maison"));
    EXPECT_EQ(m->LastFunction(), "WlanDeleteProfile");
    EXPECT_EQ(m->LastResultText(), "ERROR_NOT_FOUND($00000490) = Element not found.");
    EXPECT_EQ(w.api.OpenHandles(), 0u);
}

TEST(WLANAPIManagerErrors, WithoutTheLibraryEveryOperationGivesTheNotLoadedTriple) {
    OneAdapter w;
    w.api.loadable = false;
    auto m = w.Make();
    std::uint32_t access = 0;
    std::string document;
    struct Case {
        const char* what;
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"adapters", [&] { return m->RefreshWLANAdaptersList(); }},
        {"profiles", [&] { return m->RefreshWLANProfilesList(kGuid); }},
        {"networks", [&] { return m->RefreshWLANNetworksList(kGuid, 100, false, false); }},
        {"add",
         [&] {
             return m->AddWLANProfile(kGuid, "Maison", "Maison", 0, 0, 1, 1, false, false, "", 0, true, false, false);
         }},
        {"add document", [&] { return m->AddWLANProfileWithXMLDescription(kGuid, "<x/>", true, false, false); }},
        {"read", [&] { return m->GetXMLDescription(kGuid, "Maison", access, document); }},
        {"delete", [&] { return m->DeleteProfile(kGuid, "Maison"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(m->LastFunction(), "LoadAPI");
        EXPECT_EQ(m->LastResultCode(), 65537u);
        EXPECT_EQ(m->LastResultText(), "Cannot call this function, API is not loaded");
    }
    EXPECT_EQ(w.api.Count("OpenHandle"), 0u);
}

TEST(WLANAPIManagerErrors, AFailingWindowsCallGoesIntoTheTripleAndEveryHandleIsClosed) {
    struct Case {
        const char* call;  // the fake's method that fails
        WinError error;
        const char* operation;
        const char* function;  // LastFunction
        WlanOs os = WlanOs::XP;
    };
    const Case cases[] = {
        {"OpenHandle", 5, "adapters", "WlanOpenHandle"},
        {"EnumInterfaces", 31, "adapters", "WlanEnumInterfaces"},
        {"CloseHandle", 6, "adapters", "WlanCloseHandle"},
        {"GetProfileList", 1168, "profiles", "WlanGetProfileList"},
        {"GetProfile", 5, "profiles", "WlanGetProfile"},
        {"CloseHandle", 6, "profiles", "WlanCloseHandle"},
        {"SetProfile", 1206, "add", "WlanSetProfile"},
        {"GetProfile", 87, "read", "WlanGetProfile"},
        {"DeleteProfile", 5, "delete", "WlanDeleteProfile"},
        {"Scan", 1167, "networks", "WlanScan"},
        {"GetAvailableNetworkList(0)", 8, "networks", "WlanGetAvailableNetworkList"},
        {"GetNetworkBssList", 50, "networks", "WlanGetNetworkBssList", WlanOs::Vista},
        {"CloseHandle", 6, "networks", "WlanCloseHandle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.call);
        OneAdapter w(c.os);
        w.adapter().profiles = {{"Maison", 0, PlainDocument("Maison", "Maison")}};
        auto m = w.Make();
        w.api.failures[c.call] = c.error;
        const std::string op = c.operation;
        std::uint32_t access = 0;
        std::string document;
        bool result = op == "adapters"   ? m->RefreshWLANAdaptersList()
                      : op == "profiles" ? m->RefreshWLANProfilesList(kGuid)
                      : op == "add"      ? m->AddWLANProfileWithXMLDescription(kGuid, "<nameless/>", true, false, false)
                      : op == "read"     ? m->GetXMLDescription(kGuid, "Maison", access, document)
                      : op == "delete"   ? m->DeleteProfile(kGuid, "Maison")
                                         : m->RefreshWLANNetworksList(kGuid, 100, false, false);
        EXPECT_FALSE(result);
        EXPECT_EQ(m->LastFunction(), c.function);
        EXPECT_EQ(m->LastResultCode(), static_cast<std::uint32_t>(c.error));
        EXPECT_EQ(m->LastResultText(), wlan::FctResultToStr(static_cast<std::uint32_t>(c.error)));
        EXPECT_TRUE(w.Logs("! Error : " + std::string(c.function) + " : " + m->LastResultText()));
        EXPECT_EQ(w.api.OpenHandles(), 0u);
        EXPECT_FALSE(m->RefreshWLANNetworksListInProgress());
    }
}

TEST(WLANAPIManagerErrors, AnExceptionInsideGivesFalseWithItsTextAndClosesTheHandle) {
    OneAdapter w;
    auto m = w.Make();
    w.api.raises = "GetProfileList";
    EXPECT_FALSE(m->RefreshWLANProfilesList(kGuid));
    EXPECT_EQ(m->LastFunction(), "RefreshWLANProfilesList");
    EXPECT_EQ(m->LastResultText(), "Exception : GetProfileList raised");
    EXPECT_EQ(w.api.OpenHandles(), 0u);
}

TEST(WLANAPIManagerAdapters, ConnectionStatisticsAndRadioOrTheirDefaults) {
    ManagerPc w(kRunningServices, WlanOs::Vista);
    FakeWlanAdapter& on = w.api.AddAdapter("{11111111-1111-1111-1111-111111111111}", "Carte reliée");
    on.info.state = platform::kWlanInterfaceConnected;
    on.has_connection = true;
    on.connection.state = platform::kWlanInterfaceConnected;
    on.connection.profile_name = "Maison";
    on.connection.ssid = FakeWlanApi::Ssid("Maison");
    on.connection.bssid = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    on.connection.auth_algorithm = 7;
    on.connection.cipher_algorithm = 4;
    on.connection.signal_quality = 80;
    on.statistics.four_way_handshake_failures = 3;
    on.radio.phys = {{0, platform::kDot11RadioStateOn, platform::kDot11RadioStateOn}};
    FakeWlanAdapter& off = w.api.AddAdapter("{22222222-2222-2222-2222-222222222222}", "Carte éteinte");
    off.radio.phys = {{0, platform::kDot11RadioStateOn, platform::kDot11RadioStateOn},
                      {1, platform::kDot11RadioStateOff, platform::kDot11RadioStateOn}};
    w.api.AddAdapter("{33333333-3333-3333-3333-333333333333}", "Carte muette").radio.phys = {{0, 0, 0}};
    auto m = w.Make();
    ASSERT_EQ(m->WLANAdaptersCount(), 3);
    wlan::TWLANAdapter a = m->GetWLANAdapter(0);
    EXPECT_TRUE(a.Connected());
    EXPECT_EQ(a.StateText, "connected");
    EXPECT_EQ(a.SSID, "Maison");
    EXPECT_EQ(a.ProfileName, "Maison");
    EXPECT_EQ(a.BSSID, "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(a.AuthAlgorithmText, "RSNA_PSK");
    EXPECT_EQ(a.CipherAlgorithmText, "CCMP");
    EXPECT_EQ(a.SignalQuality, 80u);
    EXPECT_EQ(a.Statistics.four_way_handshake_failures, 3u);
    EXPECT_EQ(a.RadioStateText, "On");
    wlan::TWLANAdapter b = m->GetWLANAdapter(1);
    EXPECT_EQ(b.Index, 1);
    EXPECT_EQ(b.Description, "Carte éteinte");
    EXPECT_EQ(b.ConnectionStateText, "disconnected");
    EXPECT_EQ(b.AuthAlgorithmText, "80211_OPEN");
    EXPECT_EQ(b.CipherAlgorithmText, "NONE");
    EXPECT_EQ(b.PhyTypeText, "unknown/any");
    EXPECT_EQ(b.RadioStateText, "Off");
    EXPECT_EQ(m->GetWLANAdapter(2).RadioStateText, "Unknown");
    EXPECT_EQ(m->IndexOfAdapterByGUID("{33333333-3333-3333-3333-333333333333}"), 2);

    // A fact Windows does not give takes its default; the listing still succeeds.
    w.api.failures["QueryRadioState"] = 5;
    w.api.failures["QueryStatistics"] = 5;
    EXPECT_TRUE(m->RefreshWLANAdaptersList());
    EXPECT_EQ(m->GetWLANAdapter(0).RadioStateText, "Unknown");
    EXPECT_EQ(m->GetWLANAdapter(0).Statistics.four_way_handshake_failures, 0u);
    EXPECT_EQ(m->LastResultCode(), 0u);
}

}  // namespace
}  // namespace wiz::test
