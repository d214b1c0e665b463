// The TCP/IP settings the simulated PC keeps in its registry for its wired
// adapters, in the layouts of 2000 and later, NT4 and 95 to Me: what is
// written at the world's start, what an adapter reads back, and the world's
// own registry entries winning.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_pc.h"
#include "sim/sim_tcpip_registry.h"

namespace wiz::test {
namespace {

using namespace platform;

// A static card with two name servers and a DHCP USB device.
std::string World(const std::string& os, const std::string& registry = "{}") {
    // `os` and `registry` are pasted in as JSON objects. In these raw strings a double backslash
    // is the JSON escape for a single one. The static card comes first and the USB device second,
    // and the tests count on that order: adapter 0 is static, adapter 1 uses DHCP because it gives
    // no "dhcp" key.
    return R"({"os": )" + os + R"(, "registry": )" + registry + R"(, "ethernet": {"hostname": "PC-JEAN", "adapters": [
      {"description": "Carte", "guid": "{AAAA0000-0000-0000-0000-000000000001}", "driver": "E100B",
       "manufacturer": "Intel", "instance_id": "PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00",
       "dhcp": false, "address": "192.168.1.20", "mask": "255.255.255.0", "gateway": "192.168.1.254",
       "dns": ["192.168.1.254", "10.0.0.53"], "domain": "maison"},
      {"usb": true, "guid": "{BBBB0000-0000-0000-0000-000000000002}", "instance_id": "USB\\VID_0525&PID_A4A2\\0001"}]}})";
}

// Each of the three versions selects a different registry layout through LayoutOf, so a case that
// names one of them also chooses which keys are written and read.
constexpr char kXp[] = R"({"platform": "nt", "major": 5, "minor": 1})";
constexpr char kNt4[] = R"({"platform": "nt", "major": 4, "minor": 0, "build": 1381})";
constexpr char kMe[] = R"({"platform": "9x", "major": 4, "minor": 90, "build": 3000})";

// The tables below leave this prefix out, and Read puts it back.
constexpr char kHklm[] = "HKEY_LOCAL_MACHINE\\";

// A value as text: strings as they are, multi-strings joined by "|", numbers in decimal.
std::string Read(sim::SimPc& pc, const std::string& key, const std::string& name) {
    RegValue v;
    if (!pc.registry.Get(kHklm + key, name, &v)) return "<none>";
    switch (v.type) {
        case RegType::DWord: return std::to_string(v.dword);
        case RegType::MultiString: {
            // The brackets show the type as well as the content: an empty multi-string reads "[]",
            // which cannot be mistaken for an empty plain string.
            std::string out = "[";
            // The separator goes before every element but the first, so two strings give "[a|b]"
            // and one gives "[a]".
            for (std::size_t i = 0; i < v.strings.size(); ++i) out += (i ? "|" : "") + v.strings[i];
            return out + "]";
        }
        default: return v.text;
    }
}

TEST(SimTcpipRegistry, EachFamilyWritesItsLayout) {
    // One expected registry value, with its key relative to HKEY_LOCAL_MACHINE and its text in the
    // form Read produces.
    struct Value {
        const char* key;
        const char* name;
        const char* text;
    };
    // The layouts differ in how a card leads to its settings. With kXp, ServiceName is the
    // adapter's GUID, which names a key under Interfaces. With kNt4 it is the driver name plus the
    // card number, E100B and 1 giving E100B1, which names a service key. With kMe the device's
    // Bindings key holds a value named MSTCP\0000, the key of that name under Enum\Network has the
    // Driver NetTrans\0000, and that class key holds the address.
    struct Case {
        const char* os;
        // Shared settings move too. kXp keeps name servers, domain and host name with each
        // interface, while kNt4 and kMe keep them in one place for the whole PC. The server list
        // is joined with commas in kXp and kMe but with a space in kNt4. DHCP is a flag of its own
        // on both NT layouts, whereas kMe expresses it as the address 0.0.0.0.
        std::vector<Value> values;
    } cases[] = {
        {kXp,
         {
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "Description", "Carte"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "ProductName", "E100B"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "ServiceName",
              "{AAAA0000-0000-0000-0000-000000000001}"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\2", "ServiceName",
              "{BBBB0000-0000-0000-0000-000000000002}"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "EnableDHCP", "0"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "IPAddress", "[192.168.1.20]"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "SubNetMask", "[255.255.255.0]"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "DefaultGateway", "[192.168.1.254]"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "NameServer", "192.168.1.254,10.0.0.53"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "Domain", "maison"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
              "Hostname", "PC-JEAN"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{BBBB0000-0000-0000-0000-000000000002}",
              "EnableDHCP", "1"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{BBBB0000-0000-0000-0000-000000000002}",
              "IPAddress", "[0.0.0.0]"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{BBBB0000-0000-0000-0000-000000000002}",
              "DefaultGateway", "[]"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{BBBB0000-0000-0000-0000-000000000002}",
              "NameServer", ""},
         }},
        {kNt4,
         {
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "Description", "Carte"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "Manufacturer", "Intel"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "Title", "[1] Carte"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "ProductName", "E100B"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "ServiceName", "E100B1"},
             {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\2", "ServiceName", "usb80232"},
             {"SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip", "EnableDHCP", "0"},
             {"SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip", "IPAddress", "[192.168.1.20]"},
             {"SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip", "SubnetMask", "[255.255.255.0]"},
             {"SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip", "DefaultGateway", "[192.168.1.254]"},
             {"SYSTEM\\CurrentControlSet\\Services\\usb80232\\Parameters\\Tcpip", "EnableDHCP", "1"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", "NameServer", "192.168.1.254 10.0.0.53"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", "Hostname", "PC-JEAN"},
             {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", "Domain", "maison"},
             {"SYSTEM\\CurrentControlSet\\Services\\DHCP", "Start", "2"},
         }},
        {kMe,
         {
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "Class", "Net"},
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "HardwareID", "PCI\\VEN_8086&DEV_1229"},
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "Driver", "Net\\0000"},
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "DeviceDesc", "Carte"},
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "Mfg", "Intel"},
             {"Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00\\Bindings", "MSTCP\\0000", ""},
             {"Enum\\USB\\VID_0525&PID_A4A2\\0001", "Driver", "Net\\0001"},
             {"Enum\\USB\\VID_0525&PID_A4A2\\0001\\Bindings", "MSTCP\\0001", ""},
             {"Enum\\Network\\MSTCP\\0000", "Driver", "NetTrans\\0000"},
             {"System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000", "IPAddress", "192.168.1.20"},
             {"System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000", "IPMask", "255.255.255.0"},
             {"System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000", "DefaultGateway", "192.168.1.254"},
             {"System\\CurrentControlSet\\Services\\Class\\NetTrans\\0001", "IPAddress", "0.0.0.0"},
             {"System\\CurrentControlSet\\Services\\Class\\NetTrans\\0001", "DefaultGateway", "<none>"},
             {"System\\CurrentControlSet\\Services\\VxD\\MSTCP", "EnableDNS", "1"},
             {"System\\CurrentControlSet\\Services\\VxD\\MSTCP", "NameServer", "192.168.1.254,10.0.0.53"},
             {"System\\CurrentControlSet\\Services\\VxD\\MSTCP", "Hostname", "PC-JEAN"},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        // A new PC for each layout, so no key written for one version can satisfy a check for
        // another.
        sim::SimPc pc;
        pc.LoadWorld(World(c.os));
        for (const Value& v : c.values) {
            SCOPED_TRACE(std::string(v.key) + " " + v.name);
            EXPECT_EQ(Read(pc, v.key, v.name), v.text);
        }
        // What each adapter reads back is what the world gave it, and what it runs with.
        ASSERT_EQ(pc.ethernet.adapters.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            sim::TcpipSettings read;
            // The read follows the same chain of keys a real lookup would take, starting from the
            // adapter's index. It is fatal on failure, since `read` would then hold nothing worth
            // comparing.
            ASSERT_TRUE(sim::ReadTcpipSettings(pc.registry, sim::LayoutOf(pc.os.version), pc.ethernet, i, &read));
            EXPECT_EQ(read.dhcp, i == 1);
            // Only the static card has fixed values to compare; for the DHCP device the flag alone
            // is checked.
            if (i == 0) {
                EXPECT_EQ(read.fixed.address + " " + read.fixed.mask + " " + read.fixed.gateway,
                          "192.168.1.20 255.255.255.0 192.168.1.254");
                EXPECT_EQ(read.dns, (std::vector<std::string>{"192.168.1.254", "10.0.0.53"}));
                EXPECT_EQ(read.domain, "maison");
            }
            // The settings the adapter runs with must match the registry, so the two cannot drift
            // apart when the world loads.
            EXPECT_EQ(pc.ethernet.adapters[i].settings.dhcp, read.dhcp);
        }
        EXPECT_EQ(pc.ethernet.CurrentIp(pc.ethernet.adapters[0]).address, "192.168.1.20");
        EXPECT_EQ(pc.ethernet.CurrentIp(pc.ethernet.adapters[1]).address, "192.168.1.151");
    }
}

TEST(SimTcpipRegistry, TheWorldsOwnEntriesWinAndTheAdapterStartsWithThem) {
    struct Case {
        const char* os;
        // A JSON object from key path to values, written with the short root HKLM. Plain numbers
        // and strings stand for themselves, and a multi-string needs the longer form with "type"
        // and "value".
        std::string registry;
        const char* address;  // of the static card, once started
    } cases[] = {
        {kXp,
         R"({"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}":
               {"EnableDHCP": 1}})",
         "192.168.1.150"},
        {kXp,
         R"({"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}":
               {"IPAddress": {"type": "multi", "value": ["192.168.1.33"]}}})",
         "192.168.1.33"},
        {kNt4, R"({"HKLM\\SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip": {"EnableDHCP": 1}})",
         "192.168.1.150"},
        {kMe, R"({"HKLM\\System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000": {"IPAddress": "0.0.0.0"}})",
         "192.168.1.150"},
        // The card's binding leads elsewhere: it reads that TCP/IP's settings.
        {kMe, R"({"HKLM\\Enum\\Network\\MSTCP\\0000": {"Driver": "NetTrans\\0007"},
                  "HKLM\\System\\CurrentControlSet\\Services\\Class\\NetTrans\\0007": {"IPAddress": "192.168.1.77",
                                                                                       "IPMask": "255.255.255.0"}})",
         "192.168.1.77"},
        // No settings to read: no address.
        {kNt4, R"({"HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1": {"ServiceName": "Absent1"}})",
         "0.0.0.0"},
    };
    for (const Case& c : cases) {
        // The override is part of the trace because several cases share the same version and would
        // otherwise look alike in a failure.
        SCOPED_TRACE(std::string(c.os) + " " + c.registry);
        sim::SimPc pc;
        pc.LoadWorld(World(c.os, c.registry));
        // Asks the started adapter and not the registry, so the whole path is covered: entries
        // merged, the binding followed, the settings read, and the address taken from them or from
        // a lease.
        EXPECT_EQ(pc.ethernet.CurrentIp(pc.ethernet.adapters[0]).address, c.address);
    }
}

}  // namespace
}  // namespace wiz::test
