#pragma once
// The native WLAN layer's binding of the Native Wi-Fi library
// ("wlanapi.dll") on the PC (ThePc().wlan), loaded at run time so that the
// program starts on systems without it. The binding is the run's: the
// library handle and whether it is loaded live in the current session, and
// a session that ends with the library still loaded unloads it without a
// logger (the PC must still be installed then).
//
// The calls go through ThePc().wlan: a call whose entry point the library
// lacks answers kErrorProcNotFound and is never made.
#include <cstdint>
#include <stdexcept>

#include "wlan/wlanapi_qd_logger.h"

namespace wiz::wlan {

inline constexpr char kWlanApiFileName[] = "wlanapi.dll";

// Loads the library and binds its entry points, writing the load report
// (one line per entry point, "NIL !" for a missing one) through the logger
// when one is given. True when the entry points are bound; loading again
// while loaded only warns. When the binding fails half-way the library is
// unloaded again; if that fails too, std::runtime_error ("Unload Error: ...")
// is raised.
bool LoadDLL(TLogger* logger = nullptr);
// Frees the library: true when it is not loaded any more (also when it was
// not loaded).
bool UnLoadDll(TLogger* logger = nullptr);
// Between a successful LoadDLL and the unload.
bool DLLLoaded();
// The library's module handle while loaded, else 0.
std::uintptr_t WlanApiHandle();

}  // namespace wiz::wlan
