#include "win32/platform/win_services.h"

#include "win32/platform/windows_api.h"

#include <algorithm>
#include <vector>

#include "win32/loop_gate.h"
#include "win32/platform/off_loop_call.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

constexpr std::size_t kFirstListBytes = 64 * 1024;
constexpr int kListAttempts = 4;
// Service key names and display names are at most 256 characters.
constexpr std::size_t kMaxNameChars = 257;

class ScHandle {
public:
    explicit ScHandle(SC_HANDLE h) : h_(h) {}
    ~ScHandle() {
        if (h_) CloseServiceHandle(h_);
    }
    ScHandle(const ScHandle&) = delete;
    ScHandle& operator=(const ScHandle&) = delete;
    SC_HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    SC_HANDLE h_;
};

ServiceAnswer Failed(ServiceStep step, DWORD error) {
    ServiceAnswer a;
    a.failed_at = step;
    a.error = error != 0 ? static_cast<WinError>(error) : kErrorInvalidHandle;
    return a;
}

SC_HANDLE OpenManager() {
    return OpenSCManagerW(nullptr, nullptr, GENERIC_EXECUTE | SC_MANAGER_ENUMERATE_SERVICE);
}

// One listing into `bytes` bytes; ERROR_MORE_DATA when the list does not fit
// (`needed` then says how many more bytes the rest takes).
DWORD Enumerate(SC_HANDLE manager, std::size_t bytes, std::vector<unsigned char>* buffer, DWORD* needed,
                DWORD* count) {
    buffer->assign(std::max<std::size_t>(bytes, sizeof(ENUM_SERVICE_STATUSW)), 0);
    *needed = 0;
    *count = 0;
    if (EnumServicesStatusW(manager, SERVICE_WIN32 | SERVICE_DRIVER, SERVICE_STATE_ALL,
                            reinterpret_cast<ENUM_SERVICE_STATUSW*>(buffer->data()), static_cast<DWORD>(bytes),
                            needed, count, nullptr))
        return ERROR_SUCCESS;
    return GetLastError();
}

ServiceAnswer ListServices(std::size_t buffer_bytes) {
    ScHandle manager(OpenManager());
    if (!manager) return Failed(ServiceStep::OpenManager, GetLastError());
    std::vector<unsigned char> buffer;
    DWORD needed = 0;
    DWORD count = 0;
    DWORD error = ERROR_MORE_DATA;
    if (buffer_bytes != 0) {
        error = Enumerate(manager.get(), std::min(buffer_bytes, WinServices::kMaxListBytes), &buffer, &needed, &count);
    } else {
        std::size_t bytes = kFirstListBytes;
        for (int attempt = 0; attempt < kListAttempts && error == ERROR_MORE_DATA; ++attempt) {
            error = Enumerate(manager.get(), bytes, &buffer, &needed, &count);
            if (error != ERROR_MORE_DATA) break;
            // The rest, and some room for services added meanwhile.
            std::size_t next = bytes + needed + 4096;
            if (next > WinServices::kMaxListBytes) break;
            bytes = next;
        }
    }
    if (error != ERROR_SUCCESS) {
        ServiceAnswer failed = Failed(ServiceStep::Enumerate, error);
        // `needed` counts what did not fit: the whole list when nothing did.
        if (error == ERROR_MORE_DATA && buffer_bytes != 0)
            failed.bytes_needed = count == 0 ? needed : std::min(buffer_bytes, WinServices::kMaxListBytes) + needed;
        return failed;
    }
    ServiceAnswer answer;
    const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUSW*>(buffer.data());
    std::size_t room = buffer.size() / sizeof(ENUM_SERVICE_STATUSW);
    for (std::size_t i = 0; i < std::min<std::size_t>(count, room); ++i) {
        const ENUM_SERVICE_STATUSW& e = entries[i];
        ServiceEntry entry;
        if (e.lpServiceName) entry.key_name = Utf8(e.lpServiceName, kMaxNameChars);
        if (e.lpDisplayName) entry.display_name = Utf8(e.lpDisplayName, kMaxNameChars);
        entry.state = static_cast<ServiceState>(e.ServiceStatus.dwCurrentState);
        answer.services.push_back(std::move(entry));
    }
    return answer;
}

ServiceAnswer StartOrStop(const std::wstring& key_name, bool start) {
    ScHandle manager(OpenManager());
    if (!manager) return Failed(ServiceStep::OpenManager, GetLastError());
    ScHandle service(OpenServiceW(manager.get(), key_name.c_str(), GENERIC_EXECUTE));
    if (!service) return Failed(ServiceStep::OpenService, GetLastError());
    SERVICE_STATUS status{};
    BOOL ok = start ? StartServiceW(service.get(), 0, nullptr)
                    : ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
    if (!ok) return Failed(ServiceStep::Control, GetLastError());
    return {};
}

}  // namespace

WinServices::WinServices(EventLoop& loop) : gate_(std::make_shared<LoopGate>(loop)) {}

WinServices::~WinServices() { gate_->Close(); }

CallHandle WinServices::List(std::size_t buffer_bytes, std::function<void(ServiceAnswer)> done) {
    return RunOffLoop<ServiceAnswer>(gate_, [buffer_bytes] { return ListServices(buffer_bytes); }, std::move(done),
                                     Failed(ServiceStep::OpenManager, ERROR_NOT_ENOUGH_MEMORY));
}

CallHandle WinServices::Start(const std::string& key_name, std::function<void(ServiceAnswer)> done) {
    return RunOffLoop<ServiceAnswer>(gate_, [name = Wide(key_name)] { return StartOrStop(name, true); },
                                     std::move(done), Failed(ServiceStep::OpenManager, ERROR_NOT_ENOUGH_MEMORY));
}

CallHandle WinServices::Stop(const std::string& key_name, std::function<void(ServiceAnswer)> done) {
    return RunOffLoop<ServiceAnswer>(gate_, [name = Wide(key_name)] { return StartOrStop(name, false); },
                                     std::move(done), Failed(ServiceStep::OpenManager, ERROR_NOT_ENOUGH_MEMORY));
}

}  // namespace wiz::win32
