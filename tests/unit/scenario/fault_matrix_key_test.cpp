// The fault matrix of the key road (fault_matrix.h): the road's world with
// one adapter near the box, the automatic user typing the key, each call
// site it reaches failed once in turn.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "sim/sim_http.h"
#include "sim/sim_wifi_library.h"
#include "unit/scenario/fault_matrix.h"
#include "unit/scenario/fault_matrix_common.h"
#include "unit/scenario/key_world.h"

namespace wiz::autouser {
namespace {

const MatrixRoad& KeyRoad() {
    static const MatrixRoad road{
        "key road",
        [] {
            nlohmann::json world = KeyBaseWorld();
            world["files"][kKeySil] = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
            RoadRun run;
            run.world_text = world.dump();
            return run;
        },
        [] {
            std::vector<std::string_view> calls =
                SliceCalls(sim::SimWiFiLibrary::kFaultCalls, sim::SimHttp::kFaultCalls);
            for (std::string_view c : CommonSliceCalls()) calls.push_back(c);
            return calls;
        }(),
        {"Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error", "Page_WiFi_Device_Error",
         "Page_Check"},
        Joined(Joined(CommonTolerated(), WiFiLibraryTolerated()),
               {
                   {"WiFi.ConnectToNetwork", "", "the connection is tried a second time, which connects"},
                   {"WiFi.GetAdapterCurrentIPInfo", "", "polled while the address comes: the next poll answers",
                    false},
                   {"Http.Get", "quickstatus.htm", "the box's status page is read again (Wait4WiFi attempts)"},
                   {"Http.Transfer", "quickstatus.htm", "the box's status page is read again (Wait4WiFi attempts)"},
               }),
        {},
        900,
    };
    return road;
}

TEST_F(FaultMatrix, KeyRoad) { RunFaultMatrix(KeyRoad(), trace_); }

// The matrix finds what its rules forbid: with no site tolerated but a stale
// entry, the start-up failures that end on the end page, the crash of the
// process listing and the entry itself are reported; the failures that stop
// the road are not.
TEST_F(FaultMatrix, ReportsWhatItsRulesForbid) {
    MatrixRoad road = KeyRoad();
    road.tolerated = {{"Wlan.WlanConnect", "", "never reached on the key road"}};
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        RunFaultMatrix(road, trace_);
    }
    ASSERT_EQ(results.size(), 1);
    const std::string report = results.GetTestPartResult(0).message();
    for (const char* line :
         {"Instance.Claim []: ends on the success page", "WiFi.ConnectToNetwork [Intel(R) PRO/Wireless 2200BG "
                                                         "Pellbox_1A2B]: ends on the success page",
          "Processes.EnumProcesses []: crashed: the program reported an unhandled error",
          "tolerated entry matches no site reached: Wlan.WlanConnect []"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    for (const char* site : {"WiFi.EnumerateAdapters [", "WiFi.SetTmpProfileToAdapter [", "Os.TokenGroups ["})
        EXPECT_EQ(report.find(site), std::string::npos) << site << "\n" << report;
}

}  // namespace
}  // namespace wiz::autouser
