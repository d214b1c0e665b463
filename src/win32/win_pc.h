#pragma once
// The real PC: the Windows message loop and the Windows implementations of
// every platform facility. Install() makes it the PC the program runs on.
#include "win32/win_loop.h"  // first: <windows.h> without the colliding name macros

#include "win32/platform/win_device_installer.h"
#include "win32/platform/win_file_system.h"
#include "win32/platform/win_http.h"
#include "win32/platform/win_icmp.h"
#include "win32/platform/win_instance.h"
#include "win32/platform/win_ip_helper.h"
#include "win32/platform/win_os_info.h"
#include "win32/platform/win_processes.h"
#include "win32/platform/win_registry.h"
#include "win32/platform/win_resources.h"
#include "win32/platform/win_services.h"
#include "win32/platform/win_tcp_client.h"
#include "win32/platform/win_wifi_library.h"
#include "win32/platform/win_wlan_api.h"
#include "win32/platform/win_wmi.h"
#include "win32/platform/win_wps_com.h"

namespace wiz::win32 {

class WinPc {
public:
    // Creates the loop on the calling thread (see Win32Loop).
    WinPc() = default;
    void Install();

    Win32Loop& Loop() { return loop; }

    Win32Loop loop;
    WinRegistry registry;
    WinOsInfo os;
    WinFileSystem files;
    WinResources resources;
    WinProcesses processes;
    WinInstanceChannel instance{loop};
    // WiFiMan.dll from the program's own folder, bound on first use.
    WinWiFiLibrary wifi;
    WinHttp http{loop};  // after the loop: goes before it
    // The network configuration's facilities; each answers through the loop.
    WinIpHelper ip_helper{loop};
    WinIcmp icmp{loop};
    WinTcpClient tcp{loop};
    WinServices services{loop};
    WinDeviceInstaller devices{loop};
    WinWmi wmi{loop};
    // "wlanapi.dll" from the system folder, bound by the native WLAN layer.
    WinWlanApi wlan;
    // The WPS push-button stack's COM server, in-process on the loop's thread.
    WinWpsCom wps{loop};
};

}  // namespace wiz::win32
