#include "win32/win_pc.h"

#include "platform/pc.h"

namespace wiz::win32 {

void WinPc::Install() {
    Pc pc = PcOf(&loop, *this);
    pc.ip_helper = &ip_helper;
    pc.icmp = &icmp;
    pc.tcp = &tcp;
    pc.services = &services;
    pc.devices = &devices;
    pc.wmi = &wmi;
    InstallPc(pc);
}

}  // namespace wiz::win32
