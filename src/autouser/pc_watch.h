#pragma once
// Watches the simulated PC: programs started and processes ended, registry
// values written or deleted (shown typed), files written or deleted, state
// changes the device installer sends to a device (a restart), wired
// adapters' cables pulled or plugged, as the PC's notifications tell them
// while the watch lives.
#include <string>
#include <vector>

#include "base/connection.h"

#include "platform/registry.h"
#include "sim/sim_pc.h"
#include "autouser/event_hub.h"

namespace wiz::autouser {

class PcWatch {
public:
    PcWatch(EventHub& hub, sim::SimPc& pc);
    PcWatch(const PcWatch&) = delete;
    PcWatch& operator=(const PcWatch&) = delete;

private:
    EventHub& hub_;
    std::vector<Connection> links_;
};

// "REG_SZ", "REG_DWORD", ...
std::string RegTypeName(platform::RegType type);
// The value as the transcript shows it: texts as they are, a DWORD as
// "0x0000002A (42)", a multi-string joined with " | ", bytes in hex (the
// first 64, then the count), where bytes holding a secret show as one
// "<secret>", even when the dump stops within them.
std::string RegValueText(const platform::RegValue& value);

}  // namespace wiz::autouser
