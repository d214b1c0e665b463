#pragma once
// The program's trace log file: one file of the program's own, opened once
// through the PC's file slice and kept open while the trace log is on; every
// trace line is appended to it (UTF-8, CR LF).
#include <memory>
#include <string>

#include "base/trace.h"
#include "platform/file_system.h"

namespace wiz::shell {

class LogFileSink : public TraceSink {
public:
    // Opens (or creates) the file; lines written before are dropped.
    platform::WinError Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }
    // Appends one line; after a failed write the file is given up (a full
    // disk must not cost a failed call per line).
    void Write(const TraceLine& line) override;

    // The text of a line as the file holds it.
    static std::string Format(const TraceLine& line);

private:
    std::unique_ptr<platform::AppendFile> file_;
    std::string path_;
};

}  // namespace wiz::shell
