#pragma once
// A TCP listener of a test's own on 127.0.0.1, on a port the system picks,
// with the thread that serves it: Winsock is started with it, the thread is
// started by the server that owns it, and Stop (also on destruction) signals
// the thread, waits for it (bounded) and only then closes the socket.
#include "win32/platform/winsock_api.h"

namespace wiz::win32::test {

class LoopbackListener {
public:
    LoopbackListener() {
        ok_ = WSAStartup(MAKEWORD(2, 2), &wsa_) == 0;
        stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int len = sizeof addr;
        ok_ = ok_ && stop_ && socket_ != INVALID_SOCKET &&
              bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(socket_, 4) == 0 &&
              getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackListener() {
        Stop();
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
        if (stop_) CloseHandle(stop_);
        WSACleanup();
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Runs `run(context)` on the serving thread; false when the listener or
    // the thread could not be made.
    bool Start(LPTHREAD_START_ROUTINE run, void* context) {
        if (ok_ && !thread_) thread_ = CreateThread(nullptr, 0, run, context, 0, nullptr);
        ok_ = ok_ && thread_;
        return ok_;
    }
    // Tells the thread to end and waits for it, at most 15 s.
    void Stop() {
        if (stop_) SetEvent(stop_);
        if (thread_) {
            WaitForSingleObject(thread_, 15000);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
    }

    bool Ready() const { return ok_; }
    unsigned short Port() const { return port_; }
    bool Stopping() const { return WaitForSingleObject(stop_, 0) != WAIT_TIMEOUT; }
    // A client that connects within one slice of 20 ms, or INVALID_SOCKET.
    SOCKET AcceptWithinSlice() {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(socket_, &ready);
        timeval slice{0, 20000};
        if (select(0, &ready, nullptr, nullptr, &slice) != 1) return INVALID_SOCKET;
        return accept(socket_, nullptr, nullptr);
    }

private:
    WSADATA wsa_{};
    bool ok_ = false;
    SOCKET socket_ = INVALID_SOCKET;
    unsigned short port_ = 0;
    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
};

}  // namespace wiz::win32::test
