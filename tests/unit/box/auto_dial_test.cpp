// The user's automatic dial-up: its mode, "never" in the storage each
// Windows uses, and the values put back exactly as they were read.
#include "box_impl/auto_dial.h"

#include <gtest/gtest.h>

#include <optional>

#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace wiz::box;
using platform::OsPlatform;
using platform::OsVersion;
using platform::RegValue;

constexpr const char* kKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

OsVersion WinXP() { return {OsPlatform::WindowsNT, 5, 1, 2600, ""}; }
OsVersion Win95() { return {OsPlatform::Windows9x, 4, 0, 0x040003B6, " A"}; }
OsVersion Win98() { return {OsPlatform::Windows9x, 4, 10, 0x040A07CE, ""}; }
OsVersion WinMe() { return {OsPlatform::Windows9x, 4, 90, 0x045A0BB8, ""}; }

// A setting stored as four bytes instead of an integer; the cases put the flag in the first byte.
RegValue Bin(std::uint8_t first) { return RegValue::Binary({first, 0, 0, 0}); }

TEST(AutoDialSystem, FromTheVersionRecord) {
    EXPECT_EQ(AutoDialSystemOf(WinXP()), AutoDialSystem::NT);
    EXPECT_EQ(AutoDialSystemOf(Win95()), AutoDialSystem::Win95_98);
    EXPECT_EQ(AutoDialSystemOf(Win98()), AutoDialSystem::Win95_98);
    EXPECT_EQ(AutoDialSystemOf(WinMe()), AutoDialSystem::Me);
}

// One stored state of the two values, the mode it must read as, and what "never" must write over
// it. As enable/no-net pairs, 1/0 is always, 1/1 is if no network, 0/0 is never and 0/1 is the bad
// mode.
struct Case {
    const char* what;
    OsVersion os;
    std::optional<RegValue> enable, no_net;  // nullopt: missing
    int mode;
    // The type written depends on the system and on what was stored. NT rows get integers. 98 rows
    // get integers if both values were integers, but binary for both as soon as one was binary. Me
    // rows get an integer for EnableAutodial and binary for NoNetAutodial, even when both were
    // stored as integers.
    RegValue never_enable, never_no_net;  // what "never" writes
};

class AutoDialModes : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace);
    }
    // The trace sink and the simulated PC are members of the fixture, so the global log and the
    // installed PC must let go of them before they are destroyed.
    void TearDown() override {
        TraceLog::RemoveSink(&trace);
        TraceLog::SetEnabled(false);
        InstallPc(Pc{});
    }
    // A value that is not there becomes nullopt, so it compares directly with the optional fields
    // of a case.
    std::optional<RegValue> Stored(const char* name) {
        RegValue v;
        if (!pc.registry.Get(kKey, name, &v)) return std::nullopt;
        return v;
    }
    sim::SimPc pc;
    MemoryTraceSink trace;
};

TEST_P(AutoDialModes, NeverDuringTheTestThenExactlyAsRead) {
    const Case& c = GetParam();
    pc.os.version = c.os;
    pc.Install();
    // A neighbour under the same key, which neither the change nor the restore may touch.
    pc.registry.Seed(kKey, "User Agent", RegValue::String("Mozilla/4.0"));
    if (c.enable) pc.registry.Seed(kKey, "EnableAutodial", *c.enable);
    if (c.no_net) pc.registry.Seed(kKey, "NoNetAutodial", *c.no_net);

    AutoDial dial(TraceChannel("TelnetFTPScenar"));
    // The read has to come before the change: Restore puts back what this call found.
    EXPECT_EQ(dial.GetAutoDialParams(), c.mode) << c.what;
    dial.SetAutoDialParams(kAutoDialNever);
    EXPECT_EQ(Stored("EnableAutodial"), c.never_enable) << c.what;
    EXPECT_EQ(Stored("NoNetAutodial"), c.never_no_net) << c.what;
    // Where a value was missing, Restore must delete the zero that "never" wrote; leaving it there
    // would fail the comparison with nullopt.
    dial.Restore();
    EXPECT_EQ(Stored("EnableAutodial"), c.enable) << c.what;
    EXPECT_EQ(Stored("NoNetAutodial"), c.no_net) << c.what;
    EXPECT_EQ(Stored("User Agent"), RegValue::String("Mozilla/4.0"));
}

const RegValue kZero = RegValue::DWord(0), kOne = RegValue::DWord(1);

// Missing values count as 0, so two missing ones read as never. A text "1" counts as 0 as well,
// yet it must come back as that same text after Restore.
INSTANTIATE_TEST_SUITE_P(
    Values, AutoDialModes,
    ::testing::Values(Case{"NT, always", WinXP(), kOne, kZero, kAutoDialAlways, kZero, kZero},
                      Case{"NT, if no network", WinXP(), kOne, kOne, kAutoDialIfNoNetwork, kZero, kZero},
                      Case{"NT, only NoNetAutodial (mode 1)", WinXP(), kZero, kOne, kAutoDialBad, kZero, kZero},
                      Case{"NT, never", WinXP(), kZero, kZero, kAutoDialNever, kZero, kZero},
                      Case{"NT, values missing", WinXP(), std::nullopt, std::nullopt, kAutoDialNever, kZero, kZero},
                      Case{"NT, only NoNetAutodial stored", WinXP(), std::nullopt, kOne, kAutoDialBad, kZero, kZero},
                      Case{"98, binary, always", Win98(), Bin(1), Bin(0), kAutoDialAlways, Bin(0), Bin(0)},
                      Case{"98, binary, mode 1", Win98(), Bin(0), Bin(1), kAutoDialBad, Bin(0), Bin(0)},
                      Case{"95, binary, if no network", Win95(), Bin(1), Bin(1), kAutoDialIfNoNetwork, Bin(0), Bin(0)},
                      Case{"98, integers", Win98(), kOne, kOne, kAutoDialIfNoNetwork, kZero, kZero},
                      Case{"98, binary and integer", Win98(), kOne, Bin(1), kAutoDialIfNoNetwork, Bin(0), Bin(0)},
                      Case{"Me, mode 1", WinMe(), kZero, Bin(1), kAutoDialBad, kZero, Bin(0)},
                      Case{"Me, always, both integers", WinMe(), kOne, kZero, kAutoDialAlways, kZero, Bin(0)},
                      Case{"a text is no setting", WinXP(), RegValue::String("1"), kZero, kAutoDialNever, kZero,
                           kZero}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "NT, always"
        // becomes "NT__always". Descriptions must still differ after this change, because the
        // names have to be unique.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// This runs once, without a parameter, so it must not call GetParam. The steps share one registry,
// and each builds on the values left by the step before.
TEST_F(AutoDialModes, TheSettingsModesAndTheirTraces) {
    pc.Install();
    AutoDial dial(TraceChannel("TelnetFTPScenar"));
    const std::pair<int, std::pair<std::uint32_t, std::uint32_t>> writes[] = {
        {kAutoDialAlways, {1, 0}}, {kAutoDialIfNoNetwork, {1, 1}}, {kAutoDialNever, {0, 0}}};
    // No read has been made yet, and both values are written as integers.
    for (const auto& [mode, values] : writes) {
        dial.SetAutoDialParams(mode);
        EXPECT_EQ(Stored("EnableAutodial"), RegValue::DWord(values.first)) << mode;
        EXPECT_EQ(Stored("NoNetAutodial"), RegValue::DWord(values.second)) << mode;
    }
    dial.SetAutoDialParams(kAutoDialBad);  // writes nothing
    EXPECT_EQ(Stored("EnableAutodial"), kZero);
    dial.Restore();  // nothing read: nothing put back
    EXPECT_EQ(Stored("EnableAutodial"), kZero);

    // EnableAutodial is still 0 from the last write of the loop, so seeding this value alone gives
    // the pair 0/1, the bad mode.
    pc.registry.Seed(kKey, "NoNetAutodial", kOne);
    EXPECT_EQ(dial.GetAutoDialParams(), kAutoDialBad);
    EXPECT_TRUE(trace.Contains("BAD GetAutoDialParams : Always connect"));
    pc.registry.Seed(kKey, "EnableAutodial", kOne);
    EXPECT_EQ(dial.GetAutoDialParams(), kAutoDialIfNoNetwork);
    EXPECT_TRUE(trace.Contains("GetAutoDialParams = Connect if no Network connection"));
}

// A value that cannot be read is neither held off nor deleted: the user's
// setting stays as it was; the other value is held off and put back.
TEST_F(AutoDialModes, AValueThatCannotBeReadIsLeftAsItWas) {
    pc.Install();
    pc.registry.Seed(kKey, "EnableAutodial", kOne);
    pc.faults.Add("Registry.QueryValue", 5, "EnableAutodial", 1);
    AutoDial dial(TraceChannel("TelnetFTPScenar"));
    // The unreadable value counts as 0 and the other is missing, so the mode is never although a 1
    // is stored.
    EXPECT_EQ(dial.GetAutoDialParams(), kAutoDialNever);
    EXPECT_TRUE(trace.Contains("Cannot read EnableAutodial"));
    dial.SetAutoDialParams(kAutoDialNever);
    EXPECT_EQ(Stored("EnableAutodial"), kOne);
    EXPECT_EQ(Stored("NoNetAutodial"), kZero);
    EXPECT_TRUE(trace.Contains("Not changed, cannot be restored : EnableAutodial"));
    dial.Restore();
    EXPECT_EQ(Stored("EnableAutodial"), kOne);
    // This value was missing when read, so the zero written for "never" is removed again.
    EXPECT_EQ(Stored("NoNetAutodial"), std::nullopt);
}

}  // namespace
}  // namespace wiz::test
