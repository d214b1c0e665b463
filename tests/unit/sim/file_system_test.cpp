// Files of the simulated PC: a write is reported only once it is on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/win_error.h"
#include "sim/faults.h"
#include "sim/sim_file_system.h"

namespace wiz::test {
namespace {

namespace fs = std::filesystem;

TEST(SimFiles, WriteIsReportedAfterTheBytesAreOnDiskAndFailuresAreNot) {
    fs::path dir = fs::temp_directory_path() / ("wiz-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sim::Faults faults;
    sim::SimFileSystem files(faults);
    files.Mount("C:\\Data", dir.string());
    std::vector<std::string> seen;
    std::string size_when_told;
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
    std::error_code ec;
    fs::create_symlink("/dev/full", dir / "full.bin", ec);
    if (!ec && fs::exists("/dev/full")) {
        seen.clear();
        EXPECT_EQ(files.WriteFile("C:\\Data\\full.bin", bytes), platform::kErrorWriteFault);
        EXPECT_TRUE(seen.empty());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wiz::test
