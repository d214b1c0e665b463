/*
 * Turns the notifications of a simulated PC into named events on a hub, with one handler for each
 * signal, connected in the constructor. A handler copies what it needs into an Event and emits it
 * at once; nothing is queued here. Registry data first passes through two free functions that name
 * the type and render the value, and bytes recognised as secrets are replaced before they reach an
 * event. The handlers use the watch and its hub reference, so the hub has to outlive the watch.
 */
#include "autouser/pc_watch.h"

#include <cstdio>
#include <string_view>

#include "base/secrets.h"

namespace wiz::autouser {

using platform::RegType;

namespace {

// Bytes of a value the transcript dumps before giving the count.
constexpr std::size_t kShownBytes = 64;

// The LAN as the world names it ("box", or a name of ethernet.lans).
std::string WorldLanName(const std::string& lan) {
    const std::string prefix = sim::kWiredLanPrefix;
    // A name shorter than the prefix compares unequal, so it comes back unchanged, as does a name
    // without the prefix.
    return lan.compare(0, prefix.size(), prefix) == 0 ? lan.substr(prefix.size()) : lan;
}

// "restart" (the property change), "enable", "disable".
std::string DeviceChangeName(platform::DeviceStateChange change) {
    switch (change) {
        case platform::DeviceStateChange::Enable: return "enable";
        case platform::DeviceStateChange::Disable: return "disable";
        case platform::DeviceStateChange::PropertyChange: return "restart";
    }
    // A value outside the three named ones is shown as its number, so the event still tells which
    // change it was.
    return std::to_string(static_cast<std::uint32_t>(change));
}

}  // namespace

std::string RegTypeName(RegType type) {
    switch (type) {
        case RegType::None: return "REG_NONE";
        case RegType::String: return "REG_SZ";
        case RegType::ExpandString: return "REG_EXPAND_SZ";
        case RegType::Binary: return "REG_BINARY";
        case RegType::DWord: return "REG_DWORD";
        case RegType::DWordBigEndian: return "REG_DWORD_BIG_ENDIAN";
        case RegType::Link: return "REG_LINK";
        case RegType::MultiString: return "REG_MULTI_SZ";
        case RegType::ResourceList: return "REG_RESOURCE_LIST";
        case RegType::QWord: return "REG_QWORD";
    }
    // A registry type is a plain number that a program may choose freely; one without a name here,
    // such as 200, shows as "REG_200".
    return "REG_" + std::to_string(static_cast<std::uint32_t>(type));
}

std::string RegValueText(const platform::RegValue& v) {
    // The longest text put here is "0xFFFFFFFF (4294967295)", 23 characters and the final zero.
    char buf[40];
    switch (v.type) {
        case RegType::String:
        case RegType::ExpandString: return v.text;
        case RegType::DWord: std::snprintf(buf, sizeof buf, "0x%08X (%u)", v.dword, v.dword); return buf;
        case RegType::MultiString: {
            std::string out;
            for (std::size_t i = 0; i < v.strings.size(); ++i) out += (i ? " | " : "") + v.strings[i];
            return out;
        }
        default: {
            std::string_view raw(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size());
            // The whole value is searched, not just the part shown, so a secret that starts at
            // byte 60 and runs past byte 64 is still found. The loop below needs the ranges in
            // ascending order, as start and one past the end.
            auto secrets = Secrets::Find(raw);
            auto next = secrets.begin();
            std::string out;
            std::size_t i = 0;
            while (i < v.bytes.size() && i < kShownBytes) {
                if (i) out += ' ';
                if (next != secrets.end() && next->first == i) {
                    out += "<secret>";
                    // This may jump past the dump's limit. With a secret in bytes 60 to 75, i
                    // becomes 76 and the loop ends; a value of 100 bytes then gets the count, one
                    // of 76 bytes does not.
                    i = (next++)->second;
                    continue;
                }
                std::snprintf(buf, sizeof buf, "%02X", v.bytes[i]);
                out += buf;
                ++i;
            }
            if (i < v.bytes.size()) out += " ... (" + std::to_string(v.bytes.size()) + " bytes)";
            return out;
        }
    }
}

PcWatch::PcWatch(EventHub& hub, sim::SimPc& pc) : hub_(hub) {
    links_.push_back(pc.processes.OnStarted.Connect([this](const sim::SimStart& s) {
        Event e("program_started");
        e.Set("program", s.program).Set("arguments", s.arguments).Set("folder", s.working_dir);
        if (s.shell_open) e.Set("shell", true);
        hub_.Emit(std::move(e));
    }));
    links_.push_back(pc.processes.OnTerminated.Connect([this](const sim::SimProcess& p) {
        hub_.Emit(Event("process_ended").Set("path", p.path).Set("pid", static_cast<std::int64_t>(p.pid)));
    }));
    links_.push_back(pc.registry.OnChange.Connect([this](const sim::SimRegistry::Change& c) {
        // Key changes leave before the name is looked at; otherwise their empty name would be
        // reported as the default value.
        if (c.whole_key) {
            hub_.Emit(Event(c.deleted ? "registry_key_deleted" : "registry_key_created").Set("key", c.key));
            return;
        }
        std::string name = c.name.empty() ? "(default)" : c.name;
        if (c.deleted) {
            hub_.Emit(Event("registry_deleted").Set("key", c.key).Set("name", name));
            return;
        }
        Event e("registry_set");
        e.Set("key", c.key).Set("name", name).Set("type", RegTypeName(c.value.type));
        e.Set("value", RegValueText(c.value));
        hub_.Emit(std::move(e));
    }));
    links_.push_back(pc.devices.OnStateChange.Connect(
        [this](const platform::DeviceRecord& device, platform::DeviceStateChange change) {
            hub_.Emit(Event("device_change")
                          .Set("instance", device.instance_id)
                          .Set("change", DeviceChangeName(change))
                          .Set("description", device.description));
        }));
    links_.push_back(pc.ethernet.OnLinkChanged.Connect([this](const sim::WiredAdapter& adapter) {
        hub_.Emit(Event(adapter.link ? "cable_plugged" : "cable_pulled")
                      .Set("adapter", adapter.description)
                      .Set("lan", WorldLanName(adapter.lan)));
    }));
    links_.push_back(pc.files.OnChange.Connect([this](const std::string& what, const std::string& path) {
        // The signal's own word ends the event name: "deleted" gives "file_deleted".
        hub_.Emit(Event("file_" + what).Set("path", path));
    }));
}

}  // namespace wiz::autouser
