#pragma once
// The run-time binding of the Native Wi-Fi library ("wlanapi.dll") for the
// WLAN layer: loaded once for the process, its load report written to the
// logger given (none: nothing is traced).
#include "wlan/wlanapi_qd_logger.h"

namespace wiz::wlan {

// True when the library is loaded and its entries bound (loading again while
// loaded only warns).
bool LoadDLL(TLogger* logger = nullptr);
// True when the library is no longer loaded.
bool UnLoadDll(TLogger* logger = nullptr);
bool DLLLoaded();

}  // namespace wiz::wlan
