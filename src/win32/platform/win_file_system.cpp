#include "win32/platform/win_file_system.h"

#include "win32/platform/windows_api.h"

#include "win32/platform/last_error.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

// Closes the handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }

private:
    HANDLE h_;
};

constexpr DWORD kChunk = 1 << 20;

// Writes the whole buffer.
WinError WriteAll(HANDLE h, const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        DWORD part = static_cast<DWORD>(std::min<std::size_t>(kChunk, bytes.size() - at));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data() + at, part, &written, nullptr)) return LastError(kErrorAccessDenied);
        if (written == 0) return kErrorAccessDenied;
        at += written;
    }
    return kErrorSuccess;
}

// A handle opened with append rights only: every write lands at the end.
class WinAppendFile : public AppendFile {
public:
    explicit WinAppendFile(HANDLE h) : file_(h) {}
    WinError Append(const std::string& bytes) override { return WriteAll(file_.Get(), bytes); }

private:
    FileHandle file_;
};

}  // namespace

bool WinFileSystem::FileExists(const std::string& path) {
    DWORD a = GetFileAttributesW(Wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinFileSystem::DirectoryExists(const std::string& path) {
    DWORD a = GetFileAttributesW(Wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

WinError WinFileSystem::ReadFile(const std::string& path, std::string* bytes) {
    FileHandle f(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid()) return LastError(kErrorAccessDenied);
    std::string out;
    for (;;) {
        std::size_t at = out.size();
        out.resize(at + kChunk);
        DWORD got = 0;
        if (!::ReadFile(f.Get(), out.data() + at, kChunk, &got, nullptr)) return LastError(kErrorAccessDenied);
        out.resize(at + got);
        if (got == 0) break;
    }
    *bytes = std::move(out);
    return kErrorSuccess;
}

WinError WinFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
    FileHandle f(
        CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Valid()) return LastError(kErrorAccessDenied);
    return WriteAll(f.Get(), bytes);
}

WinError WinFileSystem::DeleteFile(const std::string& path) {
    return ::DeleteFileW(Wide(path).c_str()) ? kErrorSuccess : LastError(kErrorAccessDenied);
}

WinError WinFileSystem::CreateDirectory(const std::string& path) {
    return ::CreateDirectoryW(Wide(path).c_str(), nullptr) ? kErrorSuccess : LastError(kErrorAccessDenied);
}

WinError WinFileSystem::OpenForAppend(const std::string& path, std::unique_ptr<AppendFile>* file) {
    file->reset();
    HANDLE h = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastError(kErrorAccessDenied);
    *file = std::make_unique<WinAppendFile>(h);
    return kErrorSuccess;
}

}  // namespace wiz::win32
