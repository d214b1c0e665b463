// The warning and error pages, and what every page of this set shows.
#include <gtest/gtest.h>

#include "pages/page_check.h"
#include "pages/page_eth_info.h"
#include "pages/page_wifi2eth_error.h"
#include "pages/page_wifi_device_error.h"
#include "pages/page_wifi_warning_2.h"
#include "pages/page_wifi_warning_secu.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "support/ui_answerer.h"
#include "support/wizard_fixture.h"
#include "ui/animated_bitmap.h"

namespace wiz::test {
namespace {

using shell::AppData;

// The pages walked by the layout test. The titles test has its own table with the same eleven
// names, so a page added to this set belongs in both.
const char* const kMyPages[] = {
    "Page_WiFi_Svc_Error", "Page_WiFi_Device_Error",  "Page_WiFi_SSID_Error",
    "Page_WiFi_Cx_Error",  "Page_WiFi_Warning_Secu",  "Page_WiFi_Warning_1",
    "Page_WiFi_Warning_2", "Page_WiFi2Eth_Error",     "Page_Check",
    "Page_Eth_Info",       "Page_Eth_DeviceSelector",
};

class WarningPages : public WizardFixture {
protected:
    std::string Title() { return w->main->LTitlePage->Caption(); }
    // Finds a control by name and returns its bitmap, whether it is a still picture or an animated
    // one. If the name is unknown or the control is of another kind, both casts give null; the
    // failure is recorded with page and control, and the caller gets null.
    ui::BitmapPtr PictureOf(const char* page, const char* control) {
        ui::Control* c = PageNamed(page).Find(control);
        if (auto* p = dynamic_cast<ui::Picture*>(c)) return p->GetPicture();
        if (auto* m = dynamic_cast<ui::AnimatedBitmap*>(c)) return m->GetBitmap();
        ADD_FAILURE() << page << " has no picture " << control;
        return nullptr;
    }
};

TEST_F(WarningPages, TitlesAndPictures) {
    struct Case {
        const char* page;
        const char* title;
        // An empty list means that no picture is looked up for the page. Resource names are
        // compared with their case, so "WARNING" and "Warning" are two different expectations.
        std::vector<std::pair<const char*, const char*>> pictures;  // control, resource
    };
    // One wizard serves the whole table: the pages are shown one after another, and the title must
    // change with each of them.
    StartWizard();
    for (const Case& k : std::vector<Case>{
             {"Page_WiFi_Svc_Error", "CONFLIT AVEC LE GESTIONNAIRE RÉSEAU WIFI", {{"Img_Warning", "WARNING"}}},
             {"Page_WiFi_Device_Error", "ERREUR DE DÉTECTION DU PÉRIPHÉRIQUE WIFI", {{"Img_Warning", "Warning"}}},
             {"Page_WiFi_SSID_Error", "PELLBOX THD NON DÉTECTÉE", {{"Img_Warning", "Warning"}}},
             {"Page_WiFi_Cx_Error", "ERREUR DE CONNEXION WIFI", {}},
             {"Page_WiFi_Warning_Secu", "ECHEC DU RACCORDEMENT EN WIFI", {{"Img_Warning", "WARNING"}}},
             {"Page_WiFi2Eth_Error", "ECHEC DU RACCORDEMENT EN WIFI", {{"Img_Warning", "WARNING"}}},
             {"Page_WiFi_Warning_1",
              "ATTENTION !",
              {{"Img_Warning", "Warning_Assos"}, {"Img_Assos_Process", "WiFiOn"}}},
             {"Page_WiFi_Warning_2", "RACCORDEMENT EN WIFI", {}},
             {"Page_Check", "CONTRÔLE DE VOTRE CONNEXION", {}},
             {"Page_Eth_Info", "PRÉPARATION DE LA CONFIGURATION RÉSEAU", {{"FlashPlayer", "FLASHETHERNET"}}},
             {"Page_Eth_DeviceSelector", "PLUSIEURS INTERFACES RÉSEAU DÉTECTÉES BRANCHÉES", {}},
         }) {
        ShowPage(k.page, false, true, true, false);
        EXPECT_EQ(Title(), k.title) << k.page;
        for (auto [control, resource] : k.pictures) {
            ui::BitmapPtr bmp = PictureOf(k.page, control);
            // The bitmap is dereferenced next, so a null ends the test here.
            ASSERT_TRUE(bmp) << k.page << "." << control;
            EXPECT_EQ(bmp->name, resource) << k.page << "." << control;
        }
    }
    // The connection error page has no picture at all.
    ui::Control* cx_picture = PageNamed("Page_WiFi_Cx_Error").Find("Img_Warning");
    // The control does exist on this page, so the test is that it stays hidden. PictureOf would
    // not tell that, as it ignores visibility.
    EXPECT_FALSE(cx_picture->Visible());
}

// Every control lies inside its parent, and visible siblings do not overlap
// (the sheets of a page control share their place).
void CheckLayout(ui::Control& parent, int width, int height, const std::string& path) {
    // The visible siblings met so far, with their paths for the message. The list belongs to one
    // call, so controls are compared only with others of the same parent.
    std::vector<std::pair<ui::Rect, std::string>> placed;
    for (const auto& child : parent.Children()) {
        ui::Rect r = child->Bounds();
        // A client-aligned control is taken to fill its parent, whatever its own bounds say.
        if (child->GetAlign() == ui::Align::Client) r = {0, 0, width, height};
        std::string name = path + "." + child->Name();
        // Bounds are relative to the parent. A control may touch the far edge: left 373 with width
        // 100 fits a width of 473, left 374 does not. A width or height of zero fails as well.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 && r.left + r.width <= width &&
                    r.top + r.height <= height)
            << name << " at " << r.left << "," << r.top << " " << r.width << "x" << r.height;
        // Hidden controls and tab sheets may share a place with others, so they are left out of
        // the overlap test. Their position is still checked above and their children below.
        if (child->Visible() && child->GetKind() != ui::Kind::TabSheet) {
            for (const auto& [o, other] : placed) {
                // Two rectangles are apart when one ends at or before the start of the other in
                // either direction. One from 0 to 100 and one starting at 100 only touch, and that
                // passes; a start at 99 overlaps unless they are apart vertically.
                bool apart = r.left >= o.left + o.width || o.left >= r.left + r.width || r.top >= o.top + o.height ||
                             o.top >= r.top + r.height;
                EXPECT_TRUE(apart) << name << " overlaps " << other;
            }
            // Added after the comparison, so a control never meets itself and each pair is tested
            // once.
            placed.emplace_back(r, name);
        }
        // The child's own size becomes the frame for its children, whose coordinates start again
        // at its corner.
        CheckLayout(*child, r.width, r.height, name);
    }
}

// Checks the pages as they stand after the start, without showing them one by one. What a page
// shows or hides on display is not covered here.
TEST_F(WarningPages, ControlsFitThePageWithoutOverlapping) {
    StartWizard();
    for (const char* page : kMyPages) {
        wizard::TFm_Page* p = &PageNamed(page);
        // The size must be right before the walk, since the same numbers are handed to CheckLayout
        // as the outer frame.
        ASSERT_EQ(p->Bounds().width, 473);
        ASSERT_EQ(p->Bounds().height, 376);
        CheckLayout(*p, 473, 376, page);
    }
}

// Three displays give two dialogs: none on the first, one when the page is shown again in place,
// one on coming back from another page.
TEST_F(WarningPages, ServiceConflictShowsTheDialogFromTheSecondDisplayOn) {
    StartWizard();
    UiAnswerer user;
    M().GOFrame("Page_WiFi_Svc_Error", false, false, true, true, false);
    ASSERT_EQ(w->ActivePage(), "Page_WiFi_Svc_Error");
    EXPECT_TRUE(user.shown.empty());
    // Compared character by character, including the \r\n pairs and the one at the end.
    const std::string message =
        "Un gestionnaire de réseau WiFi déjà installé sur votre \r\nordinateur empêche la poursuite de "
        "l'installation.\r\n\r\nVeuillez vous assurer de sa désactivation.\r\n";
    M().GOFrame("Page_WiFi_Svc_Error", false, false, true, true, false);  // shown again in place
    EXPECT_EQ(user.Texts(), std::vector<std::string>{message});
    // Leaving for another page shows that the page's memory of its first display lasts while it is
    // not the active one.
    ShowPage("Page_WiFi_SSID_Error", false, false, true, true);
    M().GOFrame("Page_WiFi_Svc_Error", false, false, true, true, false);
    EXPECT_EQ(user.shown.size(), 2u);
    EXPECT_EQ(user.unanswered, 0);  // an OK-only message
}

TEST_F(WarningPages, RestartOnTheWpsFailurePageStartsAgainAtWelcomeOnThePushButtonRoad) {
    StartWizard();
    UiAnswerer user;
    ShowPage("Page_WiFi_Warning_Secu", false, true, true, false);
    // The mode has to be off beforehand, or finding it on after the click would prove nothing.
    ASSERT_FALSE(AppData().JumpStartMode);
    ASSERT_TRUE(PageAs<pages::TFm_WiFi_Warning_Secu>("Page_WiFi_Warning_Secu").BRestartEasyWiFi->UserClick());
    EXPECT_TRUE(AppData().JumpStartMode);
    EXPECT_EQ(user.waits, std::vector<std::string>{"Rafraîchissement de votre périphérique"});
    // No wait window may be left once the refresh is over; its text was caught by the answerer
    // while it was up.
    EXPECT_EQ(shell::FormWait(), nullptr);
    EXPECT_EQ(w->ActivePage(), "Page_Welcome");
    EXPECT_EQ(Buttons(), "-NC");
    EXPECT_EQ(M().BCancel->Caption(), "Annuler");
}

TEST_F(WarningPages, WiFiToEthernetPageNeedsTheEthernetKit) {
    for (bool kit : {true, false}) {
        // The switch is set through the hook given to StartWizard, one fresh wizard for each
        // value.
        StartWizard("{}", [&](SimWizard& on) { on.pc.resources.strings[3000] = kit ? "1" : "0"; });
        M().GOFrame("Page_WiFi2Eth_Error", false, true, true, false, false);
        // Without the kit the page asked for does not stay: the same call ends on the device error
        // page. The buttons and the "Quitter" caption are then those of that page, not the ones
        // passed to GOFrame.
        EXPECT_EQ(w->ActivePage(), kit ? "Page_WiFi2Eth_Error" : "Page_WiFi_Device_Error");
        EXPECT_EQ(Buttons(), kit ? "-NC" : "--C");
        EXPECT_EQ(M().BCancel->Caption(), kit ? "Annuler" : "Quitter");
    }
}

TEST_F(WarningPages, EthernetButtonTakesTheCableRoad) {
    StartWizard();
    ShowPage("Page_WiFi2Eth_Error", false, true, true, false);
    ASSERT_TRUE(PageAs<pages::TFm_WiFi2Eth_Error>("Page_WiFi2Eth_Error").BGo2Eth->UserClick());
    // The choice is kept in the session's data, where later pages can read it.
    EXPECT_TRUE(AppData().EthernetChosen);
    EXPECT_EQ(w->ActivePage(), "Page_Eth_Info");
    // The button goes there with Previous shown, although the page left had it hidden.
    EXPECT_EQ(Buttons(), "PNC");
    EXPECT_EQ(M().BCancel->Caption(), "Annuler");
    // Forced: the page left is not told.
    EXPECT_FALSE(w->trace.Contains("Frame WiFi2Eth_Error : Event : OnExit"));
}

TEST_F(WarningPages, NoAdapterTextFollowsTheDongleKit) {
    const std::string form_text =
        "Aucun périphérique WiFi n'a été détecté sur votre ordinateur.<BR><BR>Si vous utilisez le WiFi intégré de "
        "votre ordinateur, vérifiez qu'il est bien activé.<BR><BR>Une fois cette vérification faite, cliquez sur \" "
        "Quitter \" pour quitter l'application, puis relancez-la à l'aide du raccourci \" Reprendre l'installation "
        "de la Pellbox \" présent sur le bureau.";
    // This text ends in "Pellbox THD" where the form's text has "Pellbox" alone, so the two can't
    // be mixed up by comparing the last sentence.
    const std::string dongle_text =
        "Vérifiez que votre adaptateur WiFi est correctement branché à votre ordinateur.<BR><BR>Une fois cette "
        "vérification faite, cliquez sur \" Quitter \" pour quitter l'application, puis relancez-la à l'aide du "
        "raccourci \" Reprendre l'installation de la Pellbox THD\" présent sur le bureau.";
    const std::string empty_trace =
        "Frame WiFi_Device_Error : Display Mode Kit Dongle : SIB - Html_Text_Dongle = Empty";
    struct Case {
        bool dongle;
        bool empty_string;
        // A reference to one of the strings above, which must outlive the table.
        const std::string& text;
    };
    // The third case is the fallback: with the kit on but its string empty, the page keeps the
    // form's own text and writes a trace line. The first two must not write that line.
    for (const Case& k : {Case{false, false, form_text}, Case{true, false, dongle_text}, Case{true, true, form_text}}) {
        StartWizard("{}", [&](SimWizard& on) { on.pc.resources.strings[2000] = k.dongle ? "1" : "0"; });
        auto& page = PageAs<pages::TFm_WiFi_Device_Error>("Page_WiFi_Device_Error");
        // The string has to be replaced after the start, on the page of this wizard, and before
        // the page is shown, because the display picks the text.
        if (k.empty_string) page.LangLinked.Set(shell::kStrings, "HTML_Text_Dongle", "");
        ShowPage("Page_WiFi_Device_Error", false, false, true, true);
        EXPECT_EQ(page.HTML_Text->Caption(), k.text) << k.dongle << k.empty_string;
        EXPECT_EQ(w->trace.Contains(empty_trace), k.empty_string);
    }
}

// The two texts are chosen separately. With the kit on and only the first string empty, the first
// label falls back to the normal text while the second still takes the backup one.
TEST_F(WarningPages, PairingPageTextsFollowTheDongleBackupKit) {
    const std::string text = "<b>Appuyer 2 fois</b> sur le bouton WiFi situé sur le côté droit de la Pellbox THD.";
    const std::string text2 = "Dès que le voyant WiFi clignote, cliquez sur \" Suivant > \".";
    const std::string backup =
        "<B>Appuyez sur le bouton d'appairage situé au milieu de la façade avant de la Pellbox THD, puis relâcher "
        "après 5 à 7 secondes, pas plus, afin de permettre à votre ordinateur de se connecter en WiFi.</B><BR><BR>"
        "Cliquez sur \" Suivant > \" dès que le voyant ' WIFI ' de la Pellbox THD clignote.";
    const std::string backup2 =
        "L'appairage est un processus qui permet à la Pellbox THD d'identifier quels sont les ordinateurs autorisés "
        "à se connecter sans fil.";
    struct Case {
        bool kit;
        bool first_empty;
        const std::string& expected;
        const std::string& expected2;
    };
    for (const Case& k :
         {Case{false, false, text, text2}, Case{true, false, backup, backup2}, Case{true, true, text, backup2}}) {
        StartWizard("{}", [&](SimWizard& on) { on.pc.resources.strings[1000] = k.kit ? "1" : "0"; });
        auto& page = PageAs<pages::TFm_WiFi_Warning_2>("Page_WiFi_Warning_2");
        if (k.first_empty) page.LangLinked.Set(shell::kStrings, "Html_Text_Backup", "");
        ShowPage("Page_WiFi_Warning_2", false, true, true, false);
        EXPECT_EQ(page.Html_Text->Caption(), k.expected);
        EXPECT_EQ(page.Html_Text2->Caption(), k.expected2);
        // The test puts no WPS manager in the slot, so there is no adapter to name and the detail
        // reads a dash.
        EXPECT_EQ(page.Details.LWPS_Info_DeviceData->Caption(), "-");
        EXPECT_EQ(w->trace.Contains("Frame WiFi_Warning_2 : Display Mode Kit Dongle Backup : SIB - Html_Text_Backup "
                                    "= Empty"),
                  k.first_empty);
    }
}

}  // namespace
}  // namespace wiz::test
