#pragma once
// Fixtures of the Windows tests: a real PC installed for the test, a scratch
// folder and a scratch registry key, each removed afterwards.
#include <gtest/gtest.h>

#include <string>

#include "win32/win_pc.h"

namespace wiz::win32::test {

class WinPcTest : public ::testing::Test {
protected:
    void SetUp() override { pc.Install(); }
    void TearDown() override;

    WinPc pc;
};

// A fresh folder under %TEMP%; removed with its contents.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& child) const { return path_ + "\\" + child; }

private:
    std::string path_;
};

// HKEY_CURRENT_USER\Software\WizTests\<name>, created empty; removed with its subkeys.
class ScratchKey {
public:
    ScratchKey(platform::Registry& reg, const std::string& name);
    ~ScratchKey();
    const std::string& Path() const { return path_; }

private:
    platform::Registry& reg_;
    std::string path_;
};

// Removes a key and its subkeys (seen in `view`).
void DeleteKeyTree(platform::Registry& reg, platform::Hive hive, const std::string& path,
                   platform::RegView view = platform::RegView::Native);

// The folder of win_tests.exe (where the helper program is built too).
std::string ProgramFolder();

}  // namespace wiz::win32::test
