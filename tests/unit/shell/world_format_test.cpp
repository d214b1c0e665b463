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
    const sim::Lan* lan = pc.radio.LanOf(pc.radio.networks[0].ssid);
    ASSERT_NE(lan, nullptr);
    EXPECT_NE(lan->Box(), nullptr);
    EXPECT_EQ(pc.faults.Check("Registry.SetValue", "HKCU\\...\\Start Page"), 5);
    EXPECT_EQ(pc.faults.Check("Registry.SetValue", "HKCU\\...\\Start Page"), 0);  // once only
    EXPECT_EQ(pc.VirtualLoop()->PendingCount(), 1u);                              // the later start
}

struct Mistake {
    const char* world;
    const char* reason;  // a part of the WorldError's text, naming the value
};

TEST(WorldFormat, MistakesAreReportedAsWorldErrorsNamingTheValue) {
    const Mistake cases[] = {
        {"{not json", "not valid JSON"},
        {"[]", "the world must be an object"},
        {R"({"registry": {"HKEY_NOWHERE\\X": {}}})", "unknown registry hive"},
        {R"({"registry": {"HKLM\\X": {"v": {"type": "binary", "value": "123"}}}})", "odd number of hex digits"},
        {R"({"os": {"wow64": "maybe"}})", "os.wow64 must be true, false"},
        {R"({"os": {"windows64": "yes"}})", "os.windows64 must be true or false"},
        {R"({"program": {"version": "1.2"}})", "program.version must be major.minor.release.build"},
        {R"({"files": {"D:\\outside.txt": "x"}})", "a file outside every folder"},
        {R"({"faults": [{"call": "Files.ReadFile"}]})", "faults[0].error is missing"},
        // Keys no reader knows: a misspelt key would otherwise stand for its default.
        {R"({"wfii": {}})", "wfii is not a key of the world"},
        {R"({"os": {"biuld": 2600}})", "os.biuld is not a key of os"},
        {R"({"user": {"admin": false}})", "user.admin is not a key of user"},
        {R"({"programs": {"setup.exe": {"exit": 1}}})", "programs[\"setup.exe\"].exit is not a key"},
        {R"({"processes": [{"path": "C:\\a.exe", "protect": true}]})", "processes[0].protect is not a key"},
        {R"({"box": {"delay": 5}})", "box.delay is not a key of box"},
        {R"({"web": [{"host": "a.example", "needs_net": false}]})", "web[0].needs_net is not a key"},
        {R"({"faults": [{"call": "Files.ReadFile", "error": 5, "time": 1}]})", "faults[0].time is not a key"},
        {R"({"later_starts": [{"at": 5}]})", "later_starts[0].at is not a key"},
        {R"({"registry": {"HKLM\\X": {"v": {"type": "string", "vaule": "a"}}}})",
         "registry[\"HKLM\\X\"][\"v\"].vaule is not a key"},
        {R"({"wifi": {"networks": [{"ssid": "a", "key": "k", "sigal": 3}]}})", "wifi.networks[0].sigal is not a key"},
        {R"({"wifi": {"adapters": [{"name": "c"}], "profiles": {"c": [{"document": "<x/>", "key": "k"}]}}})",
         "wifi.profiles[\"c\"][0].key is not a key"},
        // Types.
        {R"({"kit": {"abc": "x"}})", "kit[\"abc\"]: the key must be a string resource number from 0 to 65535"},
        {R"({"kit": {"65536": "1"}})", "kit[\"65536\"]: the key must be a string resource number"},
        {R"({"kit": {"3000": 1}})", "kit[\"3000\"] must be a text"},
        {R"({"environment": {"APPDATA": 1}})", "environment[\"APPDATA\"] must be a text"},
        {R"({"program": {"parameters": "-t"}})", "program.parameters must be a list of texts"},
        {R"({"psapi": "no"})", "psapi must be true or false"},
        {R"({"os": {"platform": "nt4"}})", "os.platform must be one of \"nt\", \"9x\""},
        {R"({"web": [{"host": "a.example", "delay_ms": "100"}]})", "web[0].delay_ms must be a whole number"},
        {R"({"registry": {"HKLM\\X": {"v": {"type": "string", "value": "a", "raw_type": 3}}}})",
         "registry[\"HKLM\\X\"][\"v\"].raw_type belongs to a value of type raw"},
        {R"({"box": {"telnet_banner": "", "telnet_repeat_ms": 5}})", "box.telnet_repeat_ms needs a telnet_banner"},
        {R"({"box": {"telnet_repeat_ms": 60001}})", "box.telnet_repeat_ms must be a whole number from 0 to 60000"},
        // Numbers out of their field's range.
        {R"({"os": {"build": 1e99}})", "os.build must be a whole number from 0 to 4294967295"},
        {R"({"os": {"build": 4294967296}})", "os.build must be a whole number from 0 to 4294967295"},
        {R"({"os": {"build": 2600.5}})", "os.build must be a whole number"},
        {R"({"os": {"major": -1}})", "os.major must be a whole number from 0"},
        {R"({"os": {"minor": 18446744073709551615}})", "os.minor must be a whole number"},
        {R"({"program": {"version": "1.2.3.65536"}})", "program.version must be major.minor.release.build"},
        {R"({"program": {"version": "1.2.3.4.5"}})", "program.version must be major.minor.release.build"},
        {R"({"program": {"version": "1.2.-3.4"}})", "program.version must be major.minor.release.build"},
        {R"({"registry": {"HKLM\\X": {"v": -1}}})", "registry[\"HKLM\\X\"][\"v\"] must be a whole number from 0"},
        {R"({"registry": {"HKLM\\X": {"v": {"type": "dword", "value": 4294967296}}}})",
         "registry[\"HKLM\\X\"][\"v\"].value must be a whole number"},
        {R"({"programs": {"setup.exe": {"runs_ms": 1e12}}})", "programs[\"setup.exe\"].runs_ms must be a whole number"},
        {R"({"programs": {"setup.exe": {"exit_code": -2}}})",
         "programs[\"setup.exe\"].exit_code must be a whole number"},
        {R"({"later_starts": [{"at_ms": -5}]})", "later_starts[0].at_ms must be a whole number"},
        {R"({"box": {"http_status": 70000}})", "box.http_status must be a whole number from 100 to 999"},
        {R"({"box": {"delay_ms": 3e9}})", "box.delay_ms must be a whole number"},
        {R"({"faults": [{"call": "Files.ReadFile", "error": 4294967296}]})", "faults[0].error must be a whole number"},
        // A call no slice offers: the rule would never fire.
        {R"({"faults": [{"call": "WiFi.Conect", "error": 5}]})", "faults[0].call names no simulated call: WiFi.Conect"},
    };
    for (const Mistake& c : cases) {
        sim::SimPc pc;
        try {
            pc.LoadWorld(c.world);
            ADD_FAILURE() << "no error for " << c.world;
        } catch (const sim::WorldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.world << "\n" << e.what();
        }
    }
}

// The edges of each range are values like any other, and a "comment" may
// describe any object of the world.
TEST(WorldFormat, RangeEdgesAndCommentsLoad) {
    sim::SimPc pc;
    pc.LoadWorld(R"({
      "comment": "edges",
      "os": { "comment": "the largest build", "build": 4294967295, "major": 0 },
      "user": { "comment": "", "administrator": false },
      "program": { "comment": "", "version": "65535.0.65535.0" },
      "registry": { "HKLM\\X": { "v": 4294967295, "w": { "type": "raw", "raw_type": 4294967295, "value": "00" } } },
      "kit": { "0": "a", "65535": "b" },
      "programs": { "setup.exe": { "comment": "", "runs_ms": 2147483647, "exit_code": 4294967295 } },
      "later_starts": [ { "comment": "", "at_ms": 2147483647 } ],
      "box": { "comment": "", "http_status": 999, "delay_ms": 0 },
      "web": [ { "comment": "", "host": "a.example", "status": 100 } ],
      "wifi": { "comment": "", "networks": [ { "comment": "", "ssid": "a", "key": "k", "dhcp": { "comment": "", "delay_ms": 2147483647 } } ] },
      "faults": [ { "comment": "", "call": "Files.ReadFile", "error": 4294967295, "match": "nothing here" } ]
    })");
    EXPECT_EQ(pc.os.version.build, 4294967295u);
    platform::RegValue v;
    ASSERT_TRUE(pc.registry.Get("HKLM\\X", "v", &v));
    EXPECT_EQ(v.dword, 4294967295u);
    EXPECT_EQ(pc.resources.LoadString(65535), "b");
    EXPECT_EQ(pc.resources.LoadString(0), "a");
    EXPECT_EQ(pc.processes.behaviours.at("setup.exe").exit_code, 4294967295u);
    ASSERT_NE(pc.radio.LanOf("a"), nullptr);
    EXPECT_EQ(pc.radio.LanOf("a")->dhcp.delay_ms, 2147483647u);
}

// Raw values of the text, list and number types read as the system hands
// their stored bytes out: an unterminated list keeps its last string, an
// empty one has none, a text stops at its first NUL, a short number is
// padded with zeros, half a character is dropped.
TEST(WorldFormat, RawValuesReadAsTheSystemDecodesTheirBytes) {
    sim::SimPc pc;
    pc.LoadWorld(R"({"registry": {"HKLM\\X": {
      "unterminated": {"type": "raw", "raw_type": 7, "value": "31 00 00 00 32 00 33 00"},
      "empty": {"type": "raw", "raw_type": 7, "value": ""},
      "ended": {"type": "raw", "raw_type": 7, "value": "31 00 00 00 00 00 32 00 00 00"},
      "odd": {"type": "raw", "raw_type": 7, "value": "31 00 32"},
      "text": {"type": "raw", "raw_type": 1, "value": "41 00 00 00 42 00"},
      "short": {"type": "raw", "raw_type": 4, "value": "01 02"},
      "other": {"type": "raw", "raw_type": 11, "value": "01 02"}}}})");
    struct Case {
        const char* name;
        platform::RegValue expected;
    } cases[] = {
        {"unterminated", platform::RegValue::Multi({"1", "23"})},
        {"empty", platform::RegValue::Multi({})},
        {"ended", platform::RegValue::Multi({"1"})},
        {"odd", platform::RegValue::Multi({"1"})},
        {"text", platform::RegValue::String("A")},
        {"short", platform::RegValue::DWord(0x0201)},
        {"other",
         [] {
             platform::RegValue v;
             v.type = platform::RegType::QWord;
             v.bytes = {1, 2};
             return v;
         }()},
    };
    for (const Case& c : cases) {
        platform::RegValue v;
        ASSERT_TRUE(pc.registry.Get("HKLM\\X", c.name, &v)) << c.name;
        EXPECT_EQ(v, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace wiz::test
