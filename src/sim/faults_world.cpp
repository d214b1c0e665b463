/*
 * Turns each entry of the world's "faults" list into a substring rule of Faults, in file order,
 * which is also the order Check tries them.
 */
#include "sim/faults_world.h"

#include "sim/world_reader.h"

namespace wiz::sim {

void LoadFaultRules(const WorldObject& world, Faults& faults) {
    for (const WorldEntry& item : world.Items("faults")) {
        WorldObject f(*item.value, item.path, {"call", "match", "error", "times"});
        std::string call = f.RequiredText("call");
        // Tested before Add, which would throw std::invalid_argument without the entry's path.
        if (!IsFaultCall(call))
            throw WorldError(f.Key("call") + " names no simulated call: " + call +
                             " (docs/world-format.md lists them)");
        auto error = static_cast<platform::WinError>(f.RequiredNumber("error", 0, kWorldMaxUint32));
        faults.Add(FaultRule{call, f.Text("match", ""), error, static_cast<int>(f.Number("times", 0, 0, 1 << 30)), 0});
    }
}

}  // namespace wiz::sim
