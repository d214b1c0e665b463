#pragma once
// Files and folders through the Windows file functions (wide paths).
#include "platform/file_system.h"

namespace wiz::win32 {

class WinFileSystem : public platform::FileSystem {
public:
    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    platform::WinError ReadFile(const std::string& path, std::string* bytes) override;
    platform::WinError WriteFile(const std::string& path, const std::string& bytes) override;
    platform::WinError DeleteFile(const std::string& path) override;
    platform::WinError CreateDirectory(const std::string& path) override;
    platform::WinError OpenForAppend(const std::string& path, std::unique_ptr<platform::AppendFile>* file) override;
};

}  // namespace wiz::win32
