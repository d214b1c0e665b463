// The calls fault rules may name: each one a slice lists makes its call fail,
// and a name no slice lists is refused wherever a rule is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// One call of a slice: true when it did what it was asked.
struct CallCase {
    const char* call;
    std::function<bool()> succeeds;
};

// Every listed call of the registry, files, OS, processes, resources and
// instance slices fails under a one-time rule and works before and after it.
// (The Wi-Fi library's, HTTP's, the services', WMI's, the device
// installer's and the WPS stack's calls have the same check in their own tests.)
TEST(FaultCalls, EveryListedCallFailsUnderItsRule) {
    sim::SimPc pc;
    pc.LoadWorld(R"({"registry": {"HKCU\\Software\\Pellbox": {"v": "x"}},
                     "files": {"C:\\Dossier\\a.txt": "a"},
                     "environment": {"APPDATA": "C:\\Data"},
                     "processes": ["C:\\Windows\\explorer.exe"]})");
    RegKey key = 0;
    ASSERT_EQ(
        pc.registry.OpenKey(Hive::CurrentUser, "Software\\Pellbox", RegAccess::AllAccess, false, &key, RegView::Native),
        kErrorSuccess);
    std::uint32_t explorer = pc.processes.table.at(0).pid;
    RegValue value;
    std::vector<std::string> names;
    std::string text;
    std::vector<ProcessInfo> infos;
    std::vector<std::uint32_t> ids;
    std::uint32_t pid = 0;
    FileVersion version;
    bool wow64 = false;
    std::vector<std::string> sids;
    std::unique_ptr<AppendFile> log;
    int made = 0;
    auto open = [&](bool create) {
        RegKey k = 0;
        WinError e = pc.registry.OpenKey(Hive::CurrentUser, "Software\\Pellbox\\Sub", RegAccess::AllAccess, create, &k,
                                         RegView::Native);
        if (k) pc.registry.CloseKey(k);
        return e == kErrorSuccess;
    };
    const CallCase cases[] = {
        {"Registry.CreateKey", [&] { return open(true); }},
        {"Registry.OpenKey", [&] { return open(false); }},
        {"Registry.QueryValue", [&] { return pc.registry.QueryValue(key, "v", &value) == kErrorSuccess; }},
        {"Registry.SetValue", [&] { return pc.registry.SetValue(key, "w", RegValue::String("y")) == kErrorSuccess; }},
        {"Registry.DeleteValue",
         [&] {
             pc.registry.SetValue(key, "gone", RegValue::DWord(1));
             return pc.registry.DeleteValue(key, "gone") == kErrorSuccess;
         }},
        {"Registry.DeleteKey",
         [&] {
             open(true);
             return pc.registry.DeleteKey(key, "Sub") == kErrorSuccess;
         }},
        {"Registry.EnumKeys", [&] { return pc.registry.EnumKeys(key, &names) == kErrorSuccess; }},
        {"Registry.EnumValues", [&] { return pc.registry.EnumValues(key, &names) == kErrorSuccess; }},
        {"Files.FileExists", [&] { return pc.files.FileExists("C:\\Dossier\\a.txt"); }},
        {"Files.DirectoryExists", [&] { return pc.files.DirectoryExists("C:\\Dossier"); }},
        {"Files.ReadFile", [&] { return pc.files.ReadFile("C:\\Dossier\\a.txt", &text) == kErrorSuccess; }},
        {"Files.WriteFile", [&] { return pc.files.WriteFile("C:\\Dossier\\b.txt", "b") == kErrorSuccess; }},
        {"Files.DeleteFile",
         [&] {
             pc.files.WriteFile("C:\\Dossier\\c.txt", "c");
             return pc.files.DeleteFile("C:\\Dossier\\c.txt") == kErrorSuccess;
         }},
        {"Files.CreateDirectory",
         [&] { return pc.files.CreateDirectory("C:\\Dossier\\Sous" + std::to_string(++made)) == kErrorSuccess; }},
        {"Files.OpenForAppend", [&] { return pc.files.OpenForAppend("C:\\Dossier\\j.log", &log) == kErrorSuccess; }},
        {"Files.Append", [&] { return log && log->Append("ligne\r\n") == kErrorSuccess; }},
        {"Os.GetEnv", [&] { return pc.os.GetEnv("APPDATA", &text); }},
        {"Os.GetFileVersion", [&] { return pc.os.GetFileVersion(pc.os.program_path, &version) == kErrorSuccess; }},
        {"Os.IsWow64Process", [&] { return pc.os.IsWow64Process(&wow64) == OsInfo::Wow64Answer::Answered; }},
        {"Os.TokenGroups", [&] { return pc.os.TokenGroups(&sids) == kErrorSuccess; }},
        {"Processes.EnumProcesses", [&] { return pc.processes.EnumProcessIds(64, &ids) == kErrorSuccess; }},
        {"Processes.OpenProcess",
         [&] { return pc.processes.QueryProcessImage(explorer, &text, &text) == kErrorSuccess; }},
        {"Processes.Snapshot", [&] { return pc.processes.Snapshot(&infos) == kErrorSuccess; }},
        {"Processes.CreateProcess",
         [&] { return pc.processes.CreateProcess("C:\\Dossier\\a.txt", 1, "C:\\", &pid) == kErrorSuccess; }},
        {"Processes.TerminateProcess",
         [&] { return pc.processes.TerminateWithExitCode(pc.processes.table.back().pid) == kErrorSuccess; }},
        {"Processes.ShellOpen", [&] { return pc.processes.ShellOpen("http://x.example/", "", 1) == kErrorSuccess; }},
        {"Resources.LoadString", [&] { return !pc.resources.LoadString(3000).empty(); }},
        {"Resources.LoadBitmap", [&] { return pc.resources.LoadBitmap("Check_OK", &text); }},
        {"Instance.Claim",
         [&] {
             pc.instance.Release();
             pc.instance.Claim({}, [](const std::vector<std::string>&) {});
             return pc.instance.Claimed();
         }},
        {"Instance.Send", [&] { return pc.instance.Claim({"-Q"}, nullptr) == InstanceClaim::HandedOver; }},
    };
    std::set<std::string> tried;
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.call);
        tried.insert(c.call);
        // Creating the process that TerminateProcess ends needs the file as a program.
        if (std::string(c.call) == "Processes.TerminateProcess") pc.processes.Start("C:\\Dossier\\a.txt");
        ASSERT_TRUE(c.succeeds()) << "the call does not work without a rule";
        if (std::string(c.call) == "Processes.TerminateProcess") pc.processes.Start("C:\\Dossier\\a.txt");
        pc.faults.Add(c.call, kErrorAccessDenied, {}, 1);
        EXPECT_FALSE(c.succeeds()) << "the rule did not fire";
        EXPECT_TRUE(c.succeeds()) << "the rule fired more than once";
    }

    // Every listed call is tried here or in the tests of its own slice.
    for (std::string_view call : sim::FaultCalls()) {
        bool elsewhere = call.starts_with("WiFi.") || call.starts_with("Http.") || call.starts_with("Services.") ||
                         call.starts_with("Wmi.") || call.starts_with("Devices.") || call.starts_with("Icmp.") ||
                         call.starts_with("Tcp.") || call.starts_with("IpHelper.") || call.starts_with("Wlan.") ||
                         call.starts_with("Wps.");
        EXPECT_TRUE(elsewhere || tried.count(std::string(call))) << call << " is listed but not tried";
    }
}

TEST(FaultCalls, ANameNoSliceListsIsRefused) {
    EXPECT_TRUE(sim::IsFaultCall("WiFi.ConnectToNetwork"));
    EXPECT_FALSE(sim::IsFaultCall("WiFi.Conect"));
    EXPECT_FALSE(sim::IsFaultCall("wifi.ConnectToNetwork"));  // names are exact, as the slices check them

    sim::Faults faults;
    EXPECT_THROW(faults.Add("Registry.Open", kErrorAccessDenied), std::invalid_argument);
    // A slice that asked under a name it does not list would never meet a rule.
    EXPECT_THROW(faults.Check("Registry.Open", "HKCU"), std::logic_error);

    sim::SimPc pc;
    try {
        pc.LoadWorld(R"({"faults": [{"call": "Files.ReadFile", "error": 5},
                                    {"call": "WiFi.Conect", "error": 5}]})");
        ADD_FAILURE() << "a misspelt call was taken";
    } catch (const sim::WorldError& e) {
        EXPECT_NE(std::string(e.what()).find("faults[1].call names no simulated call: WiFi.Conect"), std::string::npos)
            << e.what();
    }
}

// The worlds shipped as examples name only calls a slice lists (their
// loading refuses any other, as above; this finds one before a run does).
TEST(FaultCalls, TheExampleWorldsNameOnlyListedCalls) {
    int worlds = 0;
    for (const char* folder : {"/examples/worlds", "/resources/worlds"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(WIZ_SOURCE_DIR) + folder)) {
            if (entry.path().extension() != ".json") continue;
            ++worlds;
            std::ifstream in(entry.path(), std::ios::binary);
            const nlohmann::json world = nlohmann::json::parse(in, nullptr, true, true);
            if (!world.contains("faults")) continue;
            for (const nlohmann::json& rule : world.at("faults"))
                EXPECT_TRUE(sim::IsFaultCall(rule.at("call").get<std::string>())) << entry.path() << ": " << rule;
        }
    }
    EXPECT_GT(worlds, 10);
}

// One site alone: the whole detail (case ignored), the n-th such call, once;
// calls with another detail, even one holding it, are not counted.
TEST(FaultCalls, AnExactRuleFailsOneOccurrenceOfOneSite) {
    struct Case {
        int occurrence;
        std::vector<bool> fails;  // the calls below, in order
    };
    // Details of the calls made: only "HKCU\Run" (any case) is the site.
    const std::vector<std::string> details = {"HKCU\\Run", "HKCU\\Run\\Sub", "hkcu\\run", "HKCU\\RUN", "HKCU\\Run"};
    for (const Case& c : {Case{1, {true, false, false, false, false}}, Case{2, {false, false, true, false, false}},
                          Case{4, {false, false, false, false, true}}, Case{5, {false, false, false, false, false}}}) {
        SCOPED_TRACE(c.occurrence);
        sim::Faults faults;
        faults.FailOnce("Registry.OpenKey", "HKCU\\Run", kErrorAccessDenied, c.occurrence);
        std::vector<bool> fails;
        for (const std::string& d : details) fails.push_back(faults.Check("Registry.OpenKey", d) != kErrorSuccess);
        EXPECT_EQ(fails, c.fails);
        // Another call with the same detail is another site.
        EXPECT_EQ(faults.Check("Registry.CreateKey", "HKCU\\Run"), kErrorSuccess);
    }
    // An empty detail is a site too: only a call without detail matches it.
    sim::Faults faults;
    faults.FailOnce("Os.TokenGroups", "", kErrorAccessDenied);
    EXPECT_EQ(faults.Check("Os.TokenGroups", "x"), kErrorSuccess);
    EXPECT_EQ(faults.Check("Os.TokenGroups"), kErrorAccessDenied);
    EXPECT_EQ(faults.Check("Os.TokenGroups"), kErrorSuccess);

    EXPECT_THROW(faults.FailOnce("Os.TokenGroups", "", kErrorAccessDenied, 0), std::invalid_argument);
    EXPECT_THROW(faults.FailOnce("Os.TokenGroup", "", kErrorAccessDenied), std::invalid_argument);
}

// While recording, each pair (call, detail) is noted once, in the order
// first reached, with how often it was reached; details that differ in case
// alone are one site; past the bound new sites are counted, not kept.
TEST(FaultCalls, RecordingNotesEachSiteOnceInTheOrderFirstReached) {
    sim::Faults faults;
    faults.Check("Files.ReadFile", "C:\\before.txt");  // not recording yet
    faults.Record(true);
    faults.Add("Files.ReadFile", kErrorAccessDenied, "b.txt");
    for (int i = 0; i < 3; ++i) faults.Check("Files.ReadFile", "C:\\a.txt");
    EXPECT_EQ(faults.Check("Files.ReadFile", "C:\\b.txt"), kErrorAccessDenied);  // a failed call is reached too
    faults.Check("Files.ReadFile", "c:\\A.TXT");
    faults.Check("Os.TokenGroups");
    faults.Check("Files.WriteFile", "C:\\a.txt");
    faults.Record(false);
    faults.Check("Files.ReadFile", "C:\\after.txt");
    std::vector<std::string> sites;
    for (const sim::FaultSite& s : faults.Sites())
        sites.push_back(s.call + " " + s.detail + " x" + std::to_string(s.calls));
    EXPECT_EQ(sites, (std::vector<std::string>{"Files.ReadFile C:\\a.txt x4", "Files.ReadFile C:\\b.txt x1",
                                               "Os.TokenGroups  x1", "Files.WriteFile C:\\a.txt x1"}));

    faults.Record(true);  // a new record
    EXPECT_TRUE(faults.Sites().empty());
    for (std::size_t i = 0; i < sim::Faults::kMaxSites + 5; ++i) faults.Check("Files.ReadFile", std::to_string(i));
    faults.Check("Files.ReadFile", "0");
    EXPECT_EQ(faults.Sites().size(), sim::Faults::kMaxSites);
    EXPECT_EQ(faults.Sites().front().calls, 2);
    EXPECT_EQ(faults.SitesDropped(), 5u);
}

}  // namespace
}  // namespace wiz::test
