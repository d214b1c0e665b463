// wizsim: runs wizconnect headless on a world file, in virtual time, with the
// automatic user, and prints the transcript of the run.
//
//   wizsim --world FILE|default [--script FILE] [--json] [--max-seconds N] [-- wizconnect arguments]
//
// Exit status: 0 the program ended by itself; 2 the run could not progress or
// passed its time bound; 3 the program crashed; 1 bad arguments, world or script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/path_utf8.h"
#include "base/secrets.h"
#include "sim/sim_pc.h"
#include "autouser/script.h"
#include "autouser/sim_run.h"

namespace {

using wiz::autouser::SimRunOptions;

constexpr int kBadInput = 1;

void Usage(std::ostream& out) {
    out << "usage: wizsim --world FILE|default [--script FILE] [--json] [--max-seconds N] [-- wizconnect "
           "arguments]\n"
           "  --world FILE     the simulated PC (JSON world file); \"default\" is the built-in world\n"
           "  --script FILE    reactions that take over from the autopilot (docs/script-format.md)\n"
           "  --json           the transcript as JSON lines\n"
           "  --max-seconds N  bound of virtual time (default 3600)\n"
           "exit status: 0 ended by itself, 2 stalled or past the bound, 3 crashed, 1 bad input\n";
}

bool ReadFile(const std::string& path, std::string* text) {
    std::ifstream in(wiz::PathFromUtf8(path), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    *text = ss.str();
    return true;
}

bool ParseSeconds(const std::string& s, std::uint64_t* out) {
    if (s.empty() || s.size() > 9) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v == 0) return false;
    *out = v;
    return true;
}

int Run(const std::vector<std::string>& args, std::ostream& err) {
    SimRunOptions options;
    options.out = &std::cout;
    std::string world_path, script_path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                err << "wizsim: " << a << " needs a value\n";
                return false;
            }
            *out = args[++i];
            return true;
        };
        if (a == "--") {
            options.extra_arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        } else if (a == "--world") {
            if (!value(&world_path)) return kBadInput;
        } else if (a == "--script") {
            if (!value(&script_path)) return kBadInput;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--max-seconds") {
            std::string s;
            if (!value(&s)) return kBadInput;
            if (!ParseSeconds(s, &options.max_seconds)) {
                err << "wizsim: --max-seconds needs a whole number of seconds above 0, not " << s << "\n";
                return kBadInput;
            }
        } else if (a == "-h" || a == "--help") {
            Usage(std::cout);
            return 0;
        } else {
            err << "wizsim: unknown argument " << a << "\n";
            Usage(err);
            return kBadInput;
        }
    }
    if (world_path.empty()) {
        err << "wizsim: --world is required\n";
        Usage(err);
        return kBadInput;
    }
    if (world_path == "default") {
        options.world_text = wiz::sim::SimPc::DefaultWorldText();
    } else {
        if (!ReadFile(world_path, &options.world_text)) {
            err << "wizsim: cannot read the world file " << world_path << "\n";
            return kBadInput;
        }
        options.world_dir = wiz::PathToUtf8(wiz::PathFromUtf8(world_path).parent_path());
        if (options.world_dir.empty()) options.world_dir = ".";
    }
    if (!script_path.empty() && !ReadFile(script_path, &options.script_text)) {
        err << "wizsim: cannot read the script " << script_path << "\n";
        return kBadInput;
    }

    try {
        wiz::autouser::SimRunResult r = wiz::autouser::RunOnWorld(options);
        if (r.status == wiz::autouser::kRunStalled) err << "wizsim: " << r.reason << "\n";
        if (r.status == wiz::autouser::kRunCrashed) err << "wizsim: the program crashed: " << r.reason << "\n";
        return r.status;
    } catch (const wiz::sim::WorldError& e) {
        err << "wizsim: " << e.what() << "\n";
    } catch (const wiz::autouser::ScriptError& e) {
        err << "wizsim: " << script_path << ": " << e.what() << "\n";
    } catch (const std::exception& e) {
        // Not the program's error nor the input's: the run cannot say more than that it broke.
        err << "wizsim: the run crashed: " << e.what() << "\n";
        return wiz::autouser::kRunCrashed;
    }
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    // Standard error says why a run stopped, in the program's or the world's
    // words: it is written once the run is over, with the secrets it met hidden.
    std::ostringstream err;
    int status = Run(std::vector<std::string>(argv + 1, argv + argc), err);
    std::cerr << wiz::Secrets::Redact(err.str());
    return status;
}
