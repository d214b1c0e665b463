#include "win32/win_pc.h"

#include "platform/pc.h"

namespace wiz::win32 {

void WinPc::Install() {
    InstallPc(PcOf(&loop, *this));
}

}  // namespace wiz::win32
