#include "win32/win_pc.h"

#include "platform/pc.h"

namespace wiz::win32 {

void WinPc::Install() {
    Pc pc;
    pc.loop = &loop;
    pc.registry = &registry;
    pc.os = &os;
    pc.files = &files;
    pc.resources = &resources;
    pc.processes = &processes;
    pc.instance = &instance;
    InstallPc(pc);
}

}  // namespace wiz::win32
