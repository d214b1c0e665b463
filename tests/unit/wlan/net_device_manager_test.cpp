// Network device state changes through the simulated device installer: the
// action and the match mode decide which present adapters get which change,
// every matching one in the set's order; failures are traced and the walk
// goes on; the loop pumps during the changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/u_net_device_mgr.h"

namespace wiz::test {
namespace {

using wlan::TDeviceAction;
using wlan::TMatchMode;
using Changes = std::vector<std::string>;

constexpr char kWorld[] = R"({"devices": [
  {"instance_id": "USB\\RNDIS\\1", "description": "Remote NDIS based Device"},
  {"instance_id": "USB\\RNDIS\\2", "description": "Remote NDIS based Device #2"},
  {"instance_id": "PCI\\LOWER\\3", "description": "remote ndis based device"},
  {"instance_id": "PCI\\REALTEK\\4", "description": "Realtek PCIe GBE Family Controller"},
  {"instance_id": "PCI\\ABSENT\\5", "description": "Remote NDIS based Device", "present": false},
  {"instance_id": "HID\\6", "description": "Remote NDIS based Device", "class": "HIDClass",
   "class_guid": "{745A17A0-74D3-11D0-B6FE-00A0C90F57DA}"}
]})";

// The changes that reached devices: "instance change".
Changes Sent(const sim::SimDeviceInstaller& devices) {
    Changes out;
    for (const sim::SimDeviceChange& c : devices.changes)
        out.push_back(c.instance_id + " " + std::to_string(static_cast<int>(c.change)));
    return out;
}

TEST(TNetDeviceManager, ActionAndMatchModeChooseTheDevicesAndTheirChange) {
    struct Case {
        const char* what;
        TDeviceAction action;
        TMatchMode mode;
        const char* name;
        Changes sent;
    };
    const Case cases[] = {
        {"no action touches nothing", TDeviceAction::None, TMatchMode::Contains, "Remote NDIS", {}},
        {"contains, letter case counting, two adapters", TDeviceAction::Restart, TMatchMode::Contains, "Remote NDIS",
         {"USB\\RNDIS\\1 3", "USB\\RNDIS\\2 3"}},
        {"exact, letter case ignored", TDeviceAction::Restart, TMatchMode::Exact, "REMOTE NDIS BASED DEVICE",
         {"USB\\RNDIS\\1 3", "PCI\\LOWER\\3 3"}},
        {"exact is the whole description", TDeviceAction::Restart, TMatchMode::Exact, "Remote NDIS", {}},
        {"disable", TDeviceAction::Disable, TMatchMode::Contains, "Realtek", {"PCI\\REALTEK\\4 2"}},
        {"enable", TDeviceAction::Enable, TMatchMode::Exact, "realtek pcie gbe family controller",
         {"PCI\\REALTEK\\4 1"}},
        {"an empty name is contained in nothing", TDeviceAction::Restart, TMatchMode::Contains, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WlanPc w(kWorld);
        wlan::TNetDeviceManager m;
        m.Action = c.action;
        m.MatchMode = c.mode;
        m.DeviceName = c.name;
        m.Apply();
        EXPECT_EQ(Sent(w.pc.devices), c.sent);
        EXPECT_TRUE(w.Lines().empty());
    }
}

TEST(TNetDeviceManager, TheSimulatedAdaptersAreDevicesOfTheNetworkClass) {
    WlanPc w("{}");
    w.pc.devices.AddSource([] {
        return std::vector<platform::DeviceRecord>{{"PCI\\VEN_10EC\\01", "Realtek RTL8139 Family", "Net", ""}};
    });
    std::vector<std::string> heard;
    w.pc.devices.SetStateChangeHandler([&](const platform::DeviceRecord& d, platform::DeviceStateChange) {
        heard.push_back(d.description);
        return platform::kErrorSuccess;
    });
    wlan::TNetDeviceManager m;
    m.Action = TDeviceAction::Restart;
    m.MatchMode = TMatchMode::Contains;
    m.DeviceName = "RTL8139";
    m.Apply();
    EXPECT_EQ(heard, (std::vector<std::string>{"Realtek RTL8139 Family"}));
}

TEST(TNetDeviceManager, FailuresAreTracedAndTheWalkGoesOn) {
    WlanPc w(kWorld);
    w.pc.faults.Add("Devices.ChangeState", platform::kErrorAccessDenied, "RNDIS\\1", 1);
    wlan::TNetDeviceManager m;
    m.Action = TDeviceAction::Restart;
    m.MatchMode = TMatchMode::Contains;
    m.DeviceName = "Remote NDIS";
    m.Apply();
    EXPECT_EQ(Sent(w.pc.devices), (Changes{"USB\\RNDIS\\2 3"}));
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{
                             "? NetDeviceMgr - Apply : Error changing the state of Remote NDIS based Device = 5"}));

    w.ClearTrace();
    w.pc.faults.Add("Devices.ListPresent", platform::kErrorAccessDenied, {}, 1);
    m.Apply();
    EXPECT_EQ(Sent(w.pc.devices).size(), 1u);
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"? NetDeviceMgr - Apply : Error listing network devices = 5"}));
}

TEST(TNetDeviceManager, TheLoopPumpsDuringTheChangesAndTheWalkEndsWithItsObject) {
    WlanPc w(kWorld);
    auto m = std::make_unique<wlan::TNetDeviceManager>();
    m->Action = TDeviceAction::Restart;
    m->MatchMode = TMatchMode::Contains;
    m->DeviceName = "Remote NDIS";
    int ticks = 0;
    ScopedTimer timer;
    timer.Start(w.loop(), 500, true, [&] { ++ticks; });
    m->Apply();
    // The listing (30 ms) and two restarts of 2000 ms each, one after the other.
    EXPECT_EQ(w.loop().Now(), 30u + 2 * 2000u);
    EXPECT_EQ(ticks, 8);

    // The caller frees the manager while the first device restarts: the second is left alone.
    ScopedTimer free_it;
    free_it.Start(w.loop(), 1000, false, [&] { m.reset(); });
    wlan::TNetDeviceManager* raw = m.get();
    raw->Apply();
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(Sent(w.pc.devices).size(), 3u);
}

}  // namespace
}  // namespace wiz::test
