// A black-box user for end-to-end runs under Wine: it sees the program only
// through its windows (every control is a child window whose text is its
// plain text) and acts as a user would, one step per argument:
//
//   wait:TEXT             a visible window or control whose text contains TEXT
//   click:TEXT            clicks the visible, enabled button whose text is TEXT
//   type:N:TEXT           types TEXT, key after key, into the N-th visible edit
//                         field (0 = the first) of the window in front
//   gone:TEXT             no visible window title contains TEXT any more
//   timeout:SECONDS       bound of each later wait (default 30)
//   poll:MS               how often a wait looks again (default 100)
//   start:PROGRAM         starts PROGRAM (in its own folder) and times the
//                         later steps from that instant
//
// Each step waits (bounded) until it can be done; the program prints one line
// per step and ends with 1 at the first step that could not be done, listing
// the visible texts it saw. After a `start:` step each line ends with the time
// since that start ("(1234.5 ms after the start)"): scripts/measure-start.sh
// reads it. Texts are UTF-8.
#include "win32/platform/windows_api.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring TextOf(HWND h) {
    // WM_GETTEXT reaches the window's own text, across processes too.
    wchar_t buf[2048] = {};
    SendMessageTimeoutW(h, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, nullptr);
    return buf;
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[64] = {};
    GetClassNameW(h, buf, 64);
    return buf;
}

// Every visible top-level window and its visible descendants, front first.
struct Scan {
    std::vector<HWND> tops;
    std::vector<std::pair<HWND, HWND>> controls;  // (top, control)
};

BOOL CALLBACK OnChild(HWND h, LPARAM lp) {
    auto* scan = reinterpret_cast<Scan*>(lp);
    if (IsWindowVisible(h)) scan->controls.emplace_back(scan->tops.back(), h);
    return TRUE;
}

BOOL CALLBACK OnTop(HWND h, LPARAM lp) {
    auto* scan = reinterpret_cast<Scan*>(lp);
    if (!IsWindowVisible(h)) return TRUE;
    scan->tops.push_back(h);
    EnumChildWindows(h, &OnChild, lp);
    return TRUE;
}

Scan Look() {
    Scan scan;
    EnumWindows(&OnTop, reinterpret_cast<LPARAM>(&scan));
    return scan;
}

void DumpTexts() {
    Scan scan = Look();
    for (HWND top : scan.tops) std::printf("  window \"%s\"\n", Utf8(TextOf(top)).c_str());
    for (auto& [top, c] : scan.controls) {
        std::wstring t = TextOf(c);
        if (!t.empty())
            std::printf("  %s \"%s\"%s\n", Utf8(ClassOf(c)).c_str(), Utf8(t).c_str(),
                        IsWindowEnabled(c) ? "" : " [disabled]");
    }
}

DWORD g_poll_ms = 100;

// Tries `step` every g_poll_ms until it succeeds or the bound passes.
template <class Step>
bool Within(DWORD seconds, Step step) {
    DWORD start = GetTickCount();
    for (;;) {
        if (step()) return true;
        if (GetTickCount() - start >= seconds * 1000) return false;
        Sleep(g_poll_ms);
    }
}

double NowMs() {
    LARGE_INTEGER now, rate;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&rate);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(rate.QuadPart);
}

// Starts `program` in its own folder; the handles are not kept.
bool Start(const std::wstring& program) {
    std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

bool SeeText(const std::wstring& text) {
    Scan scan = Look();
    for (HWND top : scan.tops)
        if (TextOf(top).find(text) != std::wstring::npos) return true;
    for (auto& [top, c] : scan.controls)
        if (TextOf(c).find(text) != std::wstring::npos) return true;
    return false;
}

bool Click(const std::wstring& text) {
    Scan scan = Look();
    for (auto& [top, c] : scan.controls) {
        if (ClassOf(c) != L"Button" && ClassOf(c) != L"BUTTON") continue;
        if (!IsWindowEnabled(c) || TextOf(c) != text) continue;
        PostMessageW(c, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

bool Type(int index, const std::wstring& text) {
    Scan scan = Look();
    HWND front = GetForegroundWindow();
    int seen = 0;
    for (auto& [top, c] : scan.controls) {
        if (front && top != front) continue;
        if (_wcsicmp(ClassOf(c).c_str(), L"Edit") != 0 || !IsWindowEnabled(c)) continue;
        if (seen++ != index) continue;
        // Key after key, as typed: the program's key hook sees each one.
        for (wchar_t ch : text) {
            SendMessageTimeoutW(c, WM_CHAR, ch, 1, SMTO_ABORTIFHUNG, 2000, nullptr);
            Sleep(20);
        }
        return true;
    }
    return false;
}

bool Gone(const std::wstring& text) {
    Scan scan = Look();
    for (HWND top : scan.tops)
        if (TextOf(top).find(text) != std::wstring::npos) return false;
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    DWORD timeout = 30;
    double started_at = -1;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        std::size_t colon = arg.find(L':');
        std::wstring verb = arg.substr(0, colon);
        std::wstring rest = colon == std::wstring::npos ? L"" : arg.substr(colon + 1);
        bool ok = false;
        if (verb == L"timeout") {
            timeout = static_cast<DWORD>(_wtoi(rest.c_str()));
            ok = timeout > 0;
        } else if (verb == L"wait") {
            ok = Within(timeout, [&] { return SeeText(rest); });
        } else if (verb == L"click") {
            ok = Within(timeout, [&] { return Click(rest); });
        } else if (verb == L"type") {
            std::size_t c2 = rest.find(L':');
            int index = _wtoi(rest.substr(0, c2).c_str());
            std::wstring text = c2 == std::wstring::npos ? L"" : rest.substr(c2 + 1);
            ok = Within(timeout, [&] { return Type(index, text); });
            arg = verb + L":" + std::to_wstring(index) + L":<" + std::to_wstring(text.size()) + L" characters>";
        } else if (verb == L"gone") {
            ok = Within(timeout, [&] { return Gone(rest); });
        } else if (verb == L"poll") {
            g_poll_ms = static_cast<DWORD>(_wtoi(rest.c_str()));
            ok = g_poll_ms > 0;
        } else if (verb == L"start") {
            started_at = NowMs();
            ok = Start(rest);
        }
        if (started_at >= 0)
            std::printf("%s %s (%.1f ms after the start)\n", ok ? "ok" : "FAILED", Utf8(arg).c_str(),
                        NowMs() - started_at);
        else
            std::printf("%s %s\n", ok ? "ok" : "FAILED", Utf8(arg).c_str());
        std::fflush(stdout);
        if (!ok) {
            std::printf("visible now:\n");
            DumpTexts();
            return 1;
        }
    }
    return 0;
}
