#pragma once
// The key road's world for the road tables: XP SP2, one adapter near the
// box, the box's WPA network and a neighbour's, the trace kit installed; the
// automatic user types the box's key. Tracing is switched on through the
// override file beside the program (kKeySil), which a table may add to.
#include <nlohmann/json.hpp>

namespace wiz::autouser {

inline constexpr const char* kKeyRoadKey = "Cle-Pellbox-2011";
inline constexpr const char* kKeySil = "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil";

inline nlohmann::json KeyBaseWorld() {
    return nlohmann::json::parse(R"({
      "os": { "platform": "nt", "major": 5, "minor": 1, "build": 2600, "service_pack": "Service Pack 2" },
      "user": { "wifi_key": "Cle-Pellbox-2011", "network": "Pellbox_1A2B" },
      "program": { "path": "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe" },
      "environment": { "APPDATA": "C:\\Documents and Settings\\Jean\\Application Data" },
      "registry": { "HKLM\\Software\\Pellbox\\Trace": { "DispatcherPath": "C:\\Trace\\dispatcher.exe" } },
      "files": { "C:\\Trace\\dispatcher.exe": "MZ" },
      "wifi": {
        "adapters": [ { "name": "Intel(R) PRO/Wireless 2200BG" } ],
        "networks": [
          { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "Cle-Pellbox-2011", "box": true,
            "dhcp": { "delay_ms": 3000 } },
          { "ssid": "Voisin", "security": "wpa", "key": "voisin-voisin" }
        ]
      }
    })");
}

}  // namespace wiz::autouser
