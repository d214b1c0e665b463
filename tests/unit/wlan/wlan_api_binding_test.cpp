// The native WLAN layer's binding of the Native Wi-Fi library on the
// simulated PC, traced through its logger: the load report, a second load,
// a missing export, no library, the unload, a binding that raises, and the
// unload at the end of the run.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "unit/wlan/wlan_pc.h"
#include "wlan/wlan_api_binding.h"

namespace wiz::test {
namespace {

using Texts = std::vector<std::string>;
using sim::SimWlanApi;
using wlan::TLogger;

constexpr char kVista[] = R"({"os": {"major": 6, "minor": 0, "build": 6002},
  "services": [{"key_name": "WLANSVC", "state": "running"}],
  "wifi": {"adapters": [{"name": "Intel(R) WiFi Link 5100", "guid": "{0F3C2B1A-0000-4000-8000-000000000001}"}]}})";
constexpr char kLoad[] = "WlanAPI - LoadDLL : wlanapi.dll";

// A PC with the layer's logger on; its lines without their prefix, the
// indentation kept.
class BindingPc : public WlanPc {
public:
    explicit BindingPc(const std::string& world) : WlanPc(world) {
        logger.SetCategory("WLAN");
        logger.SetClock([] {
            std::tm t{};
            t.tm_year = 109;
            t.tm_mday = 1;
            return t;
        });
        logger.SetEnabled(true);
    }
    Texts Logged() {
        std::string bytes;
        EXPECT_EQ(pc.files.ReadFile(TLogger::FilePath(), &bytes), platform::kErrorSuccess);
        Texts out;
        const std::string prefix = "[01/01/2009 00:00:00 - WLAN]";
        for (std::size_t at = 0; at < bytes.size();) {
            std::size_t end = bytes.find("\r\n", at);
            std::string line = bytes.substr(at, end - at);
            EXPECT_EQ(line.substr(0, prefix.size()), prefix);
            out.push_back(line.substr(prefix.size()));
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return out;
    }
    TLogger logger;
};

// The address the simulated library gives an export.
std::string Address(platform::WlanExport entry) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::uintptr_t value = SimWlanApi::kEntryBase + 0x40 * static_cast<std::uintptr_t>(entry);
    std::string hex(64, '0');
    for (int i = 63; value; --i, value >>= 4) hex[i] = kDigits[value & 0xF];
    return "$" + hex;
}

TEST(LoadDLL, ReportsEveryEntryPointAndASecondLoadOnlyWarns) {
    BindingPc w(kVista);
    EXPECT_FALSE(wlan::DLLLoaded());
    ASSERT_TRUE(wlan::LoadDLL(&w.logger));
    EXPECT_TRUE(wlan::DLLLoaded());
    EXPECT_EQ(wlan::WlanApiHandle(), SimWlanApi::kModuleHandle);

    Texts lines = w.Logged();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "=====>WlanAPI - LoadDLL : wlanapi.dll");
    EXPECT_EQ(lines[1], "        Load Function in WlanAPI result : ");
    // 49 characters of label: the name padded to 20 (one space when longer), "=", "> ".
    EXPECT_EQ(lines[2], "        WlanOpenHandle      ===========================> " +
                            Address(platform::WlanExport::WlanOpenHandle));
    EXPECT_EQ(lines[8], "        WlanGetAvailableNetworkList ===================> " +
                            Address(platform::WlanExport::WlanGetAvailableNetworkList));
    // The lines in the report's order: WlanSetProfile moved up, WlanGetNetworkBssList down.
    Texts names;
    for (std::size_t i = 2; i < 19; ++i) names.push_back(lines[i].substr(8, lines[i].find(' ', 8) - 8));
    EXPECT_EQ(names, (Texts{"WlanOpenHandle", "WlanCloseHandle", "WlanEnumInterfaces", "WlanQueryInterface",
                            "WlanFreeMemory", "WlanScan", "WlanGetAvailableNetworkList", "WlanSetProfile",
                            "WlanConnect", "WlanDisconnect", "WlanSetInterface", "WlanQueryInterface",
                            "WlanGetNetworkBssList", "WlanGetProfileList", "WlanSetProfileList", "WlanDeleteProfile",
                            "WlanGetProfile"}));
    for (std::size_t i = 2; i < 19; ++i) EXPECT_EQ(lines[i].find("> $"), 8u + 49u - 2u) << lines[i];
    EXPECT_EQ(Texts(lines.begin() + 19, lines.end()),
              (Texts{"        DLLLoaded = True", "        Result = True", "<=====WlanAPI - LoadDLL : wlanapi.dll"}));

    ASSERT_TRUE(wlan::LoadDLL(&w.logger));
    lines = w.Logged();
    EXPECT_EQ(Texts(lines.begin() + 22, lines.end()),
              (Texts{"=====>WlanAPI - LoadDLL : wlanapi.dll", "        ! Warning : Dll wlanapi.dll is already loaded !",
                     "        DLLLoaded = True", "        Result = True", "<=====WlanAPI - LoadDLL : wlanapi.dll"}));
    EXPECT_TRUE(wlan::DLLLoaded());
}

TEST(LoadDLL, AMissingExportIsNilAndItsCallFails) {
    BindingPc w(R"({"os": {"major": 6}, "wlan_api": {"missing": ["WlanGetNetworkBssList"]},
                    "wifi": {"adapters": [{"name": "A", "guid": "{0F3C2B1A-0000-4000-8000-000000000001}"}],
                             "networks": [{"ssid": "N", "security": "open"}]}})");
    ASSERT_TRUE(wlan::LoadDLL(&w.logger));
    Texts lines = w.Logged();
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[14], "        WlanGetNetworkBssList =========================> NIL !");

    platform::WlanApi& api = *ThePc().wlan;
    std::uint32_t version = 0;
    platform::WlanHandle handle = 0;
    ASSERT_EQ(api.OpenHandle(2, &version, &handle), platform::kErrorSuccess);
    ASSERT_EQ(api.Scan(handle, "{0F3C2B1A-0000-4000-8000-000000000001}"), platform::kErrorSuccess);
    std::vector<platform::WlanBssEntry> entries;
    EXPECT_EQ(api.GetNetworkBssList(handle, "{0F3C2B1A-0000-4000-8000-000000000001}", platform::kDot11BssAny, &entries),
              platform::kErrorProcNotFound);
    EXPECT_TRUE(entries.empty());
}

TEST(LoadDLL, WithoutTheLibraryNothingIsLoaded) {
    BindingPc w(R"({"os": {"minor": 0, "build": 2195, "service_pack": "Service Pack 4"}})");  // Windows 2000
    EXPECT_FALSE(wlan::LoadDLL(&w.logger));
    EXPECT_FALSE(wlan::DLLLoaded());
    EXPECT_EQ(w.Logged(), (Texts{"=====>WlanAPI - LoadDLL : wlanapi.dll",
                                 // The file is in the ANSI code page: "à" is one byte.
                                 "        ! Error : Error on load dll, LoadLibrary return \xE0 0 handle !",
                                 "        DLLLoaded = False", "        Result = False",
                                 "<=====WlanAPI - LoadDLL : wlanapi.dll"}));
}

TEST(UnLoadDll, FreesOnceAndReportsARefusal) {
    BindingPc w(kVista);
    EXPECT_TRUE(wlan::UnLoadDll(&w.logger));  // nothing loaded
    ASSERT_TRUE(wlan::LoadDLL());             // no logger: nothing traced
    w.pc.faults.Add("Wlan.Free", 5, {}, 1);
    EXPECT_FALSE(wlan::UnLoadDll(&w.logger));
    EXPECT_TRUE(wlan::DLLLoaded());
    EXPECT_TRUE(wlan::UnLoadDll(&w.logger));
    EXPECT_FALSE(wlan::DLLLoaded());
    EXPECT_FALSE(w.pc.wlan.loaded);
    EXPECT_EQ(w.Logged(), (Texts{"! Warning : DLL was not loaded ", "DLLLoaded = False", "Result = True",
                                 "! Error : FreeLibrary(1801060352) return false !", "DLLLoaded = True",
                                 "Result = False", "DLLLoaded = False", "Result = True"}));
}

// A library whose binding raises at one export.
class RaisingWlanApi : public SimWlanApi {
public:
    using SimWlanApi::SimWlanApi;
    std::uintptr_t EntryPoint(platform::WlanExport entry) const override {
        if (entry == platform::WlanExport::WlanSetProfile) throw std::runtime_error("table des exports illisible");
        return SimWlanApi::EntryPoint(entry);
    }
};

TEST(LoadDLL, ARaisingBindingUnloadsAgainOrRaisesWhenItCannot) {
    BindingPc w(kVista);
    RaisingWlanApi raising(w.pc.faults, w.pc.radio, w.pc.services, w.pc.os);
    Pc pc = ThePc();
    pc.wlan = &raising;
    InstallPc(pc);

    EXPECT_FALSE(wlan::LoadDLL(&w.logger));
    EXPECT_FALSE(wlan::DLLLoaded());
    EXPECT_FALSE(raising.loaded);
    const Texts first = {"=====>WlanAPI - LoadDLL : wlanapi.dll",
                         "        ! Error : Error on load dll : table des exports illisible",
                         "        ! Error : Info ModuleHandle : 6B5A0000"};
    Texts lines = w.Logged();
    EXPECT_EQ(lines, (Texts{first[0], first[1], first[2], "        DLLLoaded = False", "        Result = False",
                            "<=====WlanAPI - LoadDLL : wlanapi.dll"}));

    // The library cannot be freed either: the error is raised, after the outcome.
    w.pc.faults.Add("Wlan.Free", 5, {}, 1);
    try {
        wlan::LoadDLL(&w.logger);
        ADD_FAILURE() << "nothing raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unload Error: wlanapi.dll (6B5A0000)");
    }
    EXPECT_TRUE(wlan::DLLLoaded());
    lines = w.Logged();
    EXPECT_EQ(Texts(lines.begin() + 6, lines.end()),
              (Texts{first[0], first[1], first[2], "        DLLLoaded = True", "        Result = False",
                     "<=====WlanAPI - LoadDLL : wlanapi.dll"}));
    EXPECT_TRUE(wlan::UnLoadDll());
}

TEST(UnLoadDll, TheEndOfTheRunUnloadsWithoutLogger) {
    WlanPc w(kVista);
    ASSERT_TRUE(wlan::LoadDLL());
    ASSERT_TRUE(w.pc.wlan.loaded);
    w.session.reset();
    EXPECT_FALSE(w.pc.wlan.loaded);
    EXPECT_FALSE(w.pc.files.FileExists(TLogger::FilePath()));
    // A new run starts unloaded.
    shell::Session next;
    EXPECT_FALSE(wlan::DLLLoaded());
}

}  // namespace
}  // namespace wiz::test
