#include "wifi_impl/missing_wifi_library.h"

#include "platform/pc.h"

namespace wiz::wifi {

platform::WiFiLibrary& WiFiLib() {
    static MissingWiFiLibrary missing;
    platform::WiFiLibrary* lib = ThePc().wifi;
    return lib ? *lib : missing;
}

}  // namespace wiz::wifi
