#pragma once
// Files and folders, with Windows paths ("C:\dir\file.txt").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::platform {

// A file kept open to be written at its end (a log). It closes when released.
class AppendFile {
public:
    virtual ~AppendFile() = default;
    // Writes the bytes at the end of the file.
    virtual WinError Append(const std::string& bytes) = 0;
};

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
    // Opens a file to append to, creating it when missing (its folder must
    // exist). Others may read the file while it is open.
    virtual WinError OpenForAppend(const std::string& path, std::unique_ptr<AppendFile>* file) = 0;
};

}  // namespace wiz::platform
