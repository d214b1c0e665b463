#pragma once
// The one strict reading of a world file (docs/world-format.md). Every
// section reads its keys through a WorldObject, which knows the keys its
// object may hold, checks each value's type and range, and names the value's
// path ("wifi.networks[1].signal") in every WorldError. A key the object does
// not know is refused, so a misspelt key is an error instead of a default.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sim/world_error.h"

namespace wiz::sim {

// The largest number of milliseconds a world gives (a delay, a time of the run).
inline constexpr std::int64_t kWorldMaxMs = 0x7FFFFFFF;
inline constexpr std::int64_t kWorldMaxUint32 = 0xFFFFFFFF;

// Reads of one value, `path` naming it in the reason.
bool ReadBool(const nlohmann::json& value, const std::string& path);
std::string ReadText(const nlohmann::json& value, const std::string& path);
// A whole number from `low` to `high` (a number with a fraction or an
// exponent beyond the field, a text or a Boolean is refused).
std::int64_t ReadNumber(const nlohmann::json& value, const std::string& path, std::int64_t low, std::int64_t high);
std::vector<std::string> ReadTexts(const nlohmann::json& value, const std::string& path);
// The entries of an object whose keys are names of the world's own (paths,
// variables, program names), in order, each with the path of its value
// ("environment[\"APPDATA\"]").
struct WorldEntry {
    std::string key;
    const nlohmann::json* value;
    std::string path;
};
std::vector<WorldEntry> ReadEntries(const nlohmann::json& value, const std::string& path);
// The items of a list, each with its path ("faults[2]").
std::vector<WorldEntry> ReadItems(const nlohmann::json& value, const std::string& path);

// One object of the world with a fixed set of keys ("comment" is always
// allowed, for a description).
class WorldObject {
public:
    // Throws WorldError when `value` is not an object or holds a key not in `keys`.
    WorldObject(const nlohmann::json& value, std::string path, std::initializer_list<const char*> keys);

    const std::string& Path() const { return path_; }
    // The path of one of its keys.
    std::string Key(const char* key) const;
    // The value of a key, or null when absent. Asking for a key the object
    // was not told of is a mistake of the reader (std::logic_error).
    const nlohmann::json* Find(const char* key) const;
    bool Has(const char* key) const { return Find(key) != nullptr; }

    bool Bool(const char* key, bool fallback) const;
    std::string Text(const char* key, const std::string& fallback) const;
    std::string RequiredText(const char* key) const;
    std::int64_t Number(const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high) const;
    std::int64_t RequiredNumber(const char* key, std::int64_t low, std::int64_t high) const;
    // One of `choices` (case ignored), returned in lower case.
    std::string Choice(const char* key, const std::string& fallback, std::initializer_list<const char*> choices) const;
    std::vector<std::string> Texts(const char* key) const;
    // A nested object with its own keys; an absent key reads as an empty object.
    WorldObject Object(const char* key, std::initializer_list<const char*> keys) const;
    // The entries and items of a key (none when it is absent).
    std::vector<WorldEntry> Entries(const char* key) const;
    std::vector<WorldEntry> Items(const char* key) const;

private:
    const nlohmann::json& o_;
    std::string path_;
    std::vector<std::string> keys_;
};

// The whole world, with the keys of its top level.
WorldObject WholeWorld(const nlohmann::json& world);

}  // namespace wiz::sim
