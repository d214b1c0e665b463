// Signals and their connections: order, scoped ends, changes during an emission.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"

namespace wiz {
namespace {

// Slots append to a shared list, so its final content shows both who was called and in which
// order.
TEST(Signal, SlotsHearEveryEmissionInConnectionOrderUntilTheirConnectionGoes) {
    Signal<const std::string&, int> signal;
    std::vector<std::string> heard;
    EXPECT_FALSE(signal);
    Connection a = signal.Connect([&](const std::string& s, int n) { heard.push_back("a:" + s + std::to_string(n)); });
    {
        // This connection ends with the inner scope, so "y" reaches only the first slot.
        Connection b =
            signal.Connect([&](const std::string& s, int n) { heard.push_back("b:" + s + std::to_string(n)); });
        EXPECT_TRUE(b.Connected());
        EXPECT_EQ(signal.Count(), 2u);
        signal.Emit("x", 1);
    }
    // Calling the signal does the same as Emit.
    signal("y", 2);
    a.Disconnect();
    EXPECT_FALSE(a.Connected());
    EXPECT_FALSE(signal);
    signal.Emit("z", 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:x1", "b:x1", "a:y2"}));
    // An empty function is not added as a slot; the connection returned for it is simply not
    // connected.
    EXPECT_FALSE(signal.Connect(nullptr).Connected());
}

TEST(Signal, MovedConnectionKeepsTheSlotAndAssigningEndsTheOldOne) {
    Signal<> signal;
    std::string heard;
    Connection first = signal.Connect([&] { heard += "1"; });
    Connection kept = std::move(first);
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(kept.Connected());
    signal.Emit();
    // The old slot ends as the new connection takes its place, so the second emission adds "2"
    // alone and one slot remains.
    kept = signal.Connect([&] { heard += "2"; });  // the "1" slot ends here
    signal.Emit();
    EXPECT_EQ(heard, "12");
    EXPECT_EQ(signal.Count(), 1u);
}

// Each row: what the first slot does to the list during the first emission,
// what the first and the second emissions call.
struct ChangeCase {
    const char* name;
    // A plain function pointer can't capture, so the signal, the connections and the log are
    // passed in.
    void (*change)(Signal<>&, std::vector<Connection>&, std::string&);
    std::string first, second;
};

// A slot removed before its turn is skipped even in the running emission, hence "AC". One added
// meanwhile waits for the next emission: "ABC", then "ABCN".
const ChangeCase kChanges[] = {
    {"disconnects itself", [](Signal<>&, std::vector<Connection>& c, std::string&) { c[0].Disconnect(); }, "ABC", "BC"},
    {"disconnects the next", [](Signal<>&, std::vector<Connection>& c, std::string&) { c[1].Disconnect(); }, "AC",
     "AC"},
    {"disconnects all", [](Signal<>&, std::vector<Connection>& c, std::string&) { c.clear(); }, "A", ""},
    {"connects a new one",
     [](Signal<>& s, std::vector<Connection>& c, std::string& log) {
         // The connection has to be stored, since dropping it would end the new slot at once.
         // Growing the vector may move the other connections, which keep their slots when moved.
         if (c.size() == 3) c.push_back(s.Connect([&log] { log += "N"; }));
     },
     "ABC", "ABCN"},
};

TEST(Signal, ASlotMayChangeTheListDuringAnEmission) {
    for (const ChangeCase& t : kChanges) {
        Signal<> signal;
        std::vector<Connection> c;
        std::string log;
        // Limits the change to the first emission; the second then shows the list the change left
        // behind.
        bool changed = false;
        c.push_back(signal.Connect([&] {
            log += "A";
            if (!changed) {
                changed = true;
                t.change(signal, c, log);
            }
        }));
        c.push_back(signal.Connect([&] { log += "B"; }));
        c.push_back(signal.Connect([&] { log += "C"; }));
        signal.Emit();
        EXPECT_EQ(log, t.first) << t.name;
        log.clear();
        signal.Emit();
        EXPECT_EQ(log, t.second) << t.name;
    }
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Connection c;
    {
        Signal<int> signal;
        c = signal.Connect([](int) {});
        EXPECT_TRUE(c.Connected());
    }
    // The signal died first, so the connection must notice that by itself; disconnecting it
    // afterwards does nothing.
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}

// The first slot destroys the signal that is calling it. Emit must then stop without touching its
// own members or calling the second slot, whose argument would refer to a destroyed string.
TEST(Signal, OwnerDestroyedByASlotEndsTheEmission) {
    struct Owner {
        Signal<const std::string&> changed;
        std::string name = "page";
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> heard;
    Connection first = owner->changed.Connect([&](const std::string& n) {
        heard.push_back("first " + n);
        owner.reset();  // `n` refers into the owner: nobody may read it after this
    });
    Connection second = owner->changed.Connect([&](const std::string& n) { heard.push_back("second " + n); });
    // Passes a reference to a member of the owner, not a copy, so the argument dies together with
    // the signal.
    owner->changed.Emit(owner->name);
    EXPECT_EQ(heard, (std::vector<std::string>{"first page"}));
    EXPECT_FALSE(second.Connected());
}

}  // namespace
}  // namespace wiz
