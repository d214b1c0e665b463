#include "win32/platform/off_loop_call.h"

#include "win32/platform/windows_api.h"

namespace wiz::win32::detail {

namespace {

DWORD WINAPI RunJob(void* param) {
    auto* job = static_cast<std::function<void()>*>(param);
    try {
        (*job)();
    } catch (...) {
        // Nothing can report it from here: the call's completion never comes.
    }
    delete job;
    return 0;
}

}  // namespace

bool StartWorker(std::function<void()> job) {
    auto* held = new std::function<void()>(std::move(job));
    HANDLE thread = CreateThread(nullptr, 0, &RunJob, held, 0, nullptr);
    if (!thread) {
        delete held;
        return false;
    }
    CloseHandle(thread);
    return true;
}

}  // namespace wiz::win32::detail
