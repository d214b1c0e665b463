// The simulated WMI: the WQL it understands, the rows of the network
// adapters' class from their source and the world, the values as texts,
// failures as HRESULTs, answers through the loop, faults.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_pc.h"
#include "support/world_mistakes.h"

namespace wiz::test {
namespace {

using namespace platform;

// Both literals are quoted although one property is a Boolean and the other a number, so the
// engine must convert the text to the property's type. Of the rows in kWorld only the first
// passes: the second is not physical, the third has status 7, the fourth has no status at all.
constexpr char kAdapterQuery[] =
    "SELECT Description, NetConnectionStatus FROM Win32_NetworkAdapter WHERE PhysicalAdapter='True' AND "
    "NetConnectionStatus='2'";

// The last adapter row leaves NetConnectionStatus out, which gives the tests a property that is
// known but has no value. The 150 ms delay is the answer time that
// ConnectionAndQueryFailuresAreHresults measures.
constexpr char kWorld[] = R"json({"wmi": {"delay_ms": 150, "tables": {
  "Win32_NetworkAdapter": [
    {"Description": "Remote NDIS based Device", "NetConnectionStatus": 2, "PhysicalAdapter": true},
    {"Description": "WAN Miniport (IP)", "NetConnectionStatus": 2, "PhysicalAdapter": false},
    {"Description": "Carte Ethernet", "NetConnectionStatus": 7, "PhysicalAdapter": true},
    {"Description": "Sans état", "PhysicalAdapter": true}
  ],
  "Win32_Service": [ {"Name": "WZCSVC", "Started": true} ]
}}})json";

class SimWmiTest : public ::testing::Test {
protected:
    SimWmiTest() { pc.LoadWorld(kWorld); }
    SimLoop& loop() { return *pc.VirtualLoop(); }
    // Turns the callback into a plain return value: the query is issued, then virtual time runs
    // until the callback has filled the local. An answer that arrives before Query returns is a
    // test failure, because callers must be able to count on it coming through the loop. The
    // handle stays in scope until the answer is in.
    WmiAnswer Ask(const WmiQuery& q, std::uint64_t* at = nullptr) {
        std::optional<WmiAnswer> answer;
        CallHandle call = pc.wmi.Query(q, [&](WmiAnswer a) { answer = std::move(a); });
        EXPECT_FALSE(answer) << "answered inside the call";
        std::uint64_t start = loop().Now();
        loop().RunUntil([&] { return answer.has_value(); });
        if (at) *at = loop().Now() - start;
        return *answer;
    }
    // Only the text is set, so the computer, namespace and user keep the defaults that the failure
    // cases change one at a time.
    WmiAnswer Ask(const std::string& wql) {
        WmiQuery q;
        q.wql = wql;
        return Ask(q);
    }
    // The descriptions answered, or "error 0x..." for a failure.
    std::string Descriptions(const std::string& wql) {
        WmiAnswer a = Ask(wql);
        if (a.error) {
            char hex[16];
            // Eight hex digits, so that a failure reads like "error 80041017". The cast keeps a
            // code with its high bit set from being passed as a signed value.
            std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(a.error));
            return std::string("error ") + hex;
        }
        std::string out;
        // Rows are joined in the order answered. An empty result therefore means a query that
        // succeeded without a match, since a failure starts with "error".
        for (const WmiInstance& i : a.instances) out += (out.empty() ? "" : "|") + i.Value("Description");
        return out;
    }

    sim::SimPc pc;
};

TEST_F(SimWmiTest, TheSubsetOfWqlIsAnsweredHonestly) {
    struct Case {
        // A std::string and not a literal, because the last case is built at run time with 5000
        // characters.
        std::string wql;
        const char* answer;
    };
    // The good queries show that keywords, class and property names, text values and Booleans
    // ignore case, and that either kind of quote works. In the escaped case the literal is Sans
    // 'état' with its quotes, which parses but equals no row. MACAddress is a known property
    // without values and gives no rows, while Colour is unknown and fails. An unknown class has
    // its own code, 80041010; bad syntax, unknown properties, values of the wrong type and the
    // overlong text share 80041017.
    const Case cases[] = {
        {kAdapterQuery, "Remote NDIS based Device"},
        {"select description from WIN32_NETWORKADAPTER where physicaladapter = TRUE",
         "Remote NDIS based Device|Carte Ethernet|Sans état"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE PhysicalAdapter='TRUE' AND NetConnectionStatus = 2",
         "Remote NDIS based Device"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE NetConnectionStatus=7", "Carte Ethernet"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE PhysicalAdapter=\"false\"", "WAN Miniport (IP)"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Description='remote ndis BASED device'",
         "Remote NDIS based Device"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Description='Sans \\'état\\''", ""},
        {"SELECT * FROM Win32_NetworkAdapter WHERE NetConnectionStatus='7'", "Carte Ethernet"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE MACAddress='00:11'", ""},  // known, given by no row
        {"  SELECT\tDescription\nFROM Win32_NetworkAdapter  ", "Remote NDIS based Device|WAN Miniport (IP)|Carte Ethernet|Sans état"},
        // Failures.
        {"SELECT Description FROM Win32_Adapter", "error 80041010"},
        {"SELECT Colour FROM Win32_NetworkAdapter", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Colour='x'", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE NetConnectionStatus='deux'", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE PhysicalAdapter='oui'", "error 80041017"},
        {"SELECT Description Win32_NetworkAdapter", "error 80041017"},
        {"SELECT FROM Win32_NetworkAdapter", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Description='ouvert", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Description='a' OR Description='b'", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter; DELETE", "error 80041017"},
        {"SELECT Description FROM Win32_NetworkAdapter WHERE Description='" + std::string(5000, 'x') + "'",
         "error 80041017"},
    };
    for (const Case& c : cases) {
        // Cut to 120 characters so that the case of over 5000 does not flood the trace.
        SCOPED_TRACE(c.wql.substr(0, 120));
        EXPECT_EQ(Descriptions(c.wql), c.answer);
    }
}

TEST_F(SimWmiTest, InstancesCarryThePropertiesAskedAsTexts) {
    WmiAnswer a = Ask("SELECT NetConnectionStatus, Description, PhysicalAdapter FROM Win32_NetworkAdapter");
    ASSERT_EQ(a.error, kErrorSuccess);
    ASSERT_EQ(a.instances.size(), 4u);
    using Values = std::vector<std::pair<std::string, std::string>>;
    // The values follow the order of the SELECT list, not that of the row, where Description comes
    // first.
    EXPECT_EQ(a.instances[0].values, (Values{{"NetConnectionStatus", "2"},
                                             {"Description", "Remote NDIS based Device"},
                                             {"PhysicalAdapter", "true"}}));
    // A property the row lacks is still listed, with an empty text, so the number of values
    // matches the number of properties asked.
    EXPECT_EQ(a.instances[3].values,
              (Values{{"NetConnectionStatus", ""}, {"Description", "Sans état"}, {"PhysicalAdapter", "true"}}));
    // Another class knows the properties its rows give.
    WmiAnswer s = Ask("SELECT * FROM win32_service WHERE name='wzcsvc'");
    ASSERT_EQ(s.instances.size(), 1u);
    EXPECT_EQ(s.instances[0].Value("Started"), "true");
}

TEST_F(SimWmiTest, SourceRowsAreReadAtEachQueryBeforeTheWorldsRows) {
    std::vector<sim::WmiRow> adapters = {
        {{"Description", sim::WmiValue::Text("Carte USB")},
         {"NetConnectionStatus", sim::WmiValue::Number(2)},
         {"PhysicalAdapter", sim::WmiValue::Boolean(true)}}};
    // The source captures the vector by reference and is called again for each query, so a later
    // change to the vector shows without setting the source again.
    pc.wmi.SetSource(sim::kNetworkAdapterClass, [&] { return adapters; });
    EXPECT_EQ(Descriptions(kAdapterQuery), "Carte USB|Remote NDIS based Device");
    // Index 1 is the NetConnectionStatus pair of the row above. With 7 instead of 2 the row no
    // longer meets the query's condition.
    adapters[0][1].second = sim::WmiValue::Number(7);  // the cable is pulled
    EXPECT_EQ(Descriptions(kAdapterQuery), "Remote NDIS based Device");
    pc.wmi.SetSource(sim::kNetworkAdapterClass, nullptr);
    // With the source removed and the world's rows cleared nothing is left to list, yet the answer
    // must be an empty success and not the 80041010 of an unknown class.
    pc.wmi.Table(sim::kNetworkAdapterClass).clear();
    EXPECT_EQ(Descriptions(kAdapterQuery), "");  // the class is still known
}

TEST_F(SimWmiTest, ConnectionAndQueryFailuresAreHresults) {
    struct Case {
        const char* what;
        std::function<void(WmiQuery&)> setup;
        std::uint32_t error;
    };
    // A setup changes either the simulated machine or the query itself, which is why the loop
    // below resets both. The two fault rules have a count of 1 and so use themselves up on the
    // first query.
    const Case cases[] = {
        {"not installed", [&](WmiQuery&) { pc.wmi.available = false; }, 0x80040154u},
        {"failing", [&](WmiQuery&) { pc.wmi.error = static_cast<WinError>(0x80041014u); }, 0x80041014u},
        {"another computer", [](WmiQuery& q) { q.computer = "BUREAU"; }, 0x800706BAu},
        {"another namespace", [](WmiQuery& q) { q.name_space = "root\\WMI"; }, 0x8004100Eu},
        {"credentials for the local computer", [](WmiQuery& q) { q.user = "Jean"; }, 0x80041064u},
        {"connection fault", [&](WmiQuery&) { pc.faults.Add("Wmi.Connect", static_cast<WinError>(0x80041003u), "cimv2", 1); },
         0x80041003u},
        {"query fault", [&](WmiQuery&) { pc.faults.Add("Wmi.Query", static_cast<WinError>(0x80041002u), "Win32_", 1); },
         0x80041002u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WmiQuery q;
        q.wql = kAdapterQuery;
        c.setup(q);
        std::uint64_t at = 0;
        WmiAnswer a = Ask(q, &at);
        EXPECT_EQ(static_cast<std::uint32_t>(a.error), c.error);
        EXPECT_TRUE(a.instances.empty());
        // A failure takes the same configured delay as a success, even when WMI is not installed.
        EXPECT_EQ(at, 150u);
        pc.wmi.available = true;
        pc.wmi.error = 0;
        // Each rule fired once: the same query works again.
        q = WmiQuery();
        q.wql = kAdapterQuery;
        EXPECT_EQ(Ask(q).instances.size(), 1u);
    }
    // Refused queries are recorded too: seven cases with two queries each make 14.
    EXPECT_EQ(pc.wmi.queries.size(), 2 * std::size(cases));
}

TEST(SimWmiWorld, MistakesAreRefusedWithTheirPath) {
    struct Mistake {
        const char* world;
        const char* reason;
    };
    // The first path leads to the value through class, row index and property. "a" and "A" count
    // as one property because names ignore case, and an unknown key is refused instead of being
    // ignored.
    const Mistake cases[] = {
        {R"({"wmi": {"tables": {"Win32_NetworkAdapter": [{"Description": ["a"]}]}}})",
         R"(wmi.tables["Win32_NetworkAdapter"][0]["Description"] must be a text, a whole number or a Boolean)"},
        {R"({"wmi": {"tables": {"Win32_NetworkAdapter": {"Description": "a"}}}})", "must be a list"},
        {R"({"wmi": {"tables": {"X": [{"a": 1, "A": 2}]}}})", "the property is given twice"},
        {R"({"wmi": {"error": -1}})", "wmi.error"},
        {R"({"wmi": {"disponible": false}})", "wmi.disponible is not a key"},
    };
    for (const Mistake& c : cases) ExpectWorldRefused(c.world, c.reason);
}

}  // namespace
}  // namespace wiz::test
