// Files of the simulated PC: a write is reported only once it is on disk;
// paths are read as Windows reads them and never lead out of the PC's folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/win_error.h"
#include "sim/faults.h"
#include "sim/sim_file_system.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

namespace fs = std::filesystem;

// Checks the simulated PC's file layer against real temporary folders, since the mounts map
// Windows paths onto the host's disk. A path is first cleaned as text, then matched to a mounted
// folder, and links met on the way must not lead out of it. The tests follow that path from a
// single write and its notification, through the cleaning rules alone, to whole trees compared
// after many attempts and to worlds that place their own files.
TEST(SimFiles, WriteIsReportedAfterTheBytesAreOnDiskAndFailuresAreNot) {
    fs::path dir = fs::temp_directory_path() / ("wiz-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sim::Faults faults;
    sim::SimFileSystem files(faults);
    files.Mount("C:\\Data", dir.string());
    std::vector<std::string> seen;
    std::string size_when_told;
    // The watcher reads the file back from inside the notification, so size_when_told holds what a
    // reader finds at that very moment. A notification sent before the stream was flushed would
    // record fewer than 100 bytes.
    Connection watch = files.OnChange.Connect([&](const std::string& what, const std::string& path) {
        seen.push_back(what + " " + path);
        std::string bytes;
        files.ReadFile(path, &bytes);
        size_when_told = std::to_string(bytes.size());
    });

    // Small enough to wait in a stream buffer until the file is closed.
    std::string bytes(100, 'x');
    EXPECT_EQ(files.WriteFile("C:\\Data\\small.bin", bytes), platform::kErrorSuccess);
    EXPECT_EQ(seen, std::vector<std::string>{"write C:\\Data\\small.bin"});
    EXPECT_EQ(size_when_told, std::to_string(bytes.size())) << "the watcher saw a half-written file";

    // A disk that takes no byte: the failure is the write's result, and nobody is told.
    if (fs::exists("/dev/full")) {
        // On Linux, /dev/full can be opened but refuses every write for lack of space. Mounting
        // /dev makes it an ordinary file of the PC, so the error surfaces when bytes are flushed
        // rather than at opening.
        files.Mount("C:\\Dev", "/dev");
        seen.clear();
        EXPECT_EQ(files.WriteFile("C:\\Dev\\full", bytes), platform::kErrorWriteFault);
        EXPECT_TRUE(seen.empty());
    }
    fs::remove_all(dir);
}

// CleanPath is static and needs no mount, so these cases test the reading of the text alone. A
// good path comes back in one canonical form; a refused one must leave the caller's string as it
// was.
TEST(SimFiles, PathsAreReadAsWindowsReadsThem) {
    struct Case {
        const char* path;
        platform::WinError error;
        const char* clean;
    };
    const Case cases[] = {
        {"C:\\a\\..\\b.txt", platform::kErrorSuccess, "C:\\b.txt"},
        {"c:/x/./y/", platform::kErrorSuccess, "c:\\x\\y"},
        {"C:\\x\\\\y\\..\\..", platform::kErrorSuccess, "C:\\"},
        {"C:\\a. \\b.txt..", platform::kErrorSuccess, "C:\\a\\b.txt"},
        {"\\tmp\\..\\var\\log", platform::kErrorSuccess, "\\var\\log"},
        {"\\\\srv\\share\\d\\..\\f", platform::kErrorSuccess, "\\\\srv\\share\\f"},
        {"C:\\..\\escaped.txt", platform::kErrorPathNotFound, ""},
        {"C:\\a\\..\\..\\b", platform::kErrorPathNotFound, ""},
        {"\\\\srv\\share\\..\\other", platform::kErrorPathNotFound, ""},
        {"C:relative.txt", platform::kErrorPathNotFound, ""},
        {"relative\\x.txt", platform::kErrorPathNotFound, ""},
        {"C:\\a\\D:\\x", platform::kErrorInvalidName, ""},
        {"C:\\a|b", platform::kErrorInvalidName, ""},
        {"C:\\...\\x", platform::kErrorInvalidName, ""},
        {"C:\\.. \\x", platform::kErrorInvalidName, ""},
        {"\\\\?\\C:\\x", platform::kErrorInvalidName, ""},
        {"\\\\.\\COM1", platform::kErrorInvalidName, ""},
        {"C:\\dir\\nul.txt", platform::kErrorAccessDenied, ""},
        {"C:\\COM3", platform::kErrorAccessDenied, ""},
    };
    for (const Case& c : cases) {
        // The marker text distinguishes an output left alone from one that was emptied.
        std::string clean = "(unchanged)";
        EXPECT_EQ(sim::SimFileSystem::CleanPath(c.path, &clean), c.error) << c.path;
        if (c.error == platform::kErrorSuccess) EXPECT_EQ(clean, c.clean) << c.path;
        else EXPECT_EQ(clean, "(unchanged)") << c.path;
    }
}

// Every regular file and link under `root`, relative to it.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> out;
    // The iterator does not descend into linked folders by default, so what lies behind a link is
    // not listed a second time. is_directory() does follow links, hence the separate is_symlink()
    // test that keeps linked folders in the list.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        if (!it->is_directory() || it->is_symlink())
            out.push_back(it->path().lexically_relative(root).generic_string());
    // Directory order is unspecified; sorting lets the result be compared with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SimFiles, NoPathLeavesTheFoldersOfThePc) {
    // top/drive is C:, top/prog holds the program's folder, top/outside is
    // the rest of the real disk. Links inside the drive lead out and in.
    fs::path top = fs::temp_directory_path() / ("wiz-sandbox-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "drive" / "a");
    fs::create_directories(top / "drive" / "sub");
    fs::create_directories(top / "drive" / "Program Files");
    fs::create_directories(top / "prog");
    fs::create_directories(top / "outside");
    // This file gives the refused read and delete something real to hit: its text must not come
    // back, and it must still be there at the end.
    std::ofstream(top / "outside" / "private.txt") << "host";
    fs::create_directory_symlink(top / "outside", top / "drive" / "link_out");
    fs::create_directory_symlink(top / "drive" / "sub", top / "drive" / "link_in");
    // The target does not exist yet. Writing through this link would create outside/new.txt, so a
    // check that only looked at existing targets would miss it.
    fs::create_symlink(top / "outside" / "new.txt", top / "drive" / "dangling");
    sim::Faults faults;
    sim::SimFileSystem files(faults);
    files.Mount("C:\\", (top / "drive").string());
    // This mount lies inside the one for C:\, and the deeper one must win: d.txt lands in prog,
    // not in drive/Program Files.
    files.Mount("C:\\Program Files\\Pellbox", (top / "prog").string());

    struct Case {
        std::string path;
        platform::WinError refused;  // kErrorSuccess: written
        const char* lands;           // where, under top
    };
    // A host path starting with a slash has no drive letter, and the mounts here all lie under C:,
    // so it must find no folder.
    const std::string host_path = (top / "escaped-host.txt").string();
    // The case with a NUL gives its length, 22, because a plain literal would end at the NUL and
    // shorten the path to C:\.. without the part that follows.
    const Case cases[] = {
        {"C:\\a\\..\\b.txt", platform::kErrorSuccess, "drive/b.txt"},
        {"C:\\.\\A\\.\\c.txt", platform::kErrorSuccess, "drive/a/c.txt"},
        {"C:\\Program Files\\Pellbox\\d.txt", platform::kErrorSuccess, "prog/d.txt"},
        // Out of a mounted folder is into the Windows folder around it, not into the real one around it.
        {"C:\\Program Files\\Pellbox\\..\\up.txt", platform::kErrorSuccess, "drive/Program Files/up.txt"},
        {"C:\\link_in\\e.txt", platform::kErrorSuccess, "drive/sub/e.txt"},
        {"C:\\..\\escaped.txt", platform::kErrorPathNotFound, ""},
        {"C:/../escaped-slash.txt", platform::kErrorPathNotFound, ""},
        {"C:\\a\\..\\..\\escaped-deep.txt", platform::kErrorPathNotFound, ""},
        {std::string("C:\\..\0\\escaped-nul.txt", 22), platform::kErrorInvalidName, ""},
        {"C:\\.. \\escaped-space.txt", platform::kErrorInvalidName, ""},
        {"C:\\link_out\\stolen.txt", platform::kErrorAccessDenied, ""},
        {"C:\\link_out\\private.txt", platform::kErrorAccessDenied, ""},
        {"C:\\dangling", platform::kErrorAccessDenied, ""},
        {"C:\\nul", platform::kErrorAccessDenied, ""},
        {host_path, platform::kErrorPathNotFound, ""},  // a real path is no path of the PC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::WinError written = files.WriteFile(c.path, "x");
        if (c.refused == platform::kErrorSuccess) {
            EXPECT_EQ(written, platform::kErrorSuccess);
            EXPECT_TRUE(files.FileExists(c.path));
            std::error_code ec;
            // equivalent() compares the files themselves, not their spelling, so a path through
            // link_in or with another casing still matches. With an error code it returns false
            // for a missing file instead of throwing.
            EXPECT_TRUE(fs::equivalent(files.RealPath(c.path), top / c.lands, ec)) << c.lands;
            continue;
        }
        EXPECT_EQ(written, c.refused);
        // Creating a folder must be refused for the same reason as writing. Reading and deleting
        // need only fail, as their error may differ.
        EXPECT_EQ(files.CreateDirectory(c.path), c.refused);
        EXPECT_FALSE(files.FileExists(c.path));
        EXPECT_EQ(files.RealPath(c.path), "");
        std::string bytes;
        EXPECT_NE(files.ReadFile(c.path, &bytes), platform::kErrorSuccess);
        EXPECT_EQ(bytes, "");
        EXPECT_NE(files.DeleteFile(c.path), platform::kErrorSuccess);
    }
    // Comparing the whole tree catches stray files that no single case looks for, and shows that
    // the links are still in place after the refused deletions. Capitals sort before small
    // letters, so "Program Files" precedes "a".
    EXPECT_EQ(Tree(top), (std::vector<std::string>{"drive/Program Files/up.txt", "drive/a/c.txt", "drive/b.txt",
                                                   "drive/dangling", "drive/link_in", "drive/link_out",
                                                   "drive/sub/e.txt", "outside/private.txt", "prog/d.txt"}));
    fs::remove_all(top);
}

TEST(SimFiles, AWorldCannotPlaceFilesOrTheProgramOutsideItsDrive) {
    fs::path top = fs::temp_directory_path() / ("wiz-world-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top);
    const char* worlds[] = {
        R"({"drive": "drive", "files": {"C:\\..\\escaped.txt": "x"}})",
        R"({"drive": "drive", "files": {"C:\\a\\..\\..\\escaped.txt": "x"}})",
        R"({"drive": "drive", "program": {"path": "C:\\..\\escaped\\wizconnect.exe"}})",
    };
    for (const char* world : worlds) {
        sim::SimPc pc;
        EXPECT_THROW(pc.LoadWorld(world, top.string()), sim::WorldError) << world;
    }
    // Tree lists files and links only, so an empty folder created before the refusal would not
    // count here.
    EXPECT_EQ(Tree(top), std::vector<std::string>{});
    // Within the drive, ".." is fine.
    sim::SimPc pc;
    // The dots are resolved before folders are made: C:\Apps\.\Old\..\wizconnect.exe becomes
    // C:\Apps\wizconnect.exe, which creates Apps but never Old.
    pc.LoadWorld(R"({"drive": "drive", "files": {"C:\\a\\..\\b.txt": "x"},
                     "program": {"path": "C:\\Apps\\.\\Old\\..\\wizconnect.exe"}})",
                 top.string());
    EXPECT_TRUE(fs::is_regular_file(top / "drive" / "b.txt"));
    EXPECT_TRUE(fs::is_directory(top / "drive" / "Apps"));
    EXPECT_FALSE(fs::exists(top / "drive" / "Apps" / "Old"));
    fs::remove_all(top);
}

}  // namespace
}  // namespace wiz::test
