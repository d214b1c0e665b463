#pragma once
// The program's resources when it runs without Windows resources: the
// bitmaps compiled in with the program and the kit switch strings.
#include <map>
#include <string>

#include "platform/resources.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimResources : public platform::Resources {
public:
    explicit SimResources(Faults& faults);

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {
        "Resources.LoadString",
        "Resources.LoadBitmap",
    };

    std::string LoadString(std::uint32_t id) override;
    bool LoadBitmap(const std::string& name, std::string* bmp) override;

    std::map<std::uint32_t, std::string> strings;  // starts with the build's kit switches

private:
    Faults& faults_;
};

}  // namespace wiz::sim
