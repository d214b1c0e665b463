/*
 * Fills the simulated registry from the world's "registry" key, which maps full key paths to their
 * named values. LoadRegistryWorld walks the keys, ReadRegValue turns each JSON value into a typed
 * one, and Seed stores it without handles, fault rules or change reports. A bad entry throws
 * WorldError, and what was seeded before it stays in the registry.
 */
#include "sim/sim_registry_world.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "platform/reg_bytes.h"
#include "sim/world_reader.h"

using nlohmann::json;

namespace wiz::sim {

using platform::RegType;
using platform::RegValue;

namespace {

// Expects a hex digit, which HexBytes has already checked; "F" becomes "f" and gives 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// Hex digits two by two; anything else between them is ignored.
std::vector<std::uint8_t> HexBytes(const std::string& hex, const std::string& path) {
    std::vector<std::uint8_t> out;
    // Holds the first digit of a pair, or -1 when none is waiting. "0A-ff" gives the bytes 10 and
    // 255. In "0x0A" the x is skipped but the 0 before it counts, which makes three digits and an
    // error.
    int high = -1;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        if (high < 0) {
            high = HexDigit(c);
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + HexDigit(c)));
            high = -1;
        }
    }
    if (high >= 0) throw WorldError(path + " has an odd number of hex digits: " + hex);
    return out;
}

// A bare text is a string value and a bare number a DWORD; other types need the object form.
// Numbers are held to the 32-bit range, so the casts lose nothing.
RegValue ReadRegValue(const json& v, const std::string& path) {
    if (v.is_string()) return RegValue::String(v.get<std::string>());
    if (v.is_number()) return RegValue::DWord(static_cast<std::uint32_t>(ReadNumber(v, path, 0, kWorldMaxUint32)));
    if (!v.is_object()) throw WorldError(path + " must be a text, a number or {\"type\": ..., \"value\": ...}");
    WorldObject o(v, path, {"type", "value", "raw_type"});
    std::string type = o.Choice("type", "", {"string", "expand", "dword", "multi", "binary", "raw"});
    if (!o.Has("value")) throw WorldError(o.Key("value") + " is missing");
    if (type != "raw" && o.Has("raw_type")) throw WorldError(o.Key("raw_type") + " belongs to a value of type raw");
    const std::string value_path = o.Key("value");
    // Find can be dereferenced because the presence of "value" was tested above.
    const json& value = *o.Find("value");
    if (type == "string") return RegValue::String(ReadText(value, value_path));
    if (type == "expand") return RegValue::Expand(ReadText(value, value_path));
    if (type == "dword")
        return RegValue::DWord(static_cast<std::uint32_t>(ReadNumber(value, value_path, 0, kWorldMaxUint32)));
    if (type == "multi") return RegValue::Multi(ReadTexts(value, value_path));
    if (type == "binary") return RegValue::Binary(HexBytes(ReadText(value, value_path), value_path));
    // The bytes as the system stores them: a reader gets them as the real
    // registry hands them out (an unterminated multi-string, a short DWORD).
    return platform::RegValueFromBytes(static_cast<RegType>(o.RequiredNumber("raw_type", 0, kWorldMaxUint32)),
                                       HexBytes(ReadText(value, value_path), value_path));
}

}  // namespace

void LoadRegistryWorld(const WorldObject& world, SimRegistry& registry) {
    for (const WorldEntry& key : world.Entries("registry")) {
        platform::Hive hive;
        std::string path;
        if (!SplitRegistryPath(key.key, &hive, &path)) throw WorldError("unknown registry hive in " + key.key);
        // Read before the key is seeded, so a key whose entries cannot be read is not created.
        std::vector<WorldEntry> values = ReadEntries(*key.value, key.path);
        // Makes the key itself first, so that a key listed without values exists too.
        registry.Seed(key.key, "", RegValue{});
        // "@" stands for the default value, as in .reg files, and is stored under the empty name.
        for (const WorldEntry& value : values)
            registry.Seed(key.key, value.key == "@" ? "" : value.key, ReadRegValue(*value.value, value.path));
    }
}

}  // namespace wiz::sim
