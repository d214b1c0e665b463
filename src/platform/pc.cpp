#include "platform/pc.h"

#include "base/installed_loop.h"

namespace wiz {

namespace {
Pc g_pc;
}

Pc& ThePc() { return g_pc; }
void InstallPc(const Pc& pc) {
    g_pc = pc;
    SetInstalledLoop(pc.loop);
}

}  // namespace wiz
