#include "sim/world_reader.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/text.h"

using nlohmann::json;

namespace wiz::sim {

namespace {

constexpr char kCommentKey[] = "comment";

std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

}  // namespace

bool ReadBool(const json& value, const std::string& path) {
    if (!value.is_boolean()) throw WorldError(path + " must be true or false");
    return value.get<bool>();
}

std::string ReadText(const json& value, const std::string& path) {
    if (!value.is_string()) throw WorldError(path + " must be a text");
    return value.get<std::string>();
}

std::int64_t ReadNumber(const json& value, const std::string& path, std::int64_t low, std::int64_t high) {
    bool fits = false;
    std::int64_t n = 0;
    if (value.is_number_unsigned()) {
        std::uint64_t u = value.get<std::uint64_t>();
        fits = u <= static_cast<std::uint64_t>(high) && high >= 0;
        n = fits ? static_cast<std::int64_t>(u) : 0;
    } else if (value.is_number_integer()) {
        n = value.get<std::int64_t>();
        fits = true;
    }
    if (!fits || n < low || n > high)
        throw WorldError(path + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return n;
}

std::vector<std::string> ReadTexts(const json& value, const std::string& path) {
    if (!value.is_array()) throw WorldError(path + " must be a list of texts");
    std::vector<std::string> out;
    for (const json& item : value) {
        if (!item.is_string()) throw WorldError(path + " must be a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<WorldEntry> ReadEntries(const json& value, const std::string& path) {
    if (!value.is_object()) throw WorldError(path + " must be an object");
    std::vector<WorldEntry> out;
    for (auto it = value.begin(); it != value.end(); ++it)
        out.push_back({it.key(), &*it, path + "[\"" + it.key() + "\"]"});
    return out;
}

std::vector<WorldEntry> ReadItems(const json& value, const std::string& path) {
    if (!value.is_array()) throw WorldError(path + " must be a list");
    std::vector<WorldEntry> out;
    for (std::size_t i = 0; i < value.size(); ++i)
        out.push_back({std::to_string(i), &value[i], path + "[" + std::to_string(i) + "]"});
    return out;
}

WorldObject::WorldObject(const json& value, std::string path, std::initializer_list<const char*> keys)
    : o_(value), path_(std::move(path)), keys_(keys.begin(), keys.end()) {
    if (!o_.is_object()) throw WorldError((path_.empty() ? std::string("the world") : path_) + " must be an object");
    for (auto it = o_.begin(); it != o_.end(); ++it) {
        if (it.key() == kCommentKey || std::find(keys_.begin(), keys_.end(), it.key()) != keys_.end()) continue;
        std::string known;
        for (const std::string& k : keys_) known += (known.empty() ? "" : ", ") + k;
        throw WorldError(Join(path_, it.key()) + " is not a key of " + (path_.empty() ? "the world" : path_) +
                         " (it knows " + known + ")");
    }
}

std::string WorldObject::Key(const char* key) const { return Join(path_, key); }

const json* WorldObject::Find(const char* key) const {
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end())
        throw std::logic_error("the reader of " + path_ + " asks for a key it does not declare: " + key);
    auto it = o_.find(key);
    return it != o_.end() ? &*it : nullptr;
}

bool WorldObject::Bool(const char* key, bool fallback) const {
    const json* v = Find(key);
    return v ? ReadBool(*v, Key(key)) : fallback;
}

std::string WorldObject::Text(const char* key, const std::string& fallback) const {
    const json* v = Find(key);
    return v ? ReadText(*v, Key(key)) : fallback;
}

std::string WorldObject::RequiredText(const char* key) const {
    if (!Find(key)) throw WorldError(Key(key) + " is missing");
    return Text(key, {});
}

std::int64_t WorldObject::Number(const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high) const {
    const json* v = Find(key);
    return v ? ReadNumber(*v, Key(key), low, high) : fallback;
}

std::int64_t WorldObject::RequiredNumber(const char* key, std::int64_t low, std::int64_t high) const {
    if (!Find(key)) throw WorldError(Key(key) + " is missing");
    return Number(key, 0, low, high);
}

std::string WorldObject::Choice(const char* key, const std::string& fallback,
                                std::initializer_list<const char*> choices) const {
    std::string value = LowerCase(Text(key, fallback));
    std::string listed;
    for (const char* c : choices) {
        if (value == c) return value;
        listed += std::string(listed.empty() ? "" : ", ") + "\"" + c + "\"";
    }
    throw WorldError(Key(key) + " must be one of " + listed);
}

std::vector<std::string> WorldObject::Texts(const char* key) const {
    const json* v = Find(key);
    return v ? ReadTexts(*v, Key(key)) : std::vector<std::string>{};
}

WorldObject WorldObject::Object(const char* key, std::initializer_list<const char*> keys) const {
    static const json empty = json::object();
    const json* v = Find(key);
    return WorldObject(v ? *v : empty, Key(key), keys);
}

std::vector<WorldEntry> WorldObject::Entries(const char* key) const {
    const json* v = Find(key);
    return v ? ReadEntries(*v, Key(key)) : std::vector<WorldEntry>{};
}

std::vector<WorldEntry> WorldObject::Items(const char* key) const {
    const json* v = Find(key);
    return v ? ReadItems(*v, Key(key)) : std::vector<WorldEntry>{};
}

WorldObject WholeWorld(const json& world) {
    return WorldObject(world, "",
                       {"drive", "os", "user", "program", "environment", "registry", "kit", "files", "processes",
                        "psapi", "programs", "wifi", "ethernet", "ip_helper", "box", "web", "faults", "later_starts",
                        "services", "wmi", "devices", "wlan_api", "wps"});
}

}  // namespace wiz::sim
