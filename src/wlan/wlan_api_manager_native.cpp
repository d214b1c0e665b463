// The manager on the process's binding of the Native Wi-Fi library.
#include "wlan/wlan_api_binding.h"
#include "wlan/wlan_api_manager.h"

namespace wiz::wlan {

TWLANAPIManager::TWLANAPIManager()
    : TWLANAPIManager(TWLANAPIBinding{.LoadDLL = [](TLogger* logger) { return LoadDLL(logger); },
                                      .UnLoadDll = [](TLogger* logger) { return UnLoadDll(logger); },
                                      .DLLLoaded = [] { return DLLLoaded(); }}) {}

}  // namespace wiz::wlan
