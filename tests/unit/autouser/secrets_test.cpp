// A Wi-Fi key never leaves the program, in whatever form it takes on the way
// out: XML-escaped in a profile document, in code page 1252, in UTF-16, in a
// hexadecimal dump. Every output is looked at: the trace sinks, the crash
// report, the error note, the transcript (text and JSON).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "base/path_utf8.h"
#include "base/trace.h"
#include "shell/crash_report.h"
#include "shell/log_file_sink.h"
#include "autouser/automatic_user.h"
#include "support/sim_wizard.h"

namespace wiz::autouser {
namespace {

namespace fs = std::filesystem;

// Every character XML escapes, and an accented letter: "Clé&<>"'-Wpa9".
const std::string kKey = "Cl\xC3\xA9&<>\"'-Wpa9";
constexpr const char* kWorld = R"({"user": {"wifi_key": "Cl\u00e9&<>\"'-Wpa9"}})";

// The key's text forms, written out by hand.
const std::vector<std::string> kTextForms = {
    kKey,
    "Cl\xC3\xA9&amp;&lt;&gt;&quot;&apos;-Wpa9",  // a filled profile document
    "Cl\xC3\xA9&amp;&lt;&gt;&quot;&#39;-Wpa9",   // HTML style
    "Cl\xC3\xA9&amp;&lt;&gt;\"'-Wpa9",           // element text, quotes kept
    "Cl\xC3\xA9&#38;&#60;&#62;&#34;&#39;-Wpa9",  // numeric references
    "Cl\xC3\xA9&<>\\\"'-Wpa9",                   // JSON
    "Cl\\u00e9&<>\\\"'-Wpa9",                    // JSON, ASCII only
};

// The one letter beyond ASCII in code page 1252, and then in UTF-16 (little-endian).
std::string Cp1252(std::string text) {
    for (std::size_t at; (at = text.find("\xC3\xA9")) != std::string::npos;) text.replace(at, 2, "\xE9");
    return text;
}

std::string Utf16Le(const std::string& cp1252) {
    std::string out;
    for (char c : cp1252) out += std::string{c, '\0'};
    return out;
}

std::string Hex(const std::string& bytes, bool upper, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char b[3];
        std::snprintf(b, sizeof b, upper ? "%02X" : "%02x", static_cast<unsigned char>(bytes[i]));
        out += (i ? between : "") + std::string(b);
    }
    return out;
}

// Every form: the text forms as UTF-8, CP1252 and UTF-16 bytes, and those in hex.
std::vector<std::string> AllForms() {
    std::vector<std::string> out;
    for (const std::string& t : kTextForms) {
        for (const std::string& bytes : {t, Cp1252(t), Utf16Le(Cp1252(t))}) {
            out.push_back(bytes);
            for (bool upper : {true, false})
                for (const char* between : {"", " "}) out.push_back(Hex(bytes, upper, between));
        }
    }
    return out;
}

std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char b[8];
        std::snprintf(b, sizeof b, c < 0x20 || c >= 0x7F ? "\\x%02X" : "%c", c);
        out += b;
    }
    return out;
}

std::string ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Secrets, NoFormOfTheKeyReachesAnyOutput) {
    const std::vector<std::string> forms = AllForms();
    ASSERT_EQ(forms[1], "436CC3A9263C3E22272D57706139");  // the helpers write what a dump shows
    ASSERT_EQ(forms[2 * 5 + 4], "43 00 6c 00 e9 00 26 00 3c 00 3e 00 22 00 27 00 2d 00 57 00 70 00 61 00 39 00");

    test::SimWizard w(kWorld);
    shell::LogFileSink file_sink;  // the program's own trace file, on the simulated PC
    ASSERT_EQ(file_sink.Open("C:\\wiz-secrets-trace.log"), platform::kErrorSuccess);
    const fs::path trace_file = PathFromUtf8(w.Real("C:\\wiz-secrets-trace.log"));
    TraceLog::AddSink(&file_sink);
    std::ostringstream out;
    AutomaticUserOptions options;
    options.out = &out;
    options.profile = ProfileFromWorld(kWorld);  // the automatic user registers the key
    options.script = ParseScript("autopilot off\n");
    auto user = std::make_unique<AutomaticUser>(w.pc, std::move(options));
    w.Start();
    w.Advance(500);

    // The key in every form: in trace lines, in registry values the program
    // writes (dumped in hex when binary), in errors nobody caught.
    TraceChannel channel("Profile");
    platform::Registry& reg = w.pc.registry;
    platform::RegKey key = 0;
    ASSERT_EQ(reg.OpenKey(platform::Hive::CurrentUser, "Software\\Pellbox\\Profile", platform::RegAccess::AllAccess,
                          true, &key),
              platform::kErrorSuccess);
    std::string notes;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string& f = forms[i];
        channel.Send("<keyMaterial>" + f + "</keyMaterial>");
        channel.Send("key", f);
        channel.Error("connection refused with " + f + " by the box");
        std::string n = std::to_string(i);
        std::vector<std::uint8_t> bytes(f.begin(), f.end());
        ASSERT_EQ(reg.SetValue(key, "bin" + n, platform::RegValue::Binary(bytes)), platform::kErrorSuccess);
        ASSERT_EQ(reg.SetValue(key, "sz" + n, platform::RegValue::String("<key>" + f + "</key>")),
                  platform::kErrorSuccess);
        ASSERT_EQ(reg.SetValue(key, "multi" + n, platform::RegValue::Multi({"a", f})), platform::kErrorSuccess);
        auto error = std::make_exception_ptr(std::runtime_error("key " + f + " refused"));
        shell::ReportUnhandled("Profile" + n, error);
        notes += shell::ErrorNoteText("key " + f + " refused");
    }
    // A dump that stops within the key shows nothing of it either.
    std::vector<std::uint8_t> long_value(100, 0);
    std::copy(kKey.begin(), kKey.end(), long_value.begin() + 60);
    ASSERT_EQ(reg.SetValue(key, "long", platform::RegValue::Binary(long_value)), platform::kErrorSuccess);
    reg.CloseKey(key);
    w.Advance(10);
    user->ProgramEnded(0);

    std::string zeros;
    for (int i = 0; i < 60; ++i) zeros += "00 ";
    std::string long_text;
    std::string json;
    for (const Event& e : user->GetTranscript().Events()) {
        json += FormatJson(e) + "\n";
        if (e.kind == "registry_set" && e.Text("name") == "long") long_text = e.Text("value");
    }
    EXPECT_EQ(long_text, zeros + "<secret> ... (100 bytes)");

    std::string crash_file;
    ASSERT_EQ(w.pc.files.ReadFile(shell::CrashReportPath(), &crash_file), platform::kErrorSuccess);
    TraceLog::RemoveSink(&file_sink);
    const std::pair<const char*, std::string> outputs[] = {
        {"trace", w.trace.Dump()},    {"trace file", ReadHostFile(trace_file)},
        {"crash report", crash_file}, {"error note", notes},
        {"transcript", out.str()},    {"transcript (JSON)", json},
    };
    for (const auto& [name, text] : outputs) {
        EXPECT_NE(text.find("<secret>"), std::string::npos) << name << " never met the key";
        for (const std::string& f : forms)
            EXPECT_EQ(text.find(f), std::string::npos) << name << " shows " << Printable(f);
    }
    // The transcript shows the values written, hidden.
    EXPECT_NE(out.str().find("registry set HKEY_CURRENT_USER\\Software\\Pellbox\\Profile name=bin0 type=REG_BINARY "
                             "value=<secret>"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace wiz::autouser
