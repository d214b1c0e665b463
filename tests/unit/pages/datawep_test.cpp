// The key entry page: field colours while typing, the exit check, the WEP
// key filter, and the key kept out of the trace.
#include <gtest/gtest.h>

#include "base/trace.h"
#include "pages/page_wifi_datawep.h"
#include "wifi/profile.h"
#include "shell/app_data.h"
#include "pages_fixture.h"
#include "support/fake_modules.h"

namespace wiz::test {
namespace {

using pages::TFm_WiFi_DataWep;

// With "-WEP" among the program's parameters the page applies the WEP rules: the character filter,
// the 13 character limit and the messages at Next. A world of "{}" gives the WPA behaviour.
constexpr const char* kWorldWep = R"({"program": {"parameters": ["-WEP"]}})";
constexpr const char* kMsgEmpty = "Veuillez saisir votre Clé WIFI avant de continuer !";
constexpr const char* kMsgEdit = "Veuillez saisir correctement votre Clé WIFI !";

// The key page as the network page opens it, with the adapter page's Wi-Fi
// manager (one adapter, one network, a connection that succeeds).
struct KeyPage : PagesWizard {
    // The world text picks the mode of the page, and setup can change the simulated machine, for
    // example a string resource.
    explicit KeyPage(const std::string& world = "{}", const std::function<void(SimWizard&)>& setup = {})
        : PagesWizard(world, setup), page(Page<TFm_WiFi_DataWep>("Page_WiFi_DataWep")) {
        // The plain pointer is taken before the move because the slot owns the manager afterwards.
        // Tests use it to script the connection and count the attempts, and it is valid for as
        // long as the slot keeps the manager.
        auto manager = std::make_unique<FakeWiFiManager>();
        wifi_manager = manager.get();
        wifi::WiFiManagerSlot().Put(std::move(manager));
        Go("Page_WiFi_DataWep", true, false, true, false, true);
    }
    bool NextShown() { return M().BNext->Visible(); }
    // Bound in the initialiser list, after the PagesWizard base, because the page is looked up in
    // the wizard that the base builds.
    TFm_WiFi_DataWep& page;
    FakeWiFiManager* wifi_manager;
};

// The two colours answer different questions. The key is judged by its length, with 8 characters
// enough and 7 too few, and the confirmation by whether it equals the key when case is ignored. So
// in the first row the confirmation is valid beside an invalid key. Each row gets a new page, so
// no text carries over.
TEST(KeyEntryPage, ColoursAndNextFollowLengthAndConfirmation) {
    struct Case {
        const char* key;
        const char* confirmation;
        bool confirmation_first;
        bool key_valid, confirmation_valid;
    } cases[] = {
        {"abcdefg", "abcdefg", false, false, true},  // 7 characters: too short
        {"abcdefgh", "abcdefgh", false, true, true},
        {"MonSecret12", "monSECRET12", false, true, true},  // case ignored
        {"abcdefgh", "abcdefgx", false, true, false},
        {"abcdefgh", "abcdefgh", true, true, true},  // confirmation typed first
        {"abcdefghi", "abcdefgh", true, true, false},
    };
    for (const Case& c : cases) {
        KeyPage k;
        EXPECT_FALSE(k.NextShown());
        // With the confirmation typed first, the verdict on it has to be renewed by edits in the
        // other field. In the last row the key matches "abcdefgh" after its eighth character, and
        // the ninth makes the confirmation wrong again.
        if (c.confirmation_first) k.page.Wep1b->TypeText(c.confirmation);
        k.page.Wep1->TypeText(c.key);
        if (!c.confirmation_first) k.page.Wep1b->TypeText(c.confirmation);
        SCOPED_TRACE(std::string(c.key) + " / " + c.confirmation);
        EXPECT_EQ(k.page.Wep1->GetFont().color, c.key_valid ? 0x008000u : 0xFF0000u);
        EXPECT_EQ(k.page.Wep1b->GetFont().color, c.confirmation_valid ? 0x008000u : 0xFF0000u);
        // Both verdicts are needed: in the first row the two texts match, yet Next stays hidden
        // because 7 characters are too few.
        EXPECT_EQ(k.NextShown(), c.key_valid && c.confirmation_valid);
    }
}

// The two fields differ in case on purpose, so the stored value shows which one was kept: the key
// field's spelling, not the confirmation's.
TEST(KeyEntryPage, NextStoresTheKeyAsTypedAndNeverTracesIt) {
    KeyPage k;
    // The player mode decides where a successful connection leads, here Page_2P.
    shell::AppData().PlayerMode = shell::kPlayer2P;
    k.page.Wep1->TypeText("MonSecret12");
    k.page.Wep1b->TypeText("monsecret12");
    ASSERT_TRUE(k.M().BNext->UserClick());
    EXPECT_EQ(k.w.ActivePage(), "Page_2P");
    EXPECT_EQ(wifi::Profile().Key, "MonSecret12");
    EXPECT_TRUE(k.user.texts.empty());
    // By now the redactor knows this key and masks it in any text that holds it, which is what
    // keeps it out of trace lines.
    EXPECT_EQ(Secrets::Redact("key=MonSecret12"), "key=<secret>");
    // Without this line the search below would also pass on an empty trace.
    ASSERT_TRUE(k.w.trace.Contains("Frame WiFi_DataWep - CanExit"));  // the page traces
    EXPECT_EQ(k.w.trace.Dump().find("MonSecret12"), std::string::npos);

    // Back on the page (as Previous does it), the key is still there and Next shows at once.
    k.Go("Page_WiFi_DataWep", true, false, true, false, true);
    EXPECT_EQ(k.page.Wep1->Text(), "MonSecret12");
    EXPECT_TRUE(k.NextShown());
    EXPECT_EQ(k.w.main->ActiveControl(), k.page.Wep1);
}

// Without an address, DHCP_None and DHCP_Error lead to the same place: the switch to Ethernet if
// the kit is there, otherwise the connection error page. A failed web check or a stop by the user
// goes to the connection error page even with the kit, and a missing manager ends like a missing
// address.
TEST(KeyEntryPage, NextConnectsAndAFailureLeadsToTheErrorPages) {
    struct Case {
        const char* name;
        bool manager;
        wifi::TDHCPStatus status;
        bool stopped;  // the user stopped the progress window as the address came
        bool ethernet_kit;
        const char* page;
        // One character per button in the order Previous, Next, Cancel, with '-' for a hidden one:
        // "-NC" means that Previous is hidden and the other two show.
        const char* buttons;
        const char* cancel;
    } cases[] = {
        {"connected", true, wifi::DHCP_OK, false, true, "Page_2P", "-NC", "Annuler"},
        {"no address, Ethernet kit", true, wifi::DHCP_None, false, true, "Page_WiFi2Eth_Error", "-NC", "Annuler"},
        {"no address, no Ethernet kit", true, wifi::DHCP_None, false, false, "Page_WiFi_Cx_Error", "--C", "Quitter"},
        {"failed, Ethernet kit", true, wifi::DHCP_Error, false, true, "Page_WiFi2Eth_Error", "-NC", "Annuler"},
        {"failed, no Ethernet kit", true, wifi::DHCP_Error, false, false, "Page_WiFi_Cx_Error", "--C", "Quitter"},
        {"stopped at the address", true, wifi::DHCP_OK, true, true, "Page_WiFi_Cx_Error", "--C", "Quitter"},
        {"web check failed", true, wifi::HTTP_Error, false, true, "Page_WiFi_Cx_Error", "--C", "Quitter"},
        {"no manager", false, wifi::DHCP_OK, false, true, "Page_WiFi2Eth_Error", "-NC", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // String resource 3000 tells the wizard whether the Ethernet kit is present, "1" or "0".
        KeyPage k("{}", [&](SimWizard& on) { on.pc.resources.strings[3000] = c.ethernet_kit ? "1" : "0"; });
        shell::AppData().PlayerMode = shell::kPlayer2P;
        k.wifi_manager->connect_status = c.status;
        k.wifi_manager->refuse_connection = c.stopped;
        // The reset comes after the two writes through wifi_manager, since the slot lets go of the
        // object here. From this point the pointer must not be followed, so the connection count
        // below is read only if the row kept its manager.
        if (!c.manager) wifi::WiFiManagerSlot().Reset();
        k.page.Wep1->TypeText("MonSecret12");
        k.page.Wep1b->TypeText("MonSecret12");
        ASSERT_TRUE(k.M().BNext->UserClick());
        EXPECT_EQ(k.w.ActivePage(), c.page);
        std::string buttons;
        buttons += k.M().BPrev->Visible() ? 'P' : '-';
        buttons += k.M().BNext->Visible() ? 'N' : '-';
        buttons += k.M().BCancel->Visible() ? 'C' : '-';
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(k.M().BCancel->Caption(), c.cancel);
        if (c.manager) {
            EXPECT_EQ(k.wifi_manager->connections, 1);
        }
        // The key is stored whatever the outcome, in the failed rows and without a manager too.
        EXPECT_EQ(wifi::Profile().Key, "MonSecret12");
        // The redirects are forced: the key page is not told it is left.
        EXPECT_EQ(k.w.trace.Contains("Frame WiFi_DataWep : Event : OnExit"), c.page == std::string("Page_2P"));
    }
}

// The same 7 characters bring a message and a beep in WEP mode. Here the exit check just returns
// false, and Next leaves the page where it is.
TEST(KeyEntryPage, WpaRefusesShortKeysSilently) {
    KeyPage k;
    k.page.Wep1->TypeText("abcdefg");
    k.page.Wep1b->TypeText("abcdefg");
    EXPECT_FALSE(k.page.CheckFields());
    k.M().BNextClick();  // Next is hidden; the route would still ask
    EXPECT_EQ(k.w.ActivePage(), "Page_WiFi_DataWep");
    EXPECT_TRUE(k.user.texts.empty());
    EXPECT_EQ(k.w.host.beeps, 0);
}

// A key that is too short gets the "empty" message although the field has text, and a confirmation
// that differs gets the "correct it" message. Each refusal gives one message and one beep and puts
// the focus back in the key field.
TEST(KeyEntryPage, WepExitCheckMessages) {
    struct Case {
        const char* key;
        const char* confirmation;
        const char* message;  // null: accepted
    } cases[] = {
        {"abcdefg", "abcdefg", kMsgEmpty},
        {"abcdefgh", "abcdefgx", kMsgEdit},
        {"ABCDEFGHIJKLM", "abcdefghijklm", nullptr},  // 13, case ignored
    };
    for (const Case& c : cases) {
        KeyPage k(kWorldWep);
        k.page.Wep1->TypeText(c.key);
        k.page.Wep1b->TypeText(c.confirmation);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(k.page.CheckFields(), c.message == nullptr);
        if (c.message) {
            // An ASSERT, because reading texts[0] from an empty list would be undefined.
            ASSERT_EQ(k.user.texts.size(), 1u);
            EXPECT_EQ(k.user.texts[0], c.message);
            EXPECT_EQ(k.w.host.beeps, 1);
            EXPECT_EQ(k.w.main->ActiveControl(), k.page.Wep1);
        } else {
            EXPECT_TRUE(k.user.texts.empty());
        }
    }
}

// The colour check accepts 14 characters at first, but the exit check does not. Its refusal also
// lowers the field's limit to 13, so the same key is judged differently before and after Next.
TEST(KeyEntryPage, WepFourteenCharactersPassWhileTypingThenFailAtNext) {
    KeyPage k(kWorldWep);
    const std::string key14 = "abcdefghijklmn";
    k.page.Wep1->TypeText(key14);
    k.page.Wep1b->TypeText(key14);
    EXPECT_EQ(k.page.Wep1->GetFont().color, TFm_WiFi_DataWep::kValid);
    ASSERT_TRUE(k.NextShown());
    ASSERT_TRUE(k.M().BNext->UserClick());
    EXPECT_EQ(k.w.ActivePage(), "Page_WiFi_DataWep");
    ASSERT_EQ(k.user.texts.size(), 1u);
    EXPECT_EQ(k.user.texts[0], kMsgEmpty);
    EXPECT_EQ(k.page.Wep1->MaxLength(), 13);
    EXPECT_TRUE(wifi::Profile().Key.empty());

    // From now on 14 characters are out of bounds (a paste of the same key).
    k.page.Wep1->SetText("");
    // The field was emptied first because it already held these 14 characters. They arrive uncut
    // despite the limit of 13, hence the invalid colour: a text cut to 13 would have a valid
    // length.
    k.page.Wep1->SetText(key14);
    EXPECT_EQ(k.page.Wep1->GetFont().color, TFm_WiFi_DataWep::kInvalid);
    EXPECT_FALSE(k.NextShown());
    // Typing stops at 13.
    k.page.Wep1b->SetText("");
    k.page.Wep1b->TypeText(key14);
    EXPECT_EQ(k.page.Wep1b->Text(), key14.substr(0, 13));
}

// TypeChar returns false for a swallowed character, which must then leave the field empty and cost
// one beep. Control codes 3 and 22 pass, so copy and paste still work, but 13 does not.
TEST(KeyEntryPage, WepFilterSwallowsForbiddenCharactersWithABeep) {
    struct Case {
        char32_t ch;
        bool accepted;
    } cases[] = {
        {U'.', false}, {U'=', false}, {U'!', false}, {U'{', false}, {U'"', false}, {U'é', false}, {13, false},  // Enter
        {22, true},  // Ctrl+V
        {3, true},     {U'a', true},  {U'Z', true},  {U'7', true},  {U' ', true},  {U'#', true},  {U'\\', true},
        {U'_', true},
    };
    KeyPage k(kWorldWep);
    for (const Case& c : cases) {
        k.page.Wep1->SetText("");
        // One page serves all the rows and the beep counter keeps running, so each row measures
        // the difference.
        int beeps = k.w.host.beeps;
        bool passed = k.page.Wep1->TypeChar(c.ch);
        SCOPED_TRACE(static_cast<unsigned>(c.ch));
        EXPECT_EQ(passed, c.accepted);
        EXPECT_EQ(k.w.host.beeps - beeps, c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(k.page.Wep1->Text(), "");
        }
    }
}

// These four characters are refused in WEP mode. Without "-WEP" the filter does not apply.
TEST(KeyEntryPage, WpaAcceptsEveryCharacter) {
    KeyPage k;
    k.page.Wep1->TypeText(".=!é");
    EXPECT_EQ(k.page.Wep1->Text(), ".=!é");
    EXPECT_EQ(k.w.host.beeps, 0);
}

// The backspace is consumed by the jump, so TypeChar returns false. A key of 10 characters stays
// whole with the caret at its end, while one of 63 is cut to 62.
TEST(KeyEntryPage, BackspaceInEmptyConfirmationJumpsToTheKey) {
    KeyPage k;
    k.page.Wep1->TypeText("abcdefghij");
    EXPECT_FALSE(k.page.Wep1b->TypeChar(ui::kKeyBackspace));
    EXPECT_EQ(k.w.main->ActiveControl(), k.page.Wep1);
    EXPECT_EQ(k.page.Wep1->Text(), "abcdefghij");
    EXPECT_EQ(k.page.Wep1->SelStart(), 10);
    // A key at its full length loses its last character.
    const std::string full(63, 'k');
    // The confirmation is still empty after the first jump, so the next backspace jumps again.
    k.page.Wep1->SetText(full);
    k.page.Wep1b->TypeChar(ui::kKeyBackspace);
    EXPECT_EQ(k.page.Wep1->Text(), full.substr(0, 62));
    EXPECT_EQ(k.page.Wep1->SelStart(), 62);
    // A backspace in a filled confirmation edits it as usual.
    k.page.Wep1b->TypeText("xy");
    EXPECT_TRUE(k.page.Wep1b->TypeChar(ui::kKeyBackspace));
    EXPECT_EQ(k.page.Wep1b->Text(), "x");
}

// In WEP mode the character filter takes Enter before it can act as Next, from either field. In
// WPA mode it reaches Next and the page changes.
TEST(KeyEntryPage, EnterInAKeyFieldBeepsInWepModeAndIsNextOtherwise) {
    struct Case {
        const char* name;
        const char* world;
        bool confirmation;  // the focus in the confirmation field
        bool beeps;
    } cases[] = {
        {"WEP, key field", kWorldWep, false, true},
        {"WEP, confirmation field", kWorldWep, true, true},
        {"WPA, key field", "{}", false, false},
    };
    const std::string key = "ABCDEFGHIJKLM";  // 13 characters: a WEP key, and a WPA one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyPage k(c.world);
        shell::AppData().PlayerMode = shell::kPlayer2P;
        k.page.Wep1->TypeText(key);
        k.page.Wep1b->TypeText(key);
        // Next has to be available first, otherwise a page that stays put would prove nothing
        // about Enter.
        ASSERT_TRUE(k.NextShown());
        ui::Edit* field = c.confirmation ? k.page.Wep1b : k.page.Wep1;
        field->SetFocus();
        int beeps = k.w.host.beeps;
        EXPECT_TRUE(k.w.main->PressKey(ui::DialogKey::Enter));
        EXPECT_EQ(k.w.host.beeps - beeps, c.beeps ? 1 : 0);
        // Swallowed, Enter is not Next: the page stays with the key as typed.
        EXPECT_EQ(k.w.ActivePage(), c.beeps ? "Page_WiFi_DataWep" : "Page_2P");
        EXPECT_EQ(field->Text(), key);
        EXPECT_TRUE(k.user.texts.empty());
    }
}

// Escape gets past the WEP filter without a beep. The key "abc" is too short, yet the only message
// is Cancel's question, so the key is not checked on this way out.
TEST(KeyEntryPage, EscapeInAKeyFieldIsCancelInWepMode) {
    KeyPage k(kWorldWep);
    k.page.Wep1->TypeText("abc");
    k.page.Wep1->SetFocus();
    EXPECT_TRUE(k.w.main->PressKey(ui::DialogKey::Escape));
    EXPECT_EQ(k.w.host.beeps, 0);
    // Cancel asks before it quits; the user says no and the page stays.
    EXPECT_EQ(k.user.texts.size(), 1u);
    EXPECT_EQ(k.w.ActivePage(), "Page_WiFi_DataWep");
    EXPECT_EQ(k.page.Wep1->Text(), "abc");
}

}  // namespace
}  // namespace wiz::test
