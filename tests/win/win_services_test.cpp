// The service control manager under Wine: the listing holds Wine's own
// services with their states, a buffer too small for it fails with 234 at
// the listing step, and a service that does not exist fails at the opening
// step, for a start and for a stop. Every answer comes through the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/text.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

class WinServicesTest : public WinPcTest {
protected:
    template <class Start>
    std::optional<ServiceAnswer> Ask(Start&& start) {
        std::optional<ServiceAnswer> answer;
        CallHandle call = start([&](ServiceAnswer a) { answer = std::move(a); });
        EXPECT_FALSE(answer.has_value()) << "answered inside the starting call";
        pc.loop.WaitUntil([&] { return answer.has_value(); }, 30000);
        return answer;
    }
};

TEST_F(WinServicesTest, ListsWinesOwnServices) {
    DWORD t0 = GetTickCount();
    auto listed = Ask([&](auto done) { return pc.services.List(0, done); });
    DWORD took = GetTickCount() - t0;
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->failed_at, ServiceStep::None);
    EXPECT_EQ(listed->error, kErrorSuccess);
    std::printf("[ timing ] %zu services and drivers listed in %lu ms\n", listed->services.size(),
                static_cast<unsigned long>(took));
    auto find = [&](const char* key) {
        return std::find_if(listed->services.begin(), listed->services.end(),
                            [&](const ServiceEntry& e) { return SameText(e.key_name, key); });
    };
    // The RPC service runs in every Wine session; the plug-and-play one too.
    for (const char* key : {"RpcSs", "PlugPlay"}) {
        auto it = find(key);
        ASSERT_NE(it, listed->services.end()) << key;
        EXPECT_EQ(it->state, ServiceState::Running) << key;
        EXPECT_FALSE(it->display_name.empty()) << key;
    }
    for (const ServiceEntry& e : listed->services) {
        EXPECT_FALSE(e.key_name.empty());
        EXPECT_GE(static_cast<int>(e.state), 1);
        EXPECT_LE(static_cast<int>(e.state), 7);
    }

    // Too small a buffer: the listing step fails.
    auto cut = Ask([&](auto done) { return pc.services.List(256, done); });
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->failed_at, ServiceStep::Enumerate);
    EXPECT_EQ(cut->error, kErrorMoreData);
    EXPECT_TRUE(cut->services.empty());
    // A large enough one gives the same services (their states may have moved on).
    auto roomy = Ask([&](auto done) { return pc.services.List(256 * 1024, done); });
    ASSERT_TRUE(roomy.has_value());
    EXPECT_EQ(roomy->failed_at, ServiceStep::None);
    auto keys = [](const std::vector<ServiceEntry>& list) {
        std::vector<std::string> k;
        for (const ServiceEntry& e : list) k.push_back(e.key_name);
        return k;
    };
    EXPECT_EQ(keys(roomy->services), keys(listed->services));
}

TEST_F(WinServicesTest, AServiceThatDoesNotExistFailsAtTheOpening) {
    for (bool start : {true, false}) {
        SCOPED_TRACE(start ? "start" : "stop");
        auto answer = Ask([&](auto done) {
            return start ? pc.services.Start("WizNoSuchService", done) : pc.services.Stop("WizNoSuchService", done);
        });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->failed_at, ServiceStep::OpenService);
        EXPECT_EQ(answer->error, kErrorServiceDoesNotExist);
    }
    // Starting a service that runs already is refused at the control step.
    auto running = Ask([&](auto done) { return pc.services.Start("RpcSs", done); });
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->failed_at, ServiceStep::Control);
    EXPECT_EQ(running->error, kErrorServiceAlreadyRunning);
}

}  // namespace
}  // namespace wiz::win32::test
