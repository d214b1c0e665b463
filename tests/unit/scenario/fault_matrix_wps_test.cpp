// The fault matrix of the push-button road (fault_matrix.h): the road's world
// with the WPS stack registered, the box's button pressed 30 s after the
// registration starts, each call site it reaches failed once in turn.
#include <gtest/gtest.h>

#include "sim/sim_device_installer.h"
#include "sim/sim_services.h"
#include "sim/sim_wlan_api.h"
#include "sim/sim_wps_com.h"
#include "unit/scenario/fault_matrix.h"
#include "unit/scenario/fault_matrix_common.h"
#include "unit/scenario/wps_world.h"

namespace wiz::autouser {
namespace {

// The Native Wi-Fi library stores no profile on this road (the program's
// native route is off): the push-button road table shows its failures
// leave the road whole.
constexpr const char* kNativeOff = "the native WLAN layer is only watched on this road: the stack stores the profile";

// Builds the push-button road's matrix description on the first call and keeps it for the whole
// process. The tables are tied together: a call named in the lists of calls to fail needs a
// tolerated entry if the road still succeeds without it, because a failure that ends on the
// success page is otherwise reported. An entry that no longer matches a reached site is reported
// too, so removing a call from the road means removing its entry here.
const MatrixRoad& WpsRoad() {
    // The first lambda is stored uncalled, so a run's world is built when it is asked for, while
    // the second is called on the spot and leaves only its finished list of calls.
    static const MatrixRoad road{
        "push-button road",
        [] {
            // A local copy: the edit below stays within this run's world and cannot leak into the
            // next one.
            nlohmann::json world = WpsBaseWorld();
            // Assigning replaces the whole content of this file in the world, so any other setting
            // the run needs must be added to this same string.
            world["files"][kWpsSil] = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
            // Only the world is filled in. Patch, script and arguments keep their defaults, unlike
            // the Ethernet road, which sets all three.
            RoadRun run;
            run.world_text = world.dump();
            return run;
        },
        [] {
            // The views do not own their characters: the names they point to must live as long as
            // the static road that keeps this list.
            std::vector<std::string_view> calls =
                SliceCalls(sim::SimWpsCom::kFaultCalls, sim::SimWlanApi::kFaultCalls, sim::SimServices::kFaultCalls,
                           sim::SimDeviceInstaller::kFaultCalls);
            // Appended as they come, without a check for duplicates: a name already in one of the
            // lists above would stand twice.
            for (std::string_view c : CommonSliceCalls()) calls.push_back(c);
            return calls;
        }(),
        {"Page_WiFi_Warning_Secu", "Page_WiFi_Svc_Error", "Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error",
         "Page_WiFi2Eth_Error", "Page_WiFi_Device_Error", "Page_Check"},
        Joined(CommonTolerated(),
               {
                   {"Devices.ListPresent", "",
                    "no adapter's driver can be dated: the push-button mode is off and the key road is offered"},
                   {"Wps.Api.SetListener", "", "the API's events are not needed: the engine's listener brings the key"},
                   {"Wps.Api.GetModuleVersion", "", "the stack's module versions are only traced"},
                   {"Wps.Adapter.GetCapabilities", "", "the adapter's capabilities are only traced"},
                   {"Wps.ScanEntry.GetAttributes", "Voisin", "a neighbour's entry is skipped; the box's is found",
                    false},
                   {"Wps.Engine.GetProtocolAp", "", "the access point's protocol is only traced"},
                   {"Wps.Engine.Stop", "", "a clean-up call after the registration"},
                   {"Wps.Engine.SetListener", "Pellbox_1A2B", "a clean-up call: the listener taken off the engine",
                    false},
                   {"Wps.Adapter.Release", "", "a clean-up call after the registration"},
                   {"Wps.Store.GetBuildVersion", "", "the profile store's facts are only traced"},
                   {"Wps.Store.SetTraceLevel", "", "the profile store's facts are only traced"},
                   {"Wps.Store.GetStoreName", "", "the profile store's facts are only traced"},
                   {"Wlan.Load", "", kNativeOff, false},
                   {"Wlan.WlanOpenHandle", "", kNativeOff, false},
                   {"Wlan.WlanEnumInterfaces", "", kNativeOff, false},
                   {"Wlan.WlanQueryInterface", "", kNativeOff, false},
                   {"Wlan.WlanGetProfileList", "", kNativeOff, false},
                   {"Wlan.WlanCloseHandle", "", kNativeOff, false},
                   {"Wlan.Free", "", kNativeOff, false},
                   {"Registry.OpenKey", "WZCSVC\\Parameters\\Interfaces",
                    "a clean-up: the zero-configuration entry of the network is not there to remove", false},
                   {"Registry.OpenKey", "CurrentVersion\\run",
                    "a clean-up: the tray agent's start entry is not there to remove", false},
                   {"Http.Get", "quickstatus.htm", "the box's status page is read again (Wait4WiFi attempts)"},
                   {"Http.Transfer", "quickstatus.htm", "the box's status page is read again (Wait4WiFi attempts)"},
               }),
        {
            {"Wps.Api.CreateEngine", "", "Page_WiFi_WPS_Process",
             "the engine does not run: the registration page stays without progress until the user leaves it"},
            {"Wps.Engine.SetListener", "", "Page_WiFi_WPS_Process", "the engine does not run (as above)"},
            {"Wps.Engine.SetTarget", "", "Page_WiFi_WPS_Process", "the engine does not run (as above)"},
            {"Wps.Engine.Start", "", "Page_WiFi_WPS_Process", "the engine does not run (as above)"},
        },
        900,
    };
    // Shared and read-only: a test that needs other rules copies the road first and changes the
    // copy, as the key road's report test does with its tolerated list.
    return road;
}

// The whole matrix is one test: sites that break the rules come out as lines of a single failure
// message, each naming its call and detail.
TEST_F(FaultMatrix, PushButtonRoad) { RunFaultMatrix(WpsRoad(), trace_); }

}  // namespace
}  // namespace wiz::autouser
