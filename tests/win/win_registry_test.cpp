// The real registry backend against Wine's registry, and the registry helper
// over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/registry_enhanced.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

class WinRegistryTest : public WinPcTest {
protected:
    RegKey Open(const std::string& sub, RegAccess access = RegAccess::AllAccess, bool create = true) {
        RegKey key = 0;
        std::string path = scratch.Path() + (sub.empty() ? "" : "\\" + sub);
        EXPECT_EQ(pc.registry.OpenKey(Hive::CurrentUser, path, access, create, &key), kErrorSuccess) << path;
        return key;
    }
    // The value as Windows itself reads it, bypassing the backend.
    std::vector<BYTE> RawValue(const std::string& name, DWORD* type) {
        HKEY h = nullptr;
        std::vector<BYTE> data;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(scratch.Path()).c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
            return data;
        DWORD size = 0;
        RegQueryValueExW(h, Wide(name).c_str(), nullptr, type, nullptr, &size);
        data.resize(size);
        RegQueryValueExW(h, Wide(name).c_str(), nullptr, type, data.data(), &size);
        RegCloseKey(h);
        return data;
    }
    static std::vector<BYTE> Utf16Bytes(const std::wstring& w) {
        const BYTE* p = reinterpret_cast<const BYTE*>(w.data());
        return std::vector<BYTE>(p, p + w.size() * sizeof(wchar_t));
    }

    ScratchKey scratch{pc.registry, "registry"};
};

TEST_F(WinRegistryTest, ValuesOfEveryTypeReadBackAsWritten) {
    RegValue qword;
    qword.type = RegType::QWord;
    qword.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::pair<const char*, RegValue> cases[] = {
        {"Texte", RegValue::String("Réseau sans fil — clé œuvre €")},
        {"Vide", RegValue::String("")},
        {"Chemin", RegValue::Expand("%APPDATA%\\Pellbox")},
        {"Liste", RegValue::Multi({"un", "deux é", "trois"})},
        {"ListeVide", RegValue::Multi({})},
        {"Octets", RegValue::Binary({0, 1, 0x7F, 0x80, 0xFF})},
        {"Nombre", RegValue::DWord(0xDEADBEEF)},
        {"Quad", qword},
    };
    RegKey key = Open("");
    for (const auto& [name, value] : cases) ASSERT_EQ(pc.registry.SetValue(key, name, value), kErrorSuccess) << name;
    pc.registry.CloseKey(key);

    key = Open("", RegAccess::Read, false);
    for (const auto& [name, value] : cases) {
        RegValue got;
        ASSERT_EQ(pc.registry.QueryValue(key, name, &got), kErrorSuccess) << name;
        EXPECT_EQ(got, value) << name;
    }
    EXPECT_EQ(pc.registry.CloseKey(key), kErrorSuccess);
}

TEST_F(WinRegistryTest, TextsAreStoredAsUtf16WithTheirTerminators) {
    RegKey key = Open("");
    pc.registry.SetValue(key, "Texte", RegValue::String("é€"));
    pc.registry.SetValue(key, "Liste", RegValue::Multi({"a", "é"}));
    pc.registry.SetValue(key, "Nombre", RegValue::DWord(0x01020304));
    pc.registry.CloseKey(key);

    DWORD type = 0;
    EXPECT_EQ(RawValue("Texte", &type), Utf16Bytes(std::wstring(L"\u00e9\u20ac\0", 3)));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RawValue("Liste", &type), Utf16Bytes(std::wstring(L"a\0\u00e9\0\0", 5)));
    EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
    EXPECT_EQ(RawValue("Nombre", &type), (std::vector<BYTE>{4, 3, 2, 1}));
}

// Values another program wrote carelessly, stored byte for byte: each reads
// as its type says, never past its bytes (the simulated registry's raw
// values read the same, platform/reg_bytes.h).
TEST_F(WinRegistryTest, MalformedValuesReadWithinTheirBytes) {
    auto bytes = [](std::initializer_list<int> list) {
        std::vector<BYTE> b;
        for (int x : list) b.push_back(static_cast<BYTE>(x));
        return b;
    };
    const struct {
        const char* name;
        DWORD type;
        std::vector<BYTE> stored;
        RegValue expected;
    } cases[] = {
        {"ListeSansFin", REG_MULTI_SZ, bytes({'1', 0, 0, 0, '2', 0, '3', 0}), RegValue::Multi({"1", "23"})},
        {"ListeVide", REG_MULTI_SZ, {}, RegValue::Multi({})},
        {"ListeImpaire", REG_MULTI_SZ, bytes({'1', 0, '2'}), RegValue::Multi({"1"})},
        {"TexteSansFin", REG_SZ, bytes({'A', 0, 'B', 0}), RegValue::String("AB")},
        {"TexteCoupe", REG_SZ, bytes({'A', 0, 0, 0, 'B', 0}), RegValue::String("A")},
        {"NombreCourt", REG_DWORD, bytes({1, 2}), RegValue::DWord(0x0201)},
    };
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(scratch.Path()).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &h, nullptr),
              ERROR_SUCCESS);
    for (const auto& c : cases)
        ASSERT_EQ(RegSetValueExW(h, Wide(c.name).c_str(), 0, c.type, c.stored.empty() ? nullptr : c.stored.data(),
                                 static_cast<DWORD>(c.stored.size())),
                  ERROR_SUCCESS)
            << c.name;
    RegCloseKey(h);
    RegKey key = Open("");
    for (const auto& c : cases) {
        RegValue v;
        ASSERT_EQ(pc.registry.QueryValue(key, c.name, &v), kErrorSuccess) << c.name;
        EXPECT_EQ(v, c.expected) << c.name;
    }
    pc.registry.CloseKey(key);
}

TEST_F(WinRegistryTest, MissingValuesAndKeysAreErrorTwo) {
    RegKey key = Open("");
    RegValue v;
    EXPECT_EQ(pc.registry.QueryValue(key, "Absente", &v), kErrorFileNotFound);
    EXPECT_EQ(pc.registry.DeleteValue(key, "Absente"), kErrorFileNotFound);
    EXPECT_EQ(pc.registry.DeleteKey(key, "Absente"), kErrorFileNotFound);
    pc.registry.CloseKey(key);

    RegKey missing = 7;
    EXPECT_EQ(
        pc.registry.OpenKey(Hive::CurrentUser, scratch.Path() + "\\Absente\\Sous", RegAccess::Read, false, &missing),
        kErrorFileNotFound);
    EXPECT_EQ(missing, 0u);
    // Paths are relative to the hive: a leading separator is a bad path name.
    EXPECT_EQ(pc.registry.OpenKey(Hive::CurrentUser, "\\" + scratch.Path(), RegAccess::Read, false, &missing),
              kErrorBadPathname);
    EXPECT_EQ(pc.registry.OpenKey(Hive::CurrentUser, "\\" + scratch.Path(), RegAccess::AllAccess, true, &missing),
              kErrorBadPathname);
}

TEST_F(WinRegistryTest, CreatesNestedKeysEnumeratesAndDeletes) {
    RegKey deep = Open("Parent\\Enfant é\\Petit");
    pc.registry.CloseKey(deep);
    RegKey sibling = Open("Parent\\Autre");
    pc.registry.CloseKey(sibling);

    RegKey parent = Open("Parent", RegAccess::AllAccess, false);
    pc.registry.SetValue(parent, "Un", RegValue::DWord(1));
    pc.registry.SetValue(parent, "Deux é", RegValue::String("2"));
    pc.registry.SetValue(parent, "", RegValue::String("défaut"));

    std::vector<std::string> keys, values;
    ASSERT_EQ(pc.registry.EnumKeys(parent, &keys), kErrorSuccess);
    ASSERT_EQ(pc.registry.EnumValues(parent, &values), kErrorSuccess);
    std::sort(keys.begin(), keys.end());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Autre", "Enfant é"}));
    EXPECT_EQ(values, (std::vector<std::string>{"", "Deux é", "Un"}));

    // A key with subkeys is not deleted; a leaf is.
    EXPECT_EQ(pc.registry.DeleteKey(parent, "Enfant é"), kErrorAccessDenied);
    EXPECT_EQ(pc.registry.DeleteKey(parent, "Enfant é\\Petit"), kErrorSuccess);
    EXPECT_EQ(pc.registry.DeleteKey(parent, "Enfant é"), kErrorSuccess);
    EXPECT_EQ(pc.registry.DeleteValue(parent, "Un"), kErrorSuccess);
    RegValue v;
    EXPECT_EQ(pc.registry.QueryValue(parent, "Un", &v), kErrorFileNotFound);
    ASSERT_EQ(pc.registry.EnumKeys(parent, &keys), kErrorSuccess);
    EXPECT_EQ(keys, (std::vector<std::string>{"Autre"}));
    pc.registry.CloseKey(parent);
}

TEST_F(WinRegistryTest, AccessModesAreEnforced) {
    RegKey key = Open("");
    pc.registry.SetValue(key, "Valeur", RegValue::DWord(5));
    pc.registry.CloseKey(key);

    RegValue v;
    RegKey read = Open("", RegAccess::Read, false);
    EXPECT_EQ(pc.registry.SetValue(read, "Valeur", RegValue::DWord(6)), kErrorAccessDenied);
    EXPECT_EQ(pc.registry.DeleteValue(read, "Valeur"), kErrorAccessDenied);
    pc.registry.CloseKey(read);

    RegKey write = Open("", RegAccess::Write, false);
    EXPECT_EQ(pc.registry.QueryValue(write, "Valeur", &v), kErrorAccessDenied);
    EXPECT_EQ(pc.registry.SetValue(write, "Valeur", RegValue::DWord(7)), kErrorSuccess);
    pc.registry.CloseKey(write);

    RegKey exec = Open("", RegAccess::Execute, false);
    ASSERT_EQ(pc.registry.QueryValue(exec, "Valeur", &v), kErrorSuccess);
    EXPECT_EQ(v.dword, 7u);
    EXPECT_EQ(pc.registry.SetValue(exec, "Valeur", RegValue::DWord(8)), kErrorAccessDenied);
    pc.registry.CloseKey(exec);
}

TEST_F(WinRegistryTest, HelperAddressesValuesInSubkeysOfItsKey) {
    shell::TRegistryEnhanced reg;
    reg.RootKey = shell::TRootKey::hkCurrentUser;
    reg.Key = scratch.Path() + "\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\";
    reg.WriteValue("Interfaces\\X\\NameServer", std::string("192.168.1.1"));
    reg.WriteValue("Interfaces\\X\\EnableDHCP", std::uint32_t{1});
    reg.WriteValue("Flag", std::string("True"));

    RegKey key = Open("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\X", RegAccess::Read, false);
    RegValue v;
    ASSERT_EQ(pc.registry.QueryValue(key, "NameServer", &v), kErrorSuccess);
    EXPECT_EQ(v, RegValue::String("192.168.1.1"));
    ASSERT_EQ(pc.registry.QueryValue(key, "EnableDHCP", &v), kErrorSuccess);
    EXPECT_EQ(v, RegValue::DWord(1));
    pc.registry.CloseKey(key);

    EXPECT_EQ(shell::VariantToText(reg.ReadValue("Interfaces\\X\\NameServer")), "192.168.1.1");
    shell::Variant flag = reg.ReadValue("Flag");
    ASSERT_TRUE(std::holds_alternative<std::string>(flag));
    EXPECT_EQ(std::get<std::string>(flag), "True");
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Interfaces\\X\\Absente")));
    EXPECT_TRUE(shell::IsUnassigned(reg.ReadValue("Interfaces\\Y\\NameServer")));

    std::vector<std::string> names;
    reg.GetKeyNames("Interfaces", names);
    EXPECT_EQ(names, (std::vector<std::string>{"X"}));
    reg.GetValueNames("Interfaces\\X\\", names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"EnableDHCP", "NameServer"}));

    EXPECT_TRUE(reg.ValueExists("Interfaces\\X\\NameServer"));
    EXPECT_TRUE(reg.DeleteValue("Interfaces\\X\\NameServer"));
    EXPECT_FALSE(reg.ValueExists("Interfaces\\X\\NameServer"));
    EXPECT_FALSE(reg.DeleteValue("Interfaces\\X\\NameServer"));
}

// HKLM\Software keeps two views on 64-bit Windows (Wine's 64-bit prefix too).
class WinRegistryViewsTest : public WinPcTest {
protected:
    void TearDown() override {
        for (const char* prefix : {"Software\\", "Software\\Wow6432Node\\"})
            DeleteKeyTree(pc.registry, Hive::LocalMachine, prefix + name, RegView::Bits64);
        WinPcTest::TearDown();
    }
    // Whether the key exists as stored, read past every redirection.
    bool StoredKeyExists(const std::string& stored) {
        HKEY h = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(stored).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &h) != ERROR_SUCCESS)
            return false;
        RegCloseKey(h);
        return true;
    }
    std::string name = "WizTestsViews_" + std::to_string(GetCurrentProcessId());
};

TEST_F(WinRegistryViewsTest, EachViewReadsItsOwnKeys) {
    RegKey key = 0;
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, "Software\\" + name + "\\Sous", RegAccess::AllAccess, true, &key,
                                  RegView::Bits32),
              kErrorSuccess);
    EXPECT_EQ(pc.registry.SetValue(key, "Vue", RegValue::String("32")), kErrorSuccess);
    pc.registry.CloseKey(key);
    EXPECT_TRUE(StoredKeyExists("Software\\Wow6432Node\\" + name + "\\Sous"));
    EXPECT_FALSE(StoredKeyExists("Software\\" + name));

    // The 64-bit view, which is this x86_64 program's native one, does not see it.
    for (RegView view : {RegView::Bits64, RegView::Native})
        EXPECT_EQ(pc.registry.OpenKey(Hive::LocalMachine, "Software\\" + name, RegAccess::Read, false, &key, view),
                  kErrorFileNotFound)
            << ViewName(view);
    ASSERT_EQ(
        pc.registry.OpenKey(Hive::LocalMachine, "Software\\" + name, RegAccess::AllAccess, true, &key, RegView::Bits64),
        kErrorSuccess);
    EXPECT_EQ(pc.registry.SetValue(key, "Vue", RegValue::String("64")), kErrorSuccess);
    pc.registry.CloseKey(key);

    RegValue v;
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, "Software\\" + name + "\\Sous", RegAccess::Read, false, &key,
                                  RegView::Bits32),
              kErrorSuccess);
    ASSERT_EQ(pc.registry.QueryValue(key, "Vue", &v), kErrorSuccess);
    EXPECT_EQ(v.text, "32");
    pc.registry.CloseKey(key);

    // A subkey deleted through a key of the 32-bit view goes from that view only.
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, "Software\\" + name, RegAccess::AllAccess, false, &key,
                                  RegView::Bits32),
              kErrorSuccess);
    EXPECT_EQ(pc.registry.DeleteKey(key, "Sous"), kErrorSuccess);
    pc.registry.CloseKey(key);
    EXPECT_FALSE(StoredKeyExists("Software\\Wow6432Node\\" + name + "\\Sous"));
    EXPECT_TRUE(StoredKeyExists("Software\\" + name));
}

TEST_F(WinRegistryViewsTest, HelperKeepsTheOperatorsKeysInTheThirtyTwoBitView) {
    // Keys under Software\Pellbox are the operator's: its 32-bit installer wrote them.
    shell::TRegistryEnhanced reg;
    reg.RootKey = shell::TRootKey::hkLocalMachine;
    reg.Key = "Software\\Pellbox\\" + name;
    reg.WriteValue("Player Mode", std::string("3P"));
    EXPECT_TRUE(StoredKeyExists("Software\\Wow6432Node\\Pellbox\\" + name));
    EXPECT_FALSE(StoredKeyExists("Software\\Pellbox\\" + name));
    EXPECT_EQ(shell::VariantToText(reg.ReadValue("Player Mode")), "3P");
    DeleteKeyTree(pc.registry, Hive::LocalMachine, "Software\\Wow6432Node\\Pellbox\\" + name, RegView::Bits64);
    // The operator's key goes too when it is left empty.
    RegKey pellbox = 0;
    std::vector<std::string> keys, values;
    if (pc.registry.OpenKey(Hive::LocalMachine, "Software\\Wow6432Node\\Pellbox", RegAccess::Read, false, &pellbox,
                            RegView::Bits64) == kErrorSuccess) {
        pc.registry.EnumKeys(pellbox, &keys);
        pc.registry.EnumValues(pellbox, &values);
        pc.registry.CloseKey(pellbox);
        if (keys.empty() && values.empty())
            DeleteKeyTree(pc.registry, Hive::LocalMachine, "Software\\Wow6432Node\\Pellbox", RegView::Bits64);
    }
}

TEST_F(WinRegistryTest, HelperReadOnlyAccessCannotWrite) {
    shell::TRegistryEnhanced reg;
    reg.Key = scratch.Path();
    reg.WriteValue("Avant", std::int32_t{3});
    reg.Access = shell::TAccess::kRead;
    reg.WriteValue("Avant", std::int32_t{4});
    reg.WriteValue("Nouvelle", std::int32_t{5});
    EXPECT_EQ(shell::VariantToText(reg.ReadValue("Avant")), "3");
    EXPECT_FALSE(reg.ValueExists("Nouvelle"));
    EXPECT_FALSE(reg.DeleteValue("Avant"));
}

}  // namespace
}  // namespace wiz::win32::test
