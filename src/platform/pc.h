#pragma once
// The PC the program runs on: its event loop and the platform facilities.
// One instance is installed at start (the real Windows one or the simulated
// one); the system's code reaches it through ThePc().
#include "base/event_loop.h"
#include "platform/device_installer.h"
#include "platform/file_system.h"
#include "platform/http.h"
#include "platform/icmp.h"
#include "platform/ip_helper.h"
#include "platform/instance.h"
#include "platform/os_info.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/tcp_client.h"
#include "platform/wifi_library.h"
#include "platform/wlan_api.h"
#include "platform/wmi.h"

namespace wiz {

// Filled by member name: InstallPc({.loop = ..., .registry = ..., ...}); a member left out is null.
struct Pc {
    EventLoop* loop = nullptr;
    platform::Registry* registry = nullptr;
    platform::OsInfo* os = nullptr;
    platform::FileSystem* files = nullptr;
    platform::Resources* resources = nullptr;
    platform::Processes* processes = nullptr;
    platform::InstanceChannel* instance = nullptr;
    // The closed Wi-Fi library and HTTP (null until the PC provides them).
    platform::WiFiLibrary* wifi = nullptr;
    platform::Http* http = nullptr;
    // The network configuration's facilities: IP helper, ICMP echo, TCP
    // client, service control manager, device installer, WMI.
    platform::IpHelper* ip_helper = nullptr;
    platform::Icmp* icmp = nullptr;
    platform::TcpClient* tcp = nullptr;
    platform::Services* services = nullptr;
    platform::DeviceInstaller* devices = nullptr;
    platform::Wmi* wmi = nullptr;
    // The Native Wi-Fi library (null until the PC provides it).
    platform::WlanApi* wlan = nullptr;
};

Pc& ThePc();
void InstallPc(const Pc& pc);

// The Pc of a whole PC object (the real one, the simulated one) whose
// facilities are members of these names: a PC that lacks one does not
// compile, so a new facility cannot be left null on one of them.
template <class WholePc>
Pc PcOf(EventLoop* loop, WholePc& pc) {
    return {.loop = loop,
            .registry = &pc.registry,
            .os = &pc.os,
            .files = &pc.files,
            .resources = &pc.resources,
            .processes = &pc.processes,
            .instance = &pc.instance,
            .wifi = &pc.wifi,
            .http = &pc.http,
            .ip_helper = &pc.ip_helper,
            .icmp = &pc.icmp,
            .tcp = &pc.tcp,
            .services = &pc.services,
            .devices = &pc.devices,
            .wmi = &pc.wmi};
}

inline EventLoop& Loop() { return *ThePc().loop; }

}  // namespace wiz
