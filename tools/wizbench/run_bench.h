#pragma once
// Whole simulated runs, timed: the virtual time a world's run covers against
// the wall time it takes.
#include <cstdint>
#include <string>

namespace wizbench {

struct RunFigures {
    int status = 0;  // as RunOnWorld ends (0: the program ended by itself)
    std::uint64_t virtual_ms = 0;
    double wall_ms = 0;
    // The process's processor time: what the run cost on a busy machine.
    double cpu_ms = 0;
};

// One run of the world file with the automatic user, in this process.
RunFigures RunWorld(const std::string& world_path);

// The figures as one line, and back.
std::string FormatFigures(const RunFigures& f);
bool ParseFigures(const std::string& line, RunFigures* f);

}  // namespace wizbench
