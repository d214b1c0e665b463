// Whole runs of the wizard on the example worlds with the automatic user, in
// virtual time: which pages a user passes, in which order, and how the run
// ends. A row names the pages that must come in that order (others, such as
// the selection pages, may come between) and those that must not come.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "platform/pc.h"
#include "wifi/wifi_manager.h"
#include "autouser/sim_run.h"
#include "support/sim_wizard.h"

namespace wiz::autouser {
namespace {

std::string ReadExample(const std::string& relative) {
    std::ifstream in(std::string(WIZ_SOURCE_DIR) + "/examples/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Road {
    const char* name;
    const char* world;   // under examples/worlds/, or "default"
    const char* script;  // under examples/scripts/, or ""
    std::vector<std::string> arguments;
    std::vector<std::string> in_order;  // pages that must be shown, in this order
    std::vector<std::string> never;     // pages that must not be shown
    std::string last_page;              // the page shown last ("" = no page at all)
    std::string dialog;                 // a text one dialog must contain ("" = no dialog at all)
};

class Roads : public ::testing::TestWithParam<Road> {
protected:
    Roads() { Clear(); }
    ~Roads() override { Clear(); }
    static void Clear() { test::ResetGlobals(); }
};

TEST_P(Roads, PagesInOrderAndAProperEnd) {
    const Road& road = GetParam();
    SimRunOptions o;
    o.world_text = std::string(road.world) == "default" ? sim::SimPc::DefaultWorldText()
                                                        : ReadExample(std::string("worlds/") + road.world);
    ASSERT_FALSE(o.world_text.empty()) << road.world;
    if (*road.script) o.script_text = ReadExample(std::string("scripts/") + road.script);
    o.extra_arguments = road.arguments;
    SimRunResult r = RunOnWorld(o);
    const Transcript& t = r.transcript;

    EXPECT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    std::vector<std::string> pages = t.PageSequence();
    std::size_t at = 0;
    for (const std::string& p : pages)
        if (at < road.in_order.size() && p == road.in_order[at]) ++at;
    EXPECT_EQ(at, road.in_order.size()) << "missing or out of order: "
                                        << (at < road.in_order.size() ? road.in_order[at] : "") << "\n"
                                        << t.Dump();
    for (const std::string& p : road.never)
        EXPECT_EQ(std::count(pages.begin(), pages.end(), p), 0) << p << "\n" << t.Dump();
    EXPECT_EQ(pages.empty() ? "" : pages.back(), road.last_page) << t.Dump();
    if (!road.dialog.empty()) EXPECT_TRUE(t.Mentions("dialog", road.dialog)) << t.Dump();
    else EXPECT_TRUE(t.OfKind("dialog").empty()) << t.Dump();
    ASSERT_FALSE(t.Events().empty());
    EXPECT_EQ(t.Events().back().kind, "end");
}

const std::vector<std::string> kErrorPages = {"Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
                                              "Page_WiFi_Device_Error", "Page_WiFi_Svc_Error"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The key roads reach the check page; the box answers with its line and the
// web up, and the run ends on the end page without a dialog.
INSTANTIATE_TEST_SUITE_P(
    ExampleWorlds, Roads,
    ::testing::Values(Road{"XpKeyRoad2P",
                           "xp-key-road.json",
                           "",
                           {},
                           {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check", "Page_End_OK"},
                           With({"Page_3P"}, kErrorPages),
                           "Page_End_OK",
                           ""},
                      Road{"SevenOffer3P",
                           "seven.json",
                           "",
                           {},
                           {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_3P", "Page_Check", "Page_End_OK"},
                           kErrorPages,
                           "Page_End_OK",
                           ""},
                      Road{"NoOfferNoEthernet",
                           "kit-without-ethernet.json",
                           "",
                           {},
                           {"Page_Welcome", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
                           With({"Page_2P", "Page_3P", "Page_Eth_Info", "Page_Eth_DeviceSelector"}, kErrorPages),
                           "Page_End_OK",
                           ""},
                      Road{"CancelOnTheKeyPage",
                           "xp-key-road.json",
                           "cancel-on-key-page.txt",
                           {},
                           {"Page_Welcome", "Page_WiFi_DataWep"},
                           {"Page_2P", "Page_Check", "Page_End_OK"},
                           "Page_WiFi_DataWep",
                           "quitter l'application"},
                      Road{"NotAnAdministrator", "non-admin.json", "", {}, {}, {}, "", "Administrateur"},
                      Road{"QuitParameter", "default", "", {"-Q"}, {}, {}, "", ""}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wiz::autouser
