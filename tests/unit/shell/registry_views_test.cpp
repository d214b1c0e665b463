// Which registry view start-up reads: the operator's keys in the 32-bit view,
// where its 32-bit installer writes them; system keys in the program's own.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "shell/registry_enhanced.h"
#include "support/sim_wizard.h"

namespace wiz::test {
namespace {

TEST(RegistryViews, OperatorKeysFromTheThirtyTwoBitViewSystemKeysFromTheNativeOne) {
    struct Case {
        const char* label;
        const char* os;        // the "os" object of the world
        const char* registry;  // the "registry" object of the world
        int player_mode;
        bool jump_start;  // the WPS server's class was found
    } cases[] = {
        // The x86_64 program on 64-bit Windows: the 64-bit view's decoys are not read.
        {"64-bit program, both views", R"({"major": 6, "minor": 1, "windows64": true})",
         R"({"HKLM\\Software\\Wow6432Node\\Pellbox\\THD": {"Player Mode": "3P"},
             "HKLM\\Software\\Pellbox\\THD": {"Player Mode": "2P"},
             "HKCR\\Wow6432Node\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}})",
         3, false},
        {"64-bit program, 64-bit class", R"({"major": 6, "minor": 1, "windows64": true})",
         R"({"HKLM\\Software\\Pellbox\\THD": {"Player Mode": "2P"},
             "HKCR\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}})",
         0, true},
        // The i686 program under WOW64: its own view is the 32-bit one for both.
        {"32-bit program", R"({"major": 6, "minor": 1, "wow64": true})",
         R"({"HKLM\\Software\\Wow6432Node\\Pellbox\\THD": {"Player Mode": "3P"},
             "HKCR\\Wow6432Node\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}})",
         3, true},
        // 32-bit Windows: one view.
        {"32-bit Windows", R"({"major": 6, "minor": 1})",
         R"({"HKLM\\Software\\Pellbox\\THD": {"Player Mode": "2P"},
             "HKCR\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}})",
         2, true},
    };
    for (const Case& c : cases) {
        SimWizard w(std::string(R"({"os": )") + c.os + R"(, "registry": )" + c.registry + "}");
        w.Start();
        EXPECT_EQ(shell::AppData().PlayerMode, c.player_mode) << c.label;
        EXPECT_EQ(shell::AppData().JumpStartMode, c.jump_start) << c.label;
        // HKCU\Software is shared between the views: the version lands at one place.
        platform::RegValue version;
        EXPECT_TRUE(w.pc.registry.Get("HKCU\\Software\\Pellbox\\THD\\Configuration WiFi Pellbox", "Version", &version))
            << c.label;
    }
}

TEST(RegistryViews, OperatorKeysAreThoseUnderSoftwarePellbox) {
    using platform::Hive;
    using platform::RegView;
    struct Case {
        Hive hive;
        const char* path;
        RegView view;
    } cases[] = {
        {Hive::LocalMachine, "Software\\Pellbox\\THD", RegView::Bits32},
        {Hive::LocalMachine, "SOFTWARE\\pellbox", RegView::Bits32},
        {Hive::LocalMachine, "Software\\Pellbox\\Trace", RegView::Bits32},
        {Hive::CurrentUser, "Software\\Pellbox\\THD\\Configuration WiFi Pellbox", RegView::Bits32},
        {Hive::LocalMachine, "Software\\PellboxOther", RegView::Native},
        {Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion", RegView::Native},
        {Hive::LocalMachine, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", RegView::Native},
        {Hive::ClassesRoot, "CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}", RegView::Native},
        {Hive::Users, "Software\\Pellbox", RegView::Native},
        {Hive::CurrentUser, "Software", RegView::Native},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::ViewOfKey(c.hive, c.path), c.view) << platform::HiveName(c.hive) << "\\" << c.path;
}

}  // namespace
}  // namespace wiz::test
