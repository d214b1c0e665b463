// The push-button manager on the simulated PC: the stack's adapters and its
// filtered network list, the selections, the engine's stop, and how the
// received key is stored (profile store or native WLAN manager) with the
// waits and service restarts of the module's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/app_data.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/wlan_system.h"
#include "wps_impl/jumpstart_rules.h"
#include "wps_impl/tdm_jumpstart_mgr.h"

namespace wiz::test {
namespace {

using shell::AppData;
using wps::TDM_JumpStart_Mgr;

constexpr const char* kAdapter = "SAGEM Wi-Fi 11g USB Adapter";

// XP SP2, the stack registered, one adapter hearing four WPS networks.
constexpr const char* kWorld = R"({
  "os": { "platform": "nt", "major": 5, "minor": 1, "build": 2600, "service_pack": "Service Pack 2" },
  "user": { "administrator": true },
  "services": [ { "key_name": "WZCSVC", "state": "running" }, { "key_name": "WLANSVC", "state": "running" } ],
  "devices": [ { "instance_id": "USB\\VID_0846&PID_4240\\1", "description": "SAGEM Wi-Fi 11g USB Adapter" } ],
  "wifi": {
    "adapters": [ { "name": "SAGEM Wi-Fi 11g USB Adapter", "guid": "{5B1E2A47-9C3D-4F60-8A21-7D4E0C9B3F18}" } ],
    "networks": [
      { "ssid": "Voisin", "key": "voisin-voisin", "wps": true },
      { "ssid": "Pellbox_1A2B", "key": "7F3A9C21B8E4D6", "box": true, "wps": true },
      { "ssid": "Pellbox_9F9F_WEP", "key": "autre-cle-pellbox", "wps": true },
      { "ssid": "Pellbox_5C5C", "key": "encore-une-cle", "wps": true }
    ]
  },
  "wps": { "button_after_ms": 10000 }
})";

class JumpStart : public ::testing::Test {
protected:
    explicit JumpStart(const std::string& world = kWorld) : pc(world) {
        AppData().IsNT = true;
        AppData().IsXP = true;
        AppData().IsXPSP2 = AppData().IsXPSP2Plus = true;
        wlan::ResetWlanClientVersion();
        AppData().TestMode = false;
        AppData().NativeMode = false;
        AppData().IsVista = false;
        // Stored before: a profile of the box's network, and one of another
        // network whose name holds the box's.
        auto& profiles = pc.pc.radio.adapters.at(0).profiles;
        profiles.push_back({.name = "Pellbox_1A2B", .ssid = "Pellbox_1A2B", .authentication = "WPAPSK",
                            .encryption = "TKIP", .key = "ancienne-cle"});
        profiles.push_back({.name = "Pellbox_1A2B Bureau", .ssid = "Pellbox_1A2B Bureau", .authentication = "WPAPSK",
                            .encryption = "TKIP", .key = "bureau-bureau"});
    }

    // The manager with its adapter selected and its networks listed.
    std::unique_ptr<TDM_JumpStart_Mgr> Ready() {
        auto m = std::make_unique<TDM_JumpStart_Mgr>();
        EXPECT_TRUE(m->StartJumpStart_API());
        m->AdapterList_Refresh();
        EXPECT_TRUE(m->Adapter_Select(kAdapter));
        m->APList_Refresh();
        return m;
    }
    // The manager after a registration whose key came.
    std::unique_ptr<TDM_JumpStart_Mgr> WithKey() {
        auto m = Ready();
        EXPECT_TRUE(m->AP_Select("Pellbox_1A2B"));
        EXPECT_TRUE(m->Engine_Start());
        pc.loop().WaitUntil([&] { return m->ProtocolSucceeded(); }, 60000);
        EXPECT_TRUE(m->CredentialsRetrieved());
        return m;
    }
    void Set(TDM_JumpStart_Mgr& m, const std::string& key, const std::string& value) {
        m.LangModule.Set(shell::kStrings, key, value);
    }
    bool Logs(const std::string& text) {
        const auto lines = pc.Lines("JumpStart");
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> ProfileNames() {
        std::vector<std::string> names;
        for (const auto& p : pc.pc.radio.adapters.at(0).profiles) names.push_back(p.name);
        return names;
    }

    WlanPc pc;
};

TEST_F(JumpStart, ShippedFilterListsTheBoxNetworksAndRejectsTheOthers) {
    auto m = Ready();
    EXPECT_EQ(m->AdapterList(), (std::vector<std::string>{kAdapter}));
    // The shipped priority prefix is a space: no name holds one.
    EXPECT_EQ(m->WPSAPList(), (std::vector<std::string>{"Pellbox_1A2B", "Pellbox_5C5C"}));
    EXPECT_TRUE(Logs("Rejected SSID = Voisin"));
    EXPECT_TRUE(Logs("Rejected SSID = Pellbox_9F9F_WEP"));
}

TEST_F(JumpStart, FilterSettings) {
    struct Case {
        const char* name;
        const char* prefix;
        const char* priority;
        bool test_mode;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"no prefix: every named network", "", " ", false,
         {"Voisin", "Pellbox_1A2B", "Pellbox_9F9F_WEP", "Pellbox_5C5C"}},
        {"test mode keeps the rejected ones", "Pellbox_", " ", true,
         {"Voisin", "Pellbox_1A2B", "Pellbox_9F9F_WEP", "Pellbox_5C5C"}},
        // Each name holding the priority prefix goes to the top: in scan order reversed.
        {"priority prefix", "Pellbox_", "pellbox_", false, {"Pellbox_5C5C", "Pellbox_1A2B"}},
        {"priority on some", "", "5C", false, {"Pellbox_5C5C", "Voisin", "Pellbox_1A2B", "Pellbox_9F9F_WEP"}},
    };
    for (const Case& c : cases) {
        auto m = std::make_unique<TDM_JumpStart_Mgr>();
        Set(*m, "AP_Prefix_Filter", c.prefix);
        Set(*m, "AP_Prefix_Priority", c.priority);
        AppData().TestMode = c.test_mode;
        ASSERT_TRUE(m->StartJumpStart_API());
        m->AdapterList_Refresh();
        ASSERT_TRUE(m->Adapter_Select(kAdapter));
        m->APList_Refresh();
        EXPECT_EQ(m->WPSAPList(), c.listed) << c.name;
    }
}

TEST_F(JumpStart, SelectionsAndEngineStop) {
    auto m = Ready();
    // The adapter already selected is kept as it is.
    pc.ClearTrace();
    EXPECT_TRUE(m->Adapter_Select("sagem wi-fi 11G usb adapter"));
    EXPECT_TRUE(Logs("Adapter = Same previous : none process to do!"));
    EXPECT_FALSE(m->Adapter_Select("Intel(R) PRO/Wireless 2200BG"));
    // A marked name selects the network named from its seventh character on.
    EXPECT_TRUE(m->AP_Select("WPS1-xPellbox_5C5C"));
    EXPECT_EQ(m->AP_Selected(), "Pellbox_5C5C");
    EXPECT_FALSE(m->AP_Select(""));
    EXPECT_FALSE(m->AP_Select("Pellbox_0000"));
    // No engine yet: a stop does nothing.
    pc.ClearTrace();
    m->Engine_Stop();
    EXPECT_FALSE(Logs("Stoping Engine..."));
}

TEST_F(JumpStart, UnknownWirelessServiceCountsAsStopped) {
    auto m = std::make_unique<TDM_JumpStart_Mgr>();
    Set(*m, "WZC_WiFi_Service", "NoSuchService");
    EXPECT_FALSE(m->Is_Wireless_Service_Started());
    Set(*m, "WZC_WiFi_Service", "WZCSVC");
    EXPECT_TRUE(m->Is_Wireless_Service_Started());
}

TEST_F(JumpStart, StoreProfileWithTheTablesWaits) {
    auto m = WithKey();
    const std::uint64_t start = pc.loop().Now();
    ASSERT_TRUE(m->Create_WPS_Profile());
    // XP: 500 ms after the service check, 5 s before and 5 s after; no service restart.
    EXPECT_GE(pc.loop().Now() - start, 10500u);
    EXPECT_TRUE(Logs("WZC Profile [Pellbox_1A2B] Created"));
    EXPECT_FALSE(Logs("Service Stopping..."));
    EXPECT_TRUE(pc.pc.radio.adapters.at(0).associated == "Pellbox_1A2B");
}

TEST_F(JumpStart, SevenFollowsTheXpKeys) {
    AppData().IsVista = false;  // set for 6.0 only
    pc.pc.os.version.major = 6;
    pc.pc.os.version.minor = 1;
    auto m = WithKey();
    Set(*m, "Param_PreCreate_Wait_Delay_XP", "No");
    Set(*m, "Param_PostCreate_Wait_Delay_XP", "No");
    Set(*m, "Param_PreCreate_Wait_Delay_Sec_Vista", "100");
    Set(*m, "Param_PostCreate_Delay_Sec_Vista", "100");
    const std::uint64_t start = pc.loop().Now();
    ASSERT_TRUE(m->Create_WPS_Profile());
    EXPECT_LT(pc.loop().Now() - start, 10000u);
}

TEST_F(JumpStart, StoreFailureStopsBeforeTheRestartAndTheWait) {
    pc.pc.wps.store_result = static_cast<platform::HResult>(0x80040A04);
    auto m = WithKey();
    Set(*m, "Param_PostCreate_Restart_WZC", "Yes");
    Set(*m, "Param_PostCreate_Delay_Sec_XP", "100");
    const std::uint64_t start = pc.loop().Now();
    EXPECT_FALSE(m->Create_WPS_Profile());
    EXPECT_LT(pc.loop().Now() - start, 10000u);
    EXPECT_TRUE(Logs("WZCProfileStore : JSW_STATUS_STORAGE_ERROR"));
    EXPECT_FALSE(Logs("Service Stopping..."));
}

// The native route replaces the profile named as the network, not another
// network's whose name merely contains it; a key of hexadecimal digits is
// stored as a network key, any other as a passphrase.
TEST_F(JumpStart, NativeProfileReplacesOnlyTheNetworksOwn) {
    AppData().NativeMode = true;
    auto m = WithKey();
    Set(*m, "Param_PreCreate_Wait_Delay_XP", "No");
    Set(*m, "Param_PostCreate_Wait_Delay_XP", "No");
    ASSERT_TRUE(m->Create_WPS_Profile());
    EXPECT_TRUE(Logs("JumpStart : Profile [Pellbox_1A2B] Created"));
    const auto names = ProfileNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Pellbox_1A2B"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Pellbox_1A2B Bureau"), 1);
    for (const auto& p : pc.pc.radio.adapters.at(0).profiles) {
        if (p.name != "Pellbox_1A2B") continue;
        EXPECT_EQ(p.key, "7F3A9C21B8E4D6");
        EXPECT_NE(p.document.find("<keyType>networkKey</keyType>"), std::string::npos);
    }
}

TEST(JumpStartRules, KeyTypeAndMarker) {
    EXPECT_EQ(wps::WpsKeyType("7F3A9C21B8E4D6"), 0);
    EXPECT_EQ(wps::WpsKeyType("0123456789"), 0);
    EXPECT_EQ(wps::WpsKeyType("Cle-Pellbox-2011"), 1);
    EXPECT_EQ(wps::WithoutApMarker("WPS1-xPellbox_1A2B"), "Pellbox_1A2B");
    EXPECT_EQ(wps::WithoutApMarker("Pellbox_1A2B"), "Pellbox_1A2B");
    EXPECT_EQ(wps::JswStatusName(0), "JSW_STATUS_SUCCESS");
    EXPECT_EQ(wps::JswStatusName(static_cast<std::int32_t>(0x80040A0C)), "JSW_STATUS_SERVICE_ERROR");
    EXPECT_EQ(wps::JswStatusName(static_cast<std::int32_t>(0x80040A0D)), "JWS_STATUS not defined");
    EXPECT_EQ(wps::JswEngineEventName(9), "JswEngEvt_ProtocolSuccess");
    EXPECT_EQ(wps::JswEngineEventName(21), "");
}

}  // namespace
}  // namespace wiz::test
