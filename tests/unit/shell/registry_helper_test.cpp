// The registry helper on the simulated registry, and the text splitter.
#include <gtest/gtest.h>

#include "base/brk_apart.h"
#include "shell/registry_enhanced.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using platform::RegValue;
using shell::TRegistryEnhanced;
using shell::Variant;

class RegistryHelper : public ::testing::Test {
protected:
    void SetUp() override {
        pc.Install();
        reg.RootKey = shell::TRootKey::hkLocalMachine;
        reg.Key = "Software\\Pellbox\\";
    }
    void TearDown() override { InstallPc(Pc{}); }
    RegValue Stored(const std::string& key, const std::string& name) {
        RegValue v;
        EXPECT_TRUE(pc.registry.Get(key, name, &v)) << key << " " << name;
        return v;
    }
    sim::SimPc pc;
    TRegistryEnhanced reg;
};

TEST(RegistryPath, NormalisationAddsALeadingAndDropsATrailingSeparator) {
    std::pair<const char*, const char*> cases[] = {
        {"A\\B\\", "\\A\\B"}, {"\\A\\B", "\\A\\B"}, {"A", "\\A"}, {"\\", "\\"}, {"", ""}, {"A\\\\", "\\A\\"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(shell::NormalizeRegPath(in), out) << in;
}

TEST_F(RegistryHelper, NameWithAPathAddressesAValueInASubkey) {
    reg.Key = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\";
    std::string key, value;
    reg.Address("Interfaces\\X\\NameServer", &key, &value);
    EXPECT_EQ(key, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\X");
    EXPECT_EQ(value, "NameServer");
    reg.WriteValue("Interfaces\\X\\NameServer", std::string("192.168.1.1"));
    EXPECT_EQ(Stored("HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\X", "NameServer"),
              RegValue::String("192.168.1.1"));
    EXPECT_EQ(shell::VariantToText(reg.ReadValue("Interfaces\\X\\NameServer")), "192.168.1.1");
    EXPECT_TRUE(reg.ValueExists("Interfaces\\X\\NameServer"));
    EXPECT_FALSE(reg.ValueExists("NameServer"));
}

TEST_F(RegistryHelper, WritesByTheValuesOwnType) {
    struct Case {
        const char* name;
        Variant value;
        platform::RegType type;
    } cases[] = {
        {"Text", std::string("True"), platform::RegType::String},  // the text "True" stays a text
        {"Flag", true, platform::RegType::DWord},
        {"Count", std::int32_t{-1}, platform::RegType::DWord},
        {"Big", std::uint32_t{4000000000u}, platform::RegType::DWord},
        {"Ratio", 1.5, platform::RegType::Binary},
        {"Money", shell::Currency{12345}, platform::RegType::Binary},
    };
    for (const Case& c : cases) {
        reg.WriteValue(c.name, c.value);
        EXPECT_EQ(Stored("HKLM\\Software\\Pellbox", c.name).type, c.type) << c.name;
    }
    EXPECT_EQ(Stored("HKLM\\Software\\Pellbox", "Text").text, "True");
    EXPECT_EQ(Stored("HKLM\\Software\\Pellbox", "Flag").dword, 1u);
    EXPECT_EQ(Stored("HKLM\\Software\\Pellbox", "Ratio").bytes.size(), 8u);
    // Numbers read back as numbers, binary values as nothing.
    Variant count = reg.ReadValue("Count");
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(count));
    EXPECT_EQ(std::get<std::int32_t>(count), -1);
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Ratio")));
}

TEST_F(RegistryHelper, MissingValuesAndKeysReadUnassigned) {
    pc.registry.Seed("HKLM\\Software\\Pellbox", "Here", RegValue::Expand("%APPDATA%\\x"));
    Variant here = reg.ReadValue("Here");
    ASSERT_TRUE(std::holds_alternative<std::string>(here));
    EXPECT_EQ(std::get<std::string>(here), "%APPDATA%\\x");  // not expanded
    for (const char* name : {"Missing", "NoKey\\Value"}) {
        Variant v = reg.ReadValue(name);
        EXPECT_TRUE(shell::IsUnassigned(v)) << name;
        EXPECT_EQ(shell::VariantToText(v), "") << name;
    }
    reg.Key = "";
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Here")));
    reg.WriteValue("Written", std::string("no"));  // no key: nothing written
    RegValue ignored;
    EXPECT_FALSE(pc.registry.Get("HKLM", "Written", &ignored));
    EXPECT_FALSE(reg.DeleteValue("Here"));
}

TEST_F(RegistryHelper, UnknownTypesRaiseOnlyWhenAsked) {
    pc.registry.Seed("HKLM\\Software\\Pellbox", "List", RegValue::Multi({"a", "b"}));
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("List")));
    reg.WriteValue("Other", shell::OtherValue{});
    RegValue ignored;
    EXPECT_FALSE(pc.registry.Get("HKLM\\Software\\Pellbox", "Other", &ignored));

    reg.RaiseExceptions = true;
    for (auto [lang, text] : {std::pair{shell::TLangType::ltEnglish, "Unknown data type."},
                              std::pair{shell::TLangType::ltFrench, "Type de donnée inconnu."}}) {
        reg.LangType = lang;
        try {
            reg.ReadValue("List");
            ADD_FAILURE() << "no error for a multi-string";
        } catch (const shell::ERegistryEnhanced& e) {
            EXPECT_STREQ(e.what(), text);
        }
        EXPECT_THROW(reg.WriteValue("Other", shell::OtherValue{}), shell::ERegistryEnhanced);
    }
    // A missing value raises nothing, binary reads as nothing.
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Missing")));
    pc.registry.Seed("HKLM\\Software\\Pellbox", "Bin", RegValue::Binary({1, 2}));
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Bin")));
}

TEST_F(RegistryHelper, ErrorTextsByLanguage) {
    const char* english[] = {"Too many entries.", "Unknown data type.", "Can't open file."};
    const char* french[] = {"Trop d'entrées.", "Type de donnée inconnu.", "Impossible d'ouvrir le fichier."};
    EXPECT_EQ(reg.LangType, shell::TLangType::ltEnglish);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(reg.ErrorText(i), english[i]);
    reg.LangType = shell::TLangType::ltFrench;
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(reg.ErrorText(i), french[i]);
}

TEST_F(RegistryHelper, ListsNamesOfTheKeyAndOfASubkey) {
    pc.registry.Seed("HKLM\\Software\\Pellbox\\THD", "Player Mode", RegValue::String("2P"));
    pc.registry.Seed("HKLM\\Software\\Pellbox\\THD\\Produit", "Version", RegValue::String("1"));
    pc.registry.Seed("HKLM\\Software\\Pellbox\\Autre", "", RegValue{});
    std::vector<std::string> names{"stale"};
    reg.GetKeyNames("", names);
    EXPECT_EQ(names, (std::vector<std::string>{"Autre", "THD"}));
    reg.GetKeyNames("THD\\", names);
    EXPECT_EQ(names, (std::vector<std::string>{"Produit"}));
    reg.GetValueNames("\\THD", names);
    EXPECT_EQ(names, (std::vector<std::string>{"Player Mode"}));
    reg.GetValueNames("Nowhere", names);
    EXPECT_TRUE(names.empty());
}

TEST_F(RegistryHelper, DeleteValueTellsWhetherItDeleted) {
    pc.registry.Seed("HKLM\\Software\\Pellbox", "Gone", RegValue::DWord(1));
    EXPECT_TRUE(reg.DeleteValue("Gone"));
    EXPECT_FALSE(reg.DeleteValue("Gone"));
    reg.Access = shell::TAccess::kRead;
    pc.registry.Seed("HKLM\\Software\\Pellbox", "Kept", RegValue::DWord(1));
    EXPECT_FALSE(reg.DeleteValue("Kept"));
}

TEST(BrkApart, SplitsAndJoinsWithOrWithoutEmptyItems) {
    TBrkApart b;
    b.BreakString = ",";
    b.BaseString = "a,,b,";
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"a", "b"}));
    b.AllowEmptyString = true;
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"a", "", "b", ""}));
    b.Join();
    EXPECT_EQ(b.BaseString, "a,,b,");
    b.AllowEmptyString = false;
    b.Join();
    EXPECT_EQ(b.BaseString, "a,b");
    b.StringList.clear();
    b.Join();
    EXPECT_EQ(b.BaseString, "");
}

TEST(BrkApart, GoesOnAfterWhatMatchedNotAfterTheSeparatorsLength) {
    TBrkApart b;
    b.BreakString = "\xC3\xA9";  // é in UTF-8
    b.BaseString =
        "a\xE9"
        "b\xC9";  // é and É in code page 1252
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"a", "b"}));
    b.BreakString = "\xE9";
    b.BaseString =
        "a\xC3\x89"
        "b\xC3\xA9"
        "c";
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(BrkApart, SeparatorCaseMattersOnlyWhenAsked) {
    TBrkApart b;
    b.BreakString = "x";
    b.BaseString = "aXbxc";
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"a", "b", "c"}));
    b.CaseSensitive = true;
    b.BreakApart();
    EXPECT_EQ(b.StringList, (std::vector<std::string>{"aXb", "c"}));
}

}  // namespace
}  // namespace wiz::test
