#include "win32/win_pc.h"

#include "platform/pc.h"

namespace wiz::win32 {

void WinPc::Install() {
    InstallPc({.loop = &loop,
               .registry = &registry,
               .os = &os,
               .files = &files,
               .resources = &resources,
               .processes = &processes,
               .instance = &instance,
               .wifi = &wifi,
               .http = &http});
}

}  // namespace wiz::win32
