/*
 * Turns the world's operating system, user and environment keys into the state that the simulated
 * OS and registry serve. The version and the registry views change only when the world has an "os"
 * key, and the token only when it has a "user" key; environment variables are added to those
 * already there.
 */
#include "sim/sim_os_world.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/world_reader.h"

using nlohmann::json;

namespace wiz::sim {

using platform::OsInfo;
using platform::OsPlatform;

namespace {

void LoadOs(const WorldObject& o, SimOsInfo& os, SimRegistry& registry) {
    os.version.platform =
        o.Choice("platform", "nt", {"nt", "9x"}) == "9x" ? OsPlatform::Windows9x : OsPlatform::WindowsNT;
    os.version.major = static_cast<std::uint32_t>(o.Number("major", 5, 0, kWorldMaxUint32));
    os.version.minor = static_cast<std::uint32_t>(o.Number("minor", 1, 0, kWorldMaxUint32));
    os.version.build = static_cast<std::uint32_t>(o.Number("build", 2600, 0, kWorldMaxUint32));
    os.version.service_pack = o.Text("service_pack", "");
    if (const json* w64 = o.Find("wow64")) {
        // Anything but a string gives an empty word here, which matches none of the words below,
        // so a number or null ends in the error. The words set the kind of answer and leave the
        // flag as it was.
        std::string answer = w64->is_string() ? LowerCase(w64->get<std::string>()) : std::string();
        if (w64->is_boolean()) os.wow64 = w64->get<bool>();
        else if (answer == "absent") os.wow64_answer = OsInfo::Wow64Answer::Absent;
        else if (answer == "fails") os.wow64_answer = OsInfo::Wow64Answer::Failed;
        else if (answer == "raises") os.wow64_answer = OsInfo::Wow64Answer::Raised;
        else throw WorldError(o.Key("wow64") + " must be true, false, \"absent\", \"fails\" or \"raises\"");
    }
    // A 32-bit program under WOW64 runs on 64-bit Windows.
    registry.windows64 = o.Bool("windows64", os.wow64);
    // Follows the flag alone: a world may set "windows64" to true without "wow64", and this stays
    // false.
    registry.program32 = os.wow64;
}

}  // namespace

WorldUser ReadWorldUser(const WorldObject& world) {
    WorldUser user;
    // Tells a missing key from one with default values, since the fields below read the same in
    // both cases.
    user.present = world.Has("user");
    WorldObject u = world.Object("user", {"administrator", "wifi_key", "network", "adapter"});
    user.administrator = u.Bool("administrator", true);
    user.wifi_key = u.Text("wifi_key", "");
    user.network = u.Text("network", "");
    user.adapter = u.Text("adapter", "");
    return user;
}

void LoadOsWorld(const WorldObject& world, SimOsInfo& os, SimRegistry& registry, bool* administrator) {
    if (world.Has("os"))
        LoadOs(world.Object("os", {"platform", "major", "minor", "build", "service_pack", "wow64", "windows64"}), os,
               registry);
    WorldUser user = ReadWorldUser(world);
    if (user.present) {
        *administrator = user.administrator;
        // The list is replaced, not extended, so the Administrators group S-1-5-32-544 is present
        // exactly when the user is an administrator.
        os.token_groups = {"S-1-1-0", "S-1-5-32-545"};
        if (user.administrator) os.token_groups.push_back("S-1-5-32-544");
    }
    // Names are stored as written, but GetEnv compares them without case and takes the first in
    // map order: with both "PATH" and "Path" set, "PATH" answers.
    for (const WorldEntry& e : world.Entries("environment")) os.environment[e.key] = ReadText(*e.value, e.path);
}

}  // namespace wiz::sim
