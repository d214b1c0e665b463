// A stand-in for the box's own web server, for tests on this machine:
//
//   boxserver [--listen ADDR:PORT] [--line up|down] [--internet up|down]
//             [--delay-ms N] [--status N] [--page FILE] [--max-seconds N]
//             [--requests-log FILE] [--telnet PORT]
//
// Serves "/quickstatus.htm" over HTTP/1.1 on an IPv4 address (default
// 127.0.0.1:0, an ephemeral port). The first line on standard output is
// "listening ADDR:PORT". The page is the simulated box's, with the chosen
// line and Internet states (both up by default), or the text of FILE; --status answers that HTTP status
// with a small HTML page instead; --delay-ms holds every answer back that
// long. The server ends itself after --max-seconds (300 by default).
// --telnet adds a Telnet listener on the same address and PORT (0: an
// ephemeral one) that sends the box's banner; its line on standard output is
// "telnet ADDR:PORT".
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "box_server.h"
#include "sim/box_status_page.h"

namespace {

constexpr std::size_t kMaxPageBytes = 1 << 20;

bool ToInt(std::string_view text, int low, int high, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

bool UpDown(std::string_view text, bool& out) {
    if (text != "up" && text != "down") return false;
    out = text == "up";
    return true;
}

bool ReadPage(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string text;
    char piece[4096];
    while (text.size() <= kMaxPageBytes && in.read(piece, sizeof piece).gcount() > 0) text.append(piece, in.gcount());
    if (text.size() > kMaxPageBytes) return false;
    out = std::move(text);
    return true;
}

int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "boxserver: %s\n"
                 "usage: boxserver [--listen ADDR:PORT] [--line up|down] [--internet up|down] [--delay-ms N]\n"
                 "                 [--status N] [--page FILE] [--max-seconds N] [--requests-log FILE]\n"
                 "                 [--telnet PORT]\n",
                 why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    boxserver::Settings settings;
    bool line_up = true;
    bool internet_up = true;
    std::string page_file;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + option);
        const std::string value = argv[++i];
        bool ok = true;
        if (option == "--listen") {
            std::size_t colon = value.rfind(':');
            int port = 0;
            ok = colon != std::string::npos && ToInt(std::string_view(value).substr(colon + 1), 0, 65535, port);
            settings.address = value.substr(0, colon);
            settings.port = static_cast<std::uint16_t>(port);
        } else if (option == "--line") {
            ok = UpDown(value, line_up);
        } else if (option == "--internet") {
            ok = UpDown(value, internet_up);
        } else if (option == "--delay-ms") {
            ok = ToInt(value, 0, 600000, settings.delay_ms);
        } else if (option == "--status") {
            ok = ToInt(value, 100, 599, settings.status);
        } else if (option == "--page") {
            page_file = value;
        } else if (option == "--max-seconds") {
            ok = ToInt(value, 1, 86400, settings.max_seconds);
        } else if (option == "--requests-log") {
            settings.requests_log = value;
        } else if (option == "--telnet") {
            ok = ToInt(value, 0, 65535, settings.telnet_port);
        } else {
            return Usage("unknown option " + option);
        }
        if (!ok) return Usage("bad value for " + option + ": " + value);
    }
    if (page_file.empty()) settings.page = wiz::sim::DefaultBoxStatusPage(line_up, internet_up);
    else if (!ReadPage(page_file, settings.page)) return Usage("cannot read the page " + page_file);
    return boxserver::Serve(settings);
}
