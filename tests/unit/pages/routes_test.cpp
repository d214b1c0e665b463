// Where Next and Previous lead, and the whole wizard following them.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "shell/session.h"
#include "support/fake_modules.h"
#include "support/wizard_fixture.h"
#include "pages/routes.h"

namespace wiz::test {
namespace {

using pages::GoRequest;
using pages::NextRoute;
using pages::PrevRoute;
using shell::AppData;

// The state a route reads.
struct RunState {
    // The defaults describe a session off the push-button road, player mode 0, with neither
    // manager in its slot. A case names just the fields it depends on.
    bool jump_start = false;
    std::uint8_t player_mode = 0;
    // A count of 0 differs from -1: at 0 a manager sits in the slot with an empty list, at -1 the
    // slot is given null.
    int key_networks = -1, key_adapters = 0;  // -1: no Wi-Fi manager
    int wps_networks = -1, wps_adapters = 0;  // -1: no WPS manager

    // On a fresh session.
    void Apply() const {
        // Writes into the data of the running session, so a shell::Session must exist before this
        // is called; ExpectRoutes makes one for each case.
        AppData().JumpStartMode = jump_start;
        AppData().PlayerMode = player_mode;
        wifi::WiFiManagerSlot().Put(key_networks < 0 ? nullptr
                                                     : std::make_unique<FakeWiFiManager>(key_networks, key_adapters));
        wps::WpsManagerSlot().Put(wps_networks < 0 ? nullptr
                                                   : std::make_unique<FakeWpsManager>(wps_networks, wps_adapters));
    }
};

// "P N C Q F" flags as the route tables write them.
GoRequest To(const char* target, const char* flags) {
    // Flag i stands at character 2 * i because single spaces separate the digits. "1 0 1 0 0" is
    // read at 0, 2, 4, 6 and 8 and gives P and C true, the rest false. The string must hold all
    // five flags, one digit each.
    auto on = [&](int i) { return flags[i * 2] == '1'; };
    return GoRequest{target, on(0), on(1), on(2), on(3), on(4)};
}

// One row of a route table: on `page`, with the session in `state`, the route function must return
// `expected`. std::nullopt means that the page has no route in that state.
struct RouteCase {
    const char* page;
    RunState state;
    std::optional<GoRequest> expected;
};

// Runs either table: NextRoute and PrevRoute have the same signature, so the function to check
// comes in as a pointer. Rows are independent and may stand in any order.
void ExpectRoutes(const std::vector<RouteCase>& cases, std::optional<GoRequest> (*route)(const std::string&)) {
    for (const RouteCase& k : cases) {
        shell::Session run;  // each case on a run of its own
        k.state.Apply();
        std::optional<GoRequest> got = route(k.page);
        // Both optionals are dereferenced below, so their presence must agree first. A mismatch
        // here leaves the function and skips the rows after it, while a wrong target or flag is
        // reported and the loop goes on.
        ASSERT_EQ(got.has_value(), k.expected.has_value()) << k.page;
        if (got) {
            EXPECT_EQ(*got, *k.expected) << k.page << " -> " << got->target;
        }
    }
}

// The player mode picks the offer pages. From the key page, mode 0 goes straight to the check,
// modes 2 and 3 to Page_2P and mode 1 nowhere. Page_2P then sends mode 2 to the check and mode 3
// on to Page_3P.
TEST(Routes, Next) {
    // Only the push-button switch is set. It decides the network page's route: with it Next leads
    // to the registration page, without it to the key page.
    RunState js{.jump_start = true};
    ExpectRoutes(
        {
            {"Page_Welcome", {}, To("Page_WiFi_Device_Selector", "1 0 1 0 0")},
            {"Page_WiFi_Device_Selector", {}, To("Page_WiFi_APSelector", "1 0 1 0 0")},
            {"Page_WiFi_APSelector", js, To("Page_WiFi_WPS_Process", "1 0 1 0 0")},
            {"Page_WiFi_APSelector", {}, To("Page_WiFi_DataWep", "1 0 1 0 0")},
            {"Page_WiFi_Warning_Secu", js, To("Page_WiFi_Device_Selector", "1 0 1 0 0")},
            {"Page_WiFi_DataWep", {.player_mode = 0}, To("Page_Check", "0 1 0 0 0")},
            {"Page_WiFi_DataWep", {.player_mode = 2}, To("Page_2P", "0 1 1 0 0")},
            {"Page_WiFi_DataWep", {.player_mode = 3}, To("Page_2P", "0 1 1 0 0")},
            {"Page_WiFi_DataWep", {.player_mode = 1}, std::nullopt},
            {"Page_WiFi2Eth_Error", {}, To("Page_WiFi_SSID_Error", "0 0 1 1 1")},
            {"Page_Eth_Info", {}, To("Page_Eth_DeviceSelector", "0 1 1 0 0")},
            {"Page_Eth_DeviceSelector", {.player_mode = 0}, To("Page_Check", "0 1 0 0 0")},
            {"Page_Eth_DeviceSelector", {.player_mode = 3}, To("Page_2P", "0 1 1 0 0")},
            {"Page_2P", {.player_mode = 2}, To("Page_Check", "0 1 0 0 0")},
            {"Page_2P", {.player_mode = 3}, To("Page_3P", "0 1 1 0 0")},
            {"Page_2P", {.player_mode = 0}, std::nullopt},
            {"Page_3P", {}, To("Page_Check", "0 1 0 0 0")},
            {"Page_Check", {}, To("Page_End_Ok", "0 0 1 1 0")},
            // No Next route from the other pages; names compare exactly.
            {"Page_WiFi_Svc_Error", {}, std::nullopt},
            {"Page_End_OK", {}, std::nullopt},
            {"page_check", {}, std::nullopt},
        },
        NextRoute);
}

// Previous returns to the last page where the user had a choice. More than one network leads to
// the network list, otherwise more than one adapter to the adapter list, otherwise to the welcome
// page: (2,2), (1,2) and (1,1) give these three in turn. From the key page each of these routes
// carries the forced flag, from the registration page none does.
TEST(Routes, Previous) {
    // Leaves the Wi-Fi manager's slot empty, so a correct target can come only from the WPS
    // manager's lists.
    auto wps = [](int networks, int adapters) {
        return RunState{.jump_start = true, .wps_networks = networks, .wps_adapters = adapters};
    };
    // The counterpart for the key road: push-button mode stays off and the WPS slot empty.
    auto key = [](int networks, int adapters) { return RunState{.key_networks = networks, .key_adapters = adapters}; };
    ExpectRoutes(
        {
            {"Page_WiFi_APSelector", {}, To("Page_Welcome", "0 1 1 0 1")},
            {"Page_WiFi_Device_Selector", {}, To("Page_Welcome", "0 1 1 0 1")},
            {"Page_WiFi_WPS_Process", wps(2, 2), To("Page_WiFi_APSelector", "1 1 1 0 0")},
            {"Page_WiFi_WPS_Process", wps(1, 2), To("Page_WiFi_Device_Selector", "1 0 1 0 0")},
            {"Page_WiFi_WPS_Process", wps(1, 1), To("Page_Welcome", "0 1 1 0 0")},
            {"Page_WiFi_WPS_Process", {.jump_start = true}, To("Page_Welcome", "0 1 1 0 0")},
            // Off the push-button road the Wi-Fi manager's lists count, not the WPS manager's.
            {"Page_WiFi_WPS_Process", RunState{.key_networks = 2, .key_adapters = 1, .wps_networks = 0},
             To("Page_WiFi_APSelector", "1 1 1 0 0")},
            {"Page_WiFi_WPS_Process", key(1, 2), To("Page_WiFi_Device_Selector", "1 0 1 0 0")},
            {"Page_WiFi_WPS_Process", RunState{.key_networks = 1, .key_adapters = 1, .wps_networks = 3},
             To("Page_Welcome", "0 1 1 0 0")},
            {"Page_WiFi_DataWep", key(2, 1), To("Page_WiFi_APSelector", "1 0 1 0 1")},
            {"Page_WiFi_DataWep", key(1, 2), To("Page_WiFi_Device_Selector", "1 0 1 0 1")},
            {"Page_WiFi_DataWep", key(1, 1), To("Page_Welcome", "0 1 1 0 1")},
            {"Page_WiFi_DataWep", {}, To("Page_Welcome", "0 1 1 0 1")},
            {"Page_Eth_Info", {}, To("Page_WiFi2Eth_Error", "0 1 1 0 0")},
            {"Page_Welcome", {}, std::nullopt},
            {"Page_Check", {}, std::nullopt},
        },
        PrevRoute);
}

class RoutesOnTheWizard : public WizardFixture {};

TEST_F(RoutesOnTheWizard, NextOnTheCheckPageEndsOnTheEndPageWithQuit) {
    StartWizard();
    box::BoxStatusReaderSlot().Put(std::make_unique<FakeBoxReader>());
    AppData().EthernetChosen = true;
    // Every check passes: the page presses its own Next.
    M().GOFrame("Page_Check", false, true, false, false, true);
    // The route asks for "Page_End_Ok" while the page that opens is named "Page_End_OK". The trace
    // keeps the spelling asked for, so the two checks differ in the last letter on purpose.
    EXPECT_TRUE(w->trace.Contains("Target Name = Page_End_Ok"));
    EXPECT_EQ(w->ActivePage(), "Page_End_OK");
    // The fourth flag of the route "0 0 1 1 0" turns the Cancel button into "Quitter".
    EXPECT_EQ(M().BCancel->Caption(), "Quitter");
}

// Follows the routes by real clicks on Next, so the pages' own entry code runs too and not just
// the route table.
TEST_F(RoutesOnTheWizard, OfferPagesFollowTheAdapterPageByPlayerMode) {
    struct Case {
        std::uint8_t mode;
        std::vector<std::string> pages;
    };
    for (const Case& k : {
             Case{3, {"Page_2P", "Page_3P", "Page_Check"}},
             Case{2, {"Page_2P", "Page_Check"}},
             Case{0, {"Page_Check"}},
         }) {
        // Each mode gets a newly started wizard, and the mode is set after the start so that it
        // lands in the new session's data.
        StartWizard();
        netconfig::NetworkSetupFactory::Install([] { return std::make_unique<FakeNetworkSetup>(); });
        AppData().PlayerMode = k.mode;
        AppData().EthernetChosen = true;
        ShowPage("Page_Eth_DeviceSelector", false, true, true, false);
        std::vector<std::string> seen;
        // The longest expected way takes three clicks. The limit of five ends the loop if the
        // check page is never reached, and the comparison below then reports the pages seen.
        for (int i = 0; i < 5 && w->ActivePage() != "Page_Check"; ++i) {
            ASSERT_TRUE(M().BNext->UserClick()) << "on " << w->ActivePage();
            // Recorded after the click, so the adapter page where the walk begins is not in the
            // list.
            seen.push_back(w->ActivePage());
        }
        // A std::uint8_t would be streamed as a character; the cast prints the mode as a number.
        EXPECT_EQ(seen, k.pages) << "player mode " << int(k.mode);
    }
}

TEST_F(RoutesOnTheWizard, PreviousOnTheKeyPageWithOneNetworkAndOneAdapterGoesHomeForced) {
    StartWizard();
    // One network and one adapter: neither list offers a choice, so Previous has to skip both
    // selection pages.
    wifi::WiFiManagerSlot().Put(std::make_unique<FakeWiFiManager>(1, 1));
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    // Starting the wizard and opening the key page have already written trace lines. Only those
    // from here on belong to the click, so the position is kept and the tail copied into a sink of
    // its own.
    const std::size_t before = w->trace.lines.size();
    ASSERT_TRUE(M().BPrev->UserClick());
    EXPECT_EQ(w->ActivePage(), "Page_Welcome");
    // Previous hidden, Next and Cancel shown, as the route "0 1 1 0 1" asks.
    EXPECT_EQ(Buttons(), "-NC");
    MemoryTraceSink after;
    after.lines.assign(w->trace.lines.begin() + static_cast<std::ptrdiff_t>(before), w->trace.lines.end());
    // The last flag of the route reaches the frame manager as forced mode, and the key page gets
    // no chance to refuse the switch.
    EXPECT_TRUE(after.Contains("Forced Mode (none Canexit / CanEnter Call) = True"));
    EXPECT_FALSE(after.Contains("Page switch refused by Current page : Page_WiFi_DataWep"));
}

}  // namespace
}  // namespace wiz::test
