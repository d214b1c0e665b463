#pragma once
// The single-instance name on Windows: a named mutex in the session's
// namespace tells whether the program already runs; the running start owns a
// hidden window of a known class, and a later start hands its parameters to
// it with WM_COPYDATA. Received parameters are delivered on the event loop.
#include "win32/platform/windows_api.h"

#include <string>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "platform/instance.h"

namespace wiz::win32 {

class WinInstanceChannel : public platform::InstanceChannel {
public:
    // `name` tells the programs apart: the mutex and the window class derive from it.
    explicit WinInstanceChannel(EventLoop& loop, std::wstring name = L"Pellbox.THD.wizconnect");
    ~WinInstanceChannel() override;
    WinInstanceChannel(const WinInstanceChannel&) = delete;
    WinInstanceChannel& operator=(const WinInstanceChannel&) = delete;

    platform::InstanceClaim Claim(const std::vector<std::string>& params, Receiver on_received) override;
    void Release() override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND CreateReceiverWindow();
    platform::InstanceClaim HandOver(const std::vector<std::string>& params);
    void Deliver(std::vector<std::string> params);

    EventLoop& loop_;
    std::wstring mutex_name_;
    std::wstring class_name_;
    HANDLE mutex_ = nullptr;
    HWND window_ = nullptr;
    Receiver receiver_;
    LoopToken delivery_;  // revoked at every release
};

}  // namespace wiz::win32
