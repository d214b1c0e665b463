/*
 * Sets up and clears away what the Windows tests leave on the machine: the installed PC, folders
 * under the temporary path and registry keys under the current user. Scratch names end in the
 * process id, so test processes running side by side do not share them. Both scratch classes
 * delete their tree before creating it as well as on destruction, so leftovers of a run that was
 * cut short do not leak into the next. Deletion works depth first, because a folder or key must be
 * empty before it can go.
 */
#include "win_test_support.h"

#include "base/text.h"
#include "platform/pc.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"

namespace wiz::win32::test {

using namespace platform;

namespace {

void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            // Following these two entries would recurse into the same folder without end or climb
            // into its parent.
            if (name == L"." || name == L"..") continue;
            std::wstring child = dir + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(child);
            else DeleteFileW(child.c_str());
        } while (FindNextFileW(h, &fd));
        // The search handle keeps the folder in use, so it is closed before the folder is removed.
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

}  // namespace

// Replaces the installed PC while the fixture's pc member is still alive, since members are
// destroyed only after TearDown.
void WinPcTest::TearDown() { InstallPc(Pc{}); }

ScratchFolder::ScratchFolder(const std::string& name) {
    wchar_t temp[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH, temp);
    std::string base = Utf8(std::wstring_view(temp, n));
    if (!base.empty() && base.back() == '\\') base.pop_back();
    path_ = base + "\\" + name + "_" + std::to_string(GetCurrentProcessId());
    RemoveTree(Wide(path_));
    CreateDirectoryW(Wide(path_).c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(Wide(path_)); }

void DeleteKeyTree(Registry& reg, Hive hive, const std::string& path, RegView view) {
    RegKey key = 0;
    if (reg.OpenKey(hive, path, RegAccess::AllAccess, false, &key, view) != kErrorSuccess) return;
    // The names are gathered before a subkey is deleted, so the deletions cannot disturb the
    // enumeration.
    std::vector<std::string> children;
    reg.EnumKeys(key, &children);
    for (const std::string& c : children) DeleteKeyTree(reg, hive, path + "\\" + c, view);
    reg.CloseKey(key);
    // Splits off the last part: "Software\WizTests\a_12" is deleted as "a_12" under
    // "Software\WizTests". The path therefore needs at least one backslash.
    std::size_t slash = path.rfind('\\');
    RegKey parent = 0;
    if (reg.OpenKey(hive, path.substr(0, slash), RegAccess::AllAccess, false, &parent, view) != kErrorSuccess) return;
    reg.DeleteKey(parent, path.substr(slash + 1));
    reg.CloseKey(parent);
}

ScratchKey::ScratchKey(Registry& reg, const std::string& name)
    : reg_(reg), path_("Software\\WizTests\\" + name + "_" + std::to_string(GetCurrentProcessId())) {
    DeleteKeyTree(reg_, Hive::CurrentUser, path_);
    RegKey key = 0;
    // Opened only to create it; the handle is closed at once and users open the key by its path.
    if (reg_.OpenKey(Hive::CurrentUser, path_, RegAccess::AllAccess, true, &key) == kErrorSuccess) reg_.CloseKey(key);
}

ScratchKey::~ScratchKey() { DeleteKeyTree(reg_, Hive::CurrentUser, path_); }

std::string ProgramFolder() {
    wchar_t buf[MAX_PATH + 1] = {};
    DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
    std::string path = ExtractFilePath(Utf8(std::wstring_view(buf, n)));
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace wiz::win32::test
