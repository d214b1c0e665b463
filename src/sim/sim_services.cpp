/*
 * Keeps a list of services and plays out their starts and stops on the event loop. Control checks
 * a request and applies it at once: SetState moves the service to a pending state and Finish arms
 * a timer for the final one, while the caller's callback gets its answer later through Answer.
 * services_ and changes_ run in parallel, one counter per service, so that a timer can tell
 * whether the state has moved on since it was armed. SetLoop has to come before List, Start or
 * Stop, which dereference the loop.
 */
#include "sim/sim_services.h"

#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "sim/sim_call.h"

namespace wiz::sim {

using platform::ServiceAnswer;
using platform::ServiceState;
using platform::ServiceStep;

namespace {

struct StateName {
    ServiceState state;
    const char* name;
};
// Serves both directions of the name lookup. LoadServicesWorld repeats these names as its allowed
// choices, so a change here has to be made there too.
constexpr StateName kStateNames[] = {
    {ServiceState::Stopped, "stopped"},
    {ServiceState::StartPending, "start_pending"},
    {ServiceState::StopPending, "stop_pending"},
    {ServiceState::Running, "running"},
    {ServiceState::ContinuePending, "continue_pending"},
    {ServiceState::PausePending, "pause_pending"},
    {ServiceState::Paused, "paused"},
};

ServiceAnswer Failure(ServiceStep step, platform::WinError error) {
    ServiceAnswer a;
    a.failed_at = step;
    a.error = error;
    return a;
}

}  // namespace

const char* ServiceStateName(ServiceState state) {
    for (const StateName& s : kStateNames)
        if (s.state == state) return s.name;
    return "unknown";
}

// `*state` stays as it was when the name is unknown.
bool ServiceStateFromName(const std::string& name, ServiceState* state) {
    for (const StateName& s : kStateNames)
        if (SameText(s.name, name)) {
            *state = s.state;
            return true;
        }
    return false;
}

// Both vectors grow together and nothing is removed from them, so a service's index stays valid
// for its timers. A pointer from Find does not: the push_back may move the elements.
void SimServices::Add(SimService service) {
    if (service.key_name.empty()) throw std::invalid_argument("a service needs a key name");
    if (Find(service.key_name)) throw std::invalid_argument("two services have the key name " + service.key_name);
    if (service.display_name.empty()) service.display_name = service.key_name;
    services_.push_back(std::move(service));
    changes_.push_back(0);
}

SimService* SimServices::Find(const std::string& key_name) {
    for (SimService& s : services_)
        if (SameText(s.key_name, key_name)) return &s;
    return nullptr;
}

// A service "Dhcp" shown as "DHCP Client" takes 48 + 2 * (4 + 1) + 2 * (11 + 1) = 82 bytes.
std::size_t SimServices::ListBytes() const {
    std::size_t bytes = 0;
    for (const SimService& s : services_)
        bytes += kEntryBytes + 2 * (Utf8ToUtf16(s.key_name).size() + 1) + 2 * (Utf8ToUtf16(s.display_name).size() + 1);
    return bytes;
}

platform::CallHandle SimServices::Answer(ServiceAnswer answer, std::function<void(ServiceAnswer)> done) {
    return CompleteLater(*loop_, kAnswerMs,
                         [answer = std::move(answer), done = std::move(done)]() mutable { done(std::move(answer)); });
}

platform::CallHandle SimServices::List(std::size_t buffer_bytes, std::function<void(ServiceAnswer)> done) {
    if (platform::WinError e = faults_.Check("Services.OpenManager", "list"))
        return Answer(Failure(ServiceStep::OpenManager, e), std::move(done));
    if (platform::WinError e = faults_.Check("Services.Enumerate"))
        return Answer(Failure(ServiceStep::Enumerate, e), std::move(done));
    // A size of 0 skips this test and gets the full list; a buffer of exactly ListBytes() is
    // enough.
    if (buffer_bytes != 0 && ListBytes() > buffer_bytes) {
        ServiceAnswer short_buffer = Failure(ServiceStep::Enumerate, platform::kErrorMoreData);
        short_buffer.bytes_needed = ListBytes();
        return Answer(std::move(short_buffer), std::move(done));
    }
    ServiceAnswer answer;
    for (const SimService& s : services_) answer.services.push_back({s.key_name, s.display_name, s.state});
    return Answer(std::move(answer), std::move(done));
}

platform::CallHandle SimServices::Start(const std::string& key_name, std::function<void(ServiceAnswer)> done) {
    return Answer(Control(key_name, true), std::move(done));
}

platform::CallHandle SimServices::Stop(const std::string& key_name, std::function<void(ServiceAnswer)> done) {
    return Answer(Control(key_name, false), std::move(done));
}

// The order of the checks decides which error is reported when several apply: a disabled service
// that is not stopped, for example, fails a start as already running.
ServiceAnswer SimServices::Control(const std::string& key_name, bool start) {
    if (platform::WinError e = faults_.Check("Services.OpenManager", key_name))
        return Failure(ServiceStep::OpenManager, e);
    if (platform::WinError e = faults_.Check("Services.OpenService", key_name))
        return Failure(ServiceStep::OpenService, e);
    SimService* service = Find(key_name);
    if (!service) return Failure(ServiceStep::OpenService, platform::kErrorServiceDoesNotExist);
    if (platform::WinError e = faults_.Check(start ? "Services.Start" : "Services.Stop", key_name))
        return Failure(ServiceStep::Control, e);
    // SetState runs listeners that may add services and so move the vector, leaving `service`
    // dangling. The name and the delay are therefore copied before it, and Finish looks the
    // service up again.
    const std::string name = service->key_name;
    if (start) {
        // The pending states and Paused count as already running here.
        if (service->state != ServiceState::Stopped)
            return Failure(ServiceStep::Control, platform::kErrorServiceAlreadyRunning);
        if (service->disabled) return Failure(ServiceStep::Control, platform::kErrorServiceDisabled);
        requests.push_back("start " + name);
        std::uint32_t ms = service->start_ms;
        SetState(*service, ServiceState::StartPending);
        Finish(name, ServiceState::StartPending, ServiceState::Running, ms);
    } else {
        if (service->state == ServiceState::Stopped) return Failure(ServiceStep::Control, platform::kErrorServiceNotActive);
        if (service->state != ServiceState::Running && service->state != ServiceState::Paused)
            return Failure(ServiceStep::Control, kErrorServiceCannotAcceptControl);
        requests.push_back("stop " + name);
        std::uint32_t ms = service->stop_ms;
        SetState(*service, ServiceState::StopPending);
        Finish(name, ServiceState::StopPending, ServiceState::Stopped, ms);
    }
    return {};
}

// `service` must be an element of services_, not a copy, because its address gives the index of
// its counter. Emit comes last, as the reference may be stale afterwards.
void SimServices::SetState(SimService& service, ServiceState state) {
    service.state = state;
    ++changes_[static_cast<std::size_t>(&service - services_.data())];
    // A listener may add services: emit a copy.
    SimService seen = service;
    OnStateChanged.Emit(seen);
}

void SimServices::Finish(const std::string& key_name, ServiceState pending, ServiceState final, std::uint32_t ms) {
    SimService* service = Find(key_name);
    std::size_t index = static_cast<std::size_t>(service - services_.data());
    // Taken after SetState has counted the pending state, so any later SetState makes the numbers
    // differ. The timer tests the state as well, since a state written directly through Find's
    // pointer is not counted.
    std::uint64_t change = changes_[index];
    loop_->StartTimer(ms, false, token_.Guard([this, index, change, pending, final] {
        SimService& s = services_[index];
        if (changes_[index] == change && s.state == pending) SetState(s, final);
    }));
}

}  // namespace wiz::sim
