#pragma once
// The simulated PC: every platform facility in memory (files on real
// folders), driven by a world file and by the loop's clock. Install() makes
// it the PC the program runs on.
#include <functional>
#include <memory>
#include <string>

#include "sim/sim_loop.h"
#include "platform/pc.h"
#include "sim/faults.h"
#include "sim/sim_ethernet.h"
#include "sim/sim_file_system.h"
#include "sim/sim_device_installer.h"
#include "sim/sim_http.h"
#include "sim/sim_icmp.h"
#include "sim/sim_ip_helper.h"
#include "sim/sim_instance.h"
#include "sim/sim_network.h"
#include "sim/sim_os_info.h"
#include "sim/sim_processes.h"
#include "sim/sim_radio.h"
#include "sim/sim_registry.h"
#include "sim/sim_resources.h"
#include "sim/sim_services.h"
#include "sim/sim_tcp_client.h"
#include "sim/sim_wifi_library.h"
#include "sim/sim_wlan_api.h"
#include "sim/sim_wmi.h"
#include "sim/sim_wps_com.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

class SimPc {
public:
    // With no loop given, the PC runs on its own SimLoop (virtual time).
    explicit SimPc(EventLoop* loop = nullptr);
    ~SimPc();

    // Loads a world (JSON text); `base_dir` resolves relative folders in it.
    // Throws WorldError with the reason.
    void LoadWorld(const std::string& json_text, const std::string& base_dir = ".");
    void LoadWorldFile(const std::string& path);
    // The built-in default world.
    static std::string DefaultWorldText();

    void Install();

    EventLoop& Loop() { return *loop_; }
    // Null when the PC runs on an outside loop.
    SimLoop* VirtualLoop() { return sim_loop_.get(); }

    Faults faults;
    SimRegistry registry{faults};
    SimOsInfo os{faults};
    SimFileSystem files{faults};
    SimResources resources{faults};
    SimProcesses processes{faults};
    SimInstanceChannel instance{faults};
    // The LANs the PC's interfaces join: the box, DHCP servers.
    SimNetwork network;
    // The Wi-Fi adapters and networks (LANs of `network`), on the loop's tick
    // count, and the closed Wi-Fi library over them.
    SimRadio radio{[this] { return loop_->TickCount(); }};
    SimWiFiLibrary wifi{radio, faults};
    // The WPS push-button stack's COM server over the radio, its engines on the loop.
    SimWpsCom wps{radio, faults};
    // The wired adapters (cards, the box's USB network device) and their LANs
    // in `network`, on the loop's tick count.
    SimEthernet ethernet{[this] { return loop_->TickCount(); }};
    SimHttp http{faults};
    // The service control manager, WMI and the device installer.
    SimServices services{faults};
    SimWmi wmi{faults};
    SimDeviceInstaller devices{faults};
    // ICMP echo and TCP connections on the simulated network.
    SimIcmp icmp{faults};
    SimTcpClient tcp{faults};
    // The IP helper library over the wired and the Wi-Fi adapters.
    SimIpHelper ip_helper{faults, ethernet, radio, os};
    // The Native Wi-Fi library over the same radio, its service among the services.
    SimWlanApi wlan{faults, radio, services, os};
    bool administrator = true;
    // Whether the PC is connected to the box now, as the web sees it (sites
    // behind the box answer only then): some interface reaches the box on the
    // network, unless a test says otherwise.
    std::function<bool()> box_link = [this] { return network.ReachesBox(); };

    // The real folder that stands for drive C: (a fresh temporary folder
    // unless the world names one), and the program's folder.
    const std::string& DriveFolder() const { return drive_folder_; }
    std::string ProgramFolderReal() const;

private:
    // Win32_NetworkAdapter as WMI sees the PC: the wired, then the Wi-Fi adapters.
    std::vector<WmiRow> NetworkAdapterRows() const;
    // The world's "program": its file, parameters and version, and its folder.
    void LoadProgram(const WorldObject& program, const std::function<std::string(const std::string&)>& resolve);
    // The world's "ethernet": the wired adapters, their TCP/IP settings in the
    // registry, and each adapter started with what the registry holds.
    void LoadWiredAdapters(const WorldObject& world);

    std::unique_ptr<SimLoop> sim_loop_;
    EventLoop* loop_;
    std::string drive_folder_;
    bool owns_drive_ = false;
};

}  // namespace wiz::sim
