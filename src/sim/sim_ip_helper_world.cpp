/*
 * Turns the world's "ip_helper" object into the facts of a SimIpHelper, replacing what was set
 * before and refusing entry point names it does not know.
 */
#include "sim/sim_ip_helper_world.h"

#include <utility>

#include "sim/world_reader.h"

namespace wiz::sim {

using platform::IpHelperEntry;

namespace {

// The spellings that "missing" accepts, compared exactly, case included. An entry point not listed
// here cannot be named in a world.
constexpr std::pair<const char*, IpHelperEntry> kEntries[] = {
    {"GetAdaptersInfo", IpHelperEntry::GetAdaptersInfo},
    {"GetInterfaceInfo", IpHelperEntry::GetInterfaceInfo},
    {"GetNumberOfInterfaces", IpHelperEntry::GetNumberOfInterfaces},
    {"GetIfEntry", IpHelperEntry::GetIfEntry},
    {"IpReleaseAddress", IpHelperEntry::IpReleaseAddress},
    {"IpRenewAddress", IpHelperEntry::IpRenewAddress},
    {"GetPerAdapterInfo", IpHelperEntry::GetPerAdapterInfo},
};

}  // namespace

void LoadIpHelperWorld(const WorldObject& world, SimIpHelper& ip_helper) {
    WorldObject w = world.Object("ip_helper", {"library", "missing", "delay_ms"});
    std::string library = w.Choice("library", "present", {"present", "absent", "stub"});
    ip_helper.library = library == "absent" ? IpHelperLibrary::Absent
                        : library == "stub" ? IpHelperLibrary::Stub
                                            : IpHelperLibrary::Present;
    // Otherwise entry points missing in a world loaded earlier would stay missing.
    ip_helper.missing.clear();
    for (const std::string& name : w.Texts("missing")) {
        bool known = false;
        for (const auto& [entry_name, entry] : kEntries)
            if (name == entry_name) {
                ip_helper.missing.insert(entry);
                known = true;
            }
        if (!known) throw WorldError(w.Key("missing") + " names no entry point of the library: " + name);
    }
    ip_helper.delay_ms = static_cast<std::uint32_t>(w.Number("delay_ms", 0, 0, kWorldMaxMs));
    // The library starts unloaded, so until Load succeeds EntryPoint gives 0 and the calls answer
    // an error.
    ip_helper.loaded = false;
    ip_helper.loads = 0;
}

}  // namespace wiz::sim
