// The world file format as docs/world-format.md documents it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

std::string DocumentedExample() {
    std::ifstream in(std::string(WIZ_SOURCE_DIR) + "/docs/world-format.md");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string doc = ss.str();
    std::size_t start = doc.find("```json\n");
    std::size_t end = doc.find("```", start + 8);
    if (start == std::string::npos || end == std::string::npos) return {};
    return doc.substr(start + 8, end - start - 8);
}

TEST(WorldFormat, DocumentedExampleLoadsAsDescribed) {
    std::string example = DocumentedExample();
    ASSERT_FALSE(example.empty());
    sim::SimPc pc;
    pc.LoadWorld(example);
    EXPECT_EQ(pc.os.version.major, 6u);
    EXPECT_EQ(pc.os.version.service_pack, "Service Pack 1");
    EXPECT_TRUE(pc.os.wow64);
    EXPECT_EQ(pc.os.Parameters(),
              (std::vector<std::string>{"C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe", "-ForceAdmin", "-t"}));
    std::vector<std::string> groups;
    pc.os.TokenGroups(&groups);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "S-1-5-32-544"), 0);
    platform::RegValue v;
    ASSERT_TRUE(pc.registry.Get("HKCR\\htmlfile\\shell\\open\\command", "", &v));
    EXPECT_EQ(v.text, "\"C:\\Program Files\\Internet Explorer\\iexplore.exe\" -nohome");
    EXPECT_TRUE(pc.registry.windows64);  // a WOW64 program runs on 64-bit Windows
    EXPECT_TRUE(pc.registry.program32);
    EXPECT_TRUE(pc.registry.KeyExists("HKEY_CLASSES_ROOT\\Wow6432Node\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}"));
    ASSERT_TRUE(pc.registry.Get("HKLM\\Software\\Wow6432Node\\Pellbox\\THD", "Player Mode", &v));
    EXPECT_EQ(v.text, "3P");
    EXPECT_EQ(pc.resources.LoadString(3000), "0");
    EXPECT_TRUE(pc.files.FileExists("C:\\Program Files\\Pellbox\\WiFi\\WIZCONNECT.SIL"));
    EXPECT_TRUE(pc.files.DirectoryExists("C:\\Users\\Jean\\AppData\\Roaming"));
    EXPECT_EQ(pc.processes.table.size(), 3u);
    EXPECT_TRUE(pc.processes.table[1].exit_code_unreadable);
    EXPECT_TRUE(pc.processes.table[2].protected_);
    EXPECT_EQ(pc.processes.behaviours.at("setup.exe").runs_ms, 3000);
    ASSERT_EQ(pc.radio.adapters.size(), 1u);
    EXPECT_FALSE(pc.radio.adapters[0].dhcp);
    EXPECT_EQ(pc.radio.adapters[0].configured.address, "192.168.1.20");
    EXPECT_EQ(pc.wifi.IsNativeWIFI(), 1);
    ASSERT_EQ(pc.radio.networks.size(), 1u);
    EXPECT_TRUE(pc.radio.networks[0].box);
    EXPECT_EQ(pc.faults.Check("Registry.SetValue", "HKCU\\...\\Start Page"), 5);
    EXPECT_EQ(pc.faults.Check("Registry.SetValue", "HKCU\\...\\Start Page"), 0);  // once only
    EXPECT_EQ(pc.VirtualLoop()->PendingCount(), 1u);                              // the later start
}

TEST(WorldFormat, MistakesAreReportedAsWorldErrors) {
    for (const char* world : {
             "{not json",
             R"({"registry": {"HKEY_NOWHERE\\X": {}}})",
             R"({"registry": {"HKLM\\X": {"v": {"type": "binary", "value": "123"}}}})",
             R"({"os": {"wow64": "maybe"}})",
             R"({"os": {"windows64": "yes"}})",
             R"({"program": {"version": "1.2"}})",
             R"({"files": {"D:\\outside.txt": "x"}})",
             R"({"faults": [{"call": "Files.ReadFile"}]})",
         }) {
        sim::SimPc pc;
        EXPECT_THROW(pc.LoadWorld(world), sim::WorldError) << world;
    }
}

}  // namespace
}  // namespace wiz::test
