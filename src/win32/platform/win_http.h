#pragma once
// HTTP GET through WinHTTP in asynchronous mode (WinHTTP 5.1, Windows XP SP2
// and later). WinHTTP reports on its own worker threads; the callback only
// posts each report to the loop, and every WinHTTP call, every observer call
// and every decision happens on the loop thread. Certificates are checked
// (no SECURITY_FLAG_IGNORE_*).
//
// A transfer's state lives in a shared core that WinHTTP keeps (as the
// request handle's context) until the handle's last report, HANDLE_CLOSING;
// the transfer object owns the core too and, when it goes, cuts the core
// from its observer, so reports still on their way do nothing.
#include <memory>

#include "base/event_loop.h"
#include "platform/http.h"

namespace wiz::win32 {

class LoopGate;

class WinHttp : public platform::Http {
public:
    // `loop`: the Win32 loop (its Post is safe from WinHTTP's threads).
    explicit WinHttp(EventLoop& loop);
    // Reports that come later are dropped instead of posted to the loop.
    ~WinHttp() override;
    WinHttp(const WinHttp&) = delete;
    WinHttp& operator=(const WinHttp&) = delete;

    platform::WinError Get(const platform::HttpRequest& request, platform::HttpObserver* observer,
                           std::unique_ptr<platform::HttpTransfer>* transfer) override;

private:
    EventLoop& loop_;
    // WinHTTP's reports reach the loop through it while the WinHttp exists.
    std::shared_ptr<LoopGate> gate_;
};

// WinHTTP's error numbers as the outcomes of http.h (the certificate
// failures as kHttpSecureFailure, an unknown scheme as kHttpInvalidUrl);
// other numbers unchanged.
platform::WinError HttpErrorFromWinHttp(unsigned long error);

}  // namespace wiz::win32
