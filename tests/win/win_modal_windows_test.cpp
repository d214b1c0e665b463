// The message window, the wait window and the connection-progress window on
// real windows: each is shown through the Win32 renderer, photographed (the
// pictures stay in %WIZ_OUT_DIR%\modal_windows, else %TEMP%\modal_windows,
// for a person to look at) and checked: painted, of its form's size, shaped,
// and its child windows carrying the model's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/form_dialer.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

// A painted window shows its skin, texts and pictures in some hundreds of
// colours; a blank or single-colour one has one or two (and the mask colour
// of its cut corners), a bare skin about sixty. The skins are flat under the
// texts: a text that was drawn leaves at least two colours there.
constexpr int kMinColours = 32;
// What SaveScreenshot puts outside a window's shape.
constexpr std::uint32_t kOutside = 0xFF00FF;

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class ModalWindowsTest : public WinUiTest {
protected:
    void TearDown() override {
        // A test stopped half-way leaves no window to the next one.
        shell::Close_FormWait();
        shell::FreeFrmDialers();
        WinUiTest::TearDown();
    }

    // Photographs a shown form into `file` and checks its window: the form's
    // size, painted, the top-right corner cut away, the text of `drawn`
    // painted, and every text of `texts` on one of its visible child windows.
    void CheckWindow(ui::Form& form, const std::string& file, ui::Control& drawn, const std::vector<std::string>& texts,
                     Picture* shot) {
        HWND h = host.WindowOf(&form);
        ASSERT_TRUE(h && IsWindowVisible(h)) << form.Name() << " has no visible window";
        RECT r;
        GetWindowRect(h, &r);
        EXPECT_EQ(r.right - r.left, form.Bounds().width) << form.Name();
        EXPECT_EQ(r.bottom - r.top, form.Bounds().height) << form.Name();

        std::string path = folder + "\\" + file;
        ASSERT_TRUE(ShootForm(host, pc.loop, form, path, kMinColours, shot)) << "no picture in " << path;
        ASSERT_EQ(shot->width, form.Bounds().width) << path;
        ASSERT_EQ(shot->height, form.Bounds().height) << path;
        RecordProperty(form.Name() + "Colours", shot->Colours());
        EXPECT_GE(shot->Colours(), kMinColours) << path << " looks blank";
        EXPECT_EQ(shot->At(shot->width - 1, 0), kOutside) << path << ": the corner is not cut away";
        RECT d = PlaceInPicture(form, drawn);
        EXPECT_GE(shot->Colours(d.left, d.top, d.right - d.left, d.bottom - d.top), 2)
            << path << ": nothing drawn where " << drawn.Name() << " is";

        std::vector<std::string> have = VisibleChildTexts(h);
        for (const std::string& t : texts) EXPECT_TRUE(Has(have, t)) << form.Name() << " shows no \"" << t << "\"";
    }

    // Where a control's window lies in the form's picture.
    RECT PlaceInPicture(ui::Form& form, ui::Control& c) {
        RECT f{}, r{};
        GetWindowRect(host.WindowOf(&form), &f);
        GetWindowRect(host.WindowOf(&c), &r);
        OffsetRect(&r, -f.left, -f.top);
        return r;
    }

    std::string folder = PictureFolder("modal_windows");
};

TEST_F(ModalWindowsTest, MessageWindowShowsItsTextAndEnterAnswersOk) {
    bool looked = false;
    // Inside the modal run: once the window shows, photograph it and press Enter.
    TimerId look = pc.loop.StartTimer(20, true, [&] {
        shell::TFormDialog* f = shell::FormDialog();
        HWND h = f ? host.WindowOf(f) : nullptr;
        if (looked || !h || !IsWindowVisible(h)) return;
        looked = true;
        Picture shot;
        CheckWindow(*f, "message_window.bmp", *f->HTML_Text,
                    {"Attention", "Le boîtier Pellbox THD ne répond pas.", "OK"}, &shot);
        EXPECT_EQ(WindowText(h), "Attention");
        std::vector<std::string> texts = VisibleChildTexts(h);
        EXPECT_FALSE(Has(texts, "Oui") || Has(texts, "Non")) << "Yes/No buttons shown on an OK-only message";
        HWND focus = GetFocus();
        PostMessageW(focus && IsChild(h, focus) ? focus : h, WM_KEYDOWN, VK_RETURN, 1);
    });
    // Should Enter not answer it, the window is given up after 10 s (Cancel).
    TimerId guard = pc.loop.StartTimer(10000, false, [] {
        if (shell::TFormDialog* f = shell::FormDialog()) f->SetModalResult(ui::kMrCancel);
    });
    int result =
        shell::ShowDialog("Attention", "Le boîtier <b>Pellbox THD</b> ne répond pas.", shell::kDialogWarning, true);
    pc.loop.StopTimer(look);
    pc.loop.StopTimer(guard);
    EXPECT_TRUE(looked) << "the message window never showed";
    EXPECT_EQ(result, ui::kMrOk);
    EXPECT_EQ(shell::FormDialog(), nullptr);
}

TEST_F(ModalWindowsTest, WaitWindowTakesTheSecondTextInTheSameWindow) {
    EXPECT_TRUE(shell::Show_FormWait("Recherche du <b>boîtier</b>..."));
    shell::TFormWait* wait = shell::FormWait();
    ASSERT_NE(wait, nullptr);
    HWND h = host.WindowOf(wait);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(shell::Show_FormWait("Connexion au réseau <b>PELLBOX-THD</b>..."));
    EXPECT_EQ(shell::FormWait(), wait);
    EXPECT_EQ(host.WindowOf(wait), h);

    Picture shot;
    CheckWindow(*wait, "wait_window.bmp", *wait->HTML_Text_Wait,
                {"Veuillez patienter...", "Connexion au réseau PELLBOX-THD..."}, &shot);
    EXPECT_FALSE(Has(VisibleChildTexts(h), "Recherche du boîtier...")) << "the first text is still shown";

    shell::Close_FormWait();
    EXPECT_EQ(shell::FormWait(), nullptr);
    EXPECT_FALSE(IsWindow(h)) << "the wait window outlived Close_FormWait";
}

TEST_F(ModalWindowsTest, ConnectionProgressWindowShowsNamesAndStepStates) {
    shell::TFrmDialer& d = shell::TFrmDialer::Create();
    d.Dialer_EDeviceName->SetCaption("Clé WiFi USB Pellbox");
    d.Dialer_EAPName->SetCaption("PELLBOX-THD-42");
    d.SetStepState(*d.Dialer_IMg_InitDevice, shell::kDialerStepDone);
    d.SetStepState(*d.Dialer_Img_SSID, shell::kDialerStepFailed);
    d.SetStepState(*d.Dialer_Img_DHCP, shell::kDialerStepRunning);
    d.PB_DHCP->SetPosition(40);
    d.ShowForm();
    HWND h = host.WindowOf(&d);

    Picture shot;
    ASSERT_NO_FATAL_FAILURE(CheckWindow(d, "connection_progress.bmp", *d.Dialer_EAPName,
                                        {"Assistant de connexion WiFi", "Clé WiFi USB Pellbox", "PELLBOX-THD-42",
                                         "Liaison avec la borne", "Obtention de l'adresse IP", "Arrêter..."},
                                        &shot));
    EXPECT_FALSE(Has(VisibleChildTexts(h), "Configuration de la clé WiFi")) << "the hidden key step is shown";

    // Each step picture shows its own frame of the state strip.
    std::vector<std::vector<std::uint32_t>> states;
    for (ui::AnimatedBitmap* img : {d.Dialer_IMg_InitDevice, d.Dialer_Img_SSID, d.Dialer_Img_DHCP}) {
        RECT r = PlaceInPicture(d, *img);
        EXPECT_GE(shot.Colours(r.left, r.top, r.right - r.left, r.bottom - r.top), 2) << img->Name() << " is blank";
        states.push_back(shot.Block(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    EXPECT_TRUE(states[0] != states[1]) << "done and failed steps look the same";
    EXPECT_TRUE(states[0] != states[2]) << "done and running steps look the same";
    EXPECT_TRUE(states[1] != states[2]) << "failed and running steps look the same";

    shell::FreeFrmDialers();
    EXPECT_FALSE(IsWindow(h)) << "the window outlived its form";
}

}  // namespace
}  // namespace wiz::win32::test
