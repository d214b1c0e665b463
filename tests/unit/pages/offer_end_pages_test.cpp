// The end page's title and text by road and assistant, and the telephone
// page's text by offer.
#include <gtest/gtest.h>

#include "pages/page_1p.h"
#include "pages/page_end_ok.h"
#include "shell/app_data.h"
#include "pages_fixture.h"

namespace wiz::test {
namespace {

// The assistant where the shipped settings look for it: "../AssistantXB/"
// beside the program folder "C:\Program Files\Pellbox\".
void InstallAssistant(SimWizard& w) {
    // An ASSERT here returns from this helper only. A failed setup is reported as a failure, yet
    // the test that built the wizard still runs on.
    ASSERT_EQ(w.pc.files.CreateDirectory("C:\\Program Files\\AssistantXB"), platform::kErrorSuccess);
    ASSERT_EQ(w.pc.files.WriteFile("C:\\Program Files\\AssistantXB\\AssistantXB_Netgear.exe", "MZ"),
              platform::kErrorSuccess);
}

// The road picks the base text and the assistant picks its variant. The JumpStart flag is decisive
// over Ethernet: with both set, the title keeps WIFI and the text is Text_JumpStart. The _NoVQA
// variant comes when the setting is not true or when the assistant's file is absent, so either
// condition alone is enough.
TEST(EndPage, TitleAndTextByRoadAndAssistant) {
    struct Case {
        bool jump_start, ethernet;
        // Case does not matter: "True" and "true" both lead to the full text when the file is
        // there. The "TRUE" row has no file, so it would give _NoVQA whatever the comparison did.
        const char* launch_vqa;
        bool file;
        const char* title;
        // The key of the expected text, not its wording; the loop makes the two equal.
        const char* text;
    } cases[] = {
        {false, false, "True", true, "FIN DE LA CONFIGURATION WIFI", "Text_Wep"},
        {false, true, "True", false, "FIN DE LA CONFIGURATION", "Text_Ethernet_NoVQA"},
        {false, true, "True", true, "FIN DE LA CONFIGURATION", "Text_Ethernet"},
        {true, false, "true", true, "FIN DE LA CONFIGURATION WIFI", "Text_JumpStart"},
        {true, true, "TRUE", false, "FIN DE LA CONFIGURATION WIFI", "Text_JumpStart_NoVQA"},
        {false, false, "False", true, "FIN DE LA CONFIGURATION WIFI", "Text_Wep_NoVQA"},
        {false, false, "", true, "FIN DE LA CONFIGURATION WIFI", "Text_Wep_NoVQA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.launch_vqa);
        // The assistant is put in place through the wizard's setup hook. With file false the hook
        // is a null function pointer, so the simulated disk lacks the program.
        PagesWizard p("{}", c.file ? InstallAssistant : nullptr);
        auto& page = p.Page<pages::TFm_End_OK>("Page_End_OK");
        // Every text reads as its own key, so the choice shows.
        for (const char* key : {"Text_Wep", "Text_Ethernet", "Text_JumpStart", "Text_Wep_NoVQA", "Text_Ethernet_NoVQA",
                                "Text_JumpStart_NoVQA"})
            page.LangLinked.Set(shell::kStrings, key, key);
        // This setting lives in the main form's strings, while the texts live in the page's own.
        // Both must be in place before Go, since the display picks the text.
        p.M().LangLinked.Set(shell::kStrings, "Param_Launch_VQA", c.launch_vqa);
        // Both flags are written for each row, so a value left by the row before cannot decide the
        // result.
        shell::AppData().JumpStartMode = c.jump_start;
        shell::AppData().EthernetChosen = c.ethernet;
        // Asked for as "Page_End_Ok" but active as "Page_End_OK": pages are found without regard
        // to case.
        p.Go("Page_End_Ok", false, false, true, true, false);
        ASSERT_EQ(p.w.ActivePage(), "Page_End_OK");
        EXPECT_EQ(p.Title(), c.title);
        EXPECT_EQ(page.HTML_Text->Caption(), c.text);
    }
}

// One page object is displayed twice with only EthernetChosen changed in between. The second text
// can differ only if the choice is made at display and not kept from the first time.
TEST(EndPage, ShippedTextsAndRecomputedOnEveryDisplay) {
    PagesWizard p("{}", InstallAssistant);
    auto& page = p.Page<pages::TFm_End_OK>("Page_End_OK");
    p.Go("Page_End_Ok", false, false, true, true, false);
    EXPECT_EQ(page.HTML_Text->Caption(),
              "<BR><BR>Votre configuration WiFi est correctement effectuée.<BR><BR>Vous allez désormais pouvoir "
              "accéder à l'Assistant Pellbox THD pour terminer l'installation de votre Pellbox THD.<BR><BR>Cliquez "
              "sur \" Quitter \".");
    shell::AppData().EthernetChosen = true;
    p.Go("Page_End_Ok", false, false, true, true, false);
    EXPECT_EQ(p.Title(), "FIN DE LA CONFIGURATION");
    EXPECT_EQ(page.HTML_Text->Caption(),
              "<BR><BR>Votre configuration est correctement effectuée.<BR><BR>Vous allez désormais pouvoir accéder à "
              "l'Assistant Pellbox THD pour terminer l'installation de votre Pellbox THD.<BR><BR>Cliquez sur \" "
              "Quitter \".");
}

TEST(TelephonePage, TextByOfferAndFormTextWithoutOffer) {
    PagesWizard p;
    auto& page = p.Page<pages::TFm_1p>("Page_1P");
    // Read before the first display, because showing the page with an offer replaces this caption.
    const std::string form_text = page.HTML_Text->Caption();
    const std::string other_phones =
        "Si vous souhaitez utiliser vos autres téléphones, branchez les directement sur votre prise téléphonique "
        "murale. Sur ces téléphones, vous ne bénéficierez pas de la téléphonie illimitée, vous serez facturés de vos "
        "appels à la minute par votre opérateur téléphonique habituel.";
    // Row order matters: kPlayerNone comes again after kPlayer2P to prove that the page kept its
    // form text and restores it, rather than leaving the last offer's text.
    struct Case {
        std::uint8_t mode;
        std::string text;
    } cases[] = {
        {shell::kPlayerNone, form_text},
        {shell::kPlayer2P, other_phones},
        {shell::kPlayerNone, form_text},  // the form text comes back
        {shell::kPlayer1P,
         "Si vous avez un téléphone supplémentaire à brancher, branchez-le directement sur votre prise murale."},
        {shell::kPlayer3P, other_phones},
    };
    EXPECT_EQ(form_text,
              "Branchez votre téléphone sur votre prise téléphonique mural en utilisant un filtre ADSL (fourni avec "
              "votre Pellbox).<BR>Important : vous devez utiliser un filtre ADSL pour chaque téléphone que vous "
              "souhaitez brancher.");
    for (const Case& c : cases) {
        shell::AppData().PlayerMode = c.mode;
        p.Go("Page_1P", false, true, true, false, true);
        // The cast makes a failure print the mode as a number; a std::uint8_t would be streamed as
        // a character.
        EXPECT_EQ(page.HTML_Text->Caption(), c.text) << int(c.mode);
    }
    EXPECT_FALSE(page.FlashPlayer->Visible());
}

}  // namespace
}  // namespace wiz::test
