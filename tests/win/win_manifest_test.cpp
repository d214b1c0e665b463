// The manifest of wizconnect.exe: common controls 6, and the highest rights
// the user has (not a demand for an administrator's).
#include <gtest/gtest.h>

#include <string>

#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

// The text of the program's manifest (resource 1 of type RT_MANIFEST); empty when it has none.
std::string ManifestOf(const std::string& exe) {
    HMODULE m = LoadLibraryExW(Wide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m) return {};
    std::string text;
    if (HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {  // 24: RT_MANIFEST
        HGLOBAL g = LoadResource(m, r);
        const void* data = g ? LockResource(g) : nullptr;
        if (data) text.assign(static_cast<const char*>(data), SizeofResource(m, r));
    }
    FreeLibrary(m);
    return text;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Manifest, AsksForTheHighestRightsTheUserHas) {
    const std::string manifest = ManifestOf(ProgramFolder() + "\\wizconnect.exe");
    ASSERT_FALSE(manifest.empty()) << "wizconnect.exe has no manifest";
    EXPECT_EQ(Count(manifest, "<requestedExecutionLevel "), 1u) << manifest;
    EXPECT_EQ(Count(manifest, "level=\"highestAvailable\""), 1u) << manifest;
    EXPECT_EQ(manifest.find("requireAdministrator"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos)
        << manifest;
}

}  // namespace
}  // namespace wiz::win32::test
