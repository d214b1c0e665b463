// The message window, the wait window and the connection-progress window.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/process_serial_killer.h"
#include "shell/form_dialer.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "support/sim_wizard.h"
#include "support/ui_answerer.h"

namespace wiz::test {
namespace {

class ModalWindows : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }
    SimWizard w;
};

TEST_F(ModalWindows, DialogTitleAndIconFollowTheKind) {
    struct Case {
        const char* title;
        int kind;
        const char* shown_title;
        const char* icon;
    } cases[] = {
        {"", shell::kDialogWarning, "AVERTISSEMENT", "dWarning"},
        {"", shell::kDialogInformation, "INFORMATION", "dInformation"},
        {"", shell::kDialogError, "ERREUR", "dError"},
        {"Mon titre", shell::kDialogWarning, "Mon titre", "dWarning"},
        {"", 5, "", ""},
    };
    for (const Case& c : cases) {
        UiAnswerer user("BOK");
        EXPECT_EQ(shell::ShowDialog(c.title, "Texte <B>gras</B>", c.kind, true), ui::kMrOk);
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].title, c.shown_title) << c.kind;
        EXPECT_EQ(user.shown[0].icon, c.icon) << c.kind;
        EXPECT_EQ(user.shown[0].text, "Texte <B>gras</B>");
        EXPECT_TRUE(user.shown[0].ok);
        EXPECT_FALSE(user.shown[0].yes || user.shown[0].no);
        EXPECT_EQ(shell::FormDialog(), nullptr);
    }
}

TEST_F(ModalWindows, QuestionAnswersSixForYesAndSevenForNo) {
    for (auto [button, result] : {std::pair{"BYes", 6}, std::pair{"BNo", 7}}) {
        UiAnswerer user(button);
        EXPECT_EQ(shell::ShowDialog("", "Quitter ?", shell::kDialogWarning, false), result) << button;
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_FALSE(user.shown[0].ok);
        EXPECT_TRUE(user.shown[0].yes && user.shown[0].no);
    }
    // OK is hidden in a question: pressing where it would be does nothing.
    UiAnswerer user("BOK");
    user.close_unanswered = false;
    w.pc.VirtualLoop()->StartTimer(2000, false, [] { shell::FormDialog()->BNo->UserClick(); });
    EXPECT_EQ(shell::ShowDialog("", "Quitter ?", shell::kDialogWarning, false), ui::kMrNo);
    EXPECT_EQ(w.pc.VirtualLoop()->Now(), 2000u);
    EXPECT_EQ(user.unanswered, 1);
}

TEST_F(ModalWindows, DialogSlotIsEmptiedWhenTheModalRunFails) {
    // Nobody answers and nothing else is scheduled: the simulation's guard ends the run.
    w.main->Killer.reset();
    w.main->TimerReadyToStart.SetEnabled(false);
    EXPECT_THROW(shell::ShowDialog("", "?", shell::kDialogWarning, true), SimStalled);
    EXPECT_EQ(shell::FormDialog(), nullptr);
}

TEST_F(ModalWindows, ModalRunEndedByAnErrorLeavesNoModalWindow) {
    ui::Form form("Probe");
    w.pc.VirtualLoop()->StartTimer(500, false, [] { throw std::runtime_error("broken handler"); });
    EXPECT_THROW(form.ShowModal(), std::runtime_error);
    EXPECT_FALSE(form.Modal());
    EXPECT_FALSE(form.Visible());
    // The form is an ordinary one again: closing it hides it and tells its handler.
    bool closed = false;
    form.OnClose = [&](ui::Form&) { closed = true; };
    form.ShowForm();
    EXPECT_TRUE(form.Close());
    EXPECT_TRUE(closed);
}

TEST_F(ModalWindows, WaitWindowIsShownOnceAndClosedOnce) {
    shell::Close_FormWait();  // nothing to close
    EXPECT_EQ(shell::FormWait(), nullptr);

    EXPECT_TRUE(shell::Show_FormWait("Recherche des réseaux..."));
    shell::TFormWait* first = shell::FormWait();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shell::Show_FormWait("Connexion en cours..."));
    EXPECT_EQ(shell::FormWait(), first);
    EXPECT_EQ(first->HTML_Text_Wait->Caption(), "Connexion en cours...");
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->StayOnTop());
    EXPECT_EQ(first->AnimBmp->Interval(), 100u);

    shell::Close_FormWait();
    EXPECT_EQ(shell::FormWait(), nullptr);
    shell::Close_FormWait();
    EXPECT_EQ(shell::FormWait(), nullptr);
}

// The wait window lets the loop handle its pending events once; a quit
// answered there is told to the caller, whose window stays until it closes it.
TEST_F(ModalWindows, WaitWindowTellsWhetherTheProgramGoesOn) {
    w.pc.VirtualLoop()->Post([] { shell::Application.Terminate(); });
    {
        shell::FormWaitScope wait("Recherche des réseaux...");
        EXPECT_FALSE(wait.Going());
        ASSERT_NE(shell::FormWait(), nullptr);
        EXPECT_TRUE(shell::FormWait()->Visible());
        EXPECT_FALSE(shell::Show_FormWait("Connexion en cours..."));
    }
    EXPECT_EQ(shell::FormWait(), nullptr);
}

TEST_F(ModalWindows, DialerIsBuiltAsDesigned) {
    shell::TFrmDialer& d = shell::TFrmDialer::Create();
    EXPECT_EQ(shell::DialerSlot(), &d);
    EXPECT_EQ(&shell::TFrmDialer::Create(), &d);  // one at most
    EXPECT_TRUE(d.KeepGoing);
    EXPECT_FALSE(d.MayClose);
    EXPECT_EQ(d.Caption(), "Assistant de connexion WiFi");
    EXPECT_EQ(d.Bounds(), (ui::Rect{0, 0, 383, 331}));
    EXPECT_TRUE(d.StayOnTop());
    EXPECT_EQ(d.Position(), ui::FormPosition::DesktopCenter);
    ASSERT_TRUE(d.ShapeMask());
    EXPECT_EQ(d.ShapeMask()->name, "DialerShaper");

    struct Item {
        const char* name;
        const char* caption;
        ui::Rect bounds;
        bool visible;
    } items[] = {
        {"Dialer_GBDetails", " Détails : ", {20, 48, 345, 57}, true},
        {"Dialer_GBSteps", " Etapes : ", {20, 112, 345, 169}, true},
        {"Dialer_EDeviceName", "?", {168, 18, 170, 14}, true},
        {"Dialer_EAPName", "?", {168, 36, 170, 14}, true},
        {"Dialer_LInitDevice", "Initialisation du périphérique WiFi", {36, 20, 290, 16}, true},
        {"Dialer_LConfigWep", "Configuration de la clé WiFi", {36, 42, 290, 16}, false},
        {"Dialer_Img_Wep", "", {12, 42, 16, 16}, false},
        {"Dialer_LSSID", "Liaison avec la borne", {36, 64, 290, 16}, true},
        {"Dialer_LDHCP", "Obtention de l'adresse IP", {36, 86, 290, 16}, true},
        {"Dialer_Img_DHCP", "", {12, 86, 16, 16}, true},
        {"Dialer_LDHCP_ProgressBar", "Délai restant :", {32, 124, 297, 14}, true},
        {"PB_DHCP", "", {32, 144, 297, 17}, true},
        {"Dialer_BOK", "OK", {72, 289, 100, 32}, true},
        {"Dialer_BCancel", "Arrêter...", {216, 289, 100, 32}, true},
    };
    for (const Item& i : items) {
        ui::Control* c = d.Find(i.name);
        ASSERT_NE(c, nullptr) << i.name;
        EXPECT_EQ(c->Caption(), i.caption) << i.name;
        EXPECT_EQ(c->Bounds(), i.bounds) << i.name;
        EXPECT_EQ(c->Visible(), i.visible) << i.name;
    }
    EXPECT_FALSE(d.Dialer_BOK->Enabled());
    EXPECT_FALSE(d.Dialer_BCancel->Enabled());
    EXPECT_EQ(d.PB_DHCP->Parent(), d.Dialer_GBSteps);

    // State pictures: frames of the 3-frame strip.
    ASSERT_TRUE(d.Dialer_IMgList);
    EXPECT_EQ(d.Dialer_IMgList->width, 48);
    EXPECT_EQ(d.Dialer_IMg_InitDevice->GetBitmap(), nullptr);
    d.SetStepState(*d.Dialer_IMg_InitDevice, shell::kDialerStepFailed);
    EXPECT_EQ(d.Dialer_IMg_InitDevice->GetBitmap(), d.Dialer_IMgList);
    EXPECT_EQ(d.Dialer_IMg_InitDevice->FrameRect(d.Dialer_IMg_InitDevice->FrameToPaint()), (ui::Rect{32, 0, 16, 16}));
    d.SetStepState(*d.Dialer_IMg_InitDevice, shell::kDialerStepDone);
    EXPECT_EQ(d.Dialer_IMg_InitDevice->FrameRect(d.Dialer_IMg_InitDevice->FrameToPaint()), (ui::Rect{0, 0, 16, 16}));
    d.SetStepState(*d.Dialer_IMg_InitDevice, -1);
    EXPECT_EQ(d.Dialer_IMg_InitDevice->GetBitmap(), nullptr);
}

TEST_F(ModalWindows, DialerStopsOnceAndClosesOnlyWhenAllowed) {
    shell::TFrmDialer& d = shell::TFrmDialer::Create();
    d.ShowForm();
    // The system's close command is refused while connecting.
    EXPECT_FALSE(d.Close());
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(shell::DialerSlot(), &d);

    d.Dialer_BCancel->SetEnabled(true);  // the Wi-Fi manager enables it while it waits
    EXPECT_TRUE(d.Dialer_BCancel->UserClick());
    EXPECT_FALSE(d.KeepGoing);
    EXPECT_TRUE(d.MayClose);
    EXPECT_FALSE(d.Dialer_BCancel->Enabled());
    EXPECT_FALSE(d.Dialer_BCancel->UserClick());  // a second press is impossible
    EXPECT_EQ(shell::DialerSlot(), &d);           // stopping does not close

    // The Wi-Fi manager closes it once it has seen the stop.
    EXPECT_TRUE(d.Close());
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    w.Advance(0);  // freed once the closing handler has returned
    shell::TFrmDialer& next = shell::TFrmDialer::Create();
    EXPECT_TRUE(next.KeepGoing);
    EXPECT_FALSE(next.MayClose);
}

TEST_F(ModalWindows, DialerOkClosesAfterAFailure) {
    shell::TFrmDialer& d = shell::TFrmDialer::Create();
    d.ShowForm();
    d.Dialer_BOK->SetEnabled(true);  // after a failure the Wi-Fi manager waits for OK
    EXPECT_TRUE(d.Dialer_BOK->UserClick());
    EXPECT_TRUE(d.MayClose);
    EXPECT_TRUE(d.KeepGoing);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    w.Advance(100);
}

}  // namespace
}  // namespace wiz::test
