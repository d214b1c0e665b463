// What each page shows when displayed: its title from the table, its
// pictures and movies, and the texts chosen by the kit and the road.
#include <gtest/gtest.h>

#include "pages/page_welcome.h"
#include "pages/page_wifi_apselector.h"
#include "pages/page_wifi_device_selector.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "ui/animated_bitmap.h"
#include "pages_fixture.h"
#include "support/fake_modules.h"

namespace wiz::test {
namespace {

// One wizard walks through the pages, so each title must replace the one before. Some neighbours
// share a title, such as Page_1P and Page_2P, and there only the ActivePage check shows that the
// switch took place.
TEST(PageTexts, EveryPageShowsItsTitleWhenDisplayed) {
    struct Case {
        const char* page;
        const char* title;
    } cases[] = {
        {"Page_WiFi_Device_Selector", "SÉLECTION DU PÉRIPHÉRIQUE WIFI"},
        {"Page_WiFi_APSelector", "CHOIX DU RÉSEAU WIFI"},
        {"Page_WiFi_DataWep", "SAISIE DE LA CLÉ WIFI"},
        {"Page_WiFi_WPS_WiFiOn", "ATTENTION !"},
        {"Page_WiFi_WPS_Info", "CONFIGURATION DE LA CONNEXION WIFI"},
        {"Page_WiFi_WPS_Process", "CONFIGURATION DE LA CONNEXION WIFI"},
        {"Page_1P", "RACCORDEMENT DE VOTRE COMBINÉ TÉLÉPHONIQUE"},
        {"Page_2P", "RACCORDEMENT DE VOTRE COMBINÉ TÉLÉPHONIQUE"},
        {"Page_3P", "SUITE DU RACCORDEMENT DE VOTRE PELLBOX TV"},
        {"Page_End_OK", "FIN DE LA CONFIGURATION WIFI"},  // replaces "Félicitations !" (key road)
        {"Page_Welcome", "PRÉPARATION DE LA CONFIGURATION WIFI"},
    };
    PagesWizard p;
    // The wizard opens on the welcome page, so its title is set without a Go. The table visits
    // that page last, when another title has to be replaced.
    EXPECT_EQ(p.Title(), "PRÉPARATION DE LA CONFIGURATION WIFI");
    for (const Case& c : cases) {
        p.Go(c.page, false, true, true, false, true);
        EXPECT_EQ(p.w.ActivePage(), c.page);
        EXPECT_EQ(p.Title(), c.title) << c.page;
    }
}

// Controls are looked up by name and can be a still picture or a movie. Each row ends in one
// bitmap whose name tells which resource was loaded.
TEST(PageTexts, PicturesAndMoviesFromTheResources) {
    struct Case {
        const char* page;
        const char* control;
        const char* resource;
    } cases[] = {
        {"Page_Welcome", "Img_Main", "WiFiOn"},
        {"Page_WiFi_APSelector", "Img_Find_SSID", "SSID_WEP"},
        {"Page_WiFi_DataWep", "Img_Stick", "Key_WEP"},
        {"Page_WiFi_WPS_WiFiOn", "ImgWarning", "Warning_Assos"},
        {"Page_3P", "ImgPoster", "Poster"},
        {"Page_WiFi_WPS_Info", "FlashPlayer", "FLASHWPSLEDS"},
        {"Page_WiFi_WPS_Process", "FlashPlayer", "FLASHWPSLEDS"},
        {"Page_2P", "FlashPlayer", "FLASH_2P"},
    };
    PagesWizard p;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + "." + c.control);
        p.Go(c.page, false, true, true, false, true);
        ui::Control* control = PageNamed(c.page).Find(c.control);
        ASSERT_NE(control, nullptr);
        // Stays null if the control is neither of the two types below, and the ASSERT_TRUE then
        // stops the test before bmp->name is read.
        ui::BitmapPtr bmp;
        if (auto* pic = dynamic_cast<ui::Picture*>(control)) bmp = pic->GetPicture();
        if (auto* movie = dynamic_cast<ui::AnimatedBitmap*>(control)) {
            bmp = movie->GetBitmap();
            // The same frame checks hold for all three movie rows: a strip of 8 frames, each 200
            // wide as measured on frame 1. Still pictures skip this block.
            EXPECT_EQ(movie->FrameCount(), 8);
            EXPECT_EQ(movie->FrameRect(1).width, 200);
            EXPECT_TRUE(movie->Playing());
        }
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->name, c.resource);
    }
    // No built-in bitmap for the WPS Wi-Fi page's main picture.
    EXPECT_FALSE(p.Page<ui::Control>("Page_WiFi_WPS_WiFiOn").FindAs<ui::Picture>("Img_Main")->GetPicture());
}

TEST(PageTexts, WelcomeTextSwapsInDongleMode) {
    const std::string normal =
        "Vérifiez que le WiFi de votre ordinateur est bien activé.<BR><BR>Vérifiez ensuite que le voyant WiFi de "
        "votre Pellbox THD est vert.";
    // A new wizard for each value: the string is set in the setup hook, and the texts are read
    // with no Go in between, as the welcome page is already showing.
    for (bool dongle : {false, true}) {
        PagesWizard p("{}", [&](SimWizard& w) { w.pc.resources.strings[2000] = dongle ? "1" : "0"; });
        auto& page = p.Page<pages::TFm_Welcome>("Page_Welcome");
        EXPECT_EQ(page.HTML_Text->Caption(),
                  dongle ? "Vérifiez que le voyant WiFi de votre Pellbox THD est vert." : normal);
        // Only the first text depends on the mode; this one must be the same in both rounds.
        EXPECT_EQ(page.HTML_Text2->Caption(), "Si le voyant WiFi est vert, cliquez sur \" Suivant > \".");
    }
}

TEST(PageTexts, NetworkPageTextsAndPictureByRoad) {
    // As shipped: the two texts differ only in the case of their bold tags and in the apostrophe.
    const std::string key_text =
        "Voici les réseaux WiFi Pellbox détectés autour de vous.<BR><b>Sélectionnez votre réseau. Vous trouverez le "
        "nom du réseau dans le cadre SSID sur l’étiquette située sous votre Pellbox THD.</b>";
    const std::string wps_text =
        "Voici les réseaux WiFi Pellbox détectés autour de vous.<BR><B>Sélectionnez votre réseau. Vous trouverez le "
        "nom du réseau dans le cadre SSID sur l'étiquette située sous votre Pellbox THD.</B>";
    // JumpStartMode is set before the display, which then picks both the detail text and the
    // picture from it: SSID_WPS when true, SSID_WEP when false.
    for (bool wps : {false, true}) {
        PagesWizard p;
        auto& page = p.Page<pages::TFm_WiFi_APSelector>("Page_WiFi_APSelector");
        shell::AppData().JumpStartMode = wps;
        // Hidden beforehand so that the visibility check below proves that displaying the page
        // shows the picture.
        page.Img_Find_SSID->SetVisible(false);
        p.Go("Page_WiFi_APSelector", true, false, true, false, true);
        EXPECT_EQ(page.HTML_Text->Caption(), "");  // both headings are empty as shipped
        // The comparison is exact, so an editor that straightens quotes or changes the case of
        // tags in the two constants above makes this fail.
        EXPECT_EQ(page.HTMDetail->Caption(), wps ? wps_text : key_text);
        EXPECT_TRUE(page.Img_Find_SSID->Visible());
        EXPECT_EQ(page.Img_Find_SSID->GetPicture()->name, wps ? "SSID_WPS" : "SSID_WEP");
    }
}

TEST(DeviceSelectorPage, NextFromWelcomeOpensItAndAFilledListNeedsASelection) {
    PagesWizard p;
    // Two adapters are needed to stop on this page: with a single one the wizard goes straight on
    // to the networks.
    FakeWiFiManager two_adapters;
    two_adapters.devices = {"Carte B", "Carte A"};
    // Must come before the click on Next, because the page makes its manager as it is entered.
    InstallFakeWiFiManager(two_adapters);
    ASSERT_TRUE(p.M().BNext->UserClick());
    EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_Device_Selector");
    // Compares the whole list, so a second wait text during the entry would fail as well.
    EXPECT_EQ(p.user.wait_texts, std::vector<std::string>{"Analyse de votre système en cours..."});
    // FormWait() may be null, so it is tested before Visible() is called on it.
    EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
    EXPECT_TRUE(p.M().BPrev->Visible());
    EXPECT_FALSE(p.M().BNext->Visible());

    auto& page = p.Page<pages::TFm_WiFi_DeviceSelector>("Page_WiFi_Device_Selector");
    // "Carte B" was given first and would come second if the list were sorted, as the network page
    // does with its own.
    EXPECT_EQ(page.CBX_NetDevice->Items()[0], "Carte B");  // kept in the manager's order
    // Leaving is refused only while the list has items and none is selected. The steps below go
    // through it: nothing selected, a click on no item, item 1 selected, then no items at all.
    EXPECT_FALSE(page.CanExit());
    page.CBX_NetDevice->UserSelect(-1);  // a click beside the items
    EXPECT_FALSE(page.CanExit());
    page.CBX_NetDevice->UserSelect(1);
    EXPECT_TRUE(page.CanExit());
    page.CBX_NetDevice->Clear();
    EXPECT_TRUE(page.CanExit());  // an empty list
}

// The match ignores case and runs one way: the adapter's name must lie within an accepted name.
// "SAGEM Wi-Fi 11g USB Adapter" passes because the accepted entry is the same name plus " #2",
// while "Intel PRO/Wireless 3945ABG" is longer than its entry and fails.
TEST(DeviceSelectorPage, AdapterAcceptedWhenNamedOrContainedByAnAcceptedDriver) {
    PagesWizard p;
    auto& page = p.Page<pages::TFm_WiFi_DeviceSelector>("Page_WiFi_Device_Selector");
    // Replaces the page's own list, so the result depends on these two names alone. The check is
    // called directly, without displaying the page or making a manager.
    page.AcceptedDrivers = {"SAGEM Wi-Fi 11g USB Adapter #2", "Intel PRO/Wireless"};
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"intel pro/wireless", true},
        {"SAGEM Wi-Fi 11g USB Adapter", true},  // contained in an accepted name
        {"Intel PRO/Wireless 3945ABG", false},  // contains one, is not contained
        {"Atheros", false},
    };
    for (const Case& c : cases) EXPECT_EQ(page.CheckDeviceIsOK(c.name), c.ok) << c.name;
}

}  // namespace
}  // namespace wiz::test
