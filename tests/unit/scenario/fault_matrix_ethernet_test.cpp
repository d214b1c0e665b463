// The fault matrix of the Ethernet road (fault_matrix.h): the example world
// where a wrong key sends the user to the cable and the card's fixed address
// is switched to DHCP and restarted, in test mode with the trace kit; the
// user quits if the cabling page comes back. Each call site the road reaches
// is failed once in turn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim/sim_device_installer.h"
#include "sim/sim_icmp.h"
#include "sim/sim_ip_helper.h"
#include "sim/sim_services.h"
#include "sim/sim_tcp_client.h"
#include "sim/sim_wifi_library.h"
#include "sim/sim_wmi.h"
#include "unit/scenario/fault_matrix.h"
#include "unit/scenario/fault_matrix_common.h"

namespace wiz::autouser {
namespace {

// This world's key road fails anyway (a wrong key): the Ethernet road follows.
constexpr const char* kKeyRoadFails = "the key road fails on this world anyway (a wrong key): the Ethernet road follows";
// The switch to DHCP writes EnableDHCP first: the fixed values left behind
// do not stop the restarted card from taking its address by DHCP, which the
// check page finds (the write is traced, "SetTCPIP_ConfigLan = False").
constexpr const char* kDhcpFirst =
    "DHCP is switched on before the fixed values are cleared: the restarted card takes its address by DHCP and "
    "the check page finds the box";

const MatrixRoad& EthernetRoad() {
    static const MatrixRoad road{
        "Ethernet road",
        [] {
            RoadRun run;
            run.world_text = ReadExample("worlds/wrong-key-ethernet.json");
            run.patch = kTraceKit;
            run.script = ReadExample("scripts/to-ethernet.txt");
            run.arguments = {"-t"};
            return run;
        },
        [] {
            std::vector<std::string_view> calls =
                SliceCalls(sim::SimIpHelper::kFaultCalls, sim::SimIcmp::kFaultCalls, sim::SimTcpClient::kFaultCalls,
                           sim::SimWmi::kFaultCalls, sim::SimDeviceInstaller::kFaultCalls,
                           sim::SimServices::kFaultCalls, sim::SimWiFiLibrary::kFaultCalls);
            for (std::string_view c : CommonSliceCalls()) calls.push_back(c);
            return calls;
        }(),
        // The cabling page comes back with the no-adapter warning.
        {"Page_Eth_Info", "Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
         "Page_WiFi_Device_Error", "Page_Check"},
        Joined(Joined(CommonTolerated(), WiFiLibraryTolerated()),
               {
                   {"WiFi.EnumerateAdapters", "", kKeyRoadFails},
                   {"WiFi.GetAdapterName", "", kKeyRoadFails},
                   {"WiFi.LoadTmpProfileFromString", "", kKeyRoadFails},
                   {"WiFi.SetTmpProfileToAdapter", "", kKeyRoadFails},
                   {"WiFi.ConnectToNetwork", "", kKeyRoadFails},
                   {"WiFi.DisconnectFromNetwork", "", kKeyRoadFails},
                   {"IpHelper.Load", "",
                    "the registry's store stands in for the listing; the card's fixed address answers its own ping",
                    false},
                   {"IpHelper.GetIfEntry", "",
                    "without the link state the adapter's own address answers a ping (the Ethernet road table)"},
                   {"IpHelper.GetPerAdapterInfo", "", "the adapter's DNS facts are only traced (the Ethernet road table)"},
                   {"Registry.QueryValue", "NetworkCards\\1\\ProductName",
                    "the card's product name is optional: its description names it", false},
                   {"Registry.OpenKey", "Tcpip\\Parameters\\Interfaces\\{",
                    "the card's TCP/IP settings are read for the trace only: the switch to DHCP writes its own"},
                   {"Registry.QueryValue", "Tcpip\\Parameters\\Interfaces\\{",
                    "the card's TCP/IP settings are read for the trace only: the switch to DHCP writes its own",
                    false},
                   {"Registry.SetValue", "}\\IPAddress", kDhcpFirst},
                   {"Registry.SetValue", "}\\SubNetMask", kDhcpFirst},
                   {"Registry.SetValue", "}\\NameServer", kDhcpFirst},
                   {"Registry.SetValue", "}\\DefaultGateway", kDhcpFirst},
                   {"Registry.SetValue", "}\\Hostname", kDhcpFirst},
                   {"Registry.SetValue", "}\\Domain", kDhcpFirst},
               }),
        {},
        900,
    };
    return road;
}

TEST_F(FaultMatrix, EthernetRoad) { RunFaultMatrix(EthernetRoad(), trace_); }

}  // namespace
}  // namespace wiz::autouser
