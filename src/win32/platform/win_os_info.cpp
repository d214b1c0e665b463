#include "win32/platform/win_os_info.h"

#include "win32/platform/windows_api.h"
#include <sddl.h>
#include <shellapi.h>

#include "win32/platform/last_error.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

// The group list of a token; the buffer starts at 1024 bytes and grows when
// the token holds more groups.
WinError ReadGroups(HANDLE token, std::vector<std::string>* sids) {
    std::vector<BYTE> buf(1024);
    DWORD needed = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (GetTokenInformation(token, TokenGroups, buf.data(), static_cast<DWORD>(buf.size()), &needed)) {
            auto* groups = reinterpret_cast<TOKEN_GROUPS*>(buf.data());
            sids->clear();
            for (DWORD i = 0; i < groups->GroupCount; ++i) {
                LPWSTR text = nullptr;
                if (!ConvertSidToStringSidW(groups->Groups[i].Sid, &text)) continue;
                sids->push_back(Utf8(text, static_cast<std::size_t>(-1)));
                LocalFree(text);
            }
            return kErrorSuccess;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buf.size()) return LastError(kErrorInvalidData);
        buf.resize(needed);
    }
    return kErrorInsufficientBuffer;
}

}  // namespace

OsVersion WinOsInfo::Version() {
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    OsVersion v;
    if (!GetVersionExW(&info)) return v;
    v.platform = static_cast<OsPlatform>(info.dwPlatformId);
    v.major = info.dwMajorVersion;
    v.minor = info.dwMinorVersion;
    v.build = info.dwBuildNumber;
    v.service_pack = Utf8(info.szCSDVersion, sizeof(info.szCSDVersion) / sizeof(wchar_t));
    return v;
}

std::string WinOsInfo::ProgramPath() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size() || buf.size() >= 32768) return Utf8(std::wstring_view(buf.data(), n));
        buf.resize(buf.size() * 2);  // truncated
    }
}

std::vector<std::string> WinOsInfo::Parameters() {
    std::vector<std::string> params;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return {ProgramPath()};
    for (int i = 0; i < argc; ++i) params.push_back(Utf8(argv[i], static_cast<std::size_t>(-1)));
    LocalFree(argv);
    return params;
}

bool WinOsInfo::GetEnv(const std::string& name, std::string* value) {
    std::wstring wname = Wide(name);
    DWORD len = GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
    if (len == 0) return false;  // not set
    std::vector<wchar_t> buf(len + 1);
    DWORD got = GetEnvironmentVariableW(wname.c_str(), buf.data(), static_cast<DWORD>(buf.size()));
    if (got >= buf.size()) return false;  // changed in between: treat as unreadable
    *value = Utf8(std::wstring_view(buf.data(), got));
    return true;
}

WinError WinOsInfo::GetFileVersion(const std::string& path, FileVersion* version) {
    std::wstring wpath = Wide(path);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(wpath.c_str(), &handle);
    if (size == 0) return LastError(kErrorResourceTypeNotFound);
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(wpath.c_str(), 0, size, data.data())) return LastError(kErrorResourceTypeNotFound);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    wchar_t root[] = L"\\";
    if (!VerQueryValueW(data.data(), root, reinterpret_cast<void**>(&fixed), &len) || !fixed ||
        len < sizeof(VS_FIXEDFILEINFO))
        return kErrorResourceTypeNotFound;
    version->major = HIWORD(fixed->dwFileVersionMS);
    version->minor = LOWORD(fixed->dwFileVersionMS);
    version->release = HIWORD(fixed->dwFileVersionLS);
    version->build = LOWORD(fixed->dwFileVersionLS);
    return kErrorSuccess;
}

OsInfo::Wow64Answer WinOsInfo::IsWow64Process(bool* wow64) {
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    HMODULE kernel = GetModuleHandleW(L"kernel32");
    auto fn =
        kernel ? reinterpret_cast<IsWow64ProcessFn>(reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")))
               : nullptr;
    if (!fn) return Wow64Answer::Absent;
    BOOL result = FALSE;
    if (!fn(GetCurrentProcess(), &result)) return Wow64Answer::Failed;
    *wow64 = result != FALSE;
    return Wow64Answer::Answered;
}

WinError WinOsInfo::TokenGroups(std::vector<std::string>* sids) {
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
        !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return LastError(kErrorAccessDenied);
    WinError e = ReadGroups(token, sids);
    CloseHandle(token);
    return e;
}

std::string WinOsInfo::SystemMessage(WinError code) {
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? std::wstring(text, length) : std::wstring();
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return Utf8(message);
}

}  // namespace wiz::win32
