#include "win32/platform/win_icmp.h"

#include "win32/platform/winsock_api.h"

#include <ipexport.h>

#include <algorithm>
#include <vector>

#include "base/connection.h"
#include "base/loop_scope.h"
#include "win32/platform/ipv4_text.h"
#include "win32/win_loop.h"

namespace wiz::win32 {

using namespace platform;

namespace {

constexpr WinError kErrorIoPending = 997;
constexpr WinError kErrorNoSystemResources = 1450;
constexpr ULONG kIpSuccess = 0;

// Room for the replies besides the echoed data: an ICMP error message (8
// bytes) and the status block the system keeps there for an event request.
constexpr std::size_t kReplySlack = 8 + 2 * sizeof(void*) + 64;

// An export of `module` as its own function type; null when it is missing.
template <class Fn>
Fn Entry(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

// The ICMP functions of the bound library; the library stays loaded while
// this exists (WinIcmp and every request under way share it).
struct IcmpFunctions {
    using CreateFileFn = HANDLE(WINAPI*)();
    using CloseHandleFn = BOOL(WINAPI*)(HANDLE);
    using SendEcho2Fn = DWORD(WINAPI*)(HANDLE, HANDLE, void*, void*, IPAddr, void*, WORD, PIP_OPTION_INFORMATION,
                                       void*, DWORD, DWORD);
    using ParseRepliesFn = DWORD(WINAPI*)(void*, DWORD);

    ~IcmpFunctions() {
        if (module) FreeLibrary(module);
    }

    HMODULE module = nullptr;
    CreateFileFn create = nullptr;
    CloseHandleFn close = nullptr;
    SendEcho2Fn send = nullptr;
    ParseRepliesFn parse = nullptr;
};

namespace {

// One request under way. The loop's watch of its event keeps it until the
// event fires, whether or not its handle is still held.
struct EchoState {
    ~EchoState() {
        if (icmp != INVALID_HANDLE_VALUE && functions) functions->close(icmp);
        if (event) CloseHandle(event);
    }

    // On the loop: the answer, once, unless the handle is gone.
    void Finish(EchoAnswer answer) {
        late.Stop();
        if (!done) return;
        std::function<void(EchoAnswer)> call = std::move(done);
        done = nullptr;
        call(answer);
    }

    // The replies the system wrote; a request without a successful reply
    // answers the status of the first reply, or the call's error.
    EchoAnswer Replies(DWORD count, DWORD error) const {
        EchoAnswer answer;
        std::size_t room = reply.size() / sizeof(ICMP_ECHO_REPLY);
        const auto* replies = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply.data());
        for (std::size_t i = 0; i < std::min<std::size_t>(count, room); ++i) {
            if (replies[i].Status != kIpSuccess) continue;
            if (answer.replies == 0) answer.round_trip_ms = replies[i].RoundTripTime;
            ++answer.replies;
        }
        if (answer.replies > 0) return answer;
        if (room > 0 && replies[0].Status != kIpSuccess) answer.error = static_cast<WinError>(replies[0].Status);
        else if (error != 0) answer.error = static_cast<WinError>(error);
        else answer.error = kIcmpTimedOut;
        return answer;
    }

    std::shared_ptr<IcmpFunctions> functions;
    HANDLE icmp = INVALID_HANDLE_VALUE;
    HANDLE event = nullptr;
    std::vector<unsigned char> data;
    std::vector<unsigned char> reply;  // 8-byte aligned by the allocator
    std::function<void(EchoAnswer)> done;
    Connection watch;
    ScopedTimer late;
};

class EchoHandle : public PendingCall {
public:
    explicit EchoHandle(std::shared_ptr<EchoState> state) : state_(std::move(state)) {}
    // The request may still run: only its answer is dropped.
    ~EchoHandle() override {
        state_->done = nullptr;
        state_->late.Stop();
    }

private:
    std::shared_ptr<EchoState> state_;
};

}  // namespace

WinIcmp::WinIcmp(Win32Loop& loop) : loop_(loop) {}

WinIcmp::~WinIcmp() = default;

bool WinIcmp::Bind() {
    if (bind_tried_) return functions_ != nullptr;
    bind_tried_ = true;
    for (const wchar_t* name : {L"iphlpapi.dll", L"icmp.dll"}) {
        HMODULE module = LoadLibraryW(name);
        if (!module) continue;
        auto f = std::make_shared<IcmpFunctions>();
        f->module = module;  // freed with `f` unless kept
        f->create = Entry<IcmpFunctions::CreateFileFn>(module, "IcmpCreateFile");
        f->close = Entry<IcmpFunctions::CloseHandleFn>(module, "IcmpCloseHandle");
        f->send = Entry<IcmpFunctions::SendEcho2Fn>(module, "IcmpSendEcho2");
        f->parse = Entry<IcmpFunctions::ParseRepliesFn>(module, "IcmpParseReplies");
        if (f->create && f->close && f->send && f->parse) {
            functions_ = std::move(f);
            return true;
        }
    }
    return false;
}

CallHandle WinIcmp::Echo(const EchoRequest& request, std::function<void(EchoAnswer)> done) {
    auto state = std::make_shared<EchoState>();
    state->done = std::move(done);
    auto answer_later = [this, &state](WinError error) -> CallHandle {
        loop_.Post([state, error] { state->Finish({error, 0, 0}); });
        return std::make_unique<EchoHandle>(state);
    };

    std::optional<std::uint32_t> address = ParseIpv4(request.address);
    if (!address) return answer_later(kErrorInvalidParameter);
    if (!Bind()) return answer_later(kErrorNotSupported);
    state->functions = functions_;

    state->icmp = state->functions->create();
    if (state->icmp == INVALID_HANDLE_VALUE) return answer_later(static_cast<WinError>(GetLastError()));
    state->event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!state->event) return answer_later(static_cast<WinError>(GetLastError()));
    state->data.resize(request.data_bytes);
    for (std::size_t i = 0; i < state->data.size(); ++i) state->data[i] = static_cast<unsigned char>('a' + i % 23);
    state->reply.assign(sizeof(ICMP_ECHO_REPLY) + state->data.size() + kReplySlack, 0);

    EchoState* raw = state.get();
    state->watch = loop_.WatchHandle(state->event, [state] {
        DWORD count = state->functions->parse(state->reply.data(), static_cast<DWORD>(state->reply.size()));
        DWORD error = count == 0 ? GetLastError() : 0;
        // The system is done with the request: nothing keeps it after this run.
        state->watch.Disconnect();
        state->Finish(state->Replies(count, error));
    });
    if (!state->watch.Connected()) return answer_later(kErrorNoSystemResources);

    IP_OPTION_INFORMATION options{};
    options.Ttl = request.ttl;
    DWORD sent = state->functions->send(state->icmp, state->event, nullptr, nullptr, *address,
                                        state->data.empty() ? nullptr : state->data.data(),
                                        static_cast<WORD>(state->data.size()), &options, state->reply.data(),
                                        static_cast<DWORD>(state->reply.size()), request.timeout_ms);
    if (sent == 0) {
        DWORD error = GetLastError();
        if (error != static_cast<DWORD>(kErrorIoPending)) {
            state->watch.Disconnect();
            return answer_later(error != 0 ? static_cast<WinError>(error) : kIcmpTimedOut);
        }
    } else {
        // Answered at once (a system that does not go asynchronous).
        state->watch.Disconnect();
        EchoAnswer at_once = state->Replies(sent, 0);
        loop_.Post([state, at_once] { state->Finish(at_once); });
        return std::make_unique<EchoHandle>(state);
    }
    // Should the event never come, the request ends as timed out; its
    // buffers stay with the watch until the event does come.
    std::uint32_t bound = request.timeout_ms + std::min<std::uint32_t>(kLateMs, 0xFFFFFFFEu - request.timeout_ms);
    state->late.Start(loop_, bound, false, [raw] { raw->Finish({kIcmpTimedOut, 0, 0}); });
    return std::make_unique<EchoHandle>(state);
}

}  // namespace wiz::win32
