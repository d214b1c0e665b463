// Our stand-in WiFiMan.dll (beside win_tests.exe) through the real binding,
// which takes it from the program's folder: the simulated radio of a small
// world named by WIFIMAN_WORLD, the key road's calls from the adapter to an
// address, and no radio without a usable world.
// The stand-in's clock is the real tick count: the address wait polls for at
// most 5 s a network whose DHCP answers after 200 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/text.h"
#include "base/trace.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/win_wifi_library.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kBoxKey[] = "7F3A9C21B8E4D6";

constexpr char kWorld[] = R"({
  "wifi": {
    "adapters": [ { "name": "Carte Wi-Fi intégrée" } ],
    "networks": [
      { "ssid": "Pellbox_1A2B", "key": "7F3A9C21B8E4D6", "signal": 80, "box": true, "dhcp": { "delay_ms": 200 } },
      { "ssid": "Café de la Gare", "security": "open", "signal": 40 }
    ]
  }
})";

// The shipped template's shape, filled for the box's network.
std::string ProfileDocument(const std::string& key) {
    return "<?xml version=\"1.0\"?>\n"
           "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
           "<name>Pellbox_1A2B</name>"
           "<SSIDConfig><SSID><name>Pellbox_1A2B</name></SSID></SSIDConfig>"
           "<connectionType>ESS</connectionType><connectionMode>manual</connectionMode>"
           "<MSM><security><authEncryption><authentication>WPAPSK</authentication>"
           "<encryption>TKIP</encryption><useOneX>false</useOneX></authEncryption>"
           "<sharedKey><keyType>passPhrase</keyType><protected>false</protected>"
           "<keyMaterial>" +
           key + "</keyMaterial></sharedKey></security></MSM></WLANProfile>";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = _wfopen(Wide(path).c_str(), L"wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = _wfopen(Wide(path).c_str(), L"rb")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

// WIFIMAN_WORLD set (or removed) for the object's life.
class WorldVariable {
public:
    explicit WorldVariable(const std::optional<std::string>& value) {
        DWORD n = GetEnvironmentVariableW(L"WIFIMAN_WORLD", nullptr, 0);
        if (n) {
            old_.emplace(n, L'\0');
            old_->resize(GetEnvironmentVariableW(L"WIFIMAN_WORLD", old_->data(), n));
        }
        SetEnvironmentVariableW(L"WIFIMAN_WORLD", value ? Wide(*value).c_str() : nullptr);
    }
    ~WorldVariable() { SetEnvironmentVariableW(L"WIFIMAN_WORLD", old_ ? old_->c_str() : nullptr); }

private:
    std::optional<std::wstring> old_;
};

class WinWiFiManStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        was_enabled_ = TraceLog::Enabled();
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace_);
        ASSERT_NE(GetFileAttributesW(Wide(ProgramFolder() + "\\WiFiMan.dll").c_str()), INVALID_FILE_ATTRIBUTES);
    }
    void TearDown() override {
        TraceLog::RemoveSink(&trace_);
        TraceLog::SetEnabled(was_enabled_);
    }

    ScratchFolder scratch_{"wiz_standin_é"};
    MemoryTraceSink trace_;
    bool was_enabled_ = false;
};

TEST_F(WinWiFiManStandInTest, KeyRoadFromTheAdapterToAnAddress) {
    WriteBytes(scratch_ / "monde é.json", kWorld);
    WorldVariable world(scratch_ / "monde é.json");
    WinWiFiLibrary library;

    ASSERT_EQ(library.EnumerateAdapters(), 1);
    EXPECT_EQ(trace_.Count("WiFiMan.dll loaded from " + ProgramFolder() + "\\WiFiMan.dll"), 1u) << trace_.Dump();
    std::string text;
    ASSERT_EQ(library.GetAdapterName(0, &text, kWiFiTextSize), 0);
    EXPECT_EQ(text, "Carte Wi-Fi intégrée");
    ASSERT_EQ(library.EnumerateAvailableNetworks(0, 1), 2);
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(library.GetAvailableNetworkName(0, i, &text, kWiFiTextSize), 0);
        names.push_back(text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Pellbox_1A2B", "Café de la Gare"}));

    // A wrong key is stored and tried, but the adapter does not associate.
    struct {
        std::string key;
        bool associates;
    } const attempts[] = {{"wrong-key", false}, {kBoxKey, true}};
    for (const auto& attempt : attempts) {
        std::int32_t handle = library.LoadTmpProfileFromString(ProfileDocument(attempt.key));
        ASSERT_FALSE(WiFiFailed(handle)) << std::hex << handle;
        EXPECT_EQ(library.SetTmpProfileOption(handle, ".ConnectionMode", "auto"), 0);
        EXPECT_EQ(library.SetTmpProfileToAdapter(handle, 0), 0);
        EXPECT_EQ(library.FreeTmpProfile(handle), 0);
        ASSERT_EQ(library.EnumerateProfiles(0), 1);  // the same name replaces the profile
        ASSERT_EQ(library.GetProfileName(0, 0, &text, kWiFiShortTextSize), 0);
        EXPECT_EQ(text, "Pellbox_1A2B");

        ASSERT_EQ(library.ConnectToNetwork(0, "Pellbox_1A2B"), 0);
        ASSERT_EQ(library.GetCurrentNetworkName(0, &text, kWiFiTextSize), 0);
        EXPECT_EQ(text, attempt.associates ? "Pellbox_1A2B" : "") << attempt.key;
    }

    // The address comes from the box's DHCP 200 ms after association.
    std::string address, mask, gateway;
    for (int turn = 0; turn < 100; ++turn) {
        ASSERT_EQ(library.GetAdapterCurrentIPInfo(0, &address, &mask, &gateway, kWiFiShortTextSize), 0);
        if (address != "0.0.0.0") break;
        Sleep(50);
    }
    EXPECT_EQ(address, "192.168.1.100");
    EXPECT_EQ(mask, "255.255.255.0");
    EXPECT_EQ(gateway, "192.168.1.254");  // the box is the gateway of its network

    EXPECT_EQ(library.DisconnectFromNetwork(0), 0);
    ASSERT_EQ(library.GetCurrentNetworkName(0, &text, kWiFiTextSize), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(library.FreeAllResources(), 0);

    // The key went through the library and never into the trace.
    EXPECT_EQ(trace_.Dump().find(kBoxKey), std::string::npos) << trace_.Dump();
}

TEST_F(WinWiFiManStandInTest, WithoutAUsableWorldEveryCallFailsAndOneLineSaysWhy) {
    WriteBytes(scratch_ / "not-json.json", "{ wifi: ");
    WriteBytes(scratch_ / "nameless.json", R"({"wifi": {"adapters": [ {} ]}})");
    struct {
        std::optional<std::string> world;
        const char* reason;
    } const cases[] = {
        {std::nullopt, "WIFIMAN_WORLD is not set"},
        {scratch_ / "absent.json", "cannot read the world"},
        {scratch_ / "not-json.json", "cannot be used"},
        {scratch_ / "nameless.json", "cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string err_path = scratch_ / "stderr.txt";
        HANDLE err = CreateFileW(Wide(err_path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(err, INVALID_HANDLE_VALUE);
        HANDLE old_err = GetStdHandle(STD_ERROR_HANDLE);
        SetStdHandle(STD_ERROR_HANDLE, err);
        {
            WorldVariable world(c.world);
            WinWiFiLibrary library;
            std::string text = "unchanged";
            for (int round = 0; round < 2; ++round) {
                std::int32_t status = library.EnumerateAdapters();
                EXPECT_TRUE(WiFiFailed(status)) << std::hex << status;
                EXPECT_NE(status, kWiFiLibraryMissing);
                EXPECT_TRUE(WiFiFailed(library.GetAdapterName(0, &text, kWiFiTextSize)));
                EXPECT_TRUE(WiFiFailed(library.ConnectToNetwork(0, "Pellbox_1A2B")));
            }
            EXPECT_EQ(text, "unchanged");
        }
        SetStdHandle(STD_ERROR_HANDLE, old_err);
        CloseHandle(err);
        std::string said = ReadBytes(err_path);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_TRUE(StartsWith(said, "WiFiMan: ")) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace wiz::win32::test
