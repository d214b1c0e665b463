#include "sim/user/pc_watch.h"

#include <cstdio>

namespace wiz::sim::user {

using platform::RegType;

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
    return "REG_" + std::to_string(static_cast<std::uint32_t>(type));
}

std::string RegValueText(const platform::RegValue& v) {
    char buf[40];
    switch (v.type) {
        case RegType::String:
        case RegType::ExpandString: return v.text;
        case RegType::DWord:
            std::snprintf(buf, sizeof buf, "0x%08X (%u)", v.dword, v.dword);
            return buf;
        case RegType::MultiString: {
            std::string out;
            for (std::size_t i = 0; i < v.strings.size(); ++i) out += (i ? " | " : "") + v.strings[i];
            return out;
        }
        default: {
            std::string out;
            std::size_t shown = v.bytes.size() < 64 ? v.bytes.size() : 64;
            for (std::size_t i = 0; i < shown; ++i) {
                std::snprintf(buf, sizeof buf, "%s%02X", i ? " " : "", v.bytes[i]);
                out += buf;
            }
            if (shown < v.bytes.size()) out += " ... (" + std::to_string(v.bytes.size()) + " bytes)";
            return out;
        }
    }
}

PcWatch::PcWatch(EventHub& hub, SimPc& pc) : hub_(hub), pc_(pc) {
    prev_started_ = pc.processes.OnStarted;
    pc.processes.OnStarted = [this](const SimStart& s) {
        if (prev_started_) prev_started_(s);
        Event e("program_started");
        e.Set("program", s.program).Set("arguments", s.arguments).Set("folder", s.working_dir);
        if (s.shell_open) e.Set("shell", true);
        hub_.Emit(std::move(e));
    };
    prev_terminated_ = pc.processes.OnTerminated;
    pc.processes.OnTerminated = [this](const SimProcess& p) {
        if (prev_terminated_) prev_terminated_(p);
        Event e("process_ended");
        e.Set("path", p.path).Set("pid", static_cast<std::int64_t>(p.pid));
        hub_.Emit(std::move(e));
    };
    prev_registry_ = pc.registry.OnChange;
    pc.registry.OnChange = [this](const SimRegistry::Change& c) {
        if (prev_registry_) prev_registry_(c);
        if (c.name.empty() && c.value.type == RegType::None) {
            // A key created, or a key deleted.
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
    };
    prev_files_ = pc.files.OnChange;
    pc.files.OnChange = [this](const std::string& what, const std::string& path) {
        if (prev_files_) prev_files_(what, path);
        hub_.Emit(Event("file_" + what).Set("path", path));
    };
}

PcWatch::~PcWatch() {
    pc_.processes.OnStarted = prev_started_;
    pc_.processes.OnTerminated = prev_terminated_;
    pc_.registry.OnChange = prev_registry_;
    pc_.files.OnChange = prev_files_;
}

}  // namespace wiz::sim::user
