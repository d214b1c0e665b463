#include "launcher_system.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace wiz::launcher {

namespace {

std::wstring FromCodePage(UINT cp, DWORD flags, const char* data, int size) {
    if (size == 0) return {};
    int n = MultiByteToWideChar(cp, flags, data, size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(cp, flags, data, size, w.data(), n);
    return w;
}

}  // namespace

std::wstring Wide(const std::string& utf8) {
    return FromCodePage(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()));
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    int size = static_cast<int>(wide.size());
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring ProgramPath() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) return std::wstring(buf.data(), n);
        if (buf.size() >= 32768) return {};
        buf.resize(buf.size() * 2);
    }
}

bool Win32Files::IsFile(const std::string& path) const {
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Files::IsFolder(const std::string& path) const {
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> Win32Files::ReadText(const std::string& path) const {
    HANDLE f = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // An INI file is small: a megabyte is more than any.
    while (bytes.size() < (1u << 20) && ReadFile(f, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    CloseHandle(f);

    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        std::wstring w((bytes.size() - 2) / 2, L'\0');
        for (std::size_t i = 0; i < w.size(); ++i)
            w[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                        static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        return Utf8(w);
    }
    const int size = static_cast<int>(bytes.size());
    if (size == 0 || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0) > 0) return bytes;
    return Utf8(FromCodePage(CP_ACP, 0, bytes.data(), size));
}

void ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder, int show) {
    ShellExecuteW(nullptr, L"open", Wide(file).c_str(), parameters.empty() ? nullptr : Wide(parameters).c_str(),
                  Wide(folder).c_str(), show);
}

void Trace(const std::string& line) {
    std::wstring text = Wide("boxchooser: " + line + "\n");
    OutputDebugStringW(text.c_str());
    wchar_t target[MAX_PATH] = {};
    DWORD n = GetEnvironmentVariableW(L"BOXCHOOSER_TRACE", target, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    HANDLE f = CreateFileW(target, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    std::string bytes = line + "\r\n";
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
}

}  // namespace wiz::launcher
