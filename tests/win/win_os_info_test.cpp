// Operating system facts as the real backend reads them under Wine's default
// prefix (Windows 7 SP1, 64-bit, administrator).
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

// Adds nothing to WinPcTest. The expected values describe the running test program and its Wine
// prefix, so a prefix set to another Windows version fails these tests.
class WinOsInfoTest : public WinPcTest {};

TEST_F(WinOsInfoTest, VersionRecordOfTheDefaultPrefix) {
    OsVersion v = pc.os.Version();
    EXPECT_EQ(v.platform, OsPlatform::WindowsNT);
    EXPECT_EQ(v.major, 6u);
    EXPECT_EQ(v.minor, 1u);
    EXPECT_EQ(v.build, 7601u);
    EXPECT_EQ(v.service_pack, "Service Pack 1");
}

TEST_F(WinOsInfoTest, ProgramPathAndParameters) {
    std::string path = pc.os.ProgramPath();
    EXPECT_TRUE(SameText(ExtractFileName(path), "win_tests.exe")) << path;
    // Skips the drive letter: for "C:\dir" the two characters from position 1 are ":\", which
    // shows the path is absolute.
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_TRUE(pc.files.FileExists(path));

    std::vector<std::string> params = pc.os.Parameters();
    ASSERT_FALSE(params.empty());
    EXPECT_TRUE(ContainsText(params[0], "win_tests")) << params[0];
    // gtest's own arguments come after the program.
    for (std::size_t i = 1; i < params.size(); ++i) EXPECT_TRUE(StartsWith(params[i], "--gtest")) << params[i];
}

TEST_F(WinOsInfoTest, EnvironmentVariables) {
    // Set through the wide call and read back as narrow text, so the accented letters also check
    // the conversion.
    SetEnvironmentVariableW(L"WIZ_TEST_VAR", L"C:\\Données\\é");
    SetEnvironmentVariableW(L"WIZ_TEST_EMPTY", L"");
    // A null value deletes the variable, in case the process inherited one.
    SetEnvironmentVariableW(L"WIZ_TEST_UNSET", nullptr);
    std::string value = "stale";
    EXPECT_TRUE(pc.os.GetEnv("wiz_test_var", &value));  // names ignore case
    EXPECT_EQ(value, "C:\\Données\\é");
    EXPECT_FALSE(pc.os.GetEnv("WIZ_TEST_UNSET", &value));
    // Starts with a text so that the empty result must have been written by GetEnv.
    std::string empty = "stale";
    EXPECT_TRUE(pc.os.GetEnv("WIZ_TEST_EMPTY", &empty));  // set, to nothing
    EXPECT_EQ(empty, "");
    std::string appdata;
    EXPECT_TRUE(pc.os.GetEnv("APPDATA", &appdata));
    EXPECT_TRUE(pc.files.DirectoryExists(appdata)) << appdata;
}

TEST_F(WinOsInfoTest, FileVersionOfTheProgramAndOfFilesWithout) {
    FileVersion v;
    ASSERT_EQ(pc.os.GetFileVersion(pc.os.ProgramPath(), &v), kErrorSuccess);
    EXPECT_EQ(v.major, WIZ_VERSION_MAJOR);
    EXPECT_EQ(v.minor, WIZ_VERSION_MINOR);
    EXPECT_EQ(v.release, WIZ_VERSION_RELEASE);
    EXPECT_EQ(v.build, WIZ_VERSION_BUILD);

    // A program without any resource section: ERROR_RESOURCE_DATA_NOT_FOUND.
    EXPECT_EQ(pc.os.GetFileVersion(ProgramFolder() + "\\wiz_test_child.exe", &v), 1812);
    // A missing file has to be told apart from a file without version data.
    EXPECT_EQ(pc.os.GetFileVersion(ProgramFolder() + "\\absent.exe", &v), kErrorFileNotFound);
}

TEST_F(WinOsInfoTest, SixtyFourBitProcessIsNotEmulated) {
    // Starts as true, so the false below must come from the call.
    bool wow64 = true;
    ASSERT_EQ(pc.os.IsWow64Process(&wow64), OsInfo::Wow64Answer::Answered);
    EXPECT_FALSE(wow64);
}

TEST_F(WinOsInfoTest, TokenHoldsTheAdministratorsGroup) {
    std::vector<std::string> sids;
    ASSERT_EQ(pc.os.TokenGroups(&sids), kErrorSuccess);
    // The well-known SID of the built-in Administrators group, the same on every Windows whatever
    // the group's local name.
    EXPECT_NE(std::find(sids.begin(), sids.end(), "S-1-5-32-544"), sids.end());
    for (const std::string& s : sids) EXPECT_TRUE(StartsWith(s, "S-1-")) << s;
}

}  // namespace
}  // namespace wiz::win32::test
