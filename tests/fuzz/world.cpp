// A world file (docs/world-format.md), read by the simulated PC: any text
// loads or is refused with a WorldError naming the reason, never another
// exception; JSON it accepts prints and reads back to itself. The keys that
// name real folders ("drive", "program.folder") are taken out first: every
// world then lives in a temporary folder of its own, removed with the PC.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "sim/sim_pc.h"
#include "sim/world_error.h"

using namespace wiz;
using nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    json w = json::parse(text, nullptr, false, true);
    if (w.is_discarded()) {
        // Refused as the loader refuses it.
        sim::SimPc pc;
        try {
            pc.LoadWorld(text);
            FUZZ_CHECK(false);
        } catch (const sim::WorldError& e) {
            FUZZ_CHECK(std::string(e.what()).find("not valid JSON") != std::string::npos);
        }
        return 0;
    }
    if (w.is_object()) {
        w.erase("drive");
        if (auto p = w.find("program"); p != w.end() && p->is_object()) p->erase("folder");
    }
    const std::string shown = w.dump();
    FUZZ_CHECK(json::parse(shown) == w);
    sim::SimPc pc;
    try {
        pc.LoadWorld(shown);
    } catch (const sim::WorldError& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
    }
    return 0;
}
