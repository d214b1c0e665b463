// The WLAN layer's system facts: the Windows family flags from the
// application record, the client version kept for the process, and the
// wait that keeps the loop running.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/app_data.h"
#include "shell/session.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/wlan_system.h"

namespace wiz::test {
namespace {

using wlan::GetWlanClientVersion;
using wlan::ResetWlanClientVersion;

enum class Os { W98, W2000, XP, Vista, Seven };

// Each flag is assigned, true or false, so a second call leaves nothing of the first one. Flags
// not named here, such as Is98SE, keep their value.
void SetOs(Os os) {
    shell::TAppData& a = shell::AppData();
    a.IsNT = os != Os::W98;
    a.Is9x = os == Os::W98;
    a.Is98 = os == Os::W98;
    a.Is2000 = os == Os::W2000;
    a.IsXP = os == Os::XP;
    a.IsVista = os == Os::Vista;
    a.IsSeven = os == Os::Seven;
}

TEST(GetOSFlags, CopiesTheRecordsFamilyAndJoinsVistaAndLater) {
    shell::Session session;
    SetOs(Os::Seven);
    shell::AppData().Is98SE = true;  // whatever the record says is copied
    wlan::TOSFlags f;
    // Two flags start out true although the record does not have them, to show that the call
    // overwrites the whole structure and does not just add to it.
    f.Spare = true;
    f.IsXP = true;
    wlan::GetOSFlags(f);
    EXPECT_TRUE(f.IsNT);
    // IsVista is false in the record here, so this flag has to come from IsSeven.
    EXPECT_TRUE(f.IsVistaOrLater);
    EXPECT_TRUE(f.Is98SE);
    EXPECT_FALSE(f.IsXP);
    EXPECT_FALSE(f.Spare);
    EXPECT_FALSE(f.Is9x || f.IsNT4 || f.Is95 || f.Is98 || f.IsMe || f.Is2000);
}

TEST(GetWlanClientVersion, TwoFromVistaOneOnXpElseZero) {
    struct Case {
        Os os;
        std::uint32_t version;
    };
    const Case cases[] = {{Os::W98, 0}, {Os::W2000, 0}, {Os::XP, 1}, {Os::Vista, 2}, {Os::Seven, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.os));
        shell::Session session;
        SetOs(c.os);
        // The version is kept after the first call, so without this reset each later case would
        // get the answer of the first.
        ResetWlanClientVersion();
        EXPECT_EQ(GetWlanClientVersion(), c.version);
    }
    // The kept version outlives the session, so it is cleared for the tests that follow in the
    // same process.
    ResetWlanClientVersion();
}

TEST(GetWlanClientVersion, ComputedOnceForTheProcess) {
    shell::Session session;
    SetOs(Os::XP);
    ResetWlanClientVersion();
    EXPECT_EQ(GetWlanClientVersion(), 1u);
    SetOs(Os::Vista);
    // The record now says Vista, but the version computed under XP is still returned until the
    // reset.
    EXPECT_EQ(GetWlanClientVersion(), 1u);
    ResetWlanClientVersion();
    EXPECT_EQ(GetWlanClientVersion(), 2u);
    ResetWlanClientVersion();
}

TEST(WlanAPIVersionToStr, ThreeTexts) {
    EXPECT_EQ(wlan::WlanAPIVersionToStr(2), "WLAN_API_VERSION_2_0 (Vista)");
    EXPECT_EQ(wlan::WlanAPIVersionToStr(1), "WLAN_API_VERSION_1_0 (XP Sp2)");
    EXPECT_EQ(wlan::WlanAPIVersionToStr(0), "Unknow Version");
    EXPECT_EQ(wlan::WlanAPIVersionToStr(3), "Unknow Version");
}

TEST(WaitPumping, HandlesEventsForItsTimeInVirtualTime) {
    WlanPc w("{}");
    int fired = 0;
    // The one-shot timer is due at 40 ms, inside the wait of 100 ms. It must fire during the wait
    // without shortening it.
    w.loop().StartTimer(40, false, [&] { ++fired; });
    const std::uint64_t start = w.loop().Now();
    EXPECT_TRUE(wlan::WaitPumping(100));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.loop().Now() - start, 100u);

    // The loop ends after 10 ms of the 50, and the wait reports this by returning false.
    w.loop().StartTimer(10, false, [&] { w.loop().Terminate(); });
    EXPECT_FALSE(wlan::WaitPumping(50));
}

}  // namespace
}  // namespace wiz::test
