/*
 * Fills a SimWmi from the world's "wmi" object: the switches and the delay first, then the rows of
 * each table, where the JSON type of a property picks the kind of its value.
 */
#include "sim/sim_wmi_world.h"

#include <nlohmann/json.hpp>

#include "sim/world_reader.h"

namespace wiz::sim {

namespace {

WmiValue ReadWmiValue(const nlohmann::json& value, const std::string& path) {
    if (value.is_boolean()) return WmiValue::Boolean(ReadBool(value, path));
    if (value.is_number()) return WmiValue::Number(ReadNumber(value, path, -2147483648LL, kWorldMaxUint32));
    if (value.is_string()) return WmiValue::Text(ReadText(value, path));
    throw WorldError(path + " must be a text, a whole number or a Boolean");
}

}  // namespace

void LoadWmiWorld(const WorldObject& world, SimWmi& wmi) {
    WorldObject o = world.Object("wmi", {"available", "error", "delay_ms", "tables"});
    wmi.available = o.Bool("available", wmi.available);
    // Read as unsigned because an HRESULT such as 0x80041010 is 2147749904, above the signed
    // 32-bit range; the casts keep its bits. Without the key the error goes back to 0.
    wmi.error = static_cast<platform::WinError>(static_cast<std::uint32_t>(o.Number("error", 0, 0, kWorldMaxUint32)));
    wmi.answer_ms = static_cast<std::uint32_t>(o.Number("delay_ms", wmi.answer_ms, 0, kWorldMaxMs));
    for (const WorldEntry& table : o.Entries("tables")) {
        std::vector<WmiRow>& rows = wmi.Table(table.key);
        for (const WorldEntry& item : ReadItems(*table.value, table.path)) {
            WmiRow row;
            for (const WorldEntry& property : ReadEntries(*item.value, item.path)) {
                // Names are compared as the queries compare them: a second spelling of the same
                // property could never be found by a lookup.
                for (const auto& [name, value] : row)
                    if (SameText(name, property.key)) throw WorldError(property.path + ": the property is given twice");
                row.emplace_back(property.key, ReadWmiValue(*property.value, property.path));
            }
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace wiz::sim
