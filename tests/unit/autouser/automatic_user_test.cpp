// The automatic user on the real wizard in virtual time: what the autopilot
// does on the pages it meets, how a script takes over, and what the
// transcript shows (never the key).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "base/text.h"
#include "base/trace.h"
#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "shell/crash_report.h"
#include "shell/form_dialer.h"
#include "shell/form_wait.h"
#include "wifi/wifi_manager.h"
#include "autouser/automatic_user.h"
#include "support/fake_modules.h"
#include "support/wizard_fixture.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "wizard/frame_manager.h"

namespace wiz::autouser {
namespace {

// Must stay equal to "wifi_key" in kWorld, which is a raw string and cannot refer to this
// constant. Its length, 12, is also the number of key presses the first test expects.
constexpr const char* kKey = "Kq7Zp2Lm9Xc4";
constexpr const char* kWorld = R"({
  "user": {"administrator": true, "wifi_key": "Kq7Zp2Lm9Xc4"},
  "registry": {"HKEY_LOCAL_MACHINE\\Software\\Pellbox\\THD": {"Player Mode": "3P"}}
})";

// Keeps the transcript in two forms: the user's own events in memory, read through T(), and the
// text written to `out`. `out` is declared before `user`, so the stream still exists when the user
// that writes to it is destroyed.
class AutomaticUserTest : public test::WizardFixture {
protected:
    // The user goes before the wizard it watches.
    ~AutomaticUserTest() override { user.reset(); }

    // The wizard on its welcome page with the automatic user attached.
    void Start(const std::string& script = "", const std::string& world = kWorld) {
        // The old user goes first because StartWizard destroys the old simulated PC, to which that
        // user is attached.
        user.reset();
        AutomaticUserOptions o;
        o.out = &out;
        o.profile = ProfileFromWorld(world);
        // Without a script the options keep their default and the autopilot acts alone. A script
        // is added to the autopilot; it replaces it just when it says "autopilot off".
        if (!script.empty()) o.script = ParseScript(script);
        // Created in the setup callback, after the new PC exists and before the program starts, so
        // the user is already watching when the welcome page comes up.
        StartWizard(world, [&](test::SimWizard& on) { user = std::make_unique<AutomaticUser>(on.pc, std::move(o)); });
    }
    const Transcript& T() const { return user->GetTranscript(); }
    // Gives lines such as "click BCancel by autopilot", in the order of the transcript. Refused
    // actions are "user" events too and appear here like the others.
    std::vector<std::string> UserActions() const {
        std::vector<std::string> out;
        for (const Event& e : T().OfKind("user")) out.push_back(e.Text("action") + " by " + e.Text("by"));
        return out;
    }

    std::ostringstream out;
    std::unique_ptr<AutomaticUser> user;
};

TEST_F(AutomaticUserTest, TypesTheWorldKeyTwiceThroughTheKeyHookThenGoesOn) {
    Start();
    // The adapter page's Wi-Fi manager, whose connection succeeds.
    wifi::WiFiManagerSlot().Put(std::make_unique<test::FakeWiFiManager>());
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    auto* wep1 = M().MasterForm()->FindAs<ui::Edit>("Wep1");
    auto* wep1b = M().MasterForm()->FindAs<ui::Edit>("Wep1b");
    ASSERT_TRUE(wep1 && wep1b);
    wep1->SetText("old");  // a previous try: the autopilot empties the field first
    int presses = 0;
    // Keeps the field's own handler, so that the counting wrapper can pass each character on and
    // the program's key filter still takes part.
    auto hook = wep1b->OnKeyPress;
    wep1b->OnKeyPress = [&](ui::Control& c, char32_t& k) {
        ++presses;
        hook(c, k);
    };
    // The sum is 1770 ms: 12 characters at 60 ms make 720 for the first field, and the last 100 ms
    // reach into the second field without finishing it.
    w->Advance(800 + 150 + 12 * 60 + 100);  // pause, the first field, the gap, part of the second
    EXPECT_EQ(wep1->Text(), kKey);
    EXPECT_GT(presses, 0);
    EXPECT_LT(presses, 12);  // one key press after the other, not the whole text at once
    w->Advance(5000);
    // Exactly one press per character of the key, and the page is left without a click from the
    // test.
    EXPECT_EQ(presses, 12);
    EXPECT_NE(w->ActivePage(), "Page_WiFi_DataWep");
    // Player mode 3P: the offer pages in order.
    std::vector<std::string> pages = T().PageSequence();
    // Guards the indexing below; entry 0 comes from the start-up and is not checked.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[1], "Page_WiFi_DataWep");
    EXPECT_EQ(pages[2], "Page_2P");
    // The key is in no transcript line, neither in memory nor written out.
    EXPECT_EQ(T().Dump().find(kKey), std::string::npos);
    EXPECT_EQ(out.str().find(kKey), std::string::npos);
    // The transcript gives the length of what was typed in place of the text.
    EXPECT_TRUE(T().Mentions("user", "type Wep1 (12 characters)"));
}

TEST_F(AutomaticUserTest, QuitsOnTheLastPageAndTheProgramEnds) {
    Start();
    ShowPage("Page_End_OK", false, false, true, true);
    w->Advance(2000);
    EXPECT_TRUE(w->Terminated());
    std::vector<std::string> actions = UserActions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), "click BCancel by autopilot");
    EXPECT_TRUE(T().OfKind("dialog").empty());  // "Quitter" does not ask
}

TEST_F(AutomaticUserTest, ChoosesTheNamedNetworkInTheList) {
    // The wanted name is lower case and incomplete, yet it must pick "Pellbox-77CD": the choice
    // ignores case and accepts a part of the name. "Pellbox-12AB" shares the beginning but not the
    // "77".
    Start("", R"({"user": {"network": "pellbox-77"}})");
    ShowPage("Page_WiFi_APSelector", true, false, true, false);
    auto* list = M().MasterForm()->FindAs<ui::ListBox>("LB_AP");
    ASSERT_NE(list, nullptr);
    for (const char* ssid : {"Voisin", "Pellbox-12AB", "Pellbox-77CD"}) list->AddItem(ssid);
    w->Advance(1000);
    EXPECT_EQ(list->SelectedText(), "Pellbox-77CD");
    // The text stops at "#", so the test does not depend on how rows are numbered.
    EXPECT_TRUE(T().Mentions("user", "select LB_AP #"));
}

TEST_F(AutomaticUserTest, CancelsAfterWaitingLongOnAPageWithoutAWayOn) {
    Start();
    ShowPage("Page_WiFi_APSelector", true, false, true, false);  // empty list, no Next
    // Tests both sides of the limit: one second short of it nothing has happened, and the next
    // 5000 ms end four seconds past it, enough for the Cancel click and the answer to the question
    // it raises.
    w->Advance(kPatienceMs - 1000);
    EXPECT_TRUE(T().OfKind("dialog").empty());
    w->Advance(5000);
    EXPECT_TRUE(T().Mentions("note", "it cancels"));
    EXPECT_TRUE(w->Terminated());  // the quit question was answered Yes
    EXPECT_EQ(T().OfKind("dialog_answered").back().Text("answer"), "Yes");
}

TEST_F(AutomaticUserTest, APageRuleTakesThePageAndTheAutopilotAnswersTheDialogItOpens) {
    // No "autopilot off" here: the script's rule covers the page alone, and the dialog that
    // follows is left to the autopilot.
    Start("when page Page_WiFi_DataWep shows do click BCancel\n");
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    w->Advance(5000);
    EXPECT_TRUE(w->Terminated());
    std::vector<std::string> actions = UserActions();
    // Needed before `size() - 2` below, which would wrap round to a huge index with fewer than two
    // actions.
    ASSERT_GE(actions.size(), 2u);
    // The autopilot typed nothing on the page the script took.
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](const std::string& a) { return a.find("type") == 0; }),
              0);
    EXPECT_EQ(actions[actions.size() - 2], "click BCancel by script");
    EXPECT_EQ(actions.back(), "click BYes by autopilot");
    EXPECT_TRUE(T().Mentions("dialog", "quitter l'application"));
}

TEST_F(AutomaticUserTest, ADialogRuleAnswersNoAndTheWizardStays) {
    // The second rule must win over the autopilot, which answers the same question with Yes when
    // no rule covers it, as the test above shows.
    Start(
        "when page Page_WiFi_DataWep shows 1st time do click BCancel\n"
        "when dialog shows containing \"QUITTER\" do click BNo\n");
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    w->Advance(3000);
    EXPECT_FALSE(w->Terminated());
    EXPECT_EQ(w->ActivePage(), "Page_WiFi_DataWep");
    EXPECT_EQ(T().OfKind("dialog_answered").back().Text("answer"), "No");
    EXPECT_TRUE(T().Mentions("user", "click BNo"));
}

TEST_F(AutomaticUserTest, TheNthShowingRuleFiresOnlyThen) {
    // The start-up's own showing of the welcome page counts as the first. With the autopilot off,
    // a Cancel click can come from this rule alone.
    Start("autopilot off\nwhen page Page_Welcome shows 2nd time do click BCancel\n");
    ShowPage("Page_Welcome", false, true, true, false);  // the same page again: its 2nd showing
    w->Advance(2000);
    EXPECT_TRUE(w->Terminated());  // Cancel on the welcome page ends without asking
    EXPECT_EQ(T().OfKind("script").size(), 1u);
    EXPECT_EQ(T().OfKind("script")[0].Text("line"), "2");
}

TEST_F(AutomaticUserTest, TimedRulesRefusalsAndTheKeyboard) {
    Start(
        "autopilot off\n"
        "at second 5 do click BPrev; type Nowhere \"x\"; click BNext\n"
        "at second 10 do press Escape\n"
        "when dialog shows do press Enter\n");
    test::InstallFakeWiFiManager(test::FakeWiFiManager(1, 2));  // two adapters: the list shows
    // Start has already spent 500 virtual ms, so this step ends at 5.5 s and the later one at 11.5
    // s. The rules for seconds 5 and 10 therefore fire in separate steps and can be checked apart.
    w->Advance(5000);
    // Hidden, unknown, then done.
    std::vector<Event> users = T().OfKind("user");
    ASSERT_GE(users.size(), 3u);
    // A refused action gets a "user" event with the reason and does not stop the rest of its rule:
    // the third action still runs.
    EXPECT_EQ(users[0].Text("refused"), "hidden");
    EXPECT_EQ(users[1].Text("refused"), "no such control");
    EXPECT_EQ(users[2].Text("action"), "click BNext");
    EXPECT_FALSE(users[2].Has("refused"));
    EXPECT_EQ(users[0].ms, 5000u);
    EXPECT_EQ(w->ActivePage(), "Page_WiFi_Device_Selector");
    w->Advance(6000);
    // Escape is the cancel button: the quit question; Enter is its "Oui".
    ASSERT_EQ(T().OfKind("dialog").size(), 1u);
    EXPECT_EQ(T().OfKind("dialog_answered").back().Text("answer"), "Yes");
    EXPECT_TRUE(w->Terminated());
}

TEST_F(AutomaticUserTest, EnterInAKeyFieldGoesToItsHookFirst) {
    // Differs from kWorld in the "-WEP" program parameter, which puts the same page in WEP mode.
    const std::string wep_world = R"({
  "program": {"parameters": ["-WEP"]},
  "user": {"administrator": true, "wifi_key": "Kq7Zp2Lm9Xc4"},
  "registry": {"HKEY_LOCAL_MACHINE\\Software\\Pellbox\\THD": {"Player Mode": "3P"}}
})";
    struct Case {
        const char* name;
        std::string world;
        const char* keys;
        int beeps;
        bool stays;
    } cases[] = {
        // The WEP filter swallows Enter with a beep, in a "key" line and in "press Enter" alike.
        {"WEP", wep_world, "key Wep1 13; press Enter", 2, true},
        {"WPA", kWorld, "key Wep1 13", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields get the same 13 characters, a length that fits a WEP key as well as a WPA
        // passphrase (8 to 63), so in the second case nothing about the key holds the page back.
        Start(std::string("autopilot off\n"
                          "at second 1 do show Page_WiFi_DataWep; type Wep1 \"ABCDEFGHIJKLM\"; "
                          "type Wep1b \"ABCDEFGHIJKLM\"; ") +
                  c.keys + "\n",
              c.world);
        w->Advance(6000);
        // Shows that the script's actions were all carried out; otherwise a page that stays could
        // simply mean a click or key that was refused.
        for (const Event& e : T().OfKind("user")) EXPECT_FALSE(e.Has("refused")) << e.Text("action");
        // Two beeps for WEP, one for "key Wep1 13" and one for "press Enter"; none for WPA, where
        // the one Enter moves on to another page.
        EXPECT_EQ(w->host.beeps, c.beeps);
        EXPECT_EQ(w->ActivePage() == "Page_WiFi_DataWep", c.stays) << w->ActivePage();
        user.reset();
        w.reset();
    }
}

TEST_F(AutomaticUserTest, TheWaitWindowItsTextAndItsEnd) {
    Start("autopilot off\n");
    // The first call opens the window, the second changes its text, and the third repeats that
    // text and must add no event.
    EXPECT_TRUE(shell::Show_FormWait("Recherche <B>en cours</B>..."));
    EXPECT_TRUE(shell::Show_FormWait("Encore un instant..."));
    EXPECT_TRUE(shell::Show_FormWait("Encore un instant..."));
    shell::Close_FormWait();
    std::vector<std::string> got;
    for (const Event& e : T().Events())
        if (e.kind.rfind("wait", 0) == 0) got.push_back(e.kind + ":" + e.Text("text"));
    // Markup is dropped from the text, so "<B>en cours</B>" reads "en cours". The closing event
    // has no text, hence the line that ends in a colon.
    EXPECT_EQ(got, (std::vector<std::string>{"wait_shown:Recherche en cours...", "wait_text:Encore un instant...",
                                             "wait_closed:"}));
}

TEST_F(AutomaticUserTest, TheConnectionWindowItsStateAndItsOkAfterAFailure) {
    Start();
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    // The connection window as the Wi-Fi manager drives it: the autopilot
    // waits while it works, and takes its OK once a failure enabled it.
    shell::TFrmDialer& d = shell::TFrmDialer::Create();
    d.ShowForm();
    d.Dialer_EAPName->SetCaption("Pellbox-12AB");
    d.SetStepState(*d.Dialer_IMg_InitDevice, shell::kDialerStepDone);
    // Far longer than the autopilot needs to fill in this page, so the absence of "user" events
    // below shows that it is holding back, not that it is still in its first pause.
    w->Advance(5000);
    EXPECT_NE(shell::DialerSlot(), nullptr);
    EXPECT_TRUE(T().OfKind("user").empty());  // nothing typed behind the window
    d.SetStepState(*d.Dialer_Img_SSID, shell::kDialerStepFailed);
    // The autopilot needs this enabled button to act; the failed step by itself offers nothing to
    // click.
    d.Dialer_BOK->SetEnabled(true);
    w->Advance(1000);
    EXPECT_EQ(shell::DialerSlot(), nullptr);  // closed by its OK
    std::vector<std::string> actions = UserActions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), "click Dialer_BOK by autopilot");
    std::vector<Event> windows = T().OfKind("window");
    // Changes are gathered, not logged one by one: the caption and step set before the first
    // Advance share one event, the failed step and the enabled OK share the second.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].Text("Dialer_EAPName"), "Pellbox-12AB");
    // A step's picture is noted by its frame: 0 for the finished step here, 2 for the failed one
    // below.
    EXPECT_EQ(windows[0].Text("Dialer_IMg_InitDevice"), "frame 0");
    EXPECT_EQ(windows[1].Text("Dialer_Img_SSID"), "frame 2");
    EXPECT_EQ(windows[1].Text("Dialer_BOK"), "OK");
    EXPECT_FALSE(windows[1].Has("Dialer_EAPName"));  // only what changed
    EXPECT_TRUE(T().Mentions("form_shown", "FrmDialer"));
    EXPECT_TRUE(T().Mentions("form_hidden", "FrmDialer"));
}

TEST_F(AutomaticUserTest, AnErrorTheProgramReportsBecomesACrashLine) {
    Start("autopilot off\n");
    // Hands over a ready-made exception as if a handler had let it escape; nothing is thrown in
    // the test itself.
    shell::ReportUnhandled("BNextClick", std::make_exception_ptr(std::runtime_error("list index out of bounds")));
    w->Advance(1);
    ASSERT_EQ(user->CrashReports(), 1);
    std::vector<Event> crashes = T().OfKind("crash_report");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].Text("where"), "BNextClick");
    EXPECT_EQ(crashes[0].Text("error"), "list index out of bounds");
    // The summary joins the same two fields, where and error, into one line.
    EXPECT_EQ(user->FirstCrashReport(), "Where: BNextClick / Error: list index out of bounds");
}

TEST_F(AutomaticUserTest, RegistryLinesTellKeysFromDefaultValues) {
    Start("autopilot off\n");
    platform::Registry& reg = w->pc.registry;
    const std::string path = "Software\\Pellbox\\Probe";
    platform::RegKey key = 0;
    // The `true` asks for the key to be created, which gives the first expected line; the
    // reopening below passes false because the parent exists by then.
    ASSERT_EQ(reg.OpenKey(platform::Hive::CurrentUser, path, platform::RegAccess::AllAccess, true, &key),
              platform::kErrorSuccess);
    ASSERT_EQ(reg.SetValue(key, "", platform::RegValue::String("x")), platform::kErrorSuccess);
    ASSERT_EQ(reg.DeleteValue(key, ""), platform::kErrorSuccess);
    reg.CloseKey(key);
    // DeleteKey takes a subkey's name relative to an open key, so the parent has to be opened to
    // remove "Probe".
    ASSERT_EQ(
        reg.OpenKey(platform::Hive::CurrentUser, "Software\\Pellbox", platform::RegAccess::AllAccess, false, &key),
        platform::kErrorSuccess);
    ASSERT_EQ(reg.DeleteKey(key, "Probe"), platform::kErrorSuccess);
    reg.CloseKey(key);
    const std::string full = "HKEY_CURRENT_USER\\" + path;
    std::vector<std::string> lines;
    // Compares the whole path, so events about the parent key or about what the program itself
    // does in the registry stay out of the list.
    for (const Event& e : T().Events())
        if (StartsWith(e.kind, "registry") && e.Text("key") == full) lines.push_back(e.kind + " " + e.Text("name"));
    // Key events carry no value name, which leaves the trailing space; a key's unnamed value is
    // spelled "(default)", so the two cannot be mistaken for each other.
    EXPECT_EQ(lines, (std::vector<std::string>{"registry_key_created ", "registry_set (default)",
                                               "registry_deleted (default)", "registry_key_deleted "}));
}

// What happens to the PC's network devices: the installer's state changes
// that reach a device, and the cables the script pulls and plugs (a refused
// action changes nothing and has no line of its own).
TEST_F(AutomaticUserTest, DeviceChangesAndCablesAreEvents) {
    // "Intel" is enough to find the adapter by a part of its description. The second unplug is
    // there to be refused.
    Start(
        "autopilot off\n"
        "at second 1 do unplug \"Intel\"; unplug \"Intel\"; plug \"Intel\"\n",
        R"({"ethernet": {"lans": [{"name": "bureau", "subnet": "10.0.5"}], "adapters": [
            {"description": "Intel(R) PRO/100 VE Network Connection", "lan": "bureau",
             "instance_id": "PCI\\VEN_8086&DEV_1039\\3&61AAA01&0&40"}]}})");
    auto change = [this](const std::string& id, platform::DeviceStateChange c) {
        return w->pc.devices.ChangeState(id, c, [](platform::WinError) {});
    };
    // The lower-case id must still find the device, and the event must give the id as the world
    // spells it.
    auto restart = change("pci\\ven_8086&dev_1039\\3&61aaa01&0&40", platform::DeviceStateChange::PropertyChange);
    auto disable = change("PCI\\VEN_8086&DEV_1039\\3&61AAA01&0&40", platform::DeviceStateChange::Disable);
    // No device has this id, so it must leave no event: three requests, two lines below.
    auto nowhere = change("PCI\\VEN_0000&DEV_0000\\0", platform::DeviceStateChange::PropertyChange);
    w->Advance(3000);

    std::vector<std::string> devices;
    for (const Event& e : T().OfKind("device_change"))
        devices.push_back(e.Text("instance") + " " + e.Text("change") + " " + e.Text("description"));
    EXPECT_EQ(devices, (std::vector<std::string>{
                           "PCI\\VEN_8086&DEV_1039\\3&61AAA01&0&40 restart Intel(R) PRO/100 VE Network Connection",
                           "PCI\\VEN_8086&DEV_1039\\3&61AAA01&0&40 disable Intel(R) PRO/100 VE Network Connection"}));
    std::vector<std::string> cables;
    for (const Event& e : T().Events())
        if (StartsWith(e.kind, "cable_")) cables.push_back(e.kind + " " + e.Text("adapter") + " " + e.Text("lan"));
    // Two lines for three actions, since the refused unplug changed no cable.
    EXPECT_EQ(cables, (std::vector<std::string>{"cable_pulled Intel(R) PRO/100 VE Network Connection bureau",
                                                "cable_plugged Intel(R) PRO/100 VE Network Connection bureau"}));
    ASSERT_EQ(T().OfKind("user").size(), 3u);
    // The refusal is visible in the user's own event, with its reason.
    EXPECT_EQ(T().OfKind("user")[1].Text("refused"), "its cable is out already");
    // The written transcript words the event for a reader, "cable pulled" with the adapter in
    // quotes, where the event's kind is "cable_pulled".
    EXPECT_NE(out.str().find("cable pulled \"Intel(R) PRO/100 VE Network Connection\" lan=bureau"), std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace wiz::autouser
