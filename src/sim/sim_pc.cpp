/*
 * Assembles one simulated PC and fills it from a JSON world. The constructor ties the parts to one
 * event loop, one network and each other, through callbacks that refer back to this object and
 * read its state when called. LoadWorld then loads the keys in a fixed order, because later steps
 * build on earlier ones: the drive before the files, the OS version and registry before the wired
 * adapters, the LANs before the box. A load that throws leaves the steps already done in place.
 */
#include "sim/sim_pc.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/embedded_file.h"
#include "base/path_utf8.h"
#include "base/text.h"
#include "sim/faults_world.h"
#include "sim/sim_devices_world.h"
#include "sim/sim_ethernet_world.h"
#include "sim/sim_ip_helper_world.h"
#include "sim/sim_tcpip_registry.h"
#include "sim/sim_os_world.h"
#include "sim/sim_processes_world.h"
#include "sim/sim_network_world.h"
#include "sim/sim_radio_world.h"
#include "sim/sim_registry_world.h"
#include "sim/sim_services_world.h"
#include "sim/sim_web_world.h"
#include "sim/sim_wlan_api_world.h"
#include "sim/sim_wmi_world.h"
#include "sim/sim_wps_world.h"
#include "sim/world_reader.h"

namespace wiz {
extern const EmbeddedFile kEmbeddedWorlds[];
extern const std::size_t kEmbeddedWorldsCount;
}  // namespace wiz

namespace fs = std::filesystem;
using nlohmann::json;

namespace wiz::sim {

using namespace platform;

namespace {

std::string MakeTempFolder() {
    std::random_device rd;
    fs::path base = fs::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        fs::path p = base / ("wizsim-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // False also when the folder exists already, so a name in use leads to another try and a
        // folder is never shared.
        if (fs::create_directory(p, ec)) return PathToUtf8(p);
    }
    throw WorldError("cannot create a temporary folder for drive C:");
}

// A decimal number of at most `high`, the whole text.
bool DecimalUpTo(const std::string& text, std::uint32_t high, std::uint32_t* out) {
    // Ten digits hold the largest 32-bit value, 4294967295, and keep the 64-bit sum far from
    // overflow. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > high) return false;
    *out = static_cast<std::uint32_t>(n);
    return true;
}

// "major.minor.release.build", each part from 0 to 65535.
FileVersion ParseVersion(const std::string& text, const std::string& path) {
    std::uint32_t part[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        std::size_t end = i < 3 ? text.find('.', start) : text.size();
        if (end == std::string::npos || !DecimalUpTo(text.substr(start, end - start), 0xFFFF, &part[i]))
            throw WorldError(path + " must be major.minor.release.build, each from 0 to 65535: " + text);
        start = end + 1;
    }
    return FileVersion{static_cast<std::uint16_t>(part[0]), static_cast<std::uint16_t>(part[1]),
                       static_cast<std::uint16_t>(part[2]), static_cast<std::uint16_t>(part[3])};
}

// A kit switch's key: the number of its string resource.
std::uint32_t KitId(const WorldEntry& e) {
    std::uint32_t id = 0;
    // Leading zeros make no difference: "0012" and "12" name the same string.
    if (!DecimalUpTo(e.key, 0xFFFF, &id))
        throw WorldError(e.path + ": the key must be a string resource number from 0 to 65535");
    return id;
}

}  // namespace

// A loop passed in is borrowed and must outlive its use here; without one the PC makes and owns a
// SimLoop.
SimPc::SimPc(EventLoop* loop) {
    if (!loop) {
        sim_loop_ = std::make_unique<SimLoop>();
        loop = sim_loop_.get();
    }
    loop_ = loop;
    instance.SetLoop(loop_);
    http.SetLoop(loop_);
    wps.SetLoop(loop_);
    services.SetLoop(loop_);
    wmi.SetLoop(loop_);
    devices.SetLoop(loop_);
    // `box_link` is looked up at each call, so it can be set after construction; while it is unset
    // there is no link.
    http.SetBoxLink([this] { return box_link && box_link(); });
    icmp.SetLoop(loop_);
    icmp.SetNetwork(&network);
    tcp.SetLoop(loop_);
    tcp.SetNetwork(&network);
    ip_helper.SetLoop(loop_);
    radio.UseNetwork(&network);
    // Added before the wired adapters, so the radio comes first in BoxLink when both reach the
    // box.
    network.AddSource([this] { return radio.Attachments(); });
    ethernet.SetLoop(loop_);
    ethernet.UseNetwork(&network);
    network.AddSource([this] { return ethernet.Attachments(); });
    // The wired adapters are network devices: the device installer lists
    // them and its state changes restart them; WMI sees them, and the Wi-Fi
    // adapters, as physical network adapters.
    devices.AddSource([this] { return ethernet.Devices(); });
    // ChangeState runs for each changed device, and its "no such device" result is turned into
    // success so that devices that are not wired adapters can change state too.
    devices.SetStateChangeHandler([this](const platform::DeviceRecord& device, platform::DeviceStateChange change) {
        platform::WinError e = ethernet.ChangeState(device.instance_id, change);
        // A device of the world's own list is no adapter of the network: the change reaches it alone.
        return e == SimEthernet::kNoSuchDevice ? platform::kErrorSuccess : e;
    });
    wmi.SetSource(kNetworkAdapterClass, [this] { return NetworkAdapterRows(); });
    // A wired adapter reads its TCP/IP settings from the registry as it starts.
    ethernet.read_settings = [this](std::size_t index, TcpipSettings* settings) {
        // The layout is worked out at each read, so it follows the Windows version that a world
        // loads later.
        return ReadTcpipSettings(registry, LayoutOf(os.version), ethernet, index, settings);
    };
    // The PC's own loop gives 64-bit virtual time. A borrowed loop offers just the 32-bit tick
    // count, which wraps after about 49.7 days.
    processes.Clock = [this] { return sim_loop_ ? sim_loop_->Now() : static_cast<std::uint64_t>(loop_->TickCount()); };
    processes.ProgramExists = [this](const std::string& path) { return files.FileExists(path); };
    // The program's file carries the version of this build until LoadProgram sets another path or
    // version.
    os.file_versions[LowerCase(os.program_path)] =
        FileVersion{WIZ_VERSION_MAJOR, WIZ_VERSION_MINOR, WIZ_VERSION_RELEASE, WIZ_VERSION_BUILD};
}

SimPc::~SimPc() {
    instance.CancelLaterStarts();
    // Only a folder made by MakeTempFolder is deleted; one that the world names under "drive"
    // stays. The error code form keeps a failed deletion from throwing out of the destructor.
    if (owns_drive_) {
        std::error_code ec;
        fs::remove_all(PathFromUtf8(drive_folder_), ec);
    }
}

std::string SimPc::DefaultWorldText() {
    for (std::size_t i = 0; i < kEmbeddedWorldsCount; ++i)
        if (std::string(kEmbeddedWorlds[i].name) == "default") return std::string(kEmbeddedWorlds[i].Text());
    // An empty world, in which the loaders fall back on their defaults.
    return "{}";
}

void SimPc::LoadWorldFile(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) throw WorldError("cannot read the world file " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    // Relative paths in the world are taken from the folder of the world file.
    LoadWorld(ss.str(), PathToUtf8(PathFromUtf8(path).parent_path()));
}

void SimPc::LoadWorld(const std::string& json_text, const std::string& base_dir) {
    json w;
    try {
        // The last two arguments make the parser throw on bad input and accept comments in the
        // JSON.
        w = json::parse(json_text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    try {
        const WorldObject world = WholeWorld(w);
        auto resolve = [&](const std::string& p) {
            fs::path fp = PathFromUtf8(p);
            return PathToUtf8(fp.is_absolute() ? fp : PathFromUtf8(base_dir) / fp);
        };

        // Drive C: and the program's folder.
        if (world.Has("drive")) {
            drive_folder_ = resolve(world.Text("drive", ""));
            fs::create_directories(PathFromUtf8(drive_folder_));
        } else {
            drive_folder_ = MakeTempFolder();
            // Set before the remaining steps, so the temporary folder is removed with the PC even
            // when one of them throws.
            owns_drive_ = true;
        }
        // Must come before the steps that turn PC paths into real ones, LoadProgram and the
        // "files" entries.
        files.Mount("C:\\", drive_folder_);

        // Goes first among the loaders: the version chooses the registry layout for the wired
        // adapters, and the WLAN loader needs both it and the administrator flag.
        LoadOsWorld(world, os, registry, &administrator);
        LoadProgram(world.Object("program", {"path", "parameters", "version", "folder"}), resolve);
        LoadRegistryWorld(world, registry);
        for (const WorldEntry& e : world.Entries("kit")) resources.strings[KitId(e)] = ReadText(*e.value, e.path);
        for (const WorldEntry& e : world.Entries("files")) {
            // LoadProgram has mounted the program's folder by now, so a file placed there can land
            // in the real folder behind it.
            std::string real = files.RealPath(e.key);
            if (real.empty()) throw WorldError(e.path + ": a file outside every folder of the PC");
            std::string content = ReadText(*e.value, e.path);
            fs::create_directories(PathFromUtf8(real).parent_path());
            // An entry replaces a file of the same name left in a drive folder that outlives the
            // run. Binary mode keeps line ends as the world gives them.
            std::ofstream out(PathFromUtf8(real), std::ios::binary | std::ios::trunc);
            out << content;
        }
        LoadProcessesWorld(world, processes);
        for (const WorldEntry& item : world.Items("later_starts")) {
            WorldObject s(*item.value, item.path, {"at_ms", "parameters"});
            instance.ScheduleLaterStart(static_cast<std::uint32_t>(s.Number("at_ms", 0, 0, kWorldMaxMs)),
                                        s.Texts("parameters"));
        }
        LoadRadioWorld(world, radio);
        LoadWpsWorld(world, wps);
        // Comes after LoadRegistryWorld, so the server's registration goes on top of the world's
        // own registry entries.
        if (wps.registered) RegisterWpsServer(registry);
        LoadWiredAdapters(world);
        LoadIpHelperWorld(world, ip_helper);
        // Adjusts the box on LANs that exist by now, so it follows the radio and the wired
        // adapters.
        LoadBoxNetworkWorld(world, network);
        LoadFaultRules(world, faults);
        LoadWebWorld(world, http);
        LoadServicesWorld(world, services);
        LoadWmiWorld(world, wmi);
        LoadDevicesWorld(world, devices);
        LoadWlanApiWorld(world, os.version, administrator, radio, wlan);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file: ") + e.what());
    } catch (const fs::filesystem_error& e) {
        throw WorldError(std::string("world file: ") + e.what());
    }
}

void SimPc::LoadProgram(const WorldObject& prog, const std::function<std::string(const std::string&)>& resolve) {
    // Copied out before the map is cleared, so that the version can be stored again under a new
    // program path.
    FileVersion version = os.file_versions[LowerCase(os.program_path)];
    os.file_versions.clear();
    os.program_path = prog.Text("path", os.program_path);
    // "version": null stands for a program file without version resource.
    const json* v = prog.Find("version");
    // A missing key keeps the version from before, a null leaves the map empty so that
    // GetFileVersion finds no resource, and any other value is parsed.
    bool no_version = v && v->is_null();
    if (v && !no_version) version = ParseVersion(ReadText(*v, prog.Key("version")), prog.Key("version"));
    if (!no_version) os.file_versions[LowerCase(os.program_path)] = version;
    if (prog.Has("parameters")) os.arguments = prog.Texts("parameters");
    // The program's folder as Windows reads its path, which must stay on the PC.
    std::string program_folder;
    if (SimFileSystem::CleanPath(ExtractFilePath(os.program_path), &program_folder) != kErrorSuccess)
        throw WorldError("program path outside every folder of the PC: " + os.program_path);
    std::string real_program = prog.Has("folder") ? resolve(prog.Text("folder", "")) : std::string();
    if (real_program.empty()) {
        // Inside drive C:, created as needed.
        std::string real = files.RealPath(program_folder);
        if (real.empty()) throw WorldError("program path outside every folder of the PC: " + os.program_path);
        fs::create_directories(PathFromUtf8(real));
    } else {
        fs::create_directories(PathFromUtf8(real_program));
        // The program keeps its PC path while its files live in the real folder.
        files.Mount(program_folder, real_program);
    }
}

void SimPc::LoadWiredAdapters(const WorldObject& world) {
    WorldWiredSettings wired = LoadEthernetWorld(world, os.version, ethernet);
    // The registry keeps the settings the world gives (its own entries win),
    // and each adapter starts with what the registry holds.
    WriteTcpipStore(registry, LayoutOf(os.version), ethernet, wired.settings);
    for (std::size_t i = 0; i < ethernet.adapters.size(); ++i) {
        TcpipSettings settings;
        // The adapter still starts when its settings cannot be read: whatever a failed read left
        // behind is dropped, and DHCP is off.
        if (!ethernet.read_settings(i, &settings)) {
            settings = TcpipSettings{};
            settings.dhcp = false;
        }
        ethernet.StartWith(ethernet.adapters[i], settings);
    }
}

std::string SimPc::ProgramFolderReal() const { return files.RealPath(ExtractFilePath(os.program_path)); }

// The rows are built anew at each query, so they show the link state of that moment. A wired
// adapter that is not operational, or a radio with no associated network, reports 7.
std::vector<WmiRow> SimPc::NetworkAdapterRows() const {
    // NetConnectionStatus: 2 connected, 7 media disconnected.
    auto row = [](const std::string& description, bool connected, bool physical) {
        return WmiRow{{"Description", WmiValue::Text(description)},
                      {"NetConnectionStatus", WmiValue::Number(connected ? 2 : 7)},
                      {"PhysicalAdapter", WmiValue::Boolean(physical)}};
    };
    std::vector<WmiRow> rows;
    for (const WiredAdapter& a : ethernet.adapters)
        rows.push_back(row(a.description, SimEthernet::Operational(a), a.physical));
    for (const RadioAdapter& a : radio.adapters) rows.push_back(row(a.name, !a.associated.empty(), true));
    return rows;
}

void SimPc::Install() {
    InstallPc(PcOf(loop_, *this));
}

}  // namespace wiz::sim
