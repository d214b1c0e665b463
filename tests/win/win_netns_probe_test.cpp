// The real network backends on a real network: run by tests/e2e/netns_probe.sh
// inside a network namespace "pc" joined to a namespace "box" (the box's
// stand-in server on its address), with a wineserver of that namespace. The
// script passes the layout in WIZ_NETNS_PROBE ("pc=ADDR;mask=MASK;gateway=
// ADDR;mac=HEX:..;dns=ADDR;box=ADDR;telnet=PORT;closed=PORT;silent=ADDR;
// link=up|cable-out|adapter-down"); without it there is nothing to reach and
// the test is skipped (it must never send anything outside such namespaces).
// With the cable out (the box's end down: no carrier on the pc's side) or the
// pc's adapter down, only the listings run.
//
// Besides its checks it prints what each facility answers there ("[ probe ]"
// lines), which docs/wine-network.md records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "base/loop_scope.h"
#include "platform/await_call.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

// The banner of the box's stand-in Telnet listener (tools/boxserver).
constexpr char kBoxBanner[] = "\r\nPellbox THD\r\nlogin: ";

// Cuts WIZ_NETNS_PROBE at each ';' and every item at its first '=', so "telnet=23;link=up" gives
// telnet -> "23" and link -> "up". An item without '=' is dropped, and a name given twice keeps
// its last value. An unset or empty variable gives an empty map, which SetUp takes as the sign to
// skip.
std::map<std::string, std::string> Layout() {
    std::map<std::string, std::string> layout;
    const char* text = std::getenv("WIZ_NETNS_PROBE");
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string item = rest.substr(0, end);
        // The last item has no ';' after it, so find gives npos. Adding 1 to npos would wrap to 0
        // and read the same text again without end, hence the separate case that empties rest and
        // stops the loop.
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        std::size_t eq = item.find('=');
        if (eq != std::string::npos) layout[item.substr(0, eq)] = item.substr(eq + 1);
    }
    return layout;
}

// Lower-case hex pairs joined by colons: the bytes 0x02, 0x0A become "02:0a". The script's mac
// value is compared with this text exactly, so it must be written in the same form.
std::string Mac(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Room for the longest piece, a colon and two digits, plus the terminating null.
    char part[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(part, sizeof part, text.empty() ? "%02x" : ":%02x", b);
        text += part;
    }
    return text;
}

// Holds the script's layout and turns the backends' asynchronous calls into waits, so a test can
// read like straight-line code while the loop goes on running underneath.
class NetnsProbe : public WinPcTest {
protected:
    void SetUp() override {
        layout = Layout();
        // GTEST_SKIP returns from SetUp here, so the base fixture is not set up and the test body
        // does not run. The layout therefore has to be read before WinPcTest::SetUp. gtest still
        // calls TearDown after a skip.
        if (layout.empty()) GTEST_SKIP() << "no namespaces: tests/e2e/netns_probe.sh runs this";
        WinPcTest::SetUp();
    }

    // Waits on the loop for a call, noting how long it took.
    template <class Answer, class Start>
    std::optional<Answer> Ask(Start&& start, DWORD* took = nullptr) {
        DWORD t0 = GetTickCount();
        // The 60 s limit is far above the longest time-out a test passes on (4 s), so a slow
        // answer is still measured. The callers check the optional before they use it.
        std::optional<Answer> answer = AwaitCall<Answer>(std::forward<Start>(start), 60000);
        // The unsigned difference stays right even if the tick count wraps to 0 between the two
        // readings. A null took means the caller does not want the time.
        if (took) *took = GetTickCount() - t0;
        return answer;
    }

    // Sends one echo request while a 50 ms timer counts on the same loop. The count is the
    // evidence that waiting for the reply did not block the loop: a blocked loop would leave it
    // near 0.
    std::optional<EchoAnswer> Ping(const std::string& address, std::uint32_t timeout_ms, int* ticks, DWORD* took) {
        int ticked = 0;
        // Declared after ticked and so destroyed before it: the timer's callback writes to ticked
        // through a reference.
        ScopedTimer timer;
        timer.Start(pc.loop, 50, true, [&] { ++ticked; });
        auto answer = Ask<EchoAnswer>(
            [&](auto done) { return pc.icmp.Echo({address, 56, timeout_ms, 64}, done); }, took);
        if (ticks) *ticks = ticked;
        return answer;
    }

    // Both "cable-out" and "adapter-down" count as not up, and so does a layout that names no
    // link.
    bool LinkUp() { return layout["link"] == "up"; }

    // Filled by SetUp and read with operator[], which gives an empty text for a name the script
    // left out. A comparison with such a value then fails in the test instead of throwing.
    std::map<std::string, std::string> layout;
};

// The values of a key as "name=value" texts (strings, numbers, lists).
std::string ValuesText(Registry& reg, RegKey key) {
    std::vector<std::string> names;
    reg.EnumValues(key, &names);
    std::string text;
    for (const std::string& name : names) {
        RegValue v;
        // A value that cannot be read is left out of the text rather than ending the listing.
        if (reg.QueryValue(key, name, &v) != kErrorSuccess) continue;
        // Each piece brings its own leading space, so the result can follow a colon directly, as
        // in "name: EnableDHCP=0", and a key without values gives an empty text.
        text += " " + name + "=";
        switch (v.type) {
            case RegType::String:
            case RegType::ExpandString: text += "\"" + v.text + "\""; break;
            case RegType::DWord: text += std::to_string(v.dword); break;
            case RegType::MultiString:
                for (const std::string& item : v.strings) text += "[" + item + "]";
                break;
            // Other types show only their size, since their bytes need not be printable.
            default: text += "(" + std::to_string(v.bytes.size()) + " bytes)"; break;
        }
    }
    return text;
}

// Writes the callbacks down as one text in the order they come, so a single comparison checks
// which events happened, how often and in what order.
class Recorder : public TcpObserver {
public:
    void OnConnected() override { events += "connected;"; }
    void OnData(std::string_view bytes) override {
        // TCP may deliver one message in several pieces. Only the first piece adds "data;", so the
        // event text does not depend on how the banner was split.
        if (data.empty()) events += "data;";
        data += bytes;
    }
    void OnClosed(WinError error) override {
        // The error code is part of the text, which lets a test tell an ordinary close ("closed
        // 0;") from a refused connection.
        events += "closed " + std::to_string(error) + ";";
        closed = true;
    }
    std::string events;
    std::string data;
    // The condition the tests' waits look at, as OnClosed arrives through the loop.
    bool closed = false;
};

// Asks for the adapter list, the interface table and the per-adapter details separately, prints
// them all, then picks the adapter holding the pc's address and checks that the sources agree
// about it. It has no link check at its start, because the listings are what the cable-out and
// adapter-down runs are for.
TEST_F(NetnsProbe, TheIpHelperListsThePcsAdapter) {
    ASSERT_TRUE(pc.ip_helper.Load());
    DWORD took = 0;
    auto adapters = Ask<IpAdaptersAnswer>([&](auto done) { return pc.ip_helper.GetAdaptersInfo(done); }, &took);
    ASSERT_TRUE(adapters.has_value());
    ASSERT_EQ(adapters->error, kErrorSuccess);
    std::printf("[ probe ] GetAdaptersInfo: %zu adapters in %lu ms\n", adapters->adapters.size(),
                static_cast<unsigned long>(took));
    auto table = Ask<IpInterfacesAnswer>([&](auto done) { return pc.ip_helper.GetInterfaceInfo(done); });
    auto count = Ask<IpCountAnswer>([&](auto done) { return pc.ip_helper.GetNumberOfInterfaces(done); });
    // The answers are dereferenced below, so a call that did not answer must end the test here.
    ASSERT_TRUE(table && count);
    std::printf("[ probe ] GetNumberOfInterfaces: error %d, %u; GetInterfaceInfo: error %d, %zu entries\n",
                count->error, count->count, table->error, table->interfaces.size());
    for (const IpInterfaceName& i : table->interfaces)
        std::printf("[ probe ]   interface %u \"%s\"\n", i.index, i.name.c_str());

    // Points into the adapter list, which stays unchanged until the end of the test, so the
    // pointer remains valid.
    const IpAdapterRecord* mine = nullptr;
    for (const IpAdapterRecord& a : adapters->adapters) {
        // The adapter's index is what joins these two answers to its record in the list.
        auto entry = Ask<IpIfEntryAnswer>([&](auto done) { return pc.ip_helper.GetIfEntry(a.index, done); });
        auto dns = Ask<IpDnsAnswer>([&](auto done) { return pc.ip_helper.GetPerAdapterInfo(a.index, done); });
        ASSERT_TRUE(entry && dns);
        std::string addresses;
        for (const IpAddressText& t : a.addresses) addresses += " " + t.address + "/" + t.mask;
        std::string gateways;
        for (const IpAddressText& t : a.gateways) gateways += " " + t.address;
        std::string dhcp;
        for (const IpAddressText& t : a.dhcp_servers) dhcp += " " + t.address;
        std::string servers;
        for (const std::string& s : dns->dns_servers) servers += " " + s;
        std::printf("[ probe ] adapter index %u type %u name \"%s\" description \"%s\" mac %s\n", a.index, a.type,
                    a.adapter_name.c_str(), a.description.c_str(), Mac(a.hardware_address).c_str());
        std::printf("[ probe ]   addresses:%s gateways:%s dhcp %d servers:%s lease %lld..%lld\n", addresses.c_str(),
                    gateways.c_str(), a.dhcp_enabled ? 1 : 0, dhcp.c_str(), static_cast<long long>(a.lease_obtained),
                    static_cast<long long>(a.lease_expires));
        std::printf("[ probe ]   GetIfEntry: error %d oper status %u; GetPerAdapterInfo: error %d dns:%s\n",
                    entry->error, entry->oper_status, dns->error, servers.c_str());
        // Only an adapter's first address is compared. The emptiness test comes first because an
        // adapter without addresses may be listed too, and it is also what makes addresses[0]
        // valid for mine below.
        if (!a.addresses.empty() && a.addresses[0].address == layout["pc"]) mine = &a;
    }
    ASSERT_NE(mine, nullptr) << "no adapter holds " << layout["pc"];
    EXPECT_EQ(mine->addresses[0].mask, layout["mask"]);
    EXPECT_EQ(Mac(mine->hardware_address), layout["mac"]);
    EXPECT_TRUE(std::any_of(table->interfaces.begin(), table->interfaces.end(),
                            [&](const IpInterfaceName& i) { return i.index == mine->index; }));
    // Asked again for the chosen adapter: the answers of the loop above ended with each pass.
    auto entry = Ask<IpIfEntryAnswer>([&](auto done) { return pc.ip_helper.GetIfEntry(mine->index, done); });
    auto dns = Ask<IpDnsAnswer>([&](auto done) { return pc.ip_helper.GetPerAdapterInfo(mine->index, done); });
    ASSERT_TRUE(entry && dns);
    // Gateway, operational status and DNS servers are checked only with the link up. With the
    // adapter down, just the status is checked, and it must be something other than operational.
    if (LinkUp()) {
        ASSERT_FALSE(mine->gateways.empty());
        EXPECT_EQ(mine->gateways[0].address, layout["gateway"]);
        EXPECT_EQ(entry->oper_status, kIfOperStatusOperational);
        // Compares whole lists, so a second DNS server fails this as much as a wrong one.
        EXPECT_EQ(dns->dns_servers, std::vector<std::string>{layout["dns"]});
    } else if (layout["link"] == "adapter-down") {
        EXPECT_NE(entry->oper_status, kIfOperStatusOperational);
    }
    // With the cable out the adapter is still listed with its address: what
    // its status says there is printed above.
}

// Pings two addresses that must answer and one that must not, the latter with two time-outs. Each
// case checks the answer, and the silent ones also check that the loop kept running.
TEST_F(NetnsProbe, TheBoxAnswersPingsAndASilentAddressTimesOut) {
    if (!LinkUp()) GTEST_SKIP() << "the link is down";
    struct Case {
        const char* what;
        std::string address;
        std::uint32_t timeout_ms;
        bool answers;
    };
    const Case cases[] = {
        {"box", layout["box"], 4000, true},
        {"own address", layout["pc"], 4000, true},
        {"silent address of the pc's network", layout["silent"], 1000, false},
        {"silent address, the adapter listing's time-out", layout["silent"], 4000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ticks = 0;
        DWORD took = 0;
        auto answer = Ping(c.address, c.timeout_ms, &ticks, &took);
        ASSERT_TRUE(answer.has_value());
        std::printf("[ probe ] echo %s (%s, time-out %u ms): error %d, %u replies, round trip %u ms, answer after "
                    "%lu ms, %d loop ticks of 50 ms meanwhile\n",
                    c.address.c_str(), c.what, c.timeout_ms, answer->error, answer->replies, answer->round_trip_ms,
                    static_cast<unsigned long>(took), ticks);
        if (c.answers) {
            EXPECT_EQ(answer->error, kErrorSuccess);
            EXPECT_EQ(answer->replies, 1u);
        } else {
            // Which error a silent address gives is only printed. The check asks for no replies
            // and an error other than success.
            EXPECT_EQ(answer->replies, 0u);
            EXPECT_NE(answer->error, kErrorSuccess);
            // The loop went on for the whole wait.
            EXPECT_GE(ticks, 10);
        }
    }
}

// Follows one connection from opening through the banner to its close, then tries a port where
// nobody listens. Both outcomes are read from the Recorder's event text.
TEST_F(NetnsProbe, TheBoxsTelnetPortSendsItsBannerAndAClosedPortRefuses) {
    if (!LinkUp()) GTEST_SKIP() << "the link is down";
    Recorder telnet;
    std::unique_ptr<TcpConnection> connection;
    DWORD t0 = GetTickCount();
    // Success here means only that the attempt has started; the outcome comes later through the
    // observer. std::stoi throws on an empty text, so the layout must name the port.
    ASSERT_EQ(pc.tcp.Connect(layout["box"], static_cast<std::uint16_t>(std::stoi(layout["telnet"])), &telnet,
                             &connection),
              kErrorSuccess);
    // Waits for the banner's full length, since its first piece may be shorter. sizeof counts the
    // terminating null, so 23 - 1 = 22 bytes are expected. A close ends the wait early, and the
    // checks below then show what had arrived.
    pc.loop.WaitUntil([&] { return telnet.data.size() >= sizeof kBoxBanner - 1 || telnet.closed; }, 10000);
    DWORD took = GetTickCount() - t0;
    EXPECT_EQ(telnet.events, "connected;data;");
    EXPECT_EQ(telnet.data, kBoxBanner);
    connection->Close();
    // A close from this side is reported to the observer too, with code 0, and the loop has to run
    // for that report to arrive.
    pc.loop.WaitUntil([&] { return telnet.closed; }, 5000);
    EXPECT_EQ(telnet.events, "connected;data;closed 0;");
    std::printf("[ probe ] Telnet %s:%s: banner of %zu bytes after %lu ms\n", layout["box"].c_str(),
                layout["telnet"].c_str(), telnet.data.size(), static_cast<unsigned long>(took));

    Recorder refused;
    t0 = GetTickCount();
    // The refused attempt also starts with success. The refusal arrives afterwards as OnClosed.
    ASSERT_EQ(pc.tcp.Connect(layout["box"], static_cast<std::uint16_t>(std::stoi(layout["closed"])), &refused,
                             &connection),
              kErrorSuccess);
    pc.loop.WaitUntil([&] { return refused.closed; }, 30000);
    std::printf("[ probe ] TCP %s:%s: %s after %lu ms\n", layout["box"].c_str(), layout["closed"].c_str(),
                refused.events.c_str(), static_cast<unsigned long>(GetTickCount() - t0));
    // The whole text is compared, so a "connected;" ahead of the refusal would fail the test.
    EXPECT_EQ(refused.events, "closed " + std::to_string(kWsaConnectionRefused) + ";");
}

// The TCP/IP settings an adapter switch writes (a fixed address here) are
// kept by the registry and read by nobody: the adapter's listing stays the
// namespace's own.
TEST_F(NetnsProbe, TcpIpKeysWrittenForTheAdapterChangeNothing) {
    if (!LinkUp()) GTEST_SKIP() << "the link is down";
    ASSERT_TRUE(pc.ip_helper.Load());
    // Reads the first adapter's name and first address, and leaves both empty if there are none.
    // It uses EXPECT because gtest's ASSERT macros return without a value, which a lambda
    // returning a pair does not allow.
    auto list = [&] {
        auto adapters = Ask<IpAdaptersAnswer>([&](auto done) { return pc.ip_helper.GetAdaptersInfo(done); });
        EXPECT_TRUE(adapters.has_value());
        std::string name;
        std::string address;
        if (adapters && !adapters->adapters.empty()) {
            name = adapters->adapters[0].adapter_name;
            if (!adapters->adapters[0].addresses.empty()) address = adapters->adapters[0].addresses[0].address;
        }
        return std::make_pair(name, address);
    };
    auto [name, before] = list();
    // list() looks at the first adapter only. This makes sure it is the pc's own before its name
    // goes into a registry path that is written to and deleted.
    ASSERT_EQ(before, layout["pc"]);
    const std::string path = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" + name;
    RegKey key = 0;
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, path, RegAccess::AllAccess, true, &key), kErrorSuccess);
    // The writes use EXPECT, so after a failed one the test still goes on to close the key and
    // delete it. The three address settings are multi-string values, the type Windows keeps them
    // in.
    EXPECT_EQ(pc.registry.SetValue(key, "EnableDHCP", RegValue::DWord(0)), kErrorSuccess);
    EXPECT_EQ(pc.registry.SetValue(key, "IPAddress", RegValue::Multi({"10.9.8.7"})), kErrorSuccess);
    EXPECT_EQ(pc.registry.SetValue(key, "SubnetMask", RegValue::Multi({"255.0.0.0"})), kErrorSuccess);
    EXPECT_EQ(pc.registry.SetValue(key, "DefaultGateway", RegValue::Multi({"10.9.8.1"})), kErrorSuccess);
    pc.registry.CloseKey(key);
    // Listed again while the written keys are still there; deleting them first would make the
    // comparison prove nothing.
    std::string after = list().second;
    std::printf("[ probe ] TCP/IP keys of %s written (fixed 10.9.8.7): the adapter lists %s\n", name.c_str(),
                after.c_str());
    EXPECT_EQ(after, layout["pc"]);
    // Takes the written settings away again, so they do not stay in the prefix for later tests.
    DeleteKeyTree(pc.registry, Hive::LocalMachine, path);
}

// What the other facilities show in the namespace: printed for the notes,
// checked only where the run depends on it.
TEST_F(NetnsProbe, WhatWmiSetupApiTheServicesAndTheRegistryShow) {
    DWORD took = 0;
    WmiQuery query;
    query.wql = "SELECT Description, NetConnectionStatus, PhysicalAdapter, MACAddress FROM Win32_NetworkAdapter";
    auto wmi = Ask<WmiAnswer>([&](auto done) { return pc.wmi.Query(query, done); }, &took);
    ASSERT_TRUE(wmi.has_value());
    // The error goes through a 32-bit unsigned type so that a negative code prints as its eight
    // hex digits: -2147217392 shows as 0x80041010.
    std::printf("[ probe ] WMI Win32_NetworkAdapter: error 0x%08lX, %zu instances in %lu ms\n",
                static_cast<unsigned long>(static_cast<std::uint32_t>(wmi->error)), wmi->instances.size(),
                static_cast<unsigned long>(took));
    for (const WmiInstance& i : wmi->instances) {
        std::string line;
        for (const auto& [name, value] : i.values) line += " " + name + "=\"" + value + "\"";
        std::printf("[ probe ]  %s\n", line.c_str());
    }
    EXPECT_EQ(wmi->error, kErrorSuccess);
    // The same class, narrowed to physical adapters whose status is 2, WMI's value for connected.
    // Its error and instance count are printed but not checked, as the count depends on the link.
    query.wql =
        "SELECT Description, NetConnectionStatus FROM Win32_NetworkAdapter WHERE PhysicalAdapter='True' AND "
        "NetConnectionStatus='2'";
    wmi = Ask<WmiAnswer>([&](auto done) { return pc.wmi.Query(query, done); }, &took);
    ASSERT_TRUE(wmi.has_value());
    std::printf("[ probe ] WMI connected physical adapters: error 0x%08lX, %zu instances in %lu ms\n",
                static_cast<unsigned long>(static_cast<std::uint32_t>(wmi->error)), wmi->instances.size(),
                static_cast<unsigned long>(took));
    for (const WmiInstance& i : wmi->instances) std::printf("[ probe ]   \"%s\"\n", i.Value("Description").c_str());

    auto devices =
        Ask<DeviceListAnswer>([&](auto done) { return pc.devices.ListPresent(kNetAdapterClassGuid, done); }, &took);
    ASSERT_TRUE(devices.has_value());
    std::printf("[ probe ] SetupAPI network class: error %d, %zu devices in %lu ms\n", devices->error,
                devices->devices.size(), static_cast<unsigned long>(took));
    for (const DeviceRecord& d : devices->devices)
        std::printf("[ probe ]   %s \"%s\" %s %s\n", d.instance_id.c_str(), d.description.c_str(),
                    d.setup_class.c_str(), d.driver_date.c_str());

    auto services = Ask<ServiceAnswer>([&](auto done) { return pc.services.List(0, done); }, &took);
    ASSERT_TRUE(services.has_value());
    std::string names;
    // The state is printed as its number, in the form "name(4)".
    for (const ServiceEntry& s : services->services)
        names += " " + s.key_name + "(" + std::to_string(static_cast<int>(s.state)) + ")";
    std::printf("[ probe ] services: error %d, %zu in %lu ms:%s\n", services->error, services->services.size(),
                static_cast<unsigned long>(took), names.c_str());

    // A key that does not exist is no failure here: its line shows the error from opening it, with
    // 0 subkeys and 0 values.
    for (const char* path : {"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces",
                             "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Adapters",
                             "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards",
                             "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}",
                             "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}"}) {
        RegKey key = 0;
        WinError opened = pc.registry.OpenKey(Hive::LocalMachine, path, RegAccess::Read, false, &key);
        std::vector<std::string> subkeys;
        std::vector<std::string> values;
        // Only a key that was opened is listed and closed.
        if (opened == kErrorSuccess) {
            pc.registry.EnumKeys(key, &subkeys);
            pc.registry.EnumValues(key, &values);
            pc.registry.CloseKey(key);
        }
        std::printf("[ probe ] HKLM\\%s: open %d, %zu subkeys, %zu values\n", path, opened, subkeys.size(),
                    values.size());
        // At most 16 subkeys are printed for each key, to keep the output readable. The count
        // printed above is still the full one.
        for (std::size_t i = 0; i < std::min<std::size_t>(subkeys.size(), 16); ++i) {
            RegKey sub = 0;
            std::string subpath = std::string(path) + "\\" + subkeys[i];
            // A subkey that cannot be opened for reading is passed over, and there is then no
            // handle to close.
            if (pc.registry.OpenKey(Hive::LocalMachine, subpath, RegAccess::Read, false, &sub) != kErrorSuccess)
                continue;
            std::printf("[ probe ]   %s:%s\n", subkeys[i].c_str(), ValuesText(pc.registry, sub).c_str());
            pc.registry.CloseKey(sub);
        }
    }
}

}  // namespace
}  // namespace wiz::win32::test
