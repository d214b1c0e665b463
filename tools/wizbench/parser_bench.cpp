/*
 * Times parsers of outside text on generated inputs of growing size and prints one row for each
 * table entry. An entry pairs a generator with a read: for each size the generator runs once, off
 * the clock, and BestMs then times the read on that input. The reads drop what they parse and
 * check no result, so a row tells speed only. The status page reads empty the shared Secrets
 * first, so registrations made before the run do not outlive it.
 */
#include "parser_bench.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iomanip>
#include <string>

#include "base/secrets.h"
#include "base/text.h"
#include "box_impl/tdm_xbthd_tools.h"
#include "box_impl/telnet_answer.h"
#include "launcher/core/ini_text.h"
#include "page_bench.h"
#include "shell/lang_table.h"
#include "sim/sim_pc.h"
#include "sim/world_error.h"
#include "ui/html_text.h"
#include "wlan/wlan_profile.h"

namespace wizbench {

namespace {

// `unit` repeated up to `bytes` bytes, cut there.
std::string Repeated(const std::string& unit, std::size_t bytes) {
    std::string s;
    // Room for the last unit's overshoot: "<b" up to 5 bytes grows to 6 and is cut to "<b<b<". An
    // empty unit would never end the loop.
    s.reserve(bytes + unit.size());
    while (s.size() < bytes) s += unit;
    s.resize(bytes);
    return s;
}

std::string OverrideFile(std::size_t bytes) {
    std::string s = "[TFormWZ]\n{stStrings}\n";
    // The last entry is left whole, so the text may run a little past the size asked for.
    for (std::size_t n = 0; s.size() < bytes; ++n)
        s += "Key" + std::to_string(n) + "=Valeur " + std::to_string(n) + "^nligne^s\n";
    return s;
}

std::string IniFile(std::size_t bytes) {
    std::string s;
    // The 64 bytes leave room for the 35-byte section added last, the one the read looks up.
    // Adding to s.size() rather than subtracting from the unsigned `bytes` keeps sizes under 64
    // from wrapping; they give that section alone.
    for (std::size_t n = 0; s.size() + 64 < bytes; ++n)
        s += "[Section" + std::to_string(n) + "]\r\nInstall=setup" + std::to_string(n) + ".exe\r\n";
    return s + "[NetGear]\r\nInstall=wizconnect.exe\r\n";
}

std::string World(std::size_t bytes) {
    std::string s = R"({"registry": {"HKLM\\SOFTWARE\\Pellbox": {)";
    // The comma goes before each value but the first, and the three closing braces match the three
    // opened above, so the JSON is complete at any size.
    for (std::size_t n = 0; s.size() + 64 < bytes; ++n)
        s += (n ? "," : "") + std::string("\"v") + std::to_string(n) + "\": \"valeur " + std::to_string(n) + "\"";
    return s + "}}}";
}

struct Case {
    const char* reader;
    const char* input;
    std::function<std::string(std::size_t)> make;
    std::function<void(const std::string&)> read;
};

double BestMs(const Case& c, const std::string& input, int repeats) {
    double best = 0;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        c.read(input);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // The first time replaces the starting 0, which would otherwise win every comparison.
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

}  // namespace

void TimeParsers(std::ostream& out, const std::vector<std::size_t>& sizes, int repeats) {
    using wiz::Secrets;
    const std::vector<Case> cases = {
        {"status page", "values and text", [](std::size_t n) { return MakeStatusPage(n, Filler::Values); },
         [](const std::string& page) {
             Secrets::Clear();
             wiz::box::TDM_XBTHD_Tools parser;
             parser.SetPageContent(wiz::Cp1252ToUtf8(page));
         }},
        {"status page", "one line", [](std::size_t n) { return "sSysName = '" + Repeated("x", n) + "';"; },
         [](const std::string& page) {
             Secrets::Clear();
             wiz::box::TDM_XBTHD_Tools parser;
             // Not converted, unlike the entry above: this page is plain ASCII, the same bytes in
             // UTF-8.
             parser.SetPageContent(page);
         }},
        {"override file", ".sil entries", OverrideFile,
         [](const std::string& text) {
             std::vector<wiz::shell::LangEntry> entries;
             std::string error;
             wiz::shell::ParseSil(text, &entries, &error);
         }},
        {"override file", ".sib of them", [](std::size_t n) {
             std::vector<wiz::shell::LangEntry> entries;
             std::string error;
             // The size asked for is that of the .sil text, so the .sib bytes timed may be more or
             // fewer.
             wiz::shell::ParseSil(OverrideFile(n), &entries, &error);
             return wiz::shell::WriteSib(entries);
         },
         [](const std::string& bytes) {
             std::vector<wiz::shell::LangEntry> entries;
             std::string error;
             wiz::shell::ParseSib(bytes, &entries, &error);
         }},
        {"launcher INI", "sections", IniFile,
         [](const std::string& ini) { (void)wiz::launcher::IniValue(ini, "NetGear", "Install"); }},
        {"HTML label", "markup", [](std::size_t n) {
             return Repeated("<B>Cliquez</B> sur &laquo; Suivant &raquo;<BR><FONT color=\"clRed\">cl&eacute;</FONT> ", n);
         },
         [](const std::string& html) { (void)wiz::ui::HtmlToPlainText(html); }},
        {"HTML label", "\"<b\" without \">\"", [](std::size_t n) { return Repeated("<b", n) + ">"; },
         [](const std::string& html) { (void)wiz::ui::HtmlToPlainText(html); }},
        {"HTML label", "\"&\" without \";\"", [](std::size_t n) { return Repeated("&", n); },
         [](const std::string& html) { (void)wiz::ui::HtmlToPlainText(html); }},
        {"Telnet answer", "negotiation and text", [](std::size_t n) {
             // The literal must hold no zero byte, which would end the unit early, and the text
             // after \xF0 must not begin with a hex digit, which would join the escape.
             return Repeated("\xFF\xFB\x01\xFF\xFA\x18\x01\xFF\xF0Pellbox THD\r\nLogin: ", n);
         },
         [](const std::string& bytes) {
             wiz::box::TelnetAnswer answer;
             std::string out;
             answer.Feed(bytes, out);
         }},
        {"profile builder", "name and key", [](std::size_t n) { return Repeated("R&seau <@SSID> ", n); },
         [](const std::string& text) {
             (void)wiz::wlan::GenerateXMLProfile(text, text, wiz::wlan::kAuthWPA2PSK, wiz::wlan::kEncryptionAES,
                                                 wiz::wlan::kConnectionAuto, wiz::wlan::kConnectionESS, false, false,
                                                 text, wiz::wlan::kKeyPassPhrase);
         }},
        {"world reader", "registry values", World,
         [](const std::string& json) {
             wiz::sim::SimPc pc;
             pc.LoadWorld(json);
         }},
    };
    out << "Readers of outside input (wall ms, best of " << repeats << ")\n";
    for (const Case& c : cases) {
        out << std::left << std::setw(16) << c.reader << std::setw(22) << c.input << std::right;
        bool skip = false;
        for (std::size_t bytes : sizes) {
            // Once set, the flag holds for the rest of the row, so sizes should come in ascending
            // order: a slow 640 KB read skips 6400 KB, but a slow large size put first would also
            // skip the small ones.
            if (skip) {
                out << std::setw(10) << bytes / 1024 << " KB" << std::setw(12) << "skipped";
                continue;
            }
            const std::string input = c.make(bytes);
            const double ms = BestMs(c, input, repeats);
            out << std::setw(10) << bytes / 1024 << " KB" << std::fixed << std::setprecision(2) << std::setw(10) << ms
                << " ms";
            skip = ms > 2000;
        }
        // Flushes, so a finished row shows while the next reader runs.
        out << std::endl;
    }
}

}  // namespace wizbench
