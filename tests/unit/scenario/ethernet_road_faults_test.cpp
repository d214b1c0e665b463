// The Ethernet road under injected faults: whole runs on the example worlds
// with the automatic user, in virtual time, each row failing the calls of one
// platform slice the road reaches (the IP helper, ICMP, TCP, WMI, the device
// installer and the registry's TCP/IP and auto-dial keys). A row states the
// page the road passes or ends on, whether the no-adapter warning showed,
// and the trace lines the modules write about the failure. The trace of
// the adapter manager and of the Telnet test shows in test mode ("-t").
//
// A fault that fires every time on the listing sends the user back to the
// cabling page again and again; those rows use the script that quits when
// the cabling page comes back (to-ethernet.txt), so the run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "autouser/sim_run.h"
#include "sim/faults.h"
#include "sim/sim_device_installer.h"
#include "sim/sim_icmp.h"
#include "sim/sim_ip_helper.h"
#include "sim/sim_registry.h"
#include "sim/sim_services.h"
#include "sim/sim_tcp_client.h"
#include "sim/sim_wmi.h"
#include "unit/scenario/fault_coverage.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {
namespace {

using nlohmann::json;

// XP, one card on DHCP cabled to the box, offer 2P.
constexpr const char* kCable = "no-wifi-adapter.json";
// XP, a wrong key, then a card with a fixed address switched to DHCP and restarted.
constexpr const char* kSwitch = "wrong-key-ethernet.json";
// XP, two cards up: the list, the user pulls the office cable.
constexpr const char* kTwoCables = "ethernet-two-cables.json";

// The cable road from the Wi-Fi-to-Ethernet page; and the same road quitting
// when the cabling page comes back.
constexpr const char* kTakeTheCable = "take-the-cable.txt";
constexpr const char* kQuitOnReturn = "to-ethernet.txt";

// The Telnet test of the gateways, through the override file beside the
// program; the user's dial-up connects always, which the test turns off
// while it runs.
constexpr const char* kTelnet = R"({
    "files": { "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil":
               "[TDM_Network]\n{stStrings}\nParam_ProcessTelnetTest=Yes\n" },
    "registry": { "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings": { "EnableAutodial": 1 } } })";
// The same PC on Vista: WMI says which adapters are connected.
constexpr const char* kVista = R"({"os": {"major": 6, "minor": 0, "build": 6002, "service_pack": "Service Pack 2"}})";

constexpr const char* kNoDevice = "Aucun périphérique réseau ne semble raccordé";
// The check page found no box.
constexpr const char* kBoxError = "Check Box : Error";

struct FaultRow {
    const char* name;
    const char* world;                // under examples/worlds/
    const char* patch;                // JSON merged into the world ("" = none)
    const char* faults;               // the world's "faults" list
    const char* script;               // under examples/scripts/
    std::vector<std::string> passes;  // pages shown, in this order
    std::vector<std::string> never;   // pages never shown
    const char* ends_on;              // the page shown last
    bool no_adapter;                  // the no-adapter warning showed
    std::vector<std::string> trace;   // texts some trace line holds
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

const std::vector<std::string> kCableRoad = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info",
                                             "Page_2P",      "Page_Check",          "Page_End_OK"};
const std::vector<std::string> kSwitchRoad = {"Page_Welcome",  "Page_WiFi_DataWep", "Page_WiFi2Eth_Error",
                                              "Page_Eth_Info", "Page_Check",        "Page_End_OK"};
// No adapter: the warning, and the user is back on the cabling page.
const std::vector<std::string> kBackToCabling = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info"};
const std::vector<std::string> kPastCabling = {"Page_Eth_DeviceSelector", "Page_2P", "Page_Check", "Page_End_OK"};
// The adapter did not come back on DHCP: the check page finds no box over the cable.
const std::vector<std::string> kSwitchToCheck = {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error",
                                                 "Page_Eth_Info", "Page_Check"};

const std::vector<FaultRow>& Table() {
    static const std::vector<FaultRow> rows = {
        // The worlds without fault, for reference.
        {"CableWithoutFault",
         kCable,
         "",
         "[]",
         kTakeTheCable,
         kCableRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         false,
         {"Status = ONE"}},
        {"SwitchWithoutFault",
         kSwitch,
         "",
         "[]",
         kTakeTheCable,
         kSwitchRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         false,
         {"SetTCPIP_ConfigLan = True", "Status = ONE_To_CHECK"}},
        {"TelnetWithoutFault",
         kCable,
         kTelnet,
         "[]",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"GetAutoDialParams = Always connect", "TelnetAvailable 192.168.1.254 = 1"}},
        {"VistaWithoutFault",
         kCable,
         kVista,
         "[]",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"VISTA MODE", "Device found in Vista Device List", "Status = ONE"}},

        // The IP helper library: the listing.
        // Without the library the adapters come from the registry's store,
        // which gives a DHCP adapter no address to ping: none is connected.
        {"IpHelperLoad",
         kCable,
         "",
         R"([{"call": "IpHelper.Load", "error": 126}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"iphlpapi.dll loaded = False", "Registry adapter : Intel(R) PRO/100 VE Network Connection",
          "Interface NOT Connected All Ping Reply =>not respond.", "Status = NONE"}},
        {"GetNumberOfInterfaces",
         kCable,
         "",
         R"([{"call": "IpHelper.GetNumberOfInterfaces", "error": 5}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"Erreur on GetNumberOfInterfaces", "Status = NONE"}},
        {"GetInterfaceInfo",
         kCable,
         "",
         R"([{"call": "IpHelper.GetInterfaceInfo", "error": 5}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"Erreur on GetInterfaceInfo errno = 5", "Status = NONE"}},
        {"GetAdaptersInfo",
         kCable,
         "",
         R"([{"call": "IpHelper.GetAdaptersInfo", "error": 5}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"Erreur 1 on GetAdaptersInfo", "Status = NONE"}},
        // Once only: the user tries again from the cabling page and goes on.
        {"GetAdaptersInfoOnce",
         kCable,
         "",
         R"([{"call": "IpHelper.GetAdaptersInfo", "error": 5, "times": 1}])",
         kTakeTheCable,
         kCableRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         true,
         {"Erreur 1 on GetAdaptersInfo", "Status = ONE"}},
        // Without the link state the adapter's own address answers a ping.
        {"GetIfEntry",
         kCable,
         "",
         R"([{"call": "IpHelper.GetIfEntry", "error": 5}])",
         kTakeTheCable,
         kCableRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         false,
         {"Erreur on GetIfEntry", "Interface Connected because Self Ping Reply", "Status = ONE"}},
        {"GetIfEntryAndEcho",
         kCable,
         "",
         R"([{"call": "IpHelper.GetIfEntry", "error": 5}, {"call": "Icmp.Echo", "error": 11010}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"Interface NOT Connected All Ping Reply =>not respond.", "Status = NONE"}},
        // The listing as the user leaves the list of adapters (the one that
        // made the list passes): the warning, back to the cabling page, and
        // the next try goes on.
        {"GetAdaptersInfoLeavingTheList",
         kTwoCables,
         "",
         R"([{"call": "IpHelper.GetAdaptersInfo", "error": 0, "times": 1},
             {"call": "IpHelper.GetAdaptersInfo", "error": 5, "times": 1}])",
         kTakeTheCable,
         {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Eth_DeviceSelector", "Page_Eth_Info",
          "Page_Check", "Page_End_OK"},
         {},
         "Page_End_OK",
         true,
         {"Erreur 1 on GetAdaptersInfo", "Status = MORE_THAN_ONE", "Status = ONE"}},
        {"GetPerAdapterInfo",
         kCable,
         "",
         R"([{"call": "IpHelper.GetPerAdapterInfo", "error": 87}])",
         kTakeTheCable,
         kCableRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         false,
         {"Problème avec les paramètres de GetPerAdapterInfo.", "Status = ONE"}},
        // The refreshes after the restart (a rule of error 0 lets the listing's
        // call through): the wait ends at its bound and the check page tells
        // whether the box answers.
        {"GetAdaptersInfoInTheRefreshes",
         kSwitch,
         "",
         R"([{"call": "IpHelper.GetAdaptersInfo", "error": 0, "times": 1},
             {"call": "IpHelper.GetAdaptersInfo", "error": 5}])",
         kTakeTheCable,
         kSwitchRoad,
         {"Page_Eth_DeviceSelector"},
         "Page_End_OK",
         false,
         {"Device not back after ", "Status = ONE_To_CHECK"}},

        // The device's restart.
        {"DevicesListPresent",
         kSwitch,
         "",
         R"([{"call": "Devices.ListPresent", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"NetDeviceMgr - Apply : Error listing network devices = 5", "Status = ONE_To_CHECK", kBoxError}},
        {"DevicesChangeState",
         kSwitch,
         "",
         R"([{"call": "Devices.ChangeState", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"NetDeviceMgr - Apply : Error changing the state of Realtek RTL8139 Family PCI Fast Ethernet NIC = 5",
          "Status = ONE_To_CHECK", kBoxError}},

        // The registry's TCP/IP store.
        {"StoreCardsNotOpened",
         kSwitch,
         "",
         R"([{"call": "Registry.OpenKey", "match": "NetworkCards", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Cannot Reconfig", "Status = ONE_To_CHECK", kBoxError}},
        {"StoreCardsNotListed",
         kSwitch,
         "",
         R"([{"call": "Registry.EnumKeys", "match": "NetworkCards", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Cannot Reconfig", "Status = ONE_To_CHECK", kBoxError}},
        {"StoreInterfaceNotOpened",
         kSwitch,
         "",
         R"([{"call": "Registry.OpenKey", "match": "Interfaces", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Erreur Ouverture base de registre", "SetTCPIP_ConfigLan = False", "Status = ONE_To_CHECK", kBoxError}},
        {"StoreInterfaceNotCreated",
         kSwitch,
         "",
         R"([{"call": "Registry.CreateKey", "match": "Interfaces", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Erreur écriture base de registre", "SetTCPIP_ConfigLan = False", "Status = ONE_To_CHECK", kBoxError}},
        {"StoreDhcpNotWritten",
         kSwitch,
         "",
         R"([{"call": "Registry.SetValue", "match": "EnableDHCP", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Erreur écriture base de registre", "SetTCPIP_ConfigLan = False", "Status = ONE_To_CHECK", kBoxError}},
        {"StoreCardNotRead",
         kSwitch,
         "",
         R"([{"call": "Registry.QueryValue", "match": "NetworkCards", "error": 5}])",
         kTakeTheCable,
         kSwitchToCheck,
         {"Page_End_OK"},
         "Page_Check",
         false,
         {"Cannot Reconfig", "Status = ONE_To_CHECK", kBoxError}},

        // The Telnet test of the gateway: it only records its verdict.
        {"TelnetPing",
         kCable,
         kTelnet,
         R"([{"call": "Icmp.Echo", "error": 11010}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"result false : Cannot Ping !", "TelnetAvailable 192.168.1.254 = -1"}},
        {"TelnetConnect",
         kCable,
         kTelnet,
         R"([{"call": "Tcp.Connect", "error": 10049}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"Exception :", "TelnetAvailable 192.168.1.254 = 0"}},
        {"TelnetAttempt",
         kCable,
         kTelnet,
         R"([{"call": "Tcp.Attempt", "error": 10060}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"Telnet session closed = 10060", "TelnetAvailable 192.168.1.254 = 0"}},
        {"AutoDialKeyNotOpened",
         kCable,
         kTelnet,
         R"([{"call": "Registry.CreateKey", "match": "Internet Settings", "error": 5}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"SetAutoDialParams : cannot open Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings",
          "Restore AutoDial : cannot open", "TelnetAvailable 192.168.1.254 = 1"}},
        {"AutoDialNotRead",
         kCable,
         kTelnet,
         R"([{"call": "Registry.QueryValue", "match": "Autodial", "error": 5}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"Cannot read EnableAutodial", "TelnetAvailable 192.168.1.254 = 1"}},
        {"AutoDialNotWritten",
         kCable,
         kTelnet,
         R"([{"call": "Registry.SetValue", "match": "Autodial", "error": 5}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"Cannot write EnableAutodial = 5", "TelnetAvailable 192.168.1.254 = 1"}},
        {"AutoDialNotRestored",
         kCable,
         kTelnet,
         R"([{"call": "Registry.DeleteValue", "match": "Autodial", "error": 5}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         false,
         {"Cannot restore NoNetAutodial = 5", "TelnetAvailable 192.168.1.254 = 1"}},

        // WMI on Vista: without its list no adapter qualifies.
        {"WmiConnect",
         kCable,
         kVista,
         R"([{"call": "Wmi.Connect", "error": 2147749908}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"WMI query failed : -2147217388", "Status = NONE"}},
        {"WmiQuery",
         kCable,
         kVista,
         R"([{"call": "Wmi.Query", "error": 2147749908}])",
         kQuitOnReturn,
         kBackToCabling,
         kPastCabling,
         "Page_Eth_Info",
         true,
         {"WMI query failed : -2147217388", "Status = NONE"}},
        {"WmiQueryOnce",
         kCable,
         kVista,
         R"([{"call": "Wmi.Query", "error": 2147749908, "times": 1}])",
         kTakeTheCable,
         kCableRoad,
         {},
         "Page_End_OK",
         true,
         {"WMI query failed : -2147217388", "Status = ONE"}},
    };
    return rows;
}

class EthernetRoadFaults : public TracedRun, public ::testing::WithParamInterface<FaultRow> {};

SimRunResult RunFaultRow(const FaultRow& row) {
    json patch = json::parse(kTraceKit);
    if (*row.patch) patch.merge_patch(json::parse(row.patch));
    patch["faults"] = json::parse(row.faults);
    RoadRun run;
    run.world_text = ReadExample(std::string("worlds/") + row.world);
    run.patch = patch.dump();
    run.script = ReadExample(std::string("scripts/") + row.script);
    run.arguments = {"-t"};
    return RunRoad(std::move(run));
}

TEST_P(EthernetRoadFaults, EndsWhereTheFailureLeads) {
    const FaultRow& row = GetParam();
    SimRunResult r = RunFaultRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    ASSERT_FALSE(t.Events().empty());
    EXPECT_EQ(t.Events().back().kind, "end") << t.Dump();

    ExpectPages(t, row.passes, row.never);
    const std::vector<std::string> pages = t.PageSequence();
    EXPECT_EQ(pages.empty() ? "" : pages.back(), row.ends_on) << t.Dump();
    // Each no-adapter warning sends the user back to the cabling page, never onwards.
    int warnings = 0;
    const std::vector<Event>& events = t.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != "dialog" || events[i].Text("text").find(kNoDevice) == std::string::npos) continue;
        ++warnings;
        auto next = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(i), events.end(),
                                 [](const Event& e) { return e.kind == "page"; });
        ASSERT_NE(next, events.end()) << t.Dump();
        EXPECT_EQ(next->Text("name"), "Page_Eth_Info") << t.Dump();
    }
    EXPECT_EQ(warnings > 0, row.no_adapter) << t.Dump();
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
}

INSTANTIATE_TEST_SUITE_P(ExampleWorlds, EthernetRoadFaults, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

// The calls of the road's slices that no module of the road makes on these
// worlds, and why.
const std::map<std::string, std::string, std::less<>> kNotReached = {
    {"Services.OpenManager", "no module of the road uses the service control manager"},
    {"Services.Enumerate", "no module of the road uses the service control manager"},
    {"Services.OpenService", "no module of the road uses the service control manager"},
    {"Services.Start", "no module of the road uses the service control manager"},
    {"Services.Stop", "no module of the road uses the service control manager"},
    {"Registry.DeleteKey", "the road deletes no key"},
    {"Registry.EnumValues", "only the store of 95 to Me lists value names"},
};

// Every call of the slices the road stands on is in the table or named as not reached.
TEST(EthernetRoadFaultCalls, EveryCallOfTheRoadsSlicesIsInTheTableOrNotReached) {
    std::vector<std::string> faults;
    for (const FaultRow& row : Table()) faults.emplace_back(row.faults);
    std::vector<std::string_view> slices;
    auto add = [&slices](const auto& calls) { slices.insert(slices.end(), calls.begin(), calls.end()); };
    add(sim::SimIpHelper::kFaultCalls);
    add(sim::SimIcmp::kFaultCalls);
    add(sim::SimTcpClient::kFaultCalls);
    add(sim::SimWmi::kFaultCalls);
    add(sim::SimDeviceInstaller::kFaultCalls);
    add(sim::SimServices::kFaultCalls);
    add(sim::SimRegistry::kFaultCalls);
    ExpectEveryCallCovered(faults, slices, kNotReached);
}

class EthernetRoadNotReached : public TracedRun {};

// The calls named as not reached fail every time: the road is the one without fault.
TEST_F(EthernetRoadNotReached, ChangesNothing) {
    json faults = json::array();
    for (const auto& [call, why] : kNotReached) faults.push_back({{"call", call}, {"error", 5}});
    const std::string text = faults.dump();
    const FaultRow row{"NotReached", kSwitch, "", text.c_str(), kTakeTheCable, {}, {}, "", false, {}};
    SimRunResult r = RunFaultRow(row);
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << r.transcript.Dump();
    EXPECT_EQ(r.transcript.PageSequence(),
              (std::vector<std::string>{"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error", "Page_Eth_Info",
                                        "Page_Check", "Page_End_OK"}))
        << r.transcript.Dump();
    EXPECT_TRUE(Traced(trace_, "SetTCPIP_ConfigLan = True")) << trace_.Dump();
}

}  // namespace
}  // namespace wiz::autouser
