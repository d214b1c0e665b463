#include "win32/platform/win_instance.h"

namespace wiz::win32 {

using platform::InstanceClaim;

namespace {

// WM_COPYDATA payload: the parameters in UTF-8, each followed by a NUL.
constexpr ULONG_PTR kCopyDataTag = 0x57495A31;  // "WIZ1"
constexpr DWORD kMaxPayload = 32 * 1024;
constexpr std::size_t kMaxParams = 64;
// The running start may still be creating its window: a few short tries.
constexpr int kFindAttempts = 20;
constexpr DWORD kFindPauseMs = 100;
constexpr UINT kSendTimeoutMs = 5000;

std::string Payload(const std::vector<std::string>& params) {
    std::string out;
    for (const std::string& p : params) {
        if (out.size() + p.size() + 1 > kMaxPayload) break;
        out += p;
        out += '\0';
    }
    return out;
}

std::vector<std::string> ParsePayload(const char* data, std::size_t size) {
    std::vector<std::string> params;
    std::string cur;
    for (std::size_t i = 0; i < size && params.size() < kMaxParams; ++i) {
        if (data[i] == '\0') {
            params.push_back(cur);
            cur.clear();
        } else {
            cur += data[i];
        }
    }
    if (!cur.empty() && params.size() < kMaxParams) params.push_back(cur);
    return params;
}

}  // namespace

WinInstanceChannel::WinInstanceChannel(EventLoop& loop, std::wstring name)
    : loop_(loop), mutex_name_(name + L".Instance"), class_name_(name + L".InstanceWindow") {}

WinInstanceChannel::~WinInstanceChannel() { Release(); }

LRESULT CALLBACK WinInstanceChannel::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_COPYDATA) return DefWindowProcW(hwnd, msg, wp, lp);
    auto* self = reinterpret_cast<WinInstanceChannel*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (!self || !data || data->dwData != kCopyDataTag || data->cbData > kMaxPayload ||
        (data->cbData != 0 && !data->lpData))
        return FALSE;
    // The sender waits for this answer: the handler only copies the data.
    self->Deliver(ParsePayload(static_cast<const char*>(data->lpData), data->cbData));
    return TRUE;
}

void WinInstanceChannel::Deliver(std::vector<std::string> params) {
    delivery_.Post(loop_, [this, params = std::move(params)] {
        if (receiver_) receiver_(params);
    });
}

HWND WinInstanceChannel::CreateReceiverWindow() {
    HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &WinInstanceChannel::WindowProc;
    wc.hInstance = module;
    wc.lpszClassName = class_name_.c_str();
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    // A hidden top-level window (message-only windows cannot be found by class on every version).
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, class_name_.c_str(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                module, nullptr);
    if (hwnd) SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return hwnd;
}

InstanceClaim WinInstanceChannel::Claim(const std::vector<std::string>& params, Receiver on_received) {
    Release();
    // The window exists before the name, so a later start that sees the name finds the window.
    HWND window = CreateReceiverWindow();
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutex_name_.c_str());
    DWORD error = GetLastError();
    if (mutex && error != ERROR_ALREADY_EXISTS) {
        mutex_ = mutex;
        window_ = window;
        receiver_ = std::move(on_received);
        return InstanceClaim::First;
    }
    if (window) DestroyWindow(window);
    if (mutex) {
        CloseHandle(mutex);
    } else if (error != ERROR_ACCESS_DENIED) {
        // The name cannot be made at all: this start runs on its own.
        return InstanceClaim::First;
    }
    return HandOver(params);
}

InstanceClaim WinInstanceChannel::HandOver(const std::vector<std::string>& params) {
    HWND target = nullptr;
    for (int i = 0; i < kFindAttempts && !target; ++i) {
        target = FindWindowW(class_name_.c_str(), nullptr);
        if (!target) Sleep(kFindPauseMs);
    }
    if (!target) return InstanceClaim::NotDelivered;
    std::string payload = Payload(params);
    COPYDATASTRUCT data = {};
    data.dwData = kCopyDataTag;
    data.cbData = static_cast<DWORD>(payload.size());
    data.lpData = payload.empty() ? nullptr : payload.data();
    DWORD_PTR answer = FALSE;
    LRESULT sent = SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                       SMTO_ABORTIFHUNG | SMTO_BLOCK, kSendTimeoutMs, &answer);
    return sent && answer == TRUE ? InstanceClaim::HandedOver : InstanceClaim::NotDelivered;
}

void WinInstanceChannel::Release() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        window_ = nullptr;
    }
    if (mutex_) {
        CloseHandle(mutex_);
        mutex_ = nullptr;
    }
    receiver_ = nullptr;
    delivery_.Revoke();
}

}  // namespace wiz::win32
