// The Ethernet set-up on a simulated PC with wired adapters: its statuses,
// the switch of a static adapter to DHCP with the device's restart, the
// target device, Vista's WMI list, and the bound of the wait for an adapter
// that does not come back.
#include <gtest/gtest.h>

#include "base/loop_scope.h"
#include "netconfig_impl/tdm_network.h"
#include "shell/app_data.h"
#include "unit/netconfig/wired_pc.h"

namespace wiz::test {
namespace {

using netconfig::NCE_MorethanOne;
using netconfig::NCE_None;
using netconfig::NCE_One;
using netconfig::NCE_One_ToCheck;
using netconfig::TDM_Network;
using netconfig::TNetConfigStatus;

constexpr const char* kInterfaces = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";

class NetworkSetup : public WiredPc {
protected:
    struct Outcome {
        bool result = false;
        TNetConfigStatus status = NCE_None;
        std::vector<std::string> devices;
    };
    Outcome Run(const std::string& target = "") {
        network = std::make_unique<TDM_Network>();
        network->SetCodeSiteSpeak(true);
        Outcome o;
        o.status = static_cast<TNetConfigStatus>(77);  // every path sets it
        o.result = network->Setup_Network_Config(o.status, target);
        o.devices = network->DeviceList();
        return o;
    }
    platform::RegValue Stored(const std::string& key, const std::string& name) {
        platform::RegValue v;
        pc.registry.Get(key, name, &v);
        return v;
    }
    std::unique_ptr<TDM_Network> network;
};

struct StatusCase {
    const char* what;
    const char* world;
    bool result;
    TNetConfigStatus status;
    std::vector<std::string> devices;
};

class NetworkSetupStatus : public NetworkSetup, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(NetworkSetupStatus, ByTheAdaptersThatAreUp) {
    const StatusCase& c = GetParam();
    Load(c.world);
    const Outcome o = Run();
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.devices, c.devices);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, NetworkSetupStatus,
    ::testing::Values(
        StatusCase{"OneOnDhcp", R"({"ethernet": {"adapters": [{"description": "Realtek RTL8139"}]}})", true, NCE_One,
                   {"Realtek RTL8139"}},
        StatusCase{"NoAdapter", R"({"ethernet": {"adapters": []}})", false, NCE_None, {}},
        StatusCase{"CableOut", R"({"ethernet": {"adapters": [{"description": "Realtek RTL8139", "link": false}]}})",
                   false, NCE_None, {}},
        // Excluded by the configuration's list: never examined.
        StatusCase{"TwoUpInListingOrder",
                   R"({"ethernet": {"lans": [{"name": "office", "subnet": "10.0.0"}], "adapters": [
                       {"description": "Realtek RTL8139", "lan": "office"}, {"description": "Intel 82557"},
                       {"description": "VMware Virtual Ethernet Adapter"}]}})",
                   false, NCE_MorethanOne, {"Realtek RTL8139", "Intel 82557"}}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.what); });

TEST_F(NetworkSetup, AStaticAdapterIsSwitchedToDhcpRestartedAndWaitedFor) {
    Load(R"({"ethernet": {"adapters": [{"description": "Realtek RTL8139", "dhcp": false,
        "address": "192.168.1.10", "mask": "255.255.255.0", "gateway": "192.168.1.254",
        "dns": ["192.168.1.254", "8.8.8.8"]}]}})");
    const std::string key = kInterfaces + pc.ethernet.adapters[0].guid;
    const std::uint64_t start = Now();
    const Outcome o = Run();
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.status, NCE_One_ToCheck);
    EXPECT_EQ(o.devices, std::vector<std::string>{"Realtek RTL8139"});

    // The registry holds DHCP with automatic DNS and no gateway...
    EXPECT_EQ(Stored(key, "EnableDHCP").dword, 1u);
    EXPECT_EQ(Stored(key, "IPAddress").strings, std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(Stored(key, "NameServer").text, "");
    // ...the device was restarted once, and the adapter came back on DHCP.
    EXPECT_EQ(pc.ethernet.adapters[0].restarts, 1u);
    const netconfig::TAdapter& adapter = *network->AdManag().GetObject(0);
    EXPECT_TRUE(adapter.DHCPactif);
    EXPECT_EQ(adapter.IPDefaultAdresse(), "192.168.1.150");
    EXPECT_TRUE(trace.Contains("Refresh NetDevice  = Realtek RTL8139"));
    // What it had before.
    const netconfig::TIP_COnfig& backup = network->BackupConfig();
    EXPECT_FALSE(backup.DHCP);
    EXPECT_EQ(backup.IP, "192.168.1.10");
    EXPECT_EQ(backup.Gateway, "192.168.1.254");
    EXPECT_EQ(backup.Mask, "255.255.255.0");
    EXPECT_TRUE(backup.DNSbyDHCP);  // recorded as the negation of DNSActif
    EXPECT_EQ(backup.DNS1, "192.168.1.254");
    EXPECT_EQ(backup.DNS2, "8.8.8.8");
    // 2 s, 5 s, then refreshes until 15 s have passed.
    EXPECT_GE(Now() - start, 22000u);
    EXPECT_LT(Now() - start, 30000u);
    EXPECT_TRUE(trace.Contains("Status = ONE_To_CHECK"));
}

TEST_F(NetworkSetup, AnAdapterThatNeverComesBackEndsTheWaitAfterItsBound) {
    Load(R"({"ethernet": {"adapters": [{"description": "Realtek RTL8139", "dhcp": false,
        "address": "192.168.1.10", "mask": "255.255.255.0", "gateway": "192.168.1.254"}]}})");
    // Once the switch is written, the library no longer reports any adapter.
    ScopedTimer gone;
    gone.Start(pc.Loop(), 1000, false, [this] { pc.faults.Add("IpHelper.GetAdaptersInfo", platform::kErrorNoData); });
    const std::uint64_t start = Now();
    const Outcome o = Run();
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.status, NCE_One_ToCheck);
    const std::uint64_t waited = Now() - start;
    EXPECT_GE(waited, 2000u + 5000u + TDM_Network::kMaxRefreshWaitMs);
    // Besides: the listing, the device's restart (2 s) and the last step between two refreshes.
    EXPECT_LT(waited, 2000u + 5000u + TDM_Network::kMaxRefreshWaitMs + 3000u);
    EXPECT_TRUE(trace.Contains("... End of Waiting for Device Ready"));
}

TEST_F(NetworkSetup, TheTargetDeviceIsChosenAmongOthersUp) {
    Load(R"({"ethernet": {"lans": [{"name": "office", "subnet": "10.0.0"}], "adapters": [
        {"description": "Realtek RTL8139", "lan": "office"},
        {"description": "Remote NDIS based Device", "usb": true},
        {"description": "Intel 82557"}]}})");
    const Outcome o = Run("Nothing such;  ;REMOTE NDIS BASED DEVICE");
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.status, NCE_One);
    // The adapter examined before it stands in the list; the one after is not examined.
    EXPECT_EQ(o.devices, std::vector<std::string>{"Realtek RTL8139"});
    EXPECT_TRUE(trace.Contains("Enum Mode : Device Defined = \"REMOTE NDIS BASED DEVICE\""));
    EXPECT_TRUE(trace.Contains("Indice Default = Indice DeviceTarget"));
    EXPECT_EQ(pc.ethernet.adapters[1].restarts, 0u);  // already on DHCP: untouched
}

TEST_F(NetworkSetup, OnVistaOnlyTheAdaptersWmiReportsConnectedAreCandidates) {
    Load(R"({"os": {"major": 6, "minor": 0, "build": 6002}, "ethernet": {"adapters": [
        {"description": "Realtek RTL8139"}, {"description": "Intel 82557"}]}})");
    shell::AppData().IsVista = true;
    // WMI says only the second one is connected, though both answer pings.
    pc.wmi.SetSource(sim::kNetworkAdapterClass, [] {
        return std::vector<sim::WmiRow>{
            {{"Description", sim::WmiValue::Text("Realtek RTL8139")}, {"NetConnectionStatus", sim::WmiValue::Number(7)},
             {"PhysicalAdapter", sim::WmiValue::Boolean(true)}},
            {{"Description", sim::WmiValue::Text("Intel 82557")}, {"NetConnectionStatus", sim::WmiValue::Number(2)},
             {"PhysicalAdapter", sim::WmiValue::Boolean(true)}}};
    });
    Outcome o = Run();
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.status, NCE_One);
    EXPECT_EQ(o.devices, std::vector<std::string>{"Intel 82557"});
    EXPECT_TRUE(trace.Contains("VISTA MODE"));
    EXPECT_EQ(network->VistaDeviceList(), std::vector<std::string>{"Intel 82557"});

    // A query that fails: no adapter qualifies, and none is listed.
    pc.wmi.available = false;
    trace.lines.clear();
    o = Run();
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.status, NCE_None);
    EXPECT_FALSE(trace.Contains("AdapterManager - getDevice"));

    // Without the setting, WMI is not asked.
    pc.wmi.available = true;
    network = std::make_unique<TDM_Network>();
    network->LangModule.Set(shell::kStrings, "Param_Vista_UseWMI", "No");
    TNetConfigStatus status = NCE_None;
    trace.lines.clear();
    EXPECT_FALSE(network->Setup_Network_Config(status, ""));
    EXPECT_EQ(status, NCE_MorethanOne);
    EXPECT_FALSE(trace.Contains("VISTA MODE"));
}

TEST_F(NetworkSetup, RouterIpIsTheSelectedAdaptersGatewayOrTheConfiguredOne) {
    Load(R"({"ethernet": {"lans": [{"name": "office", "subnet": "10.0.0"}],
        "adapters": [{"description": "Realtek RTL8139", "lan": "office"}]}})");
    Run();
    EXPECT_EQ(network->Router_IP(), "10.0.0.1");
    pc.ethernet.SetLink(pc.ethernet.adapters[0], false);
    EXPECT_EQ(network->Router_IP(), "192.168.1.254");  // "Param_IPConfig_Gateway"
    EXPECT_TRUE(trace.Contains("Force Specific IP GW =192.168.1.254"));
}

}  // namespace
}  // namespace wiz::test
