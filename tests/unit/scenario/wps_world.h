#pragma once
// The push-button road's world for the road tables: XP SP2, the WPS stack
// registered, the wireless service running, one adapter whose driver passes
// the date check, the box's WPS network and a neighbour's; tracing on
// through the override file. The box's button is pressed 30 s after the
// registration starts.
#include <nlohmann/json.hpp>
#include <string>

#include "autouser/sim_run.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {

inline constexpr const char* kWpsKey = "7F3A9C21B8E4D6";
inline constexpr const char* kWpsSil = "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil";

inline nlohmann::json WpsBaseWorld() {
    return nlohmann::json::parse(R"({
      "os": { "platform": "nt", "major": 5, "minor": 1, "build": 2600, "service_pack": "Service Pack 2" },
      "user": { "administrator": true, "network": "Pellbox_1A2B" },
      "program": { "path": "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe" },
      "environment": { "APPDATA": "C:\\Documents and Settings\\Jean\\Application Data" },
      "registry": { "HKLM\\Software\\Pellbox\\Trace": { "DispatcherPath": "C:\\Trace\\dispatcher.exe" } },
      "files": { "C:\\Trace\\dispatcher.exe": "MZ" },
      "services": [ { "key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running" } ],
      "devices": [ { "instance_id": "USB\\VID_0846&PID_4240\\1", "description": "SAGEM Wi-Fi 11g USB Adapter",
                     "driver_date": "3-14-2006" } ],
      "wifi": {
        "adapters": [ { "name": "SAGEM Wi-Fi 11g USB Adapter", "guid": "{5B1E2A47-9C3D-4F60-8A21-7D4E0C9B3F18}" } ],
        "networks": [
          { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "7F3A9C21B8E4D6", "box": true, "wps": true,
            "dhcp": { "delay_ms": 3000 } },
          { "ssid": "Voisin", "security": "wpa", "key": "voisin-voisin" }
        ]
      },
      "wps": { "button_after_ms": 30000 }
    })");
}

// A run of that world with the automatic user: `patch` merged into it,
// `settings` lines of the override file under "[TFm_WiFi_WPS_Process]", a
// user script.
inline SimRunResult RunWpsRoad(const std::string& patch, const std::string& settings, const std::string& script) {
    nlohmann::json world = WpsBaseWorld();
    std::string sil = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
    if (!settings.empty()) sil += "[TFm_WiFi_WPS_Process]\n{stStrings}\n" + settings + "\n";
    world["files"][kWpsSil] = sil;
    RoadRun run;
    run.world_text = world.dump();
    run.patch = patch;
    run.script = script;
    return RunRoad(std::move(run));
}

}  // namespace wiz::autouser
