// Removal of a network's entry of the XP zero-configuration service: the
// adapter's GUID, which stored entries name the SSID, at most one deletion,
// the service stopped around it with pumped waits, registry failures traced
// in their words, the program's end during a wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/xpsp2_wzc.h"

namespace wiz::test {
namespace {

using Lines = std::vector<std::string>;

// The braces belong to the text: it is both the last part of the adapter's registry key and the
// form the trace is expected to show, even when the adapter is passed with a device prefix.
constexpr char kGuid[] = "{5C1E9A3D-0F44-4B2A-9E61-3A7D2C8B1F05}";
const std::string kInterfaces = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces";
const std::string kAdapterKey = kInterfaces + "\\" + kGuid;

// A stored network's record as the service writes it: the name's length at
// 16, its bytes at 20, the rest of the record around them.
// A `size` other than the record's cuts it or pads it.
std::vector<std::uint8_t> Record(const std::string& ssid, std::size_t size = 0x2A0) {
    // At least 52 bytes are built whatever the size asked, because the writes below reach offset
    // 51. The filler is not zero, so a length or name read from the wrong place does not pass for
    // an empty one.
    std::vector<std::uint8_t> r(std::max<std::size_t>(size, 52), 0xAB);
    std::uint32_t n = static_cast<std::uint32_t>(ssid.size());
    // Little-endian length: the 12 letters of "Pellbox_3F7C" give 0C 00 00 00 at 16 to 19.
    for (int i = 0; i < 4; ++i) r[16 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    // The name's field is 32 bytes, the longest SSID that 802.11 allows. A longer name must not be
    // passed: it would run past the field.
    std::fill(r.begin() + 20, r.begin() + 52, 0);
    std::copy(ssid.begin(), ssid.end(), r.begin() + 20);
    // Only a size under 52 changes anything here. With 19, the record keeps three of the four
    // length bytes.
    r.resize(size);
    return r;
}

class WzcTest : public ::testing::Test {
protected:
    WzcTest()
        : w(R"({"services": [{"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil",
                              "state": "running", "stop_ms": 800, "start_ms": 1500}]})") {
        SeedAll();
    }
    // Also called between the cases of a test, to put back what the previous case deleted. The
    // expected results need Static#0002 to be met before Static#0003, as both name the SSID.
    void SeedAll() {
        Seed("Static#0000", Record("Voisin"));
        Seed("Static#0001", Record("Pellbox_3F7C_Invite"));  // only begins with the SSID
        Seed("Static#0002", Record("PELLBOX_3f7c"));         // the SSID in other letters
        Seed("Static#0003", Record("Pellbox_3F7C"));         // a second entry of the SSID
        Seed("ActiveSettings", Record("Pellbox_3F7C"));      // not a stored network
    }
    void Seed(const std::string& name, std::vector<std::uint8_t> bytes, const std::string& key = kAdapterKey) {
        w.pc.registry.Seed(key, name, platform::RegValue::Binary(std::move(bytes)));
    }
    // The values of the adapter's key still there.
    Lines Left(const std::string& key = kAdapterKey) {
        Lines left;
        // The names are asked for in a fixed order, so the result compares directly with the lists
        // below whatever order the registry keeps. A value under another name is not reported.
        for (const char* name : {"Static#0000", "Static#0001", "Static#0002", "Static#0003", "ActiveSettings"}) {
            platform::RegValue v;
            if (w.pc.registry.Get(key, name, &v)) left.push_back(name);
        }
        return left;
    }
    // A new object for each call, so nothing it holds passes from one case to the next.
    void Delete(const std::string& adapter, const std::string& ssid, bool manage) {
        wlan::TXPSP2_WZC wzc;
        wzc.findAndDeleteWZCProfile_XPSP2(adapter, ssid, manage);
    }
    Lines Errors() {
        Lines errors;
        // Failures are the trace lines that begin with "! "; rfind at position 0 tests the
        // beginning only.
        for (const std::string& l : w.Lines("XPSP2WZC"))
            if (l.rfind("! ", 0) == 0) errors.push_back(l);
        return errors;
    }

    // GoogleTest builds the fixture anew for each test, so the clock, the service requests and a
    // key made read-only do not carry over to the next one.
    WlanPc w;
};

const Lines kAll = {"Static#0000", "Static#0001", "Static#0002", "Static#0003", "ActiveSettings"};
// Static#0003 names the same SSID and stays: one call deletes one entry at most.
const Lines kFirstOfSsidGone = {"Static#0000", "Static#0001", "Static#0003", "ActiveSettings"};

TEST_F(WzcTest, TheFirstEntryNamingTheSsidIsDeletedWhateverTheAdapterTextsForm) {
    struct Case {
        std::string adapter;
        std::string ssid;
        Lines left;
    };
    const Case cases[] = {
        {std::string("\\DEVICE\\") + kGuid, "Pellbox_3F7C", kFirstOfSsidGone},
        {kGuid, "pellbox_3f7c", kFirstOfSsidGone},
        {kGuid, "Pellbox_3F7", kAll},  // a shorter name names no entry
        {kGuid, "Inconnu", kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter + " " + c.ssid);
        SeedAll();
        // Without this, Errors() would also count the lines of the earlier cases.
        w.ClearTrace();
        Delete(c.adapter, c.ssid, false);
        EXPECT_EQ(Left(), c.left);
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(w.loop().Now(), 0u);  // without the service, no wait
    }
    // The requests are not cleared between cases, so this covers all four.
    EXPECT_TRUE(w.pc.services.requests.empty());
    // The trace was cleared before each case, so it holds only the last one, hence "Inconnu"
    // below.
    Lines lines = w.Lines("XPSP2WZC");
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"> XPSP2WZC - findAndDeleteWZCProfile_XPSP2", std::string("GUID = ") + kGuid, "SSID = Inconnu",
                     "Manage WZC Service = False"}));
}

TEST_F(WzcTest, WithManageServiceTheServiceIsStoppedAroundTheDeletion) {
    std::string state_at_deletion;
    // The state is taken from inside the change notification. Read after Delete returns, it would
    // already show the service starting again.
    Connection c = w.pc.registry.OnChange.Connect([&](const sim::SimRegistry::Change& change) {
        if (change.deleted) state_at_deletion = sim::ServiceStateName(w.pc.services.Find("WZCSVC")->state);
    });
    std::vector<std::uint64_t> ticks;
    ScopedTimer timer;
    // A repeating timer shows that the waits keep the loop running: a blocking wait would let no
    // tick through.
    timer.Start(w.loop(), 1000, true, [&] { ticks.push_back(w.loop().Now()); });
    Delete(kGuid, "Pellbox_3F7C", true);
    EXPECT_EQ(Left(), kFirstOfSsidGone);
    EXPECT_EQ(state_at_deletion, "stopped");
    EXPECT_EQ(w.pc.services.requests, (Lines{"stop WZCSVC", "start WZCSVC"}));
    // Each request's answer (20 ms), 5000 ms after the stop, 500 ms after the start.
    EXPECT_EQ(w.loop().Now(), 20u + 5000u + 20u + 500u);
    // The call ends at 5540 ms, so the tick due at 6000 is not reached.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1000, 2000, 3000, 4000, 5000}));
    // The start takes 1500 ms and only about 500 have passed, so Delete returns before the service
    // runs.
    EXPECT_EQ(w.pc.services.Find("WZCSVC")->state, platform::ServiceState::StartPending);
    w.loop().AdvanceBy(1500);
    EXPECT_EQ(w.pc.services.Find("WZCSVC")->state, platform::ServiceState::Running);
}

// The service is to be managed here, yet gets no request: the search comes before the stop.
TEST_F(WzcTest, NoEntryOfTheSsidLeavesTheServiceAlone) {
    Delete(kGuid, "Inconnu", true);
    EXPECT_EQ(Left(), kAll);
    EXPECT_TRUE(w.pc.services.requests.empty());
    EXPECT_EQ(w.loop().Now(), 0u);
}

TEST_F(WzcTest, EntriesThatAreNotRecordsWithinTheBufferArePassedOver) {
    // A key of its own, so that the fixture's entries play no part.
    const std::string other = kInterfaces + "\\{00000000-0000-0000-0000-000000000001}";
    w.pc.registry.Seed(other, "Static#0000", platform::RegValue::String("Pellbox_3F7C"));
    Seed("Static#0001", Record("Pellbox_3F7C", wlan::kWZCRecordBytes + 1), other);
    Seed("Static#0002", Record("Pellbox_3F7C", 19), other);  // ends before its name's length
    // Exactly the buffer's size, with a small "s" in the name: it is the one deleted, so the limit
    // is inclusive and the prefix's case does not count. Static#0004 would match too but comes
    // after it.
    Seed("static#0003", Record("Pellbox_3F7C", wlan::kWZCRecordBytes), other);
    Seed("Static#0004", Record("Pellbox_3F7C"), other);
    Delete("{00000000-0000-0000-0000-000000000001}", "Pellbox_3F7C", false);
    platform::RegValue v;
    EXPECT_TRUE(w.pc.registry.Get(other, "Static#0000", &v));
    EXPECT_TRUE(w.pc.registry.Get(other, "Static#0001", &v));
    EXPECT_TRUE(w.pc.registry.Get(other, "Static#0002", &v));
    EXPECT_FALSE(w.pc.registry.Get(other, "static#0003", &v));
    EXPECT_TRUE(w.pc.registry.Get(other, "Static#0004", &v));
    // An empty SSID is not named by a value too short to hold a name's length.
    Seed("Static#0005", std::vector<std::uint8_t>(10, 0), other);
    Delete("{00000000-0000-0000-0000-000000000001}", "", false);
    EXPECT_TRUE(w.pc.registry.Get(other, "Static#0005", &v));
}

TEST_F(WzcTest, RegistryFailuresAreTracedAndDeleteNothing) {
    const std::string base = "Erreur : ouverture Reg Key = \\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\";
    const std::string detect = "Erreur : détection Reg Key GUID = \\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\";
    struct Case {
        const char* what;
        std::string adapter;
        std::function<void()> setup;
        Lines errors;
    };
    // Returns the setup instead of adding the fault at once, since the loop clears the faults
    // before each case. The arguments are captured by copy because the setup runs after this call
    // has returned.
    auto fault = [this](const char* call, const std::string& match, int times) {
        return [this, call, match, times] { w.pc.faults.Add(call, platform::kErrorAccessDenied, match, times); };
    };
    const Case cases[] = {
        {"the interfaces key", kGuid, fault("Registry.OpenKey", "Interfaces", 1), {"! " + base}},
        {"the adapter's key", kGuid, fault("Registry.OpenKey", kGuid, 0), {"! " + detect + kGuid}},
        {"an unknown adapter", "{00000000-0000-0000-0000-00000000000F}", [] {},
         {"! " + detect + "{00000000-0000-0000-0000-00000000000F}"}},
        {"a GUID followed by a subkey", std::string(kGuid) + "\\Sub", [] {}, {"! " + detect + kGuid + "\\Sub"}},
        {"an empty adapter", "", [] {}, {"! " + detect}},
        {"the value names", kGuid, fault("Registry.EnumValues", "", 0),
         {"! Erreur : lecture Reg Key = \\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\" + std::string(kGuid)}},
        {"the deletion", kGuid, fault("Registry.DeleteValue", "", 0),
         {"! Erreur : suppression Reg Value = \\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\" +
          std::string(kGuid) + "\\Static#0002"}},
        // Last: the key stays read-only.
        {"the adapter's key for writing", kGuid, [this] { w.pc.registry.SetReadOnly(kAdapterKey); },
         {"! " + base + kGuid}},
    };
    // A matching entry under the subkey, which would be lost if an adapter text holding a
    // backslash were followed as a path.
    Seed("Static#0000", Record("Pellbox_3F7C"), kAdapterKey + "\\Sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.pc.faults.Clear();
        c.setup();
        w.ClearTrace();
        Delete(c.adapter, "Pellbox_3F7C", true);
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(Left(), kAll);
        platform::RegValue v;
        EXPECT_TRUE(w.pc.registry.Get(kAdapterKey + "\\Sub", "Static#0000", &v));
    }
    // The service was touched only around the failed deletion, and started again.
    EXPECT_EQ(w.pc.services.requests, (Lines{"stop WZCSVC", "start WZCSVC"}));
}

TEST_F(WzcTest, AnUnreadableEntryIsPassedOverForTheNext) {
    w.pc.faults.Add("Registry.QueryValue", platform::kErrorAccessDenied, "Static#0002");
    Delete(kGuid, "Pellbox_3F7C", false);
    // Static#0003 goes in place of the unreadable Static#0002: a failed read is traced but does
    // not end the search.
    EXPECT_EQ(Left(), (Lines{"Static#0000", "Static#0001", "Static#0002", "ActiveSettings"}));
    EXPECT_EQ(Errors(), (Lines{"! Erreur : lecture Reg Value = \\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces\\" +
                               std::string(kGuid) + "\\Static#0002"}));
}

TEST_F(WzcTest, TheProgramEndingDuringTheStopsWaitRestartsTheServiceAndDeletesNothing) {
    ScopedTimer quit;
    // 2000 ms falls within the 5000 ms wait that follows the stop, so the service is down and
    // nothing is deleted yet.
    quit.Start(w.loop(), 2000, false, [&] { w.loop().Terminate(); });
    Delete(kGuid, "Pellbox_3F7C", true);
    EXPECT_EQ(Left(), kAll);
    // The start is still requested after the loop's end, so the service is not left stopped.
    EXPECT_EQ(w.pc.services.requests, (Lines{"stop WZCSVC", "start WZCSVC"}));
}

}  // namespace
}  // namespace wiz::test
