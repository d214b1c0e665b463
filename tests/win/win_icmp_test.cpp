// ICMP echo under Wine, on loopback only (Wine needs root for it): 127.0.0.1
// answers once, through the loop; a malformed address answers at once with
// 87, through the loop too; a dropped request answers nothing and the next
// one works. The round trip is printed, not asserted.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

class WinIcmpTest : public WinPcTest {
protected:
    // Sends the echo and waits on the loop (at most 10 s) for its answer.
    std::optional<EchoAnswer> Echo(const EchoRequest& request) {
        std::optional<EchoAnswer> answer;
        CallHandle call = pc.icmp.Echo(request, [&](EchoAnswer a) { answer = a; });
        EXPECT_TRUE(call);
        EXPECT_FALSE(answer.has_value()) << "answered inside Echo";
        pc.loop.WaitUntil([&] { return answer.has_value(); }, 10000);
        return answer;
    }
};

TEST_F(WinIcmpTest, LoopbackAnswersOnce) {
    EchoRequest request{"127.0.0.1", 56, 4000, 64};
    DWORD t0 = GetTickCount();
    std::optional<EchoAnswer> answer = Echo(request);
    DWORD took = GetTickCount() - t0;
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, kErrorSuccess);
    EXPECT_EQ(answer->replies, 1u);
    EXPECT_LT(answer->round_trip_ms, request.timeout_ms);
    std::printf("[ timing ] echo 127.0.0.1: round trip %u ms, answer after %lu ms\n", answer->round_trip_ms,
                static_cast<unsigned long>(took));
}

TEST_F(WinIcmpTest, MalformedAddressesAnswerInvalidParameter) {
    for (const char* address : {"", "127.0.0", "127.0.0.1 ", "256.1.1.1", "a.b.c.d", "127.0.0.01.5"}) {
        SCOPED_TRACE(address);
        std::optional<EchoAnswer> answer = Echo({address, 56, 1000, 64});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->error, kErrorInvalidParameter);
        EXPECT_EQ(answer->replies, 0u);
    }
}

TEST_F(WinIcmpTest, ADroppedEchoAnswersNothingAndTheNextOneWorks) {
    bool dropped_answered = false;
    CallHandle dropped = pc.icmp.Echo({"127.0.0.1", 56, 4000, 64}, [&](EchoAnswer) { dropped_answered = true; });
    dropped.reset();
    // Its reply comes in while this one waits.
    std::optional<EchoAnswer> answer = Echo({"127.0.0.1", 32, 4000, 64});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->replies, 1u);
    pc.loop.PumpedWait(100);
    EXPECT_FALSE(dropped_answered);
}

}  // namespace
}  // namespace wiz::win32::test
