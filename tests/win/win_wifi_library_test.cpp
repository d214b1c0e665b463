// The binding of the closed Wi-Fi library: no library in its folder (every
// call reports it, copies elsewhere are ignored), and a small library of our
// own with only some of the exports (wifiman_partial.cpp, built as
// bin/wifiman_partial/WiFiMan.dll). The default folder, the program's, is
// tested with the stand-in beside win_tests.exe (win_wifiman_standin_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "base/trace.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/win_wifi_library.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kUnchanged[] = "unchanged";

// Every call of the library with some arguments; out texts start as kUnchanged.
struct Call {
    const char* name;
    std::function<std::int32_t(WiFiLibrary&, std::string*)> run;
};

const std::vector<Call>& EveryCall() {
    static const std::vector<Call> calls = {
        {"SetLibraryOption", [](WiFiLibrary& l, std::string*) { return l.SetLibraryOption(0, 1); }},
        {"GetLibraryOption", [](WiFiLibrary& l, std::string*) { return l.GetLibraryOption(1); }},
        {"IsDirectWIFI", [](WiFiLibrary& l, std::string*) { return l.IsDirectWIFI(); }},
        {"IsNativeWIFI", [](WiFiLibrary& l, std::string*) { return l.IsNativeWIFI(); }},
        {"GetWIFIManagerVersion", [](WiFiLibrary& l, std::string*) { return l.GetWIFIManagerVersion(); }},
        {"InstallDriver", [](WiFiLibrary& l, std::string*) { return l.InstallDriver(0); }},
        {"GetWIFIServiceStatus", [](WiFiLibrary& l, std::string*) { return l.GetWIFIServiceStatus(); }},
        {"SetWIFIServiceStatus", [](WiFiLibrary& l, std::string*) { return l.SetWIFIServiceStatus(1); }},
        {"SetStorageOptions", [](WiFiLibrary& l, std::string*) { return l.SetStorageOptions("C:\\p.dat", 0); }},
        {"EnumerateAdapters", [](WiFiLibrary& l, std::string*) { return l.EnumerateAdapters(); }},
        {"GetAdapterName", [](WiFiLibrary& l, std::string* t) { return l.GetAdapterName(0, t, kWiFiTextSize); }},
        {"GetAdapterGUID", [](WiFiLibrary& l, std::string* t) { return l.GetAdapterGUID(0, t, kWiFiTextSize); }},
        {"GetAdapterIPInfo",  // also fails when the flag was written without a library
         [](WiFiLibrary& l, std::string* t) {
             std::int32_t dhcp = 5;
             std::int32_t r = l.GetAdapterIPInfo(0, t, t, t, &dhcp, kWiFiShortTextSize);
             return dhcp == 5 ? r : 0;
         }},
        {"SetAdapterIPInfo", [](WiFiLibrary& l, std::string*) { return l.SetAdapterIPInfo(0, "", "", "", 1); }},
        {"GetAdapterCurrentIPInfo",
         [](WiFiLibrary& l, std::string* t) { return l.GetAdapterCurrentIPInfo(0, t, t, t, kWiFiShortTextSize); }},
        {"EnumerateAvailableNetworks", [](WiFiLibrary& l, std::string*) { return l.EnumerateAvailableNetworks(0, 1); }},
        {"GetAvailableNetworkName",
         [](WiFiLibrary& l, std::string* t) { return l.GetAvailableNetworkName(0, 0, t, kWiFiTextSize); }},
        {"GetCurrentNetworkName",
         [](WiFiLibrary& l, std::string* t) { return l.GetCurrentNetworkName(0, t, kWiFiTextSize); }},
        {"EnumerateProfiles", [](WiFiLibrary& l, std::string*) { return l.EnumerateProfiles(0); }},
        {"GetProfileName",
         [](WiFiLibrary& l, std::string* t) { return l.GetProfileName(0, 0, t, kWiFiShortTextSize); }},
        {"DeleteProfile", [](WiFiLibrary& l, std::string*) { return l.DeleteProfile(0, 0); }},
        {"LoadTmpProfileFromString",
         [](WiFiLibrary& l, std::string*) { return l.LoadTmpProfileFromString("<WLANProfile/>"); }},
        {"SetTmpProfileOption",
         [](WiFiLibrary& l, std::string*) { return l.SetTmpProfileOption(1, ".ConnectionMode", "auto"); }},
        {"SetTmpProfileToAdapter", [](WiFiLibrary& l, std::string*) { return l.SetTmpProfileToAdapter(1, 0); }},
        {"FreeTmpProfile", [](WiFiLibrary& l, std::string*) { return l.FreeTmpProfile(1); }},
        {"ConnectToNetwork", [](WiFiLibrary& l, std::string*) { return l.ConnectToNetwork(0, "Pellbox_1A2B"); }},
        {"DisconnectFromNetwork", [](WiFiLibrary& l, std::string*) { return l.DisconnectFromNetwork(0); }},
        {"FreeAllResources", [](WiFiLibrary& l, std::string*) { return l.FreeAllResources(); }},
    };
    return calls;
}

bool FileExists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder of our partial library.
std::string PartialFolder() { return ProgramFolder() + "\\wifiman_partial"; }

class WinWiFiLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        was_enabled_ = TraceLog::Enabled();
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace_);
    }
    void TearDown() override {
        TraceLog::RemoveSink(&trace_);
        TraceLog::SetEnabled(was_enabled_);
    }
    // The lines of the library's channel that contain `text`.
    std::size_t Lines(std::string_view text) const {
        std::size_t n = 0;
        for (const TraceLine& l : trace_.lines)
            if (l.category == "WiFiMan" && l.text.find(text) != std::string::npos) ++n;
        return n;
    }

    MemoryTraceSink trace_;
    bool was_enabled_ = false;
};

// Sets the current folder and puts a folder first on PATH, both undone at the end.
class PlantedFolder {
public:
    explicit PlantedFolder(const std::string& folder) {
        wchar_t cwd[MAX_PATH + 1] = {};
        GetCurrentDirectoryW(MAX_PATH, cwd);
        cwd_ = cwd;
        DWORD n = GetEnvironmentVariableW(L"PATH", nullptr, 0);
        path_.resize(n);
        if (n) path_.resize(GetEnvironmentVariableW(L"PATH", path_.data(), n));
        SetCurrentDirectoryW(Wide(folder).c_str());
        SetEnvironmentVariableW(L"PATH", (Wide(folder) + L";" + path_).c_str());
    }
    ~PlantedFolder() {
        SetCurrentDirectoryW(cwd_.c_str());
        SetEnvironmentVariableW(L"PATH", path_.c_str());
    }

private:
    std::wstring cwd_;
    std::wstring path_;
};

TEST_F(WinWiFiLibraryTest, WithoutTheLibraryInItsFolderEveryCallReportsItMissing) {
    ScratchFolder empty("wiz_wifiman_none");
    std::string looked_for = empty / "WiFiMan.dll";
    ASSERT_TRUE(FileExists(PartialFolder() + "\\WiFiMan.dll"));
    // A library of the same name beside the program (the stand-in), in the
    // current folder and on PATH: none of them is taken.
    PlantedFolder planted(PartialFolder());
    {
        WinWiFiLibrary library(empty.Path());
        for (int round = 0; round < 2; ++round) {
            for (const Call& call : EveryCall()) {
                std::string text = kUnchanged;
                EXPECT_EQ(call.run(library, &text), kWiFiLibraryMissing) << call.name;
                EXPECT_EQ(text, kUnchanged) << call.name;
            }
        }
        EXPECT_EQ(GetModuleHandleW(L"WiFiMan.dll"), nullptr);
    }
    // One line for the library, naming the file that was looked for.
    EXPECT_EQ(Lines("WiFiMan.dll"), 1u) << trace_.Dump();
    EXPECT_EQ(Lines("not loaded from " + looked_for), 1u) << trace_.Dump();
}

class WinWiFiLibraryPartialTest : public WinWiFiLibraryTest {
protected:
    void SetUp() override {
        WinWiFiLibraryTest::SetUp();
        ASSERT_TRUE(
            CopyFileW(Wide(PartialFolder() + "\\WiFiMan.dll").c_str(), Wide(folder_ / "WiFiMan.dll").c_str(), FALSE));
    }

    ScratchFolder folder_{"wiz_wifiman_réseau"};
    WinWiFiLibrary library_{folder_.Path()};  // ends first: the file is free before the folder goes
};

TEST_F(WinWiFiLibraryPartialTest, PresentExportsAnswerMissingOnesReportMissingOnce) {
    EXPECT_EQ(library_.GetWIFIManagerVersion(), 412);
    EXPECT_EQ(Lines("WiFiMan.dll loaded from " + folder_.Path() + "\\WiFiMan.dll"), 1u) << trace_.Dump();
    EXPECT_EQ(library_.EnumerateAdapters(), 2);

    const char* const present[] = {"GetWIFIManagerVersion",   "EnumerateAdapters", "GetAdapterName",
                                   "GetAvailableNetworkName", "GetAdapterIPInfo",  "ConnectToNetwork",
                                   "GetCurrentNetworkName",   "SetStorageOptions"};
    for (int round = 0; round < 2; ++round) {
        for (const Call& call : EveryCall()) {
            bool is_present = std::find_if(std::begin(present), std::end(present), [&](const char* p) {
                                  return std::string_view(p) == call.name;
                              }) != std::end(present);
            std::string text = kUnchanged;
            std::int32_t status = call.run(library_, &text);
            if (is_present) {
                EXPECT_NE(status, kWiFiLibraryMissing) << call.name;
            } else {
                EXPECT_EQ(status, kWiFiLibraryMissing) << call.name;
                EXPECT_EQ(text, kUnchanged) << call.name;
            }
            std::string line = std::string("WiFiMan.dll has no export ") + call.name;
            EXPECT_EQ(Lines(line), is_present ? 0u : 1u) << line << "\n" << trace_.Dump();
        }
    }
}

TEST_F(WinWiFiLibraryPartialTest, TextsComeBackAsUtf8AndTheDhcpFlagThroughItsPointer) {
    std::string name;
    EXPECT_EQ(library_.GetAdapterName(0, &name, kWiFiTextSize), 0);
    EXPECT_EQ(name, "Adaptateur réseau «Œuvre» 54 €");
    EXPECT_EQ(library_.GetAdapterName(1, &name, kWiFiTextSize), 0);
    EXPECT_EQ(name, "USB");
    EXPECT_EQ(library_.GetAdapterName(2, &name, kWiFiTextSize), 0x7E000010);
    EXPECT_EQ(name, "USB");  // a failed call gives nothing

    struct {
        int adapter;
        const char *address, *mask, *gateway;
        std::int32_t dhcp;
    } const cases[] = {{0, "192.168.1.20", "255.255.255.0", "192.168.1.1", 1},
                       {1, "10.0.0.7", "255.0.0.0", "10.0.0.1", 0}};
    for (const auto& c : cases) {
        std::string address, mask, gateway;
        std::int32_t dhcp = 7;
        EXPECT_EQ(library_.GetAdapterIPInfo(c.adapter, &address, &mask, &gateway, &dhcp, kWiFiShortTextSize), 0);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(gateway, c.gateway);
        EXPECT_EQ(dhcp, c.dhcp) << c.adapter;
    }
}

TEST_F(WinWiFiLibraryPartialTest, TextsGoInAsCodePage1252) {
    // The library answers with the length in bytes it got, and gives the name back.
    struct {
        const char* sent;
        std::int32_t bytes;
        const char* back;
    } const cases[] = {
        {"Pellbox_1A2B", 12, "Pellbox_1A2B"}, {"Café € «Œ»", 10, "Café € «Œ»"}, {"Ωmega", 5, "?mega"}};  // no 1252 form
    for (const auto& c : cases) {
        EXPECT_EQ(library_.ConnectToNetwork(0, c.sent), c.bytes) << c.sent;
        std::string back;
        EXPECT_EQ(library_.GetCurrentNetworkName(0, &back, kWiFiTextSize), 0);
        EXPECT_EQ(back, c.back);
    }
    EXPECT_EQ(library_.SetStorageOptions("C:\\Données\\Profiles.dat", 0), 23);
}

TEST_F(WinWiFiLibraryPartialTest, OutTextsHaveTheSizeTheCallerAsks) {
    // The library writes size - 1 letters of a 300-letter name and a zero.
    for (std::int32_t size : {0, 1, 2, 8, 256, 257}) {
        std::string name = kUnchanged;
        EXPECT_EQ(library_.GetAvailableNetworkName(0, 1, &name, size), 0);
        EXPECT_EQ(name, std::string(size > 0 ? size - 1 : 0, 'b')) << size;
    }
}

}  // namespace
}  // namespace wiz::win32::test
