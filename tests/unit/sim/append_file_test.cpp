// Log files of the simulated PC: opened once, appended to, readable meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "sim/faults.h"
#include "sim/sim_file_system.h"

namespace wiz::test {
namespace {

namespace fs = std::filesystem;
using platform::kErrorSuccess;

// Exercises the append handle of SimFileSystem on a real temporary folder mounted as C:\Data.
// Openings that must fail come first and must leave the pointer null; then one log is written,
// read while still open, closed and opened again. A fault rule and the OnChange watcher sit beside
// it throughout, showing what a failed append leaves behind and which steps are announced.
TEST(SimAppendFile, AppendsToOneOpenFileThatOthersCanRead) {
    fs::path dir = fs::temp_directory_path() / ("wiz-append-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Dossier");
    sim::Faults faults;
    sim::SimFileSystem files(faults);
    files.Mount("C:\\Data", dir.string());
    std::vector<std::string> seen;
    Connection link = files.OnChange.Connect(
        [&](const std::string& what, const std::string& path) { seen.push_back(what + " " + path); });

    std::unique_ptr<platform::AppendFile> file;
    EXPECT_EQ(files.OpenForAppend("C:\\Data\\Absent\\journal.log", &file), platform::kErrorPathNotFound);
    EXPECT_EQ(files.OpenForAppend("C:\\Data\\Dossier", &file), platform::kErrorAccessDenied);
    EXPECT_EQ(files.OpenForAppend("D:\\journal.log", &file), platform::kErrorPathNotFound);
    EXPECT_EQ(file, nullptr);

    ASSERT_EQ(files.OpenForAppend("C:\\Data\\Journal é.log", &file), kErrorSuccess);
    EXPECT_EQ(file->Append("un\r\n"), kErrorSuccess);
    std::string bytes;
    // Read under another casing, accented letter included: é and É must find the same file.
    ASSERT_EQ(files.ReadFile("C:\\Data\\journal É.LOG", &bytes), kErrorSuccess);
    EXPECT_EQ(bytes, "un\r\n");  // on disk at once, while the file stays open
    EXPECT_EQ(file->Append("deux\r\n"), kErrorSuccess);
    file.reset();

    // A second opening goes on at the end; only the creation was a change.
    ASSERT_EQ(files.OpenForAppend("C:\\Data\\Journal é.log", &file), kErrorSuccess);
    // The last argument limits the rule to one firing, and "journal" picks the call by its path.
    // The first append therefore fails and leaves no byte, while the next one succeeds through the
    // same handle, so "perdue" is missing from the final text.
    faults.Add("Files.Append", platform::kErrorWriteFault, "journal", 1);
    EXPECT_EQ(file->Append("perdue\r\n"), platform::kErrorWriteFault);
    EXPECT_EQ(file->Append("trois\r\n"), kErrorSuccess);
    file.reset();
    ASSERT_EQ(files.ReadFile("C:\\Data\\Journal é.log", &bytes), kErrorSuccess);
    EXPECT_EQ(bytes, "un\r\ndeux\r\ntrois\r\n");
    EXPECT_EQ(seen, std::vector<std::string>{"write C:\\Data\\Journal é.log"});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wiz::test
