/*
 * Loads a whole text file whose path comes from an environment variable, and reports trouble on
 * standard error and to a debugger. ReadWorld fetches the path and has ReadWhole read the file; if
 * either step fails it calls Complain and returns nullopt. The wide path opens the file, while its
 * UTF-8 form serves the messages and the caller.
 */
#include "standin_world.h"

#include "base/text.h"
#include "win32/platform/windows_api.h"

namespace wiz::standin {

namespace {

std::string Utf8(const std::wstring& wide) { return Utf16ToUtf8(std::u16string(wide.begin(), wide.end())); }

bool ReadWhole(const std::wstring& path, std::string* bytes, DWORD* error) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return false;
    }
    bytes->clear();
    char chunk[65536];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file; ok tells that apart from a failed
    // read. An empty file therefore succeeds with empty text.
    bool ok = true;
    while ((ok = ReadFile(file, chunk, sizeof(chunk), &got, nullptr) != FALSE) && got > 0) bytes->append(chunk, got);
    // Fetched before CloseHandle, which could replace the thread's last error.
    if (!ok) *error = GetLastError();
    CloseHandle(file);
    return ok;
}

}  // namespace

void Complain(const std::string& who, const std::string& line) {
    std::string text = who + ": " + line + "\n";
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    // A process without a console may have no standard error; the debugger still gets the line.
    if (err && err != INVALID_HANDLE_VALUE)
        WriteFile(err, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    OutputDebugStringA(text.c_str());
}

std::optional<std::string> ReadWorld(const wchar_t* variable, const std::string& who, const std::string& consequence,
                                     std::string* path) {
    DWORD n = GetEnvironmentVariableW(variable, nullptr, 0);
    if (n == 0) {
        Complain(who, Utf8(variable) + " is not set: " + consequence);
        return std::nullopt;
    }
    std::wstring wide(n, L'\0');
    // The first call counts the terminating null and the second does not: a path of 4 characters
    // gives n = 5, then a resize to 4.
    wide.resize(GetEnvironmentVariableW(variable, wide.data(), n));
    *path = Utf8(wide);
    std::string text;
    DWORD error = 0;
    if (!ReadWhole(wide, &text, &error)) {
        Complain(who, "cannot read the world " + *path + " (error " + std::to_string(error) + "): " + consequence);
        return std::nullopt;
    }
    return text;
}

}  // namespace wiz::standin
