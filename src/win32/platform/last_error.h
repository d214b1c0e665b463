#pragma once
// The calling thread's last Windows error, as the platform interfaces return it.
#include "win32/platform/windows_api.h"

#include "platform/win_error.h"

namespace wiz::win32 {

// `fallback` when the failed call left no error number.
inline platform::WinError LastError(platform::WinError fallback) {
    DWORD e = GetLastError();
    return e != 0 ? static_cast<platform::WinError>(e) : fallback;
}

}  // namespace wiz::win32
