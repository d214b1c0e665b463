/*
 * Fills the process table and the program behaviours from the world's keys, adding to what is
 * already there.
 */
#include "sim/sim_processes_world.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/world_reader.h"

namespace wiz::sim {

void LoadProcessesWorld(const WorldObject& world, SimProcesses& processes) {
    for (const WorldEntry& item : world.Items("processes")) {
        // A plain string is shorthand for an unprotected process with that path.
        if (item.value->is_string()) {
            processes.Start(item.value->get<std::string>());
            continue;
        }
        WorldObject p(*item.value, item.path, {"path", "protected", "exit_code_unreadable"});
        processes.Start(p.RequiredText("path"), p.Bool("protected", false));
        // Start takes no such flag, so it is set on the row just appended.
        processes.table.back().exit_code_unreadable = p.Bool("exit_code_unreadable", false);
    }
    processes.psapi = world.Bool("psapi", processes.psapi);
    for (const WorldEntry& program : world.Entries("programs")) {
        WorldObject b(*program.value, program.path, {"runs_ms", "exit_code"});
        SimProgramBehaviour behaviour;
        behaviour.runs_ms = b.Number("runs_ms", -1, -1, kWorldMaxMs);
        behaviour.exit_code = static_cast<std::uint32_t>(b.Number("exit_code", 0, 0, kWorldMaxUint32));
        // The key is lowered because CreateProcess looks behaviours up by lower-case file name; a
        // repeated name replaces the earlier one.
        processes.behaviours[LowerCase(program.key)] = behaviour;
    }
}

}  // namespace wiz::sim
