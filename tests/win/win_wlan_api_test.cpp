// The binding of the Native Wi-Fi library: Wine's own "wlanapi.dll" by name
// (only the calls Wine answers: most of its exports are stubs that end the
// process, WlanConnect, WlanSetProfile, WlanGetProfile and WlanDisconnect
// among them), a library of our own with only some of the exports
// (helper/wlanapi_partial.cpp, bin/wlanapi_partial/wlanapi_partial.dll), no library, and the
// WLAN layer's binding on the real PC.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/platform/wide_text.h"
#include "win32/platform/win_wlan_api.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"
#include "wlan/wlan_api_binding.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kPartialGuid[] = "{0F3C2B1A-0000-4000-8000-0000000000AB}";
constexpr std::uint32_t kErrorCallNotImplemented = 120;

std::string PartialPath() { return ProgramFolder() + "\\wlanapi_partial\\wlanapi_partial.dll"; }

TEST(WinWlanApi, WinesLibraryLoadsByNameAndAnswersItsSafeCalls) {
    WinWlanApi wlan;
    std::uintptr_t module = wlan.Load();
    ASSERT_NE(module, 0u);
    EXPECT_EQ(wlan.Load(), module);  // loading again changes nothing
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(GetModuleHandleW(L"wlanapi.dll")), module);
    for (WlanExport e : {WlanExport::WlanOpenHandle, WlanExport::WlanCloseHandle, WlanExport::WlanEnumInterfaces,
                         WlanExport::WlanFreeMemory, WlanExport::WlanScan})
        EXPECT_EQ(wlan.EntryPoint(e),
                  reinterpret_cast<std::uintptr_t>(GetProcAddress(reinterpret_cast<HMODULE>(module), WlanExportName(e))))
            << WlanExportName(e);

    std::uint32_t version = 0;
    WlanHandle handle = 0;
    ASSERT_EQ(wlan.OpenHandle(2, &version, &handle), kErrorSuccess);
    EXPECT_NE(handle, 0u);
    EXPECT_GE(version, 1u);
    std::vector<WlanInterfaceInfo> interfaces{WlanInterfaceInfo{}};
    ASSERT_EQ(wlan.EnumInterfaces(handle, &interfaces), kErrorSuccess);
    EXPECT_TRUE(interfaces.empty());
    EXPECT_EQ(wlan.Scan(handle, kPartialGuid), static_cast<WinError>(kErrorCallNotImplemented));
    EXPECT_EQ(wlan.CloseHandle(handle), kErrorSuccess);

    ASSERT_TRUE(wlan.Free());
    EXPECT_EQ(wlan.EntryPoint(WlanExport::WlanOpenHandle), 0u);
    EXPECT_EQ(wlan.OpenHandle(2, &version, &handle), kErrorDllNotLoaded);
}

TEST(WinWlanApi, WithoutTheLibraryEveryCallAnswersNotLoaded) {
    WinWlanApi wlan(ProgramFolder() + "\\absent\\wlanapi_none.dll");
    EXPECT_EQ(wlan.Load(), 0u);
    std::uint32_t version = 7;
    WlanHandle handle = 9;
    EXPECT_EQ(wlan.OpenHandle(2, &version, &handle), kErrorDllNotLoaded);
    EXPECT_EQ(version, 7u);
    EXPECT_EQ(handle, 9u);
    std::uint32_t reason = 5;
    EXPECT_EQ(wlan.SetProfile(1, kPartialGuid, 0, "<WLANProfile/>", false, &reason), kErrorDllNotLoaded);
    EXPECT_EQ(wlan.Connect(1, kPartialGuid, "Maison", kDot11BssInfrastructure), kErrorDllNotLoaded);
    EXPECT_TRUE(wlan.Free());
}

class WinWlanApiPartialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(wlan_.Load(), 0u);
        buffers_out_ = reinterpret_cast<LONG(WINAPI*)()>(
            GetProcAddress(reinterpret_cast<HMODULE>(wlan_.Load()), "PartialBuffersOut"));
        ASSERT_NE(buffers_out_, nullptr);
        std::uint32_t version = 0;
        ASSERT_EQ(wlan_.OpenHandle(2, &version, &handle_), kErrorSuccess);
        EXPECT_EQ(version, 2u);
        EXPECT_EQ(handle_, 0x5Au);
    }

    WinWlanApi wlan_{PartialPath()};
    LONG(WINAPI* buffers_out_)() = nullptr;
    WlanHandle handle_ = 0;
};

TEST_F(WinWlanApiPartialTest, MissingExportsAreEmptyAndTheirCallsAreNeverMade) {
    const WlanExport present[] = {WlanExport::WlanOpenHandle, WlanExport::WlanCloseHandle,
                                  WlanExport::WlanEnumInterfaces, WlanExport::WlanFreeMemory,
                                  WlanExport::WlanSetProfile, WlanExport::WlanGetProfile};
    for (int i = 0; i < kWlanExportCount; ++i) {
        WlanExport e = static_cast<WlanExport>(i);
        bool is_present = std::find(std::begin(present), std::end(present), e) != std::end(present);
        EXPECT_EQ(wlan_.EntryPoint(e) != 0, is_present) << WlanExportName(e);
    }

    // Each missing one answers 127 and leaves the out values alone.
    WlanConnectionAttributes connection;
    connection.profile_name = "avant";
    std::vector<WlanBssEntry> bss{WlanBssEntry{}};
    std::vector<WlanAvailableNetwork> networks{WlanAvailableNetwork{}};
    std::vector<WlanProfileInfo> profiles{WlanProfileInfo{}};
    WlanStatistics statistics;
    WlanRadioState radio;
    const WinError results[] = {
        wlan_.QueryCurrentConnection(handle_, kPartialGuid, &connection),
        wlan_.QueryStatistics(handle_, kPartialGuid, &statistics),
        wlan_.QueryRadioState(handle_, kPartialGuid, &radio),
        wlan_.Scan(handle_, kPartialGuid),
        wlan_.GetAvailableNetworkList(handle_, kPartialGuid, 0, &networks),
        wlan_.GetNetworkBssList(handle_, kPartialGuid, kDot11BssAny, &bss),
        wlan_.Connect(handle_, kPartialGuid, "Maison", kDot11BssInfrastructure),
        wlan_.Disconnect(handle_, kPartialGuid),
        wlan_.SetInterface(handle_, kPartialGuid, kWlanIntfAutoconfEnabled, 1),
        wlan_.GetProfileList(handle_, kPartialGuid, &profiles),
        wlan_.SetProfileList(handle_, kPartialGuid, {"Maison"}),
        wlan_.DeleteProfile(handle_, kPartialGuid, "Maison"),
    };
    for (WinError r : results) EXPECT_EQ(r, kErrorProcNotFound);
    EXPECT_EQ(connection.profile_name, "avant");
    EXPECT_EQ(bss.size(), 1u);
    EXPECT_EQ(networks.size(), 1u);
    EXPECT_EQ(profiles.size(), 1u);
    EXPECT_EQ(wlan_.CloseHandle(handle_), kErrorSuccess);
}

TEST_F(WinWlanApiPartialTest, RecordsComeBackAsUtf8AndEveryBufferIsFreed) {
    std::vector<WlanInterfaceInfo> interfaces;
    ASSERT_EQ(wlan_.EnumInterfaces(handle_, &interfaces), kErrorSuccess);
    ASSERT_EQ(interfaces.size(), 1u);
    EXPECT_EQ(interfaces[0].guid, kPartialGuid);
    EXPECT_EQ(interfaces[0].description, "Carte réseau «Œuvre» 54 €");
    EXPECT_EQ(interfaces[0].state, kWlanInterfaceConnected);
    EXPECT_EQ(buffers_out_(), 0);

    // The document reaches the library in UTF-16: "é" is one unit.
    std::uint32_t reason = 99;
    EXPECT_EQ(wlan_.SetProfile(handle_, "{0f3c2b1a-0000-4000-8000-0000000000ab}", 0, "<WLANProfile>é</WLANProfile>",
                               false, &reason),
              kErrorSuccess);
    EXPECT_EQ(reason, 28u);

    std::string document;
    std::uint32_t flags = 0, access = 0;
    ASSERT_EQ(wlan_.GetProfile(handle_, kPartialGuid, "Maison", &document, &flags, &access), kErrorSuccess);
    EXPECT_EQ(document, "<WLANProfile>é</WLANProfile>");
    EXPECT_EQ(flags, 0x104u);  // the key in the clear was asked for
    EXPECT_EQ(access, 0x70023u);
    document.clear();
    ASSERT_EQ(wlan_.GetProfile(handle_, kPartialGuid, "Maison", &document, nullptr, nullptr), kErrorSuccess);
    EXPECT_EQ(document, "<WLANProfile>é</WLANProfile>");
    EXPECT_EQ(buffers_out_(), 0);
}

TEST_F(WinWlanApiPartialTest, AMalformedGuidReachesTheLibraryAsTheZeroGuid) {
    for (const char* guid : {"", "0F3C2B1A-0000-4000-8000-0000000000AB", "{0F3C2B1A-0000-4000-8000-0000000000AG}",
                             "{0F3C2B1A-0000-4000-8000-0000000000AB", "{0F3C2B1A00000-4000-8000-0000000000AB}"}) {
        std::uint32_t reason = 99;
        EXPECT_EQ(wlan_.SetProfile(handle_, guid, 0, "<WLANProfile/>", true, &reason), kErrorInvalidParameter) << guid;
        EXPECT_EQ(reason, 0u) << guid;
        std::string document = "avant";
        EXPECT_EQ(wlan_.GetProfile(handle_, guid, "Maison", &document, nullptr, nullptr), kErrorInvalidParameter)
            << guid;
        EXPECT_EQ(document, "avant") << guid;
    }
}

// The WLAN layer binds the library of the real PC, and lets it go.
class WinWlanBindingTest : public WinPcTest {};

TEST_F(WinWlanBindingTest, TheLayerBindsTheSystemsLibraryThroughThePc) {
    ASSERT_TRUE(wlan::LoadDLL());
    EXPECT_TRUE(wlan::DLLLoaded());
    EXPECT_EQ(wlan::WlanApiHandle(), reinterpret_cast<std::uintptr_t>(GetModuleHandleW(L"wlanapi.dll")));
    EXPECT_NE(pc.wlan.EntryPoint(WlanExport::WlanOpenHandle), 0u);
    EXPECT_TRUE(wlan::UnLoadDll());
    EXPECT_FALSE(wlan::DLLLoaded());
    EXPECT_EQ(pc.wlan.EntryPoint(WlanExport::WlanOpenHandle), 0u);
}

}  // namespace
}  // namespace wiz::win32::test
