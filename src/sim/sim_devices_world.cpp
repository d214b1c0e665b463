/*
 * Reads the world's "devices" entries one by one, checks each and appends it to the installer's
 * list. An entry is added only once it has passed its checks, but those before a bad one stay in
 * the list when WorldError is thrown.
 */
#include "sim/sim_devices_world.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/world_reader.h"

namespace wiz::sim {

void LoadDevicesWorld(const WorldObject& world, SimDeviceInstaller& installer) {
    for (const WorldEntry& item : world.Items("devices")) {
        WorldObject o(*item.value, item.path,
                      {"instance_id", "description", "class", "class_guid", "driver_date", "present", "enabled",
                       "change_ms"});
        SimDevice d;
        d.record.instance_id = o.RequiredText("instance_id");
        if (d.record.instance_id.empty()) throw WorldError(o.Key("instance_id") + " is empty");
        // Earlier entries are already in the list, so this also finds duplicates within the file.
        // Case is ignored, as in the installer's lookup, and devices that are not present count
        // too.
        for (const SimDevice& other : installer.devices)
            if (SameText(other.record.instance_id, d.record.instance_id))
                throw WorldError(o.Key("instance_id") + ": two devices have the instance " + d.record.instance_id);
        d.record.description = o.Text("description", "");
        d.record.setup_class = o.Text("class", "Net");
        d.record.driver_date = o.Text("driver_date", "");
        bool net = SameText(d.record.setup_class, "Net");
        // The default GUID below is the network adapters' class, so another class must bring its
        // own.
        if (!net && !o.Has("class_guid")) throw WorldError(o.Key("class_guid") + " is needed for a class other than Net");
        d.class_guid = o.Text("class_guid", platform::kNetAdapterClassGuid);
        if (!IsGuidText(d.class_guid)) throw WorldError(o.Key("class_guid") + " must be a GUID in braces: " + d.class_guid);
        d.present = o.Bool("present", true);
        d.enabled = o.Bool("enabled", true);
        // The default is the field's own initial value, 2000 ms.
        d.change_ms = static_cast<std::uint32_t>(o.Number("change_ms", d.change_ms, 0, kWorldMaxMs));
        installer.devices.push_back(std::move(d));
    }
}

}  // namespace wiz::sim
