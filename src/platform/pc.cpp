#include "platform/pc.h"

namespace wiz {

namespace {
Pc g_pc;
}

Pc& ThePc() { return g_pc; }
void InstallPc(const Pc& pc) { g_pc = pc; }

}  // namespace wiz
