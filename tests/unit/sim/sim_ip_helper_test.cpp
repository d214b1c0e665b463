// The simulated IP helper library: records of the wired and Wi-Fi adapters,
// the interface table, link states, name servers, the library's binding
// (absent, stub, missing entry points) and faults, all through the loop.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// A static card, the box's USB device (DHCP) with its lease coming in 2 s,
// and a Wi-Fi adapter that is not associated.
constexpr char kTwoWiredOneWiFi[] = R"({
  "ethernet": {
    "box_lan": {"dhcp": {"delay_ms": 2000}},
    "adapters": [
      {"description": "Carte", "guid": "{AAAA0000-0000-0000-0000-000000000001}", "mac": "00:0C:29:4A:11:B2",
       "dhcp": false, "address": "192.168.1.20", "mask": "255.255.255.0", "gateway": "192.168.1.254",
       "dns": ["192.168.1.254", "10.0.0.53"]},
      {"usb": true, "guid": "{BBBB0000-0000-0000-0000-000000000002}", "link": false}
    ]},
  "wifi": {"adapters": [{"name": "Intel(R) PRO/Wireless 2200BG", "guid": "{CCCC0000-0000-0000-0000-000000000003}"}]}
})";

// Starts a call and waits for its completion, which must not come inside the call.
template <class Answer>
Answer Await(sim::SimPc& pc, const std::function<CallHandle(std::function<void(Answer)>)>& start) {
    // The completion stores its answer here; an empty value means that it has not run yet.
    std::optional<Answer> answer;
    // The handle is kept until the wait is over, because dropping it would cancel the completion.
    CallHandle call = start([&](Answer a) { answer = std::move(a); });
    EXPECT_TRUE(call);
    EXPECT_FALSE(answer) << "completed inside the call";
    pc.VirtualLoop()->WaitUntil([&] { return answer.has_value(); }, 60000);
    // If nothing came within 60 virtual seconds, a default answer is returned so that the caller's
    // checks can go on without reading an empty optional.
    return answer.value_or(Answer{});
}

IpAdaptersAnswer AdaptersInfo(sim::SimPc& pc) {
    // The answer type is written out because it cannot be deduced from a lambda passed as a
    // std::function.
    return Await<IpAdaptersAnswer>(pc, [&](auto done) { return pc.ip_helper.GetAdaptersInfo(done); });
}
IpIfEntryAnswer IfEntry(sim::SimPc& pc, std::uint32_t index) {
    return Await<IpIfEntryAnswer>(pc, [&](auto done) { return pc.ip_helper.GetIfEntry(index, done); });
}
IpDnsAnswer Dns(sim::SimPc& pc, std::uint32_t index) {
    // The index is the one found in the adapter records, not a position in their list.
    return Await<IpDnsAnswer>(pc, [&](auto done) { return pc.ip_helper.GetPerAdapterInfo(index, done); });
}

TEST(SimIpHelper, RecordsOfAStaticAndADhcpAdapterAndTheirStatesInTime) {
    sim::SimPc pc;
    pc.LoadWorld(kTwoWiredOneWiFi);
    // The calls need a loaded library: after a Release they answer kErrorNotSupported.
    ASSERT_TRUE(pc.ip_helper.Load());
    IpAdaptersAnswer a = AdaptersInfo(pc);
    ASSERT_EQ(a.error, kErrorSuccess);
    ASSERT_EQ(a.adapters.size(), 3u);
    const IpAdapterRecord& card = a.adapters[0];
    EXPECT_EQ(card.adapter_name, "{AAAA0000-0000-0000-0000-000000000001}");
    EXPECT_EQ(card.description, "Carte");
    EXPECT_EQ(card.hardware_address, (std::vector<std::uint8_t>{0x00, 0x0C, 0x29, 0x4A, 0x11, 0xB2}));
    // Adapters are numbered from 2 on, the wired ones first and then the Wi-Fi ones, in the order
    // in which the world lists them.
    EXPECT_EQ(card.index, 2u);
    EXPECT_EQ(card.type, 6u);
    EXPECT_FALSE(card.dhcp_enabled);
    EXPECT_EQ(card.addresses, (std::vector<IpAddressText>{{"192.168.1.20", "255.255.255.0"}}));
    EXPECT_EQ(card.gateways[0].address, "192.168.1.254");
    EXPECT_EQ(card.dhcp_servers[0].address, "0.0.0.0");
    EXPECT_EQ(card.lease_obtained, 0);

    // The USB device's cable is out: DHCP on, nothing yet.
    const IpAdapterRecord& usb = a.adapters[1];
    EXPECT_EQ(usb.description, "Remote NDIS Based Device");
    EXPECT_EQ(usb.index, 3u);
    EXPECT_TRUE(usb.dhcp_enabled);
    EXPECT_EQ(usb.addresses, (std::vector<IpAddressText>{{"0.0.0.0", "0.0.0.0"}}));
    EXPECT_EQ(usb.gateways[0].address, "0.0.0.0");
    EXPECT_EQ(usb.dhcp_servers[0].address, "255.255.255.255");

    const IpAdapterRecord& wifi = a.adapters[2];
    EXPECT_EQ(wifi.adapter_name, "{CCCC0000-0000-0000-0000-000000000003}");
    EXPECT_EQ(wifi.description, "Intel(R) PRO/Wireless 2200BG");
    // The world gives this adapter no MAC address, so only the length of the one made up for it is
    // checked.
    EXPECT_EQ(wifi.hardware_address.size(), 6u);
    EXPECT_EQ(wifi.index, 4u);

    IpInterfacesAnswer table =
        Await<IpInterfacesAnswer>(pc, [&](auto done) { return pc.ip_helper.GetInterfaceInfo(done); });
    ASSERT_EQ(table.interfaces.size(), 3u);
    EXPECT_EQ(table.interfaces[0].index, 2u);
    // The name is a fixed device prefix followed by the adapter's GUID, which ties a table row to
    // its adapter record.
    EXPECT_EQ(table.interfaces[0].name, "\\DEVICE\\TCPIP_{AAAA0000-0000-0000-0000-000000000001}");
    EXPECT_EQ(table.interfaces[2].name, "\\DEVICE\\TCPIP_{CCCC0000-0000-0000-0000-000000000003}");
    EXPECT_EQ(Await<IpCountAnswer>(pc, [&](auto done) { return pc.ip_helper.GetNumberOfInterfaces(done); }).count,
              4u);  // the loopback counts there

    EXPECT_EQ(IfEntry(pc, 2).oper_status, kIfOperStatusOperational);
    // The same state, 2, stands for the unplugged USB device here and for the Wi-Fi adapter
    // without an association below.
    EXPECT_EQ(IfEntry(pc, 3).oper_status, 2u);
    EXPECT_EQ(IfEntry(pc, 4).oper_status, 2u);
    // An unknown index is reported differently by the two calls: GetIfEntry gives
    // kErrorInvalidData, GetPerAdapterInfo gives kErrorInvalidParameter.
    EXPECT_EQ(IfEntry(pc, 5).error, kErrorInvalidData);
    // The servers keep the order of the world's list.
    EXPECT_EQ(Dns(pc, 2).dns_servers, (std::vector<std::string>{"192.168.1.254", "10.0.0.53"}));
    EXPECT_TRUE(Dns(pc, 3).dns_servers.empty());
    EXPECT_EQ(Dns(pc, 9).error, kErrorInvalidParameter);

    // The cable goes in: the link is up at once, the lease after the LAN's delay.
    pc.ethernet.SetLink(pc.ethernet.adapters[1], true);
    EXPECT_EQ(IfEntry(pc, 3).oper_status, kIfOperStatusOperational);
    EXPECT_EQ(AdaptersInfo(pc).adapters[1].addresses[0].address, "0.0.0.0");
    // This is the delay_ms of the box_lan entry in the world.
    pc.VirtualLoop()->AdvanceBy(2000);
    // A copy is needed here, since the answer returned by AdaptersInfo is a temporary and a
    // reference into its list would dangle after this statement.
    const IpAdapterRecord leased = AdaptersInfo(pc).adapters[1];
    EXPECT_EQ(leased.addresses, (std::vector<IpAddressText>{{"192.168.1.151", "255.255.255.0"}}));
    EXPECT_EQ(leased.gateways[0].address, "192.168.1.254");
    EXPECT_EQ(leased.dhcp_servers[0].address, "192.168.1.254");
    EXPECT_GT(leased.lease_obtained, sim::kLeaseEpoch);
    // The two lease times are compared with each other, so the check does not depend on the exact
    // moment at which the lease came.
    EXPECT_EQ(leased.lease_expires, leased.lease_obtained + sim::kLeaseSeconds);
    EXPECT_EQ(Dns(pc, 3).dns_servers, std::vector<std::string>{"192.168.1.254"});
}

TEST(SimIpHelper, NamesOn95ToMeTypesOnVistaAndAPcWithoutAdapters) {
    sim::SimPc pc;
    // Adding 1 to the constant skips its opening brace, so the "os" member is put in front of the
    // others in one object. The constant must therefore begin with the brace, with no space before
    // it.
    pc.LoadWorld(std::string(R"({"os": {"platform": "9x", "major": 4, "minor": 90, "build": 3000},)") +
                 (kTwoWiredOneWiFi + 1));
    pc.ip_helper.Load();
    IpAdaptersAnswer a = AdaptersInfo(pc);
    ASSERT_EQ(a.adapters.size(), 3u);
    // On the 9x platform an adapter is named by a four-digit number counted from 0, and the GUIDs
    // of the world do not appear. The interface table uses the same names without the device
    // prefix.
    EXPECT_EQ(a.adapters[0].adapter_name, "0000");
    EXPECT_EQ(a.adapters[2].adapter_name, "0002");
    IpInterfacesAnswer table =
        Await<IpInterfacesAnswer>(pc, [&](auto done) { return pc.ip_helper.GetInterfaceInfo(done); });
    EXPECT_EQ(table.interfaces[1].name, "0001");

    // The same PC is given a new world, and the library is loaded again before the next calls.
    pc.LoadWorld(std::string(R"({"os": {"major": 6, "minor": 0, "build": 6002},)") + (kTwoWiredOneWiFi + 1));
    pc.ip_helper.Load();
    a = AdaptersInfo(pc);
    EXPECT_EQ(a.adapters[0].type, 6u);
    // The wired card keeps type 6 in this world, so only the Wi-Fi adapter's type tells the two
    // apart.
    EXPECT_EQ(a.adapters[2].type, 71u);  // a Wi-Fi adapter from Vista on

    pc.LoadWorld("{}");
    pc.ip_helper.Load();
    // With no adapters the call fails with kErrorNoData; it does not succeed with an empty list.
    EXPECT_EQ(AdaptersInfo(pc).error, kErrorNoData);
    EXPECT_EQ(Await<IpInterfacesAnswer>(pc, [&](auto done) { return pc.ip_helper.GetInterfaceInfo(done); }).error,
              kErrorNoData);
}

// The binding is checked in two ways for each world: by the addresses of the entry points and by
// the errors the calls give. A call whose entry point is missing still returns a handle and
// answers through the loop, which Await relies on.
TEST(SimIpHelper, TheLibrarysBindingAsTheWorldSaysIt) {
    struct Case {
        const char* ip_helper;
        bool loads;
        bool stub;           // GetAdaptersInfo and GetInterfaceInfo at one address
        bool per_adapter;    // GetPerAdapterInfo resolves
        WinError adapters;   // GetAdaptersInfo's answer
        WinError dns;        // GetPerAdapterInfo's answer
    } cases[] = {
        {"{}", true, false, true, kErrorSuccess, kErrorSuccess},
        {R"({"library": "absent"})", false, false, false, kErrorNotSupported, kErrorNotSupported},
        {R"({"library": "stub"})", true, true, true, kErrorNotSupported, kErrorSuccess},
        {R"({"missing": ["GetPerAdapterInfo"]})", true, false, false, kErrorSuccess, kErrorNotSupported},
        {R"({"missing": ["GetAdaptersInfo", "IpRenewAddress"]})", true, false, true, kErrorNotSupported,
         kErrorSuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip_helper);
        sim::SimPc pc;
        std::string world = kTwoWiredOneWiFi;
        // The text after the world's first brace is appended behind the "ip_helper" member, so
        // both parts form one object.
        pc.LoadWorld(R"({"ip_helper": )" + std::string(c.ip_helper) + "," + world.substr(world.find('{') + 1));
        EXPECT_EQ(pc.ip_helper.Load(), c.loads);
        auto entry = [&](IpHelperEntry e) { return pc.ip_helper.EntryPoint(e); };
        // The test for a nonzero address matters: with the library absent both entry points are 0
        // and so equal, which must not count as a stub.
        EXPECT_EQ(entry(IpHelperEntry::GetAdaptersInfo) != 0 &&
                      entry(IpHelperEntry::GetAdaptersInfo) == entry(IpHelperEntry::GetInterfaceInfo),
                  c.stub);
        EXPECT_EQ(entry(IpHelperEntry::GetPerAdapterInfo) != 0, c.per_adapter);
        // With the stub, GetAdaptersInfo has an address and still answers kErrorNotSupported. A
        // nonzero entry point alone does not prove that the call works.
        EXPECT_EQ(AdaptersInfo(pc).error, c.adapters);
        EXPECT_EQ(Dns(pc, 2).error, c.dns);
        // Released, the library has no entry points and its calls are not supported.
        pc.ip_helper.Release();
        EXPECT_EQ(entry(IpHelperEntry::GetIfEntry), 0u);
        EXPECT_EQ(IfEntry(pc, 2).error, kErrorNotSupported);
    }
}

TEST(SimIpHelper, CallsTakeTheWorldsTimeDropWithTheirHandleAndFailUnderTheirRules) {
    sim::SimPc pc;
    std::string world = kTwoWiredOneWiFi;
    pc.LoadWorld(R"({"ip_helper": {"delay_ms": 700},)" + world.substr(world.find('{') + 1));
    ASSERT_TRUE(pc.ip_helper.Load());
    SimLoop& loop = *pc.VirtualLoop();
    std::uint64_t start = loop.Now();
    AdaptersInfo(pc);
    // The answer itself was ignored above; what counts is that the call took exactly the world's
    // delay_ms of 700.
    EXPECT_EQ(loop.Now() - start, 700u);
    bool called = false;
    CallHandle dropped = pc.ip_helper.GetAdaptersInfo([&](IpAdaptersAnswer) { called = true; });
    dropped.reset();
    // Longer than the 700 ms a call takes, so a completion that survived the reset would have run
    // by now.
    loop.AdvanceBy(1000);
    EXPECT_FALSE(called);

    struct Rule {
        const char* call;
        // Makes a fresh call each time and reduces it to its error. Load returns a bool, which its
        // entry turns into an error so that one loop can treat all the rules alike.
        std::function<WinError()> answer;
    } rules[] = {
        {"IpHelper.GetAdaptersInfo", [&] { return AdaptersInfo(pc).error; }},
        {"IpHelper.GetNumberOfInterfaces",
         [&] {
             return Await<IpCountAnswer>(pc, [&](auto done) { return pc.ip_helper.GetNumberOfInterfaces(done); })
                 .error;
         }},
        {"IpHelper.GetInterfaceInfo",
         [&] {
             return Await<IpInterfacesAnswer>(pc, [&](auto done) { return pc.ip_helper.GetInterfaceInfo(done); })
                 .error;
         }},
        {"IpHelper.GetIfEntry", [&] { return IfEntry(pc, 2).error; }},
        {"IpHelper.GetPerAdapterInfo", [&] { return Dns(pc, 2).error; }},
        {"IpHelper.Load", [&] { return pc.ip_helper.Load() ? kErrorSuccess : kErrorNotSupported; }},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.call);
        // Success before and after the failure shows that the rule caused it and that a count of 1
        // is used up by one call.
        EXPECT_EQ(r.answer(), kErrorSuccess);
        pc.faults.Add(r.call, 1231, {}, 1);
        // Only a failure is required, not the value 1231, because a failed Load can say no more
        // than false.
        EXPECT_NE(r.answer(), kErrorSuccess);
        EXPECT_EQ(r.answer(), kErrorSuccess);
    }
    // The filter is the interface index as text, so the call for index 2 passes and the one for
    // index 3 fails.
    pc.faults.Add("IpHelper.GetIfEntry", 31, "3", 0);
    EXPECT_EQ(IfEntry(pc, 2).error, kErrorSuccess);
    EXPECT_EQ(IfEntry(pc, 3).error, 31);

    // No two slices list one name.
    const std::vector<std::string_view> calls = sim::FaultCalls();
    // A set drops repeated names, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(calls.size(), std::set<std::string_view>(calls.begin(), calls.end()).size());
}

TEST(SimIpHelper, TheWorldsMistakesAreRefusedAndTheInstalledPcOffersIt) {
    sim::SimPc pc;
    // Each world holds one mistake: a value outside the permitted ones, a misspelt entry point and
    // an unknown key. The message has to name the key with its section, so that the author of a
    // world can find it.
    for (auto [world, reason] : {std::pair<const char*, const char*>{R"({"ip_helper": {"library": "old"}})",
                                                                     "ip_helper.library must be one of"},
                                 {R"({"ip_helper": {"missing": ["GetAdapterInfo"]}})",
                                  "ip_helper.missing names no entry point of the library: GetAdapterInfo"},
                                 {R"({"ip_helper": {"delay": 1}})", "ip_helper.delay is not a key"}}) {
        try {
            pc.LoadWorld(world);
            // Reached only when the faulty world was accepted, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << world;
        } catch (const sim::WorldError& e) {
            // The reason is looked for inside the message, which may hold more text around it.
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    pc.Install();
    EXPECT_EQ(ThePc().ip_helper, &pc.ip_helper);
}

}  // namespace
}  // namespace wiz::test
