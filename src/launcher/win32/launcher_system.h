#pragma once
// What boxchooser asks of Windows besides its window: its own path, its
// files, the shell's "open", and the trace.
#include <string>

#include "launcher/core/launch_plan.h"

namespace wiz::launcher {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// The full path of the running program.
std::wstring ProgramPath();

// The launcher's files through the wide file functions. An INI text is read
// as Windows' profile functions read it: UTF-16 with its byte-order mark,
// UTF-8 (with or without mark), else the ANSI code page.
class Win32Files : public LauncherFiles {
public:
    bool IsFile(const std::string& path) const override;
    bool IsFolder(const std::string& path) const override;
    std::optional<std::string> ReadText(const std::string& path) const override;
};

// Asks the shell to "open" the file with the parameters, the file's own folder
// as working folder, in the given show mode; the result is not looked at.
void ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder, int show);

// One trace line: to the debugger (OutputDebugString) and, when the
// environment variable BOXCHOOSER_TRACE names a file, appended to it (UTF-8).
void Trace(const std::string& line);

}  // namespace wiz::launcher
