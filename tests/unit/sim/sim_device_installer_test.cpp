// The simulated device installer: the present devices of a class from the
// adapters' source and the world, state changes heard when sent and
// answered after the driver's time, unknown devices, faults, the world's mistakes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_pc.h"
#include "support/world_mistakes.h"

namespace wiz::test {
namespace {

using namespace platform;

// Exercises the simulated device installer through its asynchronous calls. The fixture loads this
// world and registers a source that returns its adapters member, so a listing joins two origins
// that a test can change separately. Present and Change wrap the calls in Await, which runs the
// virtual loop until the answer arrives and can report the time taken. Each fixture test has its
// own PC and clock, so the moments at which changes are heard can be compared as exact numbers.
// The last test needs no fixture, as it only tries worlds that must be refused.
constexpr char kWorld[] = R"({"devices": [
  {"instance_id": "USB\\VID_1D6B&PID_0104\\01", "description": "Remote NDIS based Device", "change_ms": 4000},
  {"instance_id": "PCI\\VEN_8086\\02", "description": "Carte absente", "present": false},
  {"instance_id": "HID\\01", "description": "Souris", "class": "HIDClass",
   "class_guid": "{745A17A0-74D3-11D0-B6FE-00A0C90F57DA}"}
]})";

class SimDeviceInstallerTest : public ::testing::Test {
protected:
    SimDeviceInstallerTest() {
        pc.LoadWorld(kWorld);
        // The lambda captures the fixture and returns a copy of the vector as it is at that
        // moment, so a test can add an adapter without registering the source again.
        pc.devices.AddSource([this] { return adapters; });
    }
    SimLoop& loop() { return *pc.VirtualLoop(); }
    // The start function gets the completion callback and returns the call's handle, which is held
    // while the loop runs because a dropped call never answers. Result cannot be deduced from the
    // arguments, so callers name it. The time is virtual, from the request to the answer.
    template <class Result, class Start>
    Result Await(Start start, std::uint64_t* took = nullptr) {
        std::optional<Result> answer;
        std::uint64_t begin = loop().Now();
        CallHandle call = start([&answer](Result r) { answer = std::move(r); });
        // An answer has to come from the loop: a callback that ran inside the call would reach a
        // caller that does not hold the handle yet.
        EXPECT_FALSE(answer) << "answered inside the call";
        loop().RunUntil([&] { return answer.has_value(); });
        if (took) *took = loop().Now() - begin;
        return *answer;
    }
    // Returns only the descriptions, in listing order. A refused listing looks as empty as one
    // without matches, so pass error where the two must be told apart.
    std::vector<std::string> Present(const std::string& guid, WinError* error = nullptr) {
        DeviceListAnswer a =
            Await<DeviceListAnswer>([&](auto done) { return pc.devices.ListPresent(guid, std::move(done)); });
        if (error) *error = a.error;
        std::vector<std::string> out;
        for (const DeviceRecord& d : a.devices) out.push_back(d.description);
        return out;
    }
    // Returns once the answer has come, so successive changes follow each other in virtual time
    // and never overlap.
    WinError Change(const std::string& id, DeviceStateChange change, std::uint64_t* took = nullptr) {
        return Await<WinError>([&](auto done) { return pc.devices.ChangeState(id, change, std::move(done)); }, took);
    }

    sim::SimPc pc;
    // The fields are instance id, description, setup class and driver date, the last left empty.
    std::vector<DeviceRecord> adapters = {{"PCI\\VEN_10EC\\AA", "Realtek PCIe GBE Family Controller", "Net", ""}};
};

// Carte absente is missing because it is not present, Souris because its class differs. The USB
// device gives no class in the world and counts as a network adapter.
TEST_F(SimDeviceInstallerTest, ListsThePresentDevicesOfAClassSourcesFirst) {
    EXPECT_EQ(Present(kNetAdapterClassGuid),
              (std::vector<std::string>{"Realtek PCIe GBE Family Controller", "Remote NDIS based Device"}));
    // A GUID in lower case is accepted as well.
    EXPECT_EQ(Present("{4d36e972-e325-11ce-bfc1-08002be10318}").size(), 2u);
    EXPECT_EQ(Present("{745A17A0-74D3-11D0-B6FE-00A0C90F57DA}"), (std::vector<std::string>{"Souris"}));
    adapters.push_back({"USB\\WLAN\\01", "Clé Wi-Fi", "Net", ""});  // read at each listing
    EXPECT_EQ(Present(kNetAdapterClassGuid).size(), 3u);
    WinError error = 0;
    // Without its braces the GUID is an error, not a class that happens to have no devices.
    EXPECT_TRUE(Present("4D36E972-E325-11CE-BFC1-08002BE10318", &error).empty());
    EXPECT_EQ(error, kErrorInvalidParameter);
}

TEST_F(SimDeviceInstallerTest, AChangeIsHeardWhenSentAndAnsweredAfterTheDriversTime) {
    // Each entry holds the virtual time, the device and the number of the change (1 enable, 2
    // disable, 3 property change), so a single comparison checks order and timing together.
    std::vector<std::string> heard;
    WinError refuse = kErrorSuccess;
    // What the handler returns becomes the answer to the caller. It reads refuse by reference, so
    // setting it later changes the outcome of the next request.
    pc.devices.SetStateChangeHandler([&](const DeviceRecord& d, DeviceStateChange change) {
        heard.push_back(std::to_string(loop().Now()) + " " + d.description + " " +
                        std::to_string(static_cast<int>(change)));
        return refuse;
    });
    std::uint64_t took = 0;
    // Instance ids are matched without regard to case.
    EXPECT_EQ(Change("pci\\ven_10ec\\aa", DeviceStateChange::PropertyChange, &took), kErrorSuccess);
    EXPECT_EQ(took, 2000u);  // the sources' devices
    EXPECT_EQ(Change("USB\\VID_1D6B&PID_0104\\01", DeviceStateChange::Disable, &took), kErrorSuccess);
    EXPECT_EQ(took, 4000u);
    EXPECT_FALSE(pc.devices.devices[0].enabled);
    EXPECT_EQ(Change("USB\\VID_1D6B&PID_0104\\01", DeviceStateChange::Enable), kErrorSuccess);
    EXPECT_EQ(Change("USB\\VID_1D6B&PID_0104\\01", DeviceStateChange::PropertyChange), kErrorSuccess);
    EXPECT_TRUE(pc.devices.devices[0].enabled);
    // Disabling and enabling do not count here, unlike on a wired adapter, where enabling adds a
    // restart; only the property change does.
    EXPECT_EQ(pc.devices.devices[0].restarts, 1);
    refuse = kErrorDiDoDefault;
    EXPECT_EQ(Change("PCI\\VEN_10EC\\AA", DeviceStateChange::PropertyChange), kErrorDiDoDefault);
    // Each time is the sum of the waits before it: 2000 for the source's device, then 4000 for
    // each of the three USB changes, giving 0, 2000, 6000, 10000 and 14000.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 Realtek PCIe GBE Family Controller 3", "2000 Remote NDIS based Device 2",
                                               "6000 Remote NDIS based Device 1", "10000 Remote NDIS based Device 3",
                                               "14000 Realtek PCIe GBE Family Controller 3"}));
    // A dropped call: the change still reaches the device.
    CallHandle call = pc.devices.ChangeState("PCI\\VEN_10EC\\AA", DeviceStateChange::PropertyChange, [](WinError) {
        ADD_FAILURE() << "a dropped call answered";
    });
    call.reset();
    // Longer than the 2000 ms this device takes, so an answer that wrongly survived the reset
    // would have shown up.
    loop().AdvanceBy(5000);
    EXPECT_EQ(heard.size(), 6u);
}

// The handler only counts: requests refused before they get to a device must leave it at 0.
TEST_F(SimDeviceInstallerTest, UnknownDevicesAndFaultsReachNoDevice) {
    int heard = 0;
    pc.devices.SetStateChangeHandler([&](const DeviceRecord&, DeviceStateChange) {
        ++heard;
        return kErrorSuccess;
    });
    std::uint64_t took = 0;
    // A device that is not present is as unknown as one that was never listed. The refusal takes
    // the time of a listing, not that of a driver.
    EXPECT_EQ(Change("PCI\\VEN_8086\\02", DeviceStateChange::PropertyChange, &took), sim::kErrorNoSuchDevinst);
    EXPECT_EQ(took, sim::SimDeviceInstaller::kListMs);
    EXPECT_EQ(Change("PCI\\INCONNU", DeviceStateChange::PropertyChange), sim::kErrorNoSuchDevinst);
    // The fault hits one call, and only for a device whose id contains 10EC. The listing fault
    // below gives no such text and so has no limit of that kind.
    pc.faults.Add("Devices.ChangeState", kErrorAccessDenied, "10EC", 1);
    EXPECT_EQ(Change("PCI\\VEN_10EC\\AA", DeviceStateChange::PropertyChange), kErrorAccessDenied);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(pc.devices.changes.empty());
    pc.faults.Add("Devices.ListPresent", kErrorAccessDenied, {}, 1);
    WinError error = 0;
    EXPECT_TRUE(Present(kNetAdapterClassGuid, &error).empty());
    EXPECT_EQ(error, kErrorAccessDenied);
    // The fault was used up by the call before, so the listing is whole again.
    EXPECT_EQ(Present(kNetAdapterClassGuid).size(), 2u);
}

TEST(SimDevicesWorld, MistakesAreRefusedWithTheirPath) {
    struct Mistake {
        const char* world;
        const char* reason;
    };
    // The ids A and a clash because case is ignored. A device that names a class of its own must
    // give that class's GUID too, since a listing selects by GUID.
    const Mistake cases[] = {
        {R"({"devices": [{"description": "x"}]})", "devices[0].instance_id"},
        {R"({"devices": [{"instance_id": "A"}, {"instance_id": "a"}]})", "devices[1].instance_id: two devices"},
        {R"({"devices": [{"instance_id": "A", "class": "Ports"}]})", "devices[0].class_guid is needed"},
        {R"({"devices": [{"instance_id": "A", "class_guid": "{1234}"}]})", "devices[0].class_guid must be a GUID"},
        {R"({"devices": [{"instance_id": "A", "actif": true}]})", "devices[0].actif is not a key"},
    };
    for (const Mistake& c : cases) ExpectWorldRefused(c.world, c.reason);
}

}  // namespace
}  // namespace wiz::test
