#include "program_support.h"

#include "win32/platform/windows_api.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/crash_report.h"
#include "win32/platform/wide_text.h"

namespace wiz::programs {

bool EnvVar(const wchar_t* name, std::string* value) {
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return false;
    std::wstring buf(n, L'\0');
    DWORD got = GetEnvironmentVariableW(name, buf.data(), n);
    buf.resize(got < n ? got : 0);
    *value = win32::Utf8(buf);
    return !value->empty();
}

std::vector<std::string> CommandLineParameters() {
    std::vector<std::string> out;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return out;
    for (int i = 1; i < argc; ++i) out.push_back(win32::Utf8(argv[i]));
    LocalFree(argv);
    return out;
}

std::string ReadTextFile(const std::string& path, const char* what) {
    std::ifstream in(win32::Wide(path).c_str(), std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read the ") + what + " " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteErrorNote(const std::string& what) {
    wchar_t dir[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(n > 0 && n <= MAX_PATH ? dir : L".\\") + L"wizconnect-error.txt";
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    std::string text = shell::ErrorNoteText(what);
    DWORD done = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    CloseHandle(f);
}

int RunWithErrorNote(int (*run)()) {
    try {
        return run();
    } catch (const std::exception& e) {
        WriteErrorNote(e.what());
    } catch (...) {
        WriteErrorNote("unknown error");
    }
    return 1;
}

}  // namespace wiz::programs
