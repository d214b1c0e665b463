/*
 * Times one simulated run of a world file and carries the figures as a line of text. The world is
 * read before the clocks start, so loading its text is not counted. FormatFigures and ParseFigures
 * must keep the same field order.
 */
#include "run_bench.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "autouser/sim_run.h"
#include "base/path_utf8.h"

namespace wizbench {

RunFigures RunWorld(const std::string& world_path) {
    std::ifstream in(wiz::PathFromUtf8(world_path), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the world file " + world_path);
    std::stringstream text;
    text << in.rdbuf();
    wiz::autouser::SimRunOptions options;
    options.world_text = text.str();
    options.world_dir = wiz::PathToUtf8(wiz::PathFromUtf8(world_path).parent_path());
    // A bare name such as "pc.json" has an empty parent path, which becomes the current directory.
    if (options.world_dir.empty()) options.world_dir = ".";

    const auto t0 = std::chrono::steady_clock::now();
    const std::clock_t c0 = std::clock();
    wiz::autouser::SimRunResult r = wiz::autouser::RunOnWorld(options);
    RunFigures f;
    f.cpu_ms = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    f.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    f.status = r.status;
    // The last event (the run's end) carries the virtual time the run covered.
    if (!r.transcript.Events().empty()) f.virtual_ms = r.transcript.Events().back().ms;
    return f;
}

std::string FormatFigures(const RunFigures& f) {
    std::ostringstream out;
    // Default stream precision keeps six significant digits of the doubles: 12345.678 is written
    // as 12345.7.
    out << "figures " << f.status << " " << f.virtual_ms << " " << f.wall_ms << " " << f.cpu_ms;
    return out.str();
}

bool ParseFigures(const std::string& line, RunFigures* f) {
    std::istringstream in(line);
    std::string word;
    // Stops at the first mismatch, so on false the earlier fields of *f may already be
    // overwritten.
    return in >> word && word == "figures" && in >> f->status >> f->virtual_ms >> f->wall_ms >> f->cpu_ms;
}

}  // namespace wizbench
