// wizbench: figures of the native build, printed, never checked.
//
//   wizbench [--pages] [--parsers] [--runs] [--page-bytes N]... [--repeats N] [--source DIR]
//
// --pages: the box status page parse at 64 KB and 1 MB (or the --page-bytes
// sizes), wall milliseconds, the best of --repeats parses.
// --parsers: the readers of outside input (status page, override file,
// launcher INI, HTML label, Telnet answer, profile builder, world reader) at
// 64 KB, 640 KB and 6.4 MB (or the --page-bytes sizes), wall milliseconds,
// the best of --repeats reads: the growth with the size, read by a person.
// --runs: every world of examples/worlds and resources/worlds under the
// source folder, one simulated run each (--repeats runs, each in a process of
// its own, as wizsim runs it): virtual seconds, and virtual seconds per wall
// second and per processor second (steadier on a busy machine), per world and
// over all.
// Without --pages, --parsers or --runs: --pages and --runs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "base/path_utf8.h"
#include "page_bench.h"
#include "parser_bench.h"
#include "run_bench.h"

namespace {

constexpr int kBadInput = 1;

void Usage(std::ostream& out) {
    out << "usage: wizbench [--pages] [--parsers] [--runs] [--page-bytes N]... [--repeats N] [--source DIR]\n"
           "  --pages         time the box status page parse (64 KB and 1 MB unless --page-bytes)\n"
           "  --parsers       time each reader of outside input (64 KB, 640 KB, 6.4 MB unless --page-bytes)\n"
           "  --runs          time a simulated run of every example world\n"
           "  --page-bytes N  a page size to time (repeatable)\n"
           "  --repeats N     parses per page size, runs per world (default 3)\n"
           "  --source DIR    the source tree holding examples/ and resources/ (default: this build's)\n";
}

bool ParseCount(const std::string& s, std::size_t* out) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    *out = std::stoul(s);
    return *out > 0;
}

std::string ShellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// One run of the world in a child process, so that no run meets what an
// earlier one left in the program's globals.
bool RunInChild(const std::string& self, const std::string& world, wizbench::RunFigures* f) {
    const std::string command = ShellQuoted(self) + " --run-world " + ShellQuoted(world);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    std::size_t at = output.rfind("figures ");
    return status == 0 && at != std::string::npos && wizbench::ParseFigures(output.substr(at), f);
}

std::vector<std::string> WorldFiles(const std::string& source) {
    std::vector<std::string> files;
    for (const char* folder : {"examples/worlds", "resources/worlds"}) {
        std::error_code e;
        for (const auto& entry : std::filesystem::directory_iterator(wiz::PathFromUtf8(source + "/" + folder), e))
            if (entry.path().extension() == ".json") files.push_back(wiz::PathToUtf8(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

void TimePages(const std::vector<std::size_t>& sizes, int repeats) {
    std::cout << "Box status page parse (wall ms, best of " << repeats << ")\n";
    for (auto [filler, what] : {std::pair{wizbench::Filler::Values, "values and text"},
                                std::pair{wizbench::Filler::KeyFields, "key fields"}}) {
        for (std::size_t bytes : sizes) {
            const std::string page = wizbench::MakeStatusPage(bytes, filler);
            std::cout << std::setw(10) << bytes << " bytes, filled with " << std::left << std::setw(16) << what
                      << std::right << std::fixed << std::setprecision(2) << std::setw(10)
                      << wizbench::ParseMilliseconds(page, repeats) << " ms" << std::endl;
        }
    }
}

int TimeRuns(const std::string& self, const std::string& source, int repeats) {
    std::vector<std::string> worlds = WorldFiles(source);
    if (worlds.empty()) {
        std::cerr << "wizbench: no world under " << source << "/examples/worlds nor " << source
                  << "/resources/worlds\n";
        return kBadInput;
    }
    std::cout << "Simulated runs with the autopilot, mean of " << repeats
              << " runs each: virtual s; wall ms and virtual s per wall s; processor ms and virtual s per "
                 "processor s\n";
    double all_virtual_s = 0, all_wall_s = 0, all_cpu_s = 0;
    for (const std::string& world : worlds) {
        double virtual_s = 0, wall_s = 0, cpu_s = 0;
        int status = 0;
        for (int i = 0; i < repeats; ++i) {
            wizbench::RunFigures f;
            if (!RunInChild(self, world, &f)) {
                std::cerr << "wizbench: the run of " << world << " gave no figures\n";
                return kBadInput;
            }
            virtual_s += f.virtual_ms / 1000.0;
            wall_s += f.wall_ms / 1000.0;
            cpu_s += f.cpu_ms / 1000.0;
            status = std::max(status, f.status);
        }
        all_virtual_s += virtual_s;
        all_wall_s += wall_s;
        all_cpu_s += cpu_s;
        std::cout << std::left << std::setw(34) << std::filesystem::path(world).filename().string() << std::right
                  << " status " << status << std::fixed << std::setprecision(1) << std::setw(7) << virtual_s / repeats
                  << " s" << std::setw(8) << wall_s * 1000 / repeats << " ms" << std::setw(7) << std::setprecision(0)
                  << virtual_s / wall_s << " x" << std::setprecision(1) << std::setw(8) << cpu_s * 1000 / repeats
                  << " ms" << std::setw(7) << std::setprecision(0) << virtual_s / cpu_s << " x" << std::endl;
    }
    std::cout << "all " << worlds.size() << " worlds, per round: " << std::fixed << std::setprecision(1)
              << all_virtual_s / repeats << " virtual s in " << std::setprecision(3) << all_wall_s / repeats
              << " wall s (" << std::setprecision(0) << all_virtual_s / all_wall_s << " virtual s per wall s), "
              << std::setprecision(3) << all_cpu_s / repeats << " processor s (" << std::setprecision(0)
              << all_virtual_s / all_cpu_s << " virtual s per processor s)" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--run-world") {
        try {
            std::cout << wizbench::FormatFigures(wizbench::RunWorld(args[1])) << std::endl;
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "wizbench: " << args[1] << ": " << e.what() << "\n";
            return kBadInput;
        }
    }
    bool pages = false, parsers = false, runs = false;
    std::size_t repeats = 3;
    std::vector<std::size_t> sizes;
    std::string source = WIZ_SOURCE_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool has_value = i + 1 < args.size();
        std::size_t n = 0;
        if (a == "--pages") {
            pages = true;
        } else if (a == "--parsers") {
            parsers = true;
        } else if (a == "--runs") {
            runs = true;
        } else if (a == "--page-bytes" && has_value && ParseCount(args[i + 1], &n)) {
            sizes.push_back(n);
            ++i;
        } else if (a == "--repeats" && has_value && ParseCount(args[i + 1], &repeats)) {
            ++i;
        } else if (a == "--source" && has_value) {
            source = args[++i];
        } else if (a == "-h" || a == "--help") {
            Usage(std::cout);
            return 0;
        } else {
            std::cerr << "wizbench: unknown or incomplete argument " << a << "\n";
            Usage(std::cerr);
            return kBadInput;
        }
    }
    if (!pages && !parsers && !runs) pages = runs = true;
    const std::vector<std::size_t> parser_sizes =
        sizes.empty() ? std::vector<std::size_t>{64 * 1024, 640 * 1024, 6400 * 1024} : sizes;
    if (sizes.empty()) sizes = {64 * 1024, 1024 * 1024};
    try {
        if (pages) TimePages(sizes, static_cast<int>(repeats));
        if (parsers) wizbench::TimeParsers(std::cout, parser_sizes, static_cast<int>(repeats));
    } catch (const std::exception& e) {
        std::cerr << "wizbench: " << e.what() << "\n";
        return kBadInput;
    }
    return runs ? TimeRuns(wiz::PathToUtf8(std::filesystem::read_symlink("/proc/self/exe")), source,
                           static_cast<int>(repeats))
                : 0;
}
