// Files and folders through the real backend.
#include <gtest/gtest.h>

#include <memory>

#include "shell/log_file_sink.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

class WinFileSystemTest : public WinPcTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this member is constructed anew
    // every time. It outlives the locals of the test body, such as an open AppendFile or sink, and
    // goes before the base class's members.
    ScratchFolder folder{"wiz_files"};
};

TEST_F(WinFileSystemTest, WritesReadsAndDeletesFilesWithAccentedNames) {
    std::string path = folder / "clé réseau.txt";
    // The explicit length keeps the bytes after the NUL: 2 + 1 + 4 + 2 + 2 + 1 = 12. The lone \xFF
    // is not valid UTF-8 and \r\n stands next to a NUL, so any text conversion or cut at the NUL
    // on the way would show.
    std::string bytes("un\0deux\r\n\xC3\xA9\xFF", 12);
    bytes += std::string(3 << 20, 'x');  // several read chunks
    EXPECT_FALSE(pc.files.FileExists(path));
    ASSERT_EQ(pc.files.WriteFile(path, bytes), kErrorSuccess);
    EXPECT_TRUE(pc.files.FileExists(path));
    EXPECT_FALSE(pc.files.DirectoryExists(path));
    std::string back;
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);
    // Compared with == inside EXPECT_TRUE so that a failure prints the size read, not 3 MB of
    // content.
    EXPECT_TRUE(back == bytes) << back.size();

    ASSERT_EQ(pc.files.WriteFile(path, "court"), kErrorSuccess);  // replaces, not overlays
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);
    EXPECT_EQ(back, "court");
    // `back` still holds "court" here, so reading the empty file has to clear the output string as
    // well as succeed.
    ASSERT_EQ(pc.files.WriteFile(path, ""), kErrorSuccess);
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);
    EXPECT_EQ(back, "");

    EXPECT_EQ(pc.files.DeleteFile(path), kErrorSuccess);
    EXPECT_FALSE(pc.files.FileExists(path));
    // The folder still exists, hence "file not found"; a missing parent folder gives
    // kErrorPathNotFound instead, as the last test checks.
    EXPECT_EQ(pc.files.DeleteFile(path), kErrorFileNotFound);
    EXPECT_EQ(pc.files.ReadFile(path, &back), kErrorFileNotFound);
}

TEST_F(WinFileSystemTest, AppendsToOneOpenFileWithAnAccentedName) {
    std::string path = folder / "journal é€.log";
    std::unique_ptr<AppendFile> file;
    // Opening for append creates a missing file, as the next open shows, but not a missing folder;
    // on failure the pointer stays null.
    EXPECT_EQ(pc.files.OpenForAppend(folder / "Absent\\journal.log", &file), kErrorPathNotFound);
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(pc.files.OpenForAppend(path, &file), kErrorSuccess);
    // The name is the Unicode one, not a code-page rendering of it.
    EXPECT_NE(GetFileAttributesW((Wide(folder.Path()) + L"\\journal \u00e9\u20ac.log").c_str()),
              INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(file->Append("un\r\n"), kErrorSuccess);
    std::string back;
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);  // readable while open
    EXPECT_EQ(back, "un\r\n");
    EXPECT_EQ(file->Append("deux é\r\n"), kErrorSuccess);
    // Drops the first AppendFile before the path is opened again, so the third line has to come
    // from a fresh open that keeps the existing bytes.
    file.reset();
    ASSERT_EQ(pc.files.OpenForAppend(path, &file), kErrorSuccess);  // goes on at the end
    EXPECT_EQ(file->Append("trois\r\n"), kErrorSuccess);
    file.reset();
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);
    EXPECT_EQ(back, "un\r\ndeux é\r\ntrois\r\n");
}

TEST_F(WinFileSystemTest, TraceLogFileSinkWritesThroughTheBackend) {
    std::string path = folder / "wizconnect-trace é.log";
    shell::LogFileSink sink;
    ASSERT_EQ(sink.Open(path), kErrorSuccess);
    sink.Write(TraceLine{"Main", TraceKind::EnterMethod, "InitApp - LoadGraph"});
    sink.Write(TraceLine{"Main", TraceKind::Message, "Load File Bitmap : C:\\Program Files\\Pellbox\\é.bmp"});
    // The sink is still open here, so both lines must have reached the file without waiting for
    // its destruction.
    std::string back;
    ASSERT_EQ(pc.files.ReadFile(path, &back), kErrorSuccess);
    // " enter " and the blanks of a plain message are both 7 characters wide, which lines the
    // texts up after "[Main]".
    EXPECT_EQ(
        back,
        "[Main] enter InitApp - LoadGraph\r\n[Main]       Load File Bitmap : C:\\Program Files\\Pellbox\\é.bmp\r\n");
}

TEST_F(WinFileSystemTest, CreatesOneFolderAtATime) {
    std::string dir = folder / "Données";
    EXPECT_FALSE(pc.files.DirectoryExists(dir));
    ASSERT_EQ(pc.files.CreateDirectory(dir), kErrorSuccess);
    EXPECT_TRUE(pc.files.DirectoryExists(dir));
    EXPECT_FALSE(pc.files.FileExists(dir));
    EXPECT_EQ(pc.files.CreateDirectory(dir), kErrorAlreadyExists);

    // Two levels are missing, "absent" and "enfant": neither CreateDirectory nor WriteFile may
    // make the parent on the way.
    std::string orphan = folder / "absent\\enfant";
    EXPECT_EQ(pc.files.CreateDirectory(orphan), kErrorPathNotFound);
    EXPECT_EQ(pc.files.WriteFile(orphan + "\\f.txt", "x"), kErrorPathNotFound);
    std::string bytes;
    EXPECT_EQ(pc.files.ReadFile(orphan + "\\f.txt", &bytes), kErrorPathNotFound);
}

}  // namespace
}  // namespace wiz::win32::test
