#include "pages/key_road.h"

#include "shell/app_data.h"

namespace wiz::pages {

void TakeKeyRoad(TraceChannel& trace) {
    if (!shell::AppData().JumpStartMode) return;
    shell::AppData().JumpStartMode = false;
    trace.Warning("JumpStartMode off : the key road is taken");
}

}  // namespace wiz::pages
