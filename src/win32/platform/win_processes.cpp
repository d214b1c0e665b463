#include "win32/platform/win_processes.h"

#include "win32/platform/windows_api.h"
#include <shellapi.h>
#include <tlhelp32.h>

#include "win32/platform/last_error.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

template <typename Fn>
Fn Proc(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// ShellExecute's small result codes: most are Windows error numbers (2, 3, 5,
// 8, 11), the SE_ERR_ ones from 26 on are not.
WinError ShellErrorToWinError(INT_PTR r) {
    switch (r) {
        case 0: return kErrorNotEnoughMemory;
        case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
        case SE_ERR_ASSOCINCOMPLETE:
        case SE_ERR_NOASSOC: return ERROR_NO_ASSOCIATION;
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY: return ERROR_DDE_FAIL;
        case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
        default: return static_cast<WinError>(r);
    }
}

}  // namespace

struct WinProcesses::Psapi {
    HMODULE module = nullptr;
    BOOL(WINAPI* EnumProcesses)(DWORD*, DWORD, DWORD*) = nullptr;
    DWORD(WINAPI* GetModuleFileNameExA)(HANDLE, HMODULE, LPSTR, DWORD) = nullptr;
    BOOL(WINAPI* EnumProcessModules)(HANDLE, HMODULE*, DWORD, DWORD*) = nullptr;
};

WinProcesses::~WinProcesses() {
    for (auto& [pid, h] : started_) CloseHandle(h);
    if (psapi_) FreeLibrary(psapi_->module);
    delete psapi_;
}

const WinProcesses::Psapi* WinProcesses::LoadPsapi() {
    if (psapi_tried_) return psapi_;
    psapi_tried_ = true;
    HMODULE module = LoadLibraryW(L"PSAPI.dll");
    if (!module) return nullptr;
    auto* p = new Psapi;
    p->module = module;
    p->EnumProcesses = Proc<decltype(p->EnumProcesses)>(module, "EnumProcesses");
    p->GetModuleFileNameExA = Proc<decltype(p->GetModuleFileNameExA)>(module, "GetModuleFileNameExA");
    p->EnumProcessModules = Proc<decltype(p->EnumProcessModules)>(module, "EnumProcessModules");
    if (!p->EnumProcesses || !p->GetModuleFileNameExA || !p->EnumProcessModules) {
        FreeLibrary(module);
        delete p;
        return nullptr;
    }
    psapi_ = p;
    return psapi_;
}

bool WinProcesses::PsapiAvailable() { return LoadPsapi() != nullptr; }

WinError WinProcesses::EnumProcessIds(std::size_t capacity, std::vector<std::uint32_t>* ids) {
    const Psapi* p = LoadPsapi();
    if (!p) return kErrorNotSupported;
    std::vector<DWORD> buf(capacity);
    DWORD bytes = 0;
    if (!p->EnumProcesses(buf.data(), static_cast<DWORD>(buf.size() * sizeof(DWORD)), &bytes))
        return LastError(kErrorNotSupported);
    ids->assign(buf.begin(), buf.begin() + std::min<std::size_t>(bytes / sizeof(DWORD), buf.size()));
    return kErrorSuccess;
}

WinError WinProcesses::QueryProcessImage(std::uint32_t pid, std::string* main_module, std::string* first_module_path) {
    const Psapi* p = LoadPsapi();
    if (!p) return kErrorNotSupported;
    HANDLE h = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!h) return LastError(kErrorAccessDenied);
    char name[MAX_PATH + 1] = {};
    WinError result = kErrorSuccess;
    DWORD n = p->GetModuleFileNameExA(h, nullptr, name, MAX_PATH);
    if (n == 0) {
        result = LastError(kErrorAccessDenied);
    } else {
        *main_module = AnsiToUtf8(std::string_view(name, n));
        first_module_path->clear();
        HMODULE first = nullptr;
        DWORD needed = 0;
        if (p->EnumProcessModules(h, &first, sizeof(first), &needed) && first) {
            char path[MAX_PATH + 1] = {};
            DWORD m = p->GetModuleFileNameExA(h, first, path, MAX_PATH);
            if (m != 0) *first_module_path = AnsiToUtf8(std::string_view(path, m));
        }
    }
    CloseHandle(h);
    return result;
}

WinError WinProcesses::Snapshot(std::vector<ProcessInfo>* processes) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return LastError(kErrorNotSupported);
    processes->clear();
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snap, &entry); more; more = Process32NextW(snap, &entry)) {
        processes->push_back(
            ProcessInfo{entry.th32ProcessID, Utf8(entry.szExeFile, sizeof(entry.szExeFile) / sizeof(wchar_t))});
    }
    CloseHandle(snap);
    return kErrorSuccess;
}

WinError WinProcesses::TerminateWithExitCode(std::uint32_t pid) {
    HANDLE h = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, pid);
    if (!h) return LastError(kErrorAccessDenied);
    WinError result = kErrorSuccess;
    DWORD code = 0;
    if (!GetExitCodeProcess(h, &code)) result = LastError(kErrorAccessDenied);
    else if (!TerminateProcess(h, code)) result = LastError(kErrorAccessDenied);
    CloseHandle(h);
    return result;
}

WinError WinProcesses::CreateProcess(const std::string& command_line, int show, const std::string& working_dir,
                                     std::uint32_t* pid) {
    std::wstring cl = Wide(command_line);  // CreateProcessW may write into it
    std::wstring dir = Wide(working_dir);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, cl.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                        nullptr, dir.empty() ? nullptr : dir.c_str(), &si, &pi))
        return LastError(kErrorFileNotFound);
    CloseHandle(pi.hThread);
    auto old = started_.find(pi.dwProcessId);
    if (old != started_.end()) CloseHandle(old->second);  // an identifier reused after a forgotten close
    started_[pi.dwProcessId] = pi.hProcess;
    *pid = pi.dwProcessId;
    return kErrorSuccess;
}

bool WinProcesses::HasExited(std::uint32_t pid, std::uint32_t* exit_code) {
    HANDLE h = nullptr;
    bool own = false;
    auto it = started_.find(pid);
    if (it != started_.end()) {
        h = it->second;
    } else {
        h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
        // A process we may not query (another user's, a system one) may still
        // be waited for; its exit code then reads 0.
        if (!h && GetLastError() == ERROR_ACCESS_DENIED) h = OpenProcess(SYNCHRONIZE, FALSE, pid);
        if (!h) {
            // Only a process that no longer exists has ended; one that cannot
            // be opened at all runs still, as far as anyone here can tell.
            if (GetLastError() != ERROR_INVALID_PARAMETER) return false;
            *exit_code = 0;
            return true;
        }
        own = true;
    }
    bool exited = false;
    if (WaitForSingleObject(h, 0) == WAIT_OBJECT_0) {
        DWORD code = 0;
        *exit_code = GetExitCodeProcess(h, &code) ? code : 0;
        exited = true;
    }
    if (own) CloseHandle(h);
    return exited;
}

void WinProcesses::CloseProcess(std::uint32_t pid) {
    auto it = started_.find(pid);
    if (it == started_.end()) return;
    CloseHandle(it->second);
    started_.erase(it);
}

WinError WinProcesses::ShellOpen(const std::string& file, const std::string& parameters, int show) {
    std::wstring wfile = Wide(file);
    std::wstring wparams = Wide(parameters);
    auto r = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wfile.c_str(), wparams.empty() ? nullptr : wparams.c_str(), nullptr, show));
    return r > 32 ? kErrorSuccess : ShellErrorToWinError(r);
}

}  // namespace wiz::win32
