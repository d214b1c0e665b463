// The device installer under Wine: the network adapters' class has no
// present device there (Wine's network lives in its network driver, not in
// device instances); a malformed class answers 87; a state change sent to
// an instance that does not exist fails with the system's code. Every answer
// comes through the loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

class WinDeviceInstallerTest : public WinPcTest {
protected:
    std::optional<DeviceListAnswer> List(const std::string& class_guid) {
        std::optional<DeviceListAnswer> answer;
        CallHandle call = pc.devices.ListPresent(class_guid, [&](DeviceListAnswer a) { answer = std::move(a); });
        EXPECT_FALSE(answer.has_value()) << "answered inside ListPresent";
        pc.loop.WaitUntil([&] { return answer.has_value(); }, 20000);
        return answer;
    }
};

TEST_F(WinDeviceInstallerTest, TheNetworkClassHasNoDevicesUnderWine) {
    std::optional<DeviceListAnswer> net = List(kNetAdapterClassGuid);
    ASSERT_TRUE(net.has_value());
    EXPECT_EQ(net->error, kErrorSuccess);
    EXPECT_TRUE(net->devices.empty());
    // The same class written in lower case.
    std::optional<DeviceListAnswer> lower = List("{4d36e972-e325-11ce-bfc1-08002be10318}");
    ASSERT_TRUE(lower.has_value());
    EXPECT_EQ(lower->error, kErrorSuccess);

    for (const char* malformed : {"", "4D36E972-E325-11CE-BFC1-08002BE10318", "{4D36E972-E325-11CE-BFC1-08002BE1031}",
                                  "{4D36E972-E325-11CE-BFC1_08002BE10318}", "{4D36E972-E325-11CE-BFC1-08002BE1031G}"}) {
        SCOPED_TRACE(malformed);
        std::optional<DeviceListAnswer> answer = List(malformed);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->error, kErrorInvalidParameter);
    }
}

TEST_F(WinDeviceInstallerTest, AChangeOfAnUnknownInstanceFailsCleanly) {
    for (DeviceStateChange change :
         {DeviceStateChange::PropertyChange, DeviceStateChange::Disable, DeviceStateChange::Enable}) {
        std::optional<WinError> answer;
        CallHandle call = pc.devices.ChangeState("PCI\\VEN_0000&DEV_0000\\WIZ_NO_SUCH_DEVICE", change,
                                                 [&](WinError e) { answer = e; });
        EXPECT_FALSE(answer.has_value());
        pc.loop.WaitUntil([&] { return answer.has_value(); }, 20000);
        ASSERT_TRUE(answer.has_value());
        EXPECT_NE(*answer, kErrorSuccess);
        std::printf("[ device ] change %u of an unknown instance: 0x%08lX\n", static_cast<unsigned>(change),
                    static_cast<unsigned long>(static_cast<std::uint32_t>(*answer)));
    }
}

}  // namespace
}  // namespace wiz::win32::test
