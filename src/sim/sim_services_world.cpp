/*
 * Turns the entries of the "services" list into SimService records and adds them to the simulated
 * manager one by one, so the entries before a faulty one have already been added when it throws.
 */
#include "sim/sim_services_world.h"

#include <nlohmann/json.hpp>

#include "sim/world_reader.h"

namespace wiz::sim {

void LoadServicesWorld(const WorldObject& world, SimServices& services) {
    for (const WorldEntry& item : world.Items("services")) {
        WorldObject o(*item.value, item.path, {"key_name", "display_name", "state", "start_ms", "stop_ms", "disabled"});
        SimService s;
        s.key_name = o.RequiredText("key_name");
        // This and the next check cover the cases in which Add would throw std::invalid_argument,
        // so that the error names the key in the world file.
        if (s.key_name.empty()) throw WorldError(o.Key("key_name") + " is empty");
        if (services.Find(s.key_name)) throw WorldError(o.Key("key_name") + ": two services have the key name " + s.key_name);
        s.display_name = o.Text("display_name", s.key_name);
        std::string state = o.Choice("state", "stopped",
                                     {"stopped", "start_pending", "stop_pending", "running", "continue_pending",
                                      "pause_pending", "paused"});
        // The result needs no test, as the choices above are the names this function knows.
        ServiceStateFromName(state, &s.state);
        s.start_ms = static_cast<std::uint32_t>(o.Number("start_ms", s.start_ms, 0, kWorldMaxMs));
        s.stop_ms = static_cast<std::uint32_t>(o.Number("stop_ms", s.stop_ms, 0, kWorldMaxMs));
        s.disabled = o.Bool("disabled", false);
        services.Add(std::move(s));
    }
}

}  // namespace wiz::sim
