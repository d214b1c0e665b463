#pragma once
// Files and folders, with Windows paths ("C:\dir\file.txt").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::platform {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual WinError ReadFile(const std::string& path, std::string* bytes) = 0;
    virtual WinError WriteFile(const std::string& path, const std::string& bytes) = 0;
    virtual WinError DeleteFile(const std::string& path) = 0;
    // Creates one folder; its parent must exist.
    virtual WinError CreateDirectory(const std::string& path) = 0;
};

}  // namespace wiz::platform
