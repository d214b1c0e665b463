#include "win32/win_pc.h"

#include "platform/pc.h"

namespace wiz::win32 {

void WinPc::Install() { InstallPc({&loop, &registry, &os, &files, &resources, &processes, &instance, &wifi, &http}); }

}  // namespace wiz::win32
