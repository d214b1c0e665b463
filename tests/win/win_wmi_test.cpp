// WMI under Wine: the network adapters' query answers with the values in the
// order asked, through the loop; a malformed query and an unknown namespace
// answer an error. The query's time and the loop timer's ticks meanwhile are
// printed (the loop's going on during a call off the loop is checked where
// it does not depend on the call's speed: win_off_loop_call_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "base/loop_scope.h"
#include "win32/platform/win_wmi.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kConnectedAdapters[] =
    "SELECT Description, NetConnectionStatus FROM Win32_NetworkAdapter WHERE PhysicalAdapter='True' AND "
    "NetConnectionStatus='2'";

class WinWmiTest : public WinPcTest {
protected:
    std::optional<WmiAnswer> Query(const WmiQuery& query, int* ticks = nullptr, DWORD* took = nullptr) {
        int ticked = 0;
        ScopedTimer timer;
        timer.Start(pc.loop, 10, true, [&] { ++ticked; });
        std::optional<WmiAnswer> answer;
        DWORD t0 = GetTickCount();
        CallHandle call = pc.wmi.Query(query, [&](WmiAnswer a) { answer = std::move(a); });
        EXPECT_FALSE(answer.has_value()) << "answered inside Query";
        pc.loop.WaitUntil([&] { return answer.has_value(); }, 60000);
        if (took) *took = GetTickCount() - t0;
        if (ticks) *ticks = ticked;
        return answer;
    }
};

TEST_F(WinWmiTest, TheNetworkAdaptersAnswerWhileTheLoopRuns) {
    WmiQuery query;
    query.wql = "SELECT Description, NetConnectionStatus, PhysicalAdapter FROM Win32_NetworkAdapter";
    int ticks = 0;
    DWORD took = 0;
    std::optional<WmiAnswer> answer = Query(query, &ticks, &took);
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(answer->error, kErrorSuccess);
    ASSERT_FALSE(answer->instances.empty());
    std::printf("[ timing ] WMI Win32_NetworkAdapter: %zu instances in %lu ms, %d loop timer ticks meanwhile\n",
                answer->instances.size(), static_cast<unsigned long>(took), ticks);
    for (const WmiInstance& i : answer->instances) {
        ASSERT_EQ(i.values.size(), 3u);
        EXPECT_EQ(i.values[0].first, "Description");
        EXPECT_EQ(i.values[1].first, "NetConnectionStatus");
        EXPECT_EQ(i.values[2].first, "PhysicalAdapter");
        EXPECT_FALSE(i.Value("description").empty());
        std::printf("[ wmi ] \"%s\" NetConnectionStatus=%s PhysicalAdapter=%s\n", i.values[0].second.c_str(),
                    i.values[1].second.c_str(), i.values[2].second.c_str());
    }

    // The set-up's own query, a second time on this PC.
    query.wql = kConnectedAdapters;
    answer = Query(query, nullptr, &took);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, kErrorSuccess);
    std::printf("[ timing ] WMI connected physical adapters: %zu instances in %lu ms\n", answer->instances.size(),
                static_cast<unsigned long>(took));
    for (const WmiInstance& i : answer->instances) EXPECT_EQ(i.Value("NetConnectionStatus"), "2");
}

TEST_F(WinWmiTest, AMalformedQueryOrAnUnknownNamespaceAnswersAnError) {
    WmiQuery bad;
    bad.wql = "SELEKT Description FROM Win32_NetworkAdapter";
    std::optional<WmiAnswer> answer = Query(bad);
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->error, kErrorSuccess);
    EXPECT_TRUE(answer->instances.empty());

    WmiQuery nowhere;
    nowhere.name_space = "root\\WizNoSuchNamespace";
    nowhere.wql = "SELECT Description FROM Win32_NetworkAdapter";
    answer = Query(nowhere);
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->error, kErrorSuccess);
}

TEST(WmiSelectedNames, ReadsTheSelectList) {
    struct Case {
        const char* wql;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SELECT Description, NetConnectionStatus FROM Win32_NetworkAdapter WHERE PhysicalAdapter='True'",
         {"Description", "NetConnectionStatus"}},
        {"  select\tName ,Index\nfrom Win32_NetworkAdapter", {"Name", "Index"}},
        {"SELECT Fromage FROM Cheese", {"Fromage"}},
        {"SELECT * FROM Win32_NetworkAdapter", {}},
        {"SELECT Description FROMWin32_NetworkAdapter", {}},
        {"SELECT FROM Win32_NetworkAdapter", {}},
        {"SELECT A,,B FROM C", {}},
        {"SELECTDescription FROM C", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectedNames(c.wql), c.names) << c.wql;
}

}  // namespace
}  // namespace wiz::win32::test
