/*
 * Serves string and bitmap lookups from memory, strings out of a map seeded with three build
 * switches and bitmaps out of the compiled-in art table, after asking the fault rules first.
 */
#include "sim/sim_resources.h"

#include "base/embedded_file.h"
#include "base/text.h"

namespace wiz {
extern const EmbeddedFile kEmbeddedArt[];
extern const std::size_t kEmbeddedArtCount;
}  // namespace wiz

namespace wiz::sim {

SimResources::SimResources(Faults& faults) : faults_(faults) {
    strings[1000] = WIZ_KIT_DONGLE_BACKUP;
    strings[2000] = WIZ_KIT_DONGLE_MODE;
    strings[3000] = WIZ_KIT_ETHERNET_MODE;
}

// An unknown id and an injected fault both give an empty string.
std::string SimResources::LoadString(std::uint32_t id) {
    if (faults_.Check("Resources.LoadString", std::to_string(id))) return {};
    auto it = strings.find(id);
    return it == strings.end() ? std::string() : it->second;
}

// `*bmp` is written only on a match, so it keeps its old content on false.
bool SimResources::LoadBitmap(const std::string& name, std::string* bmp) {
    if (faults_.Check("Resources.LoadBitmap", name)) return false;
    for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
        if (SameText(kEmbeddedArt[i].name, name)) {
            *bmp = std::string(kEmbeddedArt[i].Text());
            return true;
        }
    }
    return false;
}

}  // namespace wiz::sim
