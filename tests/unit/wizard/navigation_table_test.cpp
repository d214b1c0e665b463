// The page manager on a navigation table of its own, with pages of its own:
// the buttons lead where the table says, Cancel and Quit run the table's
// finishing actions, and without a table Quit only ends the program.
#include <gtest/gtest.h>

#include "shell/application.h"
#include "support/sim_wizard.h"
#include "ui/form.h"
#include "wizard/frame_manager.h"
#include "wizard/navigation.h"

namespace wiz::test {
namespace {

using wizard::GoRequest;

std::vector<std::string> g_calls;

class PlainPage : public wizard::TFm_Page {
public:
    explicit PlainPage(const std::string& id) : wizard::TFm_Page("Fm_" + id, id, "Frame_" + id, "TFm_" + id) {}
};

template <const char* Id>
std::unique_ptr<wizard::TFm_Page> Make() {
    return std::make_unique<PlainPage>(Id);
}
constexpr char kWelcome[] = "Welcome";
constexpr char kSecond[] = "Second";

const std::vector<wizard::PageSpec> kPages = {
    {"Page_Welcome", "Creating the welcome page", Make<kWelcome>},
    {"Page_Second", "Creating the second page", Make<kSecond>},
};

const wizard::Navigation kTable{
    .next = [](const std::string& page) -> std::optional<GoRequest> {
        g_calls.push_back("next:" + page);
        if (page == "Page_Welcome") return GoRequest{"Page_Second", true, false, true, true, false};
        return std::nullopt;
    },
    .prev = [](const std::string& page) -> std::optional<GoRequest> {
        g_calls.push_back("prev:" + page);
        return GoRequest{"Page_Welcome", false, true, true, false, false};
    },
    .finish =
        [](wizard::TFm_Frame_Manager&, int from) {
            g_calls.push_back("finish:" + std::to_string(from));
            shell::Application.Terminate();
        },
    .remove_shortcut = [](wizard::TFm_Frame_Manager&) { g_calls.push_back("shortcut"); },
};

class NavigationTable : public ::testing::Test {
protected:
    NavigationTable() { g_calls.clear(); }

    // A window with a page control and a button bar, the manager in the bar.
    wizard::TFm_Frame_Manager& Start(const wizard::Navigation* table) {
        ui::PageControl& pages = form.Add<ui::PageControl>("PageC");
        ui::Panel& bar = form.Add<ui::Panel>("Bar");
        auto* m = new wizard::TFm_Frame_Manager(bar);  // the bar owns it
        m->InitManager(&form, nullptr, nullptr, &pages, nullptr, &kPages, table);
        return *m;
    }

    SimWizard sim{"{}"};  // a PC, its loop and a UI host; the program itself is not started
    ui::Form form{"Form_Test"};
};

TEST_F(NavigationTable, TheButtonsFollowTheTableGiven) {
    wizard::TFm_Frame_Manager& m = Start(&kTable);
    ASSERT_EQ(m.ActivePageName(), "Page_Welcome");
    m.BNextClick();
    EXPECT_EQ(m.ActivePageName(), "Page_Second");
    EXPECT_TRUE(m.BPrev->Visible());
    EXPECT_FALSE(m.BNext->Visible());
    m.BNextClick();  // the table leads nowhere from there
    EXPECT_EQ(m.ActivePageName(), "Page_Second");
    m.BPrevClick();
    EXPECT_EQ(m.ActivePageName(), "Page_Welcome");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"next:Page_Welcome", "next:Page_Second", "prev:Page_Second"}));
    EXPECT_FALSE(shell::Application.Terminated());
}

TEST_F(NavigationTable, QuitRunsTheTablesFinishingActionsFromTheFirstStep) {
    wizard::TFm_Frame_Manager& m = Start(&kTable);
    m.BNextClick();  // the second page's Cancel reads Quit
    m.BCancelClick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"next:Page_Welcome", "finish:1"}));
    EXPECT_TRUE(shell::Application.Terminated());
}

TEST_F(NavigationTable, WithoutATableTheButtonsStayAndQuitEndsTheProgram) {
    wizard::TFm_Frame_Manager& m = Start(nullptr);
    m.BNextClick();
    m.BPrevClick();
    EXPECT_EQ(m.ActivePageName(), "Page_Welcome");
    EXPECT_FALSE(shell::Application.Terminated());
    m.BCancelClick();  // Cancel on the welcome page quits
    EXPECT_TRUE(shell::Application.Terminated());
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
}  // namespace wiz::test
