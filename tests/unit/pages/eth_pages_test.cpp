// The cable road: the cabling page and the Ethernet adapter page, with a
// network set-up module that plays a script.
#include <gtest/gtest.h>

#include "netconfig/network_setup.h"
#include "pages/page_eth_deviceselector.h"
#include "pages/page_eth_info.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "support/ui_answerer.h"
#include "support/wizard_fixture.h"

namespace wiz::test {
namespace {

using netconfig::NCE_MorethanOne;
using netconfig::NCE_None;
using netconfig::NCE_One;
using netconfig::NCE_One_ToCheck;
using netconfig::TNetConfigStatus;
using shell::AppData;

// One run of the set-up module.
struct SetUpRun {
    // What the module reports for this run, with the adapter names that DeviceList gives
    // afterwards.
    TNetConfigStatus status;
    std::vector<std::string> devices = {};
};

// Creates set-up modules that play the runs in order.
class Networks {
public:
    // The factory keeps a pointer to this object, so modules from it may be created only while
    // this object lives. Each creation gives a new Module, and all of them draw on the same
    // script.
    Networks() {
        netconfig::NetworkSetupFactory::Install([this] { return std::make_unique<Module>(*this); });
    }
    std::vector<SetUpRun> runs;
    // Index of the next run to play, and so also the number of runs already made.
    std::size_t next = 0;
    // Modules created and not yet destroyed. Zero at the end of a test shows that the page
    // released its module.
    int alive = 0;
    std::vector<std::string> targets;
    std::vector<std::string> wait_texts;  // the wait window during each run
    std::vector<bool> traced;

private:
    class Module : public netconfig::NetworkSetup {
    public:
        explicit Module(Networks& n) : n_(n) { ++n_.alive; }
        ~Module() override { --n_.alive; }
        // Plays one step of the script and returns true for a single adapter, to be checked or
        // not; none or several give false. The target and the wait text are recorded before the
        // step is taken.
        bool Setup_Network_Config(TNetConfigStatus& status, const std::string& target) override {
            n_.targets.push_back(target);
            n_.wait_texts.push_back(shell::FormWait() ? shell::FormWait()->HTML_Text_Wait->Caption() : "<none>");
            // at() throws if the page asks for more runs than were scripted.
            const SetUpRun& run = n_.runs.at(n_.next++);
            status = run.status;
            devices_ = run.devices;
            return run.status == NCE_One || run.status == NCE_One_ToCheck;
        }
        const std::vector<std::string>& DeviceList() const override { return devices_; }
        void SetCodeSiteSpeak(bool on) override { n_.traced.push_back(on); }

    private:
        Networks& n_;
        std::vector<std::string> devices_;
    };
};

constexpr const char* kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\run";
constexpr const char* kNoDevice =
    "Aucun périphérique réseau ne semble raccordé à votre\r\nordinateur.\r\n\r\n             Veuillez vérifier vos "
    "branchements.";

// Opens the wizard on the cabling page with the tray agent's autostart value in the registry. That
// value tells later whether the agent was stopped: it is gone if so, and kept otherwise.
class EthPages : public WizardFixture {
protected:
    // The autostart value is seeded before the test's own setup runs, so a test can still change
    // it. Tests with several rows call this once per row to begin again from a new wizard.
    void Start(const std::function<void(SimWizard&)>& setup = {}) {
        StartWizard("{}", [&](SimWizard& on) {
            on.pc.registry.Seed(kRunKey, "QdSkylet", platform::RegValue::String("Skylet.exe"));
            if (setup) setup(on);
        });
        AppData().EthernetChosen = true;
        ShowPage("Page_Eth_Info", true, true, true, false);
        // The list is cleared and the signal connected after the cabling page is up, so only later
        // switches are recorded.
        shown.clear();
        page_link =
            M().OnPageShown.Connect([this](const std::string& name) { shown.push_back(name + " " + Buttons()); });
    }
    bool RunValueKept() {
        platform::RegValue v;
        return w->pc.registry.Get(kRunKey, "QdSkylet", &v);
    }
    pages::TFm_Eth_DeviceSelector& Selector() {
        return PageAs<pages::TFm_Eth_DeviceSelector>("Page_Eth_DeviceSelector");
    }

    std::vector<std::string> shown;  // pages as the switches showed them, with their buttons
    Connection page_link;
};

// Advancing the clock by one interval, 125, is enough to change the picture. Leaving the page must
// stop the player.
TEST_F(EthPages, CablingPagePlaysItsMovieUntilLeft) {
    Start();
    auto& info = PageAs<pages::TFm_Eth_Info>("Page_Eth_Info");
    ASSERT_TRUE(info.FlashPlayer->GetBitmap());
    EXPECT_EQ(info.FlashPlayer->GetBitmap()->name, "FLASHETHERNET");
    EXPECT_EQ(info.FlashPlayer->Columns(), 8);
    EXPECT_EQ(info.FlashPlayer->Interval(), 125u);
    int frame = info.FlashPlayer->ActivePicture();
    w->Advance(125);
    EXPECT_NE(info.FlashPlayer->ActivePicture(), frame);
    Networks networks;
    networks.runs = {{NCE_MorethanOne, {"Carte A", "Carte B"}}};
    ASSERT_TRUE(M().BNext->UserClick());  // two adapters: the adapter page opens
    EXPECT_EQ(w->ActivePage(), "Page_Eth_DeviceSelector");
    EXPECT_FALSE(info.FlashPlayer->Playing());
}

// A quit handled as the set-up's wait window first paints, or during the
// set-up itself: no set-up (or nothing after it), no message, no switch.
TEST_F(EthPages, AQuitDuringTheSetUpStopsTheAdapterPage) {
    // Both rounds expect no scripted run, no message and no page switch; they differ in when the
    // quit arrives.
    for (bool during_set_up : {false, true}) {
        SCOPED_TRACE(during_set_up ? "during the set-up" : "as the wait window shows");
        Start();
        Networks networks;
        networks.runs = {{NCE_None}};
        UiAnswerer user;
        if (during_set_up) {
            // Replaces the factory that Networks installed. This one quits and returns no module,
            // so the page must cope with a null pointer, and the script stays unused.
            netconfig::NetworkSetupFactory::Install([] {
                shell::Application.Terminate();  // the user quit while the module looked
                return std::unique_ptr<netconfig::NetworkSetup>();
            });
        } else {
            // Posted, not called, so the quit is handled once the loop runs during the click
            // below.
            Loop().Post([] { shell::Application.Terminate(); });
        }
        M().BNextClick();
        EXPECT_TRUE(w->Terminated());
        EXPECT_EQ(networks.next, 0u);
        EXPECT_TRUE(user.shown.empty());
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(w->ActivePage(), "Page_Eth_Info");
    }
}

// The wait window and the module must both be gone by the end. As no adapter was found, the tray
// agent's autostart value is left alone.
TEST_F(EthPages, NoAdapterShowsTheMessageThenTheCablingPageAgain) {
    Start();
    Networks networks;
    networks.runs = {{NCE_None}};
    UiAnswerer user;
    ASSERT_TRUE(M().BNext->UserClick());
    EXPECT_EQ(user.Texts(), std::vector<std::string>{kNoDevice});
    EXPECT_EQ(user.unanswered, 0);
    EXPECT_EQ(w->ActivePage(), "Page_Eth_Info");
    EXPECT_EQ(Buttons(), "-NC");
    EXPECT_EQ(networks.targets, std::vector<std::string>{"Remote NDIS Based Device"});
    EXPECT_EQ(networks.wait_texts, std::vector<std::string>{"Analyse de votre système en cours..."});
    EXPECT_EQ(networks.traced, std::vector<bool>{true});
    EXPECT_EQ(shell::FormWait(), nullptr);
    EXPECT_EQ(networks.alive, 0);
    EXPECT_TRUE(RunValueKept());
}

// The player mode picks the next page: 0 goes to the check page, 1 to Page_1P, and both 2 and 3 to
// Page_2P. NCE_One also stops the tray agent, while NCE_One_ToCheck goes on with the agent
// untouched.
TEST_F(EthPages, OneAdapterGoesOnByOfferWithoutShowingTheList) {
    struct Case {
        TNetConfigStatus status;
        std::uint8_t mode;
        const char* shown;  // the check page shows with its own buttons: Next hidden, Cancel shown
        bool agent_stopped;
    };
    for (const Case& k : {
             Case{NCE_One, 0, "Page_Check --C", true},
             Case{NCE_One, 1, "Page_1P -NC", true},
             Case{NCE_One, 2, "Page_2P -NC", true},
             Case{NCE_One, 3, "Page_2P -NC", true},
             Case{NCE_One_ToCheck, 0, "Page_Check --C", false},
         }) {
        Start();
        Networks networks;
        networks.runs = {{k.status, {"Carte Ethernet"}}};
        AppData().PlayerMode = k.mode;
        ASSERT_TRUE(M().BNext->UserClick());
        // Comparing the whole list shows that the adapter page was not displayed on the way. The
        // mode is cast to int because a std::uint8_t would print as a character.
        EXPECT_EQ(shown, std::vector<std::string>{k.shown}) << int(k.status) << " " << int(k.mode);
        EXPECT_EQ(RunValueKept(), !k.agent_stopped);
        EXPECT_EQ(w->trace.Contains("Skylet Process Not Detected = "), k.agent_stopped);
        EXPECT_EQ(networks.alive, 0);
    }
}

// The agent is started again with "-q" to make the running one quit, and the wizard waits before
// it goes on. The name comes from the string table as "skylet.EXE" and the running file is
// "Skylet.exe", so case must not matter when they are matched.
TEST_F(EthPages, RunningTrayAgentIsAskedToQuitAndAwaited) {
    Start([](SimWizard& on) {
        PutFile(on, "C:\\Program Files\\Pellbox\\Skylet.exe");
        on.pc.processes.Start("C:\\Program Files\\Pellbox\\Skylet.exe");
        on.pc.processes.behaviours["skylet.exe"] = sim::SimProgramBehaviour{300, 0};
    });
    M().LangLinked.Set(shell::kStrings, "Param_Skylet_Exename", "skylet.EXE");
    Networks networks;
    networks.runs = {{NCE_One}};
    AppData().PlayerMode = 0;
    const std::uint64_t t0 = w->pc.VirtualLoop()->Now();
    ASSERT_TRUE(M().BNext->UserClick());
    ASSERT_EQ(w->pc.processes.started.size(), 1u);
    EXPECT_EQ(w->pc.processes.started[0].command_line, "\"C:\\Program Files\\Pellbox\\skylet.EXE\" -q");
    EXPECT_EQ(w->pc.processes.started[0].show, 1);
    // The virtual clock has to move by at least the 300 given in the behaviour above, which shows
    // that the page waited.
    EXPECT_GE(w->pc.VirtualLoop()->Now() - t0, 300u);
    EXPECT_FALSE(RunValueKept());
    EXPECT_EQ(w->ActivePage(), "Page_Check");
}

// Up to 60 characters pass unchanged. Longer names keep 57 and gain "...", which makes 60 again.
TEST(EthDeviceList, LongDescriptionsAreCut) {
    const std::string seventy(70, 'x');
    const std::string sixty(60, 'y');
    // Tells characters from bytes. The prefix has 13 characters but 14 bytes, so 57 characters
    // leave room for 44 z, where a count in bytes would leave 43.
    const std::string accented = "Carte réseau " + std::string(48, 'z');  // 61 characters, 62 bytes
    EXPECT_EQ(pages::DeviceListEntry(seventy), std::string(57, 'x') + "...");
    EXPECT_EQ(pages::DeviceListEntry(sixty), sixty);
    EXPECT_EQ(pages::DeviceListEntry(accented), "Carte réseau " + std::string(44, 'z') + "...");
}

// The first run, from the cabling page, fills the list, and Next on the list makes the second.
// There NCE_One goes on to the check page, NCE_MorethanOne and NCE_One_ToCheck rewrite the list
// and stay, and NCE_None shows a message and returns to the cabling page.
TEST_F(EthPages, SeveralAdaptersAreListedAndNextRunsTheSetUpAgain) {
    const std::string seventy = "Intel(R) PRO/1000 MT Network Connection with a very long name - 70 chr";
    // Guards the literal: the expected text below relies on a name long enough to be cut to 57
    // characters.
    ASSERT_EQ(seventy.size(), 70u);
    // Entries are separated by a line break with none after the last. The second name is short and
    // stays whole.
    const std::string list = "<IND x=\"20\"><LI><b>" + seventy.substr(0, 57) + "...</LI></b>\r\n" +
                             "<IND x=\"20\"><LI><b>Remote NDIS based Device</LI></b>";
    struct Case {
        SetUpRun second;
        const char* page;
        const char* device_text;  // null: the first list
        bool dialog;
    };
    for (const Case& k : {
             Case{{NCE_One}, "Page_Check", nullptr, false},
             Case{{NCE_MorethanOne, {"A", "B"}},
                  "Page_Eth_DeviceSelector",
                  "<IND x=\"20\"><LI><b>A</LI></b>\r\n<IND x=\"20\"><LI><b>B</LI></b>",
                  false},
             Case{{NCE_One_ToCheck, {"B"}}, "Page_Eth_DeviceSelector", "<IND x=\"20\"><LI><b>B</LI></b>", false},
             Case{{NCE_None}, "Page_Eth_Info", nullptr, true},
         }) {
        Start();
        Networks networks;
        networks.runs = {{NCE_MorethanOne, {seventy, "Remote NDIS based Device"}}, k.second};
        AppData().PlayerMode = 0;
        UiAnswerer user;
        ASSERT_TRUE(M().BNext->UserClick());
        ASSERT_EQ(w->ActivePage(), "Page_Eth_DeviceSelector");
        EXPECT_EQ(Selector().HTML_Text_Device->Caption(), list);
        EXPECT_EQ(Buttons(), "-NC");
        ASSERT_TRUE(M().BNext->UserClick());
        EXPECT_EQ(w->ActivePage(), k.page) << k.page;
        // Read even after the page was left: with one adapter or none, the text of the first run
        // stays in place.
        EXPECT_EQ(Selector().HTML_Text_Device->Caption(), k.device_text ? k.device_text : list) << k.page;
        EXPECT_EQ(user.shown.size(), k.dialog ? 1u : 0u) << k.page;
        EXPECT_EQ(networks.next, 2u);
        EXPECT_EQ(networks.alive, 0);
        EXPECT_TRUE(RunValueKept());  // leaving the list does not touch the tray agent
    }
}

}  // namespace
}  // namespace wiz::test
