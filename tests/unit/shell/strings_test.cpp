// The built-in string tables and their lookup rules.
#include <gtest/gtest.h>

#include "base/text.h"
#include "cipher_key.h"
#include "shell/cipher.h"
#include "shell/lang_table.h"

#include <memory>
#include <type_traits>

namespace wiz::shell {
namespace {

std::string Builtin(const char* module, const char* key) {
    LangTable t(module);
    LoadBuiltIn(t);
    return t.GetConfigString(key);
}

TEST(BuiltInStrings, LookupsIgnoreCaseAndMissingKeysReadEmpty) {
    struct Case {
        const char* module;
        const char* key;
        const char* value;
    } cases[] = {
        {"TFormWZ", "Param_ProductName", "Configuration WiFi Pellbox"},
        {"TFormWZ", "param_productname", "Configuration WiFi Pellbox"},
        {"TFormWZ", "SerialKiller_Interval_Sec", "30"},
        {"TFormWZ", "Test_Item", ""},
        {"TFormWZ", "Param_Vista_UseSegoeFont", ""},
        {"TFm_Frame_Manager", "Button_Quit", "Quitter"},
        {"TFm_Frame_Manager", "Param_VQA_Path", "../AssistantXB/"},
        {"TFm_Frame_Manager", "Param_Skylet_Exename", ""},
        {"TFormDialog", "Title_Warning", "AVERTISSEMENT"},
        {"TFm_WiFi_APSelector", "Title_Jumpstart", ""},
        {"TFm_Welcome", "TitlePage", "PRÉPARATION DE LA CONFIGURATION WIFI"},
        {"TFm_Check", "checkbox_ok", "Etape 1 : Pellbox THD détectée."},
        {"TFm_WiFi_WPS_Process", "WPS_Registration_TimeOut_Sec", "120"},
        {"NoSuchModule", "TitlePage", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Builtin(c.module, c.key), c.value) << c.module << "." << c.key;
}

TEST(LangTable, AKeyKeepsItsFirstSpellingAndPlaceAndTakesItsLastValue) {
    LangTable t("TFormWZ");
    t.Set("stStrings", "Param_Un", "1");
    t.Set("STSTRINGS", "Param_Deux", "2");
    t.Set("ststrings", "PARAM_UN", "un");
    t.Set("stCaptions", "Param_Un", "légende");
    EXPECT_EQ(t.Entries("stStrings"),
              (std::vector<std::pair<std::string, std::string>>{{"Param_Un", "un"}, {"Param_Deux", "2"}}));
    EXPECT_EQ(t.GetConfigString("param_un"), "un");
    EXPECT_EQ(t.Get("STCAPTIONS", "param_UN"), "légende");
    EXPECT_TRUE(t.Has("stStrings", "param_deux"));
    EXPECT_FALSE(t.Has("stStrings", "Param_Trois"));
    EXPECT_EQ(t.Get("stAutre", "Param_Un"), "");
    // The built-in entries of a module, whatever the case of its name.
    LangTable lower("tformwz");
    LoadBuiltIn(lower);
    EXPECT_EQ(lower.GetConfigString("Param_ProductName"), "Configuration WiFi Pellbox");
}

TEST(BuiltInStrings, ValuesKeepLineBreaksAndSpaces) {
    EXPECT_EQ(Builtin("TFormWZ", "UserNT_NotAdminMsg"),
              "Vous ne disposez pas des droits 'Administrateur' sur ce poste!\r\n\r\n"
              "         L'application va maintenant être quittée. ");
    EXPECT_EQ(Builtin("TFm_Eth_DeviceSelector", "MsgNoDevice_Text"),
              "Aucun périphérique réseau ne semble raccordé à votre\r\nordinateur.\r\n\r\n"
              "             Veuillez vérifier vos branchements.");
}

TEST(BuiltInStrings, OperatorNameIsEncipheredWithTheBuildKey) {
    std::string stored = Builtin("TFormWZ", "__AppBF_VispName");
    EXPECT_FALSE(stored.empty());
    EXPECT_NE(stored, "Pellbox");
    EXPECT_EQ(Decipher(stored, kCipherKey), "Pellbox");
    EXPECT_EQ(Builtin("TFormWZ", "__AppBF_VispConfigFile"), "");
}

TEST(StringFormats, SibAndSilCarryTheSameEntries) {
    std::vector<LangEntry> entries = {
        {"TFormWZ", "stStrings", "Key", "Clé\r\nligne 2"},
        {"TFormWZ", "stStrings", "Edge", " spaces ^ kept "},
        {"TFm_Welcome", "stCaptions", "HTML_Text", "Bonjour"},
    };
    std::string sib = WriteSib(entries);
    EXPECT_NE(sib.find("Cl\xE9\x19\x1Aligne 2"), std::string::npos);  // code page 1252, stored line break
    std::vector<LangEntry> back_sib, back_sil;
    std::string error;
    ASSERT_TRUE(ParseSib(sib, &back_sib, &error)) << error;
    ASSERT_TRUE(ParseSil(WriteSil(entries), &back_sil, &error)) << error;
    for (auto* back : {&back_sib, &back_sil}) {
        ASSERT_EQ(back->size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ((*back)[i].module, entries[i].module);
            EXPECT_EQ((*back)[i].section, entries[i].section);
            EXPECT_EQ((*back)[i].key, entries[i].key);
            EXPECT_EQ((*back)[i].value, entries[i].value);
        }
    }
}

// Every CR before a line's LF is its line end: a value read from the text
// form is written back and read again unchanged.
TEST(StringFormats, CarriageReturnsEndingALineAreItsLineEnd) {
    for (const char* text : {"[TFormWZ]\r\r\nKey=Valeur\r\r\n", "[TFormWZ]\nKey=Valeur\r\r\r"}) {
        std::vector<LangEntry> entries, again;
        std::string error;
        ASSERT_TRUE(ParseSil(text, &entries, &error)) << error;
        ASSERT_EQ(entries.size(), 1u) << text;
        EXPECT_EQ(entries[0].module, "TFormWZ");
        EXPECT_EQ(entries[0].value, "Valeur") << text;
        ASSERT_TRUE(ParseSil(WriteSil(entries), &again, &error)) << error;
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].value, entries[0].value);
    }
}

// An empty section name ("{}") is a section of its own in both forms: its
// entries are written under "{}" and read back there, not in "stStrings".
TEST(StringFormats, AnEmptySectionNameIsWrittenBack) {
    std::vector<LangEntry> entries, from_sil, from_sib;
    std::string error;
    ASSERT_TRUE(ParseSil("[TFormWZ]\n{}\nKey=Valeur\n", &entries, &error)) << error;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].section, "");
    ASSERT_TRUE(ParseSil(WriteSil(entries), &from_sil, &error)) << error;
    ASSERT_TRUE(ParseSib(WriteSib(entries), &from_sib, &error)) << error;
    for (const auto* back : {&from_sil, &from_sib}) {
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ((*back)[0].section, "");
        EXPECT_EQ((*back)[0].value, "Valeur");
    }
}

TEST(StringFormats, MalformedOverrideIsRefused) {
    std::vector<LangEntry> entries;
    std::string error;
    EXPECT_FALSE(ParseSil("Key=Value outside a module\n", &entries, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ParseSib("[TFormWZ]\r\nKey\x01no closing separator\r\n", &entries, &error));
}

static_assert(!std::is_copy_constructible_v<LangDispatcher> && !std::is_copy_assignable_v<LangDispatcher>,
              "a copied dispatcher would hold links its tables do not know");

const std::vector<LangEntry> kOverride = {{"A", kStrings, "Key", "override"}};

// Both orders of ending; run under AddressSanitizer (make test-asan), a link
// left dangling either way is a use after free.
TEST(LangDispatcher, TablesEndingFirstLeaveTheDispatcher) {
    auto dispatcher = std::make_unique<LangDispatcher>();
    auto a = std::make_unique<LangTable>("A");
    auto b = std::make_unique<LangTable>("B");
    dispatcher->Link(a.get());
    dispatcher->Link(b.get());
    a.reset();
    EXPECT_EQ(dispatcher->Tables(), std::vector<LangTable*>{b.get()});
    b.reset();
    EXPECT_TRUE(dispatcher->Tables().empty());
    dispatcher->Apply(kOverride, "x.sil");  // reaches no ended table
    LangTable c("A");
    dispatcher->Link(&c);
    EXPECT_EQ(c.GetConfigString("Key"), "override");
    dispatcher.reset();
    EXPECT_EQ(c.Dispatcher(), nullptr);
}

TEST(LangDispatcher, DispatcherEndingFirstLeavesItsTables) {
    LangTable a("A"), b("B");
    {
        LangDispatcher dispatcher;
        dispatcher.Link(&a);
        dispatcher.Link(&b);
        EXPECT_EQ(a.Dispatcher(), &dispatcher);
    }
    EXPECT_EQ(a.Dispatcher(), nullptr);
    EXPECT_EQ(b.Dispatcher(), nullptr);
    // The tables end after their dispatcher: they must not reach it.
}

TEST(LangDispatcher, TableLinkedElsewhereLeavesItsFirstDispatcher) {
    auto first = std::make_unique<LangDispatcher>();
    LangDispatcher second;
    second.Apply(kOverride, "x.sil");
    LangTable a("A");
    first->Link(&a);
    first->Link(&a);  // linked once only
    EXPECT_EQ(first->Tables().size(), 1u);
    second.Link(&a);
    EXPECT_TRUE(first->Tables().empty());
    EXPECT_EQ(second.Tables(), std::vector<LangTable*>{&a});
    EXPECT_EQ(a.GetConfigString("Key"), "override");
    first.reset();  // no longer holds `a`
    EXPECT_EQ(a.Dispatcher(), &second);
    second.Unlink(&a);
    EXPECT_EQ(a.Dispatcher(), nullptr);
}

}  // namespace
}  // namespace wiz::shell
