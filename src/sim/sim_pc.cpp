#include "sim/sim_pc.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/embedded_file.h"
#include "base/path_utf8.h"
#include "base/text.h"
#include "sim/box_status_page.h"
#include "sim/sim_radio_world.h"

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
        if (fs::create_directory(p, ec)) return PathToUtf8(p);
    }
    throw WorldError("cannot create a temporary folder for drive C:");
}

std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() % 2) throw WorldError("binary registry value with an odd number of hex digits: " + hex);
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

RegValue ParseRegValue(const json& j) {
    if (j.is_string()) return RegValue::String(j.get<std::string>());
    if (j.is_number_unsigned() || j.is_number_integer())
        return RegValue::DWord(static_cast<std::uint32_t>(j.get<std::int64_t>()));
    if (!j.is_object() || !j.contains("type"))
        throw WorldError("registry value must be a string, a number or {type, value}");
    std::string type = LowerCase(j.at("type").get<std::string>());
    const json& v = j.at("value");
    if (type == "string") return RegValue::String(v.get<std::string>());
    if (type == "expand") return RegValue::Expand(v.get<std::string>());
    if (type == "dword") return RegValue::DWord(static_cast<std::uint32_t>(v.get<std::int64_t>()));
    if (type == "multi") return RegValue::Multi(v.get<std::vector<std::string>>());
    if (type == "binary") return RegValue::Binary(HexBytes(v.get<std::string>()));
    if (type == "raw") {
        RegValue r;
        r.type = static_cast<RegType>(j.at("raw_type").get<std::uint32_t>());
        r.bytes = HexBytes(v.get<std::string>());
        return r;
    }
    throw WorldError("unknown registry value type: " + type);
}

FileVersion ParseVersion(const std::string& text) {
    FileVersion v;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4)
        throw WorldError("version must be major.minor.release.build: " + text);
    v.major = static_cast<std::uint16_t>(a);
    v.minor = static_cast<std::uint16_t>(b);
    v.release = static_cast<std::uint16_t>(c);
    v.build = static_cast<std::uint16_t>(d);
    return v;
}

// The box's own web server (the host of the shipped status page address).
constexpr char kBoxHost[] = "pellbox.home.arpa";
// Until the box's whole status page is in.
constexpr std::uint32_t kBoxDelayMs = 150;
// The operator's test site (the shipped "Param_URL_HTTP_Test"), there when a
// world names no web.
constexpr char kTestSiteHost[] = "www.pellbox.example";
constexpr char kTestSiteBody[] =
    "<html><head><title>Pellbox</title></head><body><p>Bienvenue sur Internet.</p></body></html>\n";

// A part of the world, or an empty object. (Iterating items() of a json
// returned by value would read a temporary that is already gone.)
const json& Section(const json& world, const char* key) {
    static const json empty = json::object();
    auto it = world.find(key);
    return it != world.end() ? *it : empty;
}

// The box's own web server: its status page (or the error page the world
// asks for), reached only while the PC is connected to the box.
SimWebSite BoxSite(const json& box, const std::string& host, bool line_up, bool internet_up) {
    SimWebSite site;
    site.host = host;
    site.path = kBoxStatusPath;
    site.needs_box_link = true;
    site.needs_internet = false;
    site.delay_ms = box.value("delay_ms", kBoxDelayMs);
    site.status = box.value("http_status", 200);
    if (box.contains("status_page")) site.body = box.at("status_page").get<std::string>();
    else if (site.status >= 400) site.body = HttpErrorPage(site.status);
    else site.body = DefaultBoxStatusPage(line_up, internet_up);
    return site;
}

// The box's Internet link and the web's sites; the box's own server last, so
// a site of the world's web with the box's name takes its place.
void LoadWebInto(const json& w, SimHttp* http) {
    const json& box = Section(w, "box");
    bool line_up = box.value("line", true);
    http->box_internet = box.value("internet", line_up);
    std::string box_host = box.value("host", std::string(kBoxHost));
    http->sites.clear();
    if (!w.contains("web")) {
        SimWebSite test_site;
        test_site.host = kTestSiteHost;
        test_site.body = kTestSiteBody;
        http->sites.push_back(test_site);
    } else {
        for (const json& s : w.at("web")) {
            SimWebSite site;
            site.host = s.at("host").get<std::string>();
            if (Trim(site.host).empty()) throw WorldError("web: a site without host");
            std::string name = site.host.substr(0, site.host.rfind(':'));
            site.needs_box_link = s.value("needs_box", true);
            site.needs_internet = s.value("needs_internet", !SameText(name, box_host));
            site.delay_ms = s.value("delay_ms", site.delay_ms);
            site.status = s.value("status", site.status);
            site.reason = s.value("reason", std::string());
            site.body = s.value("body", std::string());
            http->sites.push_back(site);
        }
    }
    http->sites.push_back(BoxSite(box, box_host, line_up, http->box_internet));
}

}  // namespace

SimPc::SimPc(EventLoop* loop) {
    if (!loop) {
        sim_loop_ = std::make_unique<SimLoop>();
        loop = sim_loop_.get();
    }
    loop_ = loop;
    instance.SetLoop(loop_);
    http.SetLoop(loop_);
    http.SetBoxLink([this] { return box_link && box_link(); });
    processes.Clock = [this] { return sim_loop_ ? sim_loop_->Now() : static_cast<std::uint64_t>(loop_->TickCount()); };
    processes.ProgramExists = [this](const std::string& path) { return files.FileExists(path); };
    os.file_versions[LowerCase(os.program_path)] =
        FileVersion{WIZ_VERSION_MAJOR, WIZ_VERSION_MINOR, WIZ_VERSION_RELEASE, WIZ_VERSION_BUILD};
}

SimPc::~SimPc() {
    instance.CancelLaterStarts();
    if (owns_drive_) {
        std::error_code ec;
        fs::remove_all(PathFromUtf8(drive_folder_), ec);
    }
}

std::string SimPc::DefaultWorldText() {
    for (std::size_t i = 0; i < kEmbeddedWorldsCount; ++i)
        if (std::string(kEmbeddedWorlds[i].name) == "default") return std::string(kEmbeddedWorlds[i].Text());
    return "{}";
}

void SimPc::LoadWorldFile(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) throw WorldError("cannot read the world file " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    LoadWorld(ss.str(), PathToUtf8(PathFromUtf8(path).parent_path()));
}

void SimPc::LoadWorld(const std::string& json_text, const std::string& base_dir) {
    json w;
    try {
        w = json::parse(json_text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    try {
        auto resolve = [&](const std::string& p) {
            fs::path fp = PathFromUtf8(p);
            return PathToUtf8(fp.is_absolute() ? fp : PathFromUtf8(base_dir) / fp);
        };

        // Drive C: and the program's folder.
        if (w.contains("drive")) {
            drive_folder_ = resolve(w["drive"].get<std::string>());
            fs::create_directories(PathFromUtf8(drive_folder_));
        } else {
            drive_folder_ = MakeTempFolder();
            owns_drive_ = true;
        }
        files.Mount("C:\\", drive_folder_);

        if (w.contains("os")) {
            const json& o = w["os"];
            std::string platform = LowerCase(o.value("platform", std::string("nt")));
            os.version.platform = platform == "9x" ? OsPlatform::Windows9x : OsPlatform::WindowsNT;
            os.version.major = o.value("major", 5u);
            os.version.minor = o.value("minor", 1u);
            os.version.build = o.value("build", 2600u);
            os.version.service_pack = o.value("service_pack", std::string());
            if (o.contains("wow64")) {
                const json& w64 = o["wow64"];
                if (w64.is_boolean()) {
                    os.wow64 = w64.get<bool>();
                } else {
                    std::string a = LowerCase(w64.get<std::string>());
                    if (a == "absent") os.wow64_answer = OsInfo::Wow64Answer::Absent;
                    else if (a == "fails") os.wow64_answer = OsInfo::Wow64Answer::Failed;
                    else if (a == "raises") os.wow64_answer = OsInfo::Wow64Answer::Raised;
                    else throw WorldError("os.wow64 must be true, false, \"absent\", \"fails\" or \"raises\"");
                }
            }
            // A 32-bit program under WOW64 runs on 64-bit Windows.
            if (o.contains("windows64") && !o["windows64"].is_boolean())
                throw WorldError("os.windows64 must be true or false");
            registry.windows64 = o.value("windows64", os.wow64);
            registry.program32 = os.wow64;
        }

        const json prog = w.value("program", json::object());
        FileVersion version = os.file_versions[LowerCase(os.program_path)];
        os.file_versions.clear();
        os.program_path = prog.value("path", os.program_path);
        // "version": null stands for a program file without version resource.
        bool no_version = prog.contains("version") && prog["version"].is_null();
        if (prog.contains("version") && !no_version) version = ParseVersion(prog["version"].get<std::string>());
        if (!no_version) os.file_versions[LowerCase(os.program_path)] = version;
        if (prog.contains("parameters")) os.arguments = prog["parameters"].get<std::vector<std::string>>();
        // The program's folder as Windows reads its path, which must stay on the PC.
        std::string program_folder;
        if (SimFileSystem::CleanPath(ExtractFilePath(os.program_path), &program_folder) != kErrorSuccess)
            throw WorldError("program path outside every folder of the PC: " + os.program_path);
        std::string real_program = prog.contains("folder") ? resolve(prog["folder"].get<std::string>()) : std::string();
        if (real_program.empty()) {
            // Inside drive C:, created as needed.
            std::string real = files.RealPath(program_folder);
            if (real.empty()) throw WorldError("program path outside every folder of the PC: " + os.program_path);
            fs::create_directories(PathFromUtf8(real));
        } else {
            fs::create_directories(PathFromUtf8(real_program));
            files.Mount(program_folder, real_program);
        }

        for (auto& [k, v] : Section(w, "environment").items()) os.environment[k] = v.get<std::string>();
        if (w.contains("user")) {
            administrator = w["user"].value("administrator", true);
            os.token_groups = {"S-1-1-0", "S-1-5-32-545"};
            if (administrator) os.token_groups.push_back("S-1-5-32-544");
        }

        for (auto& [key, values] : Section(w, "registry").items()) {
            Hive hive;
            std::string path;
            if (!SplitRegistryPath(key, &hive, &path)) throw WorldError("unknown registry hive in " + key);
            registry.Seed(key, "", RegValue{});
            for (auto& [name, value] : values.items())
                registry.Seed(key, name == "@" ? "" : name, ParseRegValue(value));
        }

        for (auto& [id, value] : Section(w, "kit").items())
            resources.strings[static_cast<std::uint32_t>(std::stoul(id))] = value.get<std::string>();

        for (auto& [path, content] : Section(w, "files").items()) {
            std::string real = files.RealPath(path);
            if (real.empty()) throw WorldError("file outside every folder of the PC: " + path);
            fs::create_directories(PathFromUtf8(real).parent_path());
            std::ofstream out(PathFromUtf8(real), std::ios::binary | std::ios::trunc);
            out << content.get<std::string>();
        }

        for (const json& p : w.value("processes", json::array())) {
            if (p.is_string()) {
                processes.Start(p.get<std::string>());
            } else {
                std::uint32_t pid = processes.Start(p.at("path").get<std::string>(), p.value("protected", false));
                processes.table.back().exit_code_unreadable = p.value("exit_code_unreadable", false);
                (void)pid;
            }
        }
        if (w.contains("psapi")) processes.psapi = w["psapi"].get<bool>();
        for (auto& [name, b] : Section(w, "programs").items()) {
            SimProgramBehaviour behaviour;
            behaviour.runs_ms = b.value("runs_ms", static_cast<std::int64_t>(-1));
            behaviour.exit_code = b.value("exit_code", 0u);
            processes.behaviours[LowerCase(name)] = behaviour;
        }

        for (const json& s : w.value("later_starts", json::array()))
            instance.ScheduleLaterStart(s.value("at_ms", 0u), s.value("parameters", std::vector<std::string>{}));

        LoadRadioWorld(w, radio);
        LoadFaultRules(w, faults);
        LoadWebInto(w, &http);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file: ") + e.what());
    } catch (const fs::filesystem_error& e) {
        throw WorldError(std::string("world file: ") + e.what());
    }
}

std::string SimPc::ProgramFolderReal() const { return files.RealPath(ExtractFilePath(os.program_path)); }

void SimPc::Install() { InstallPc({loop_, &registry, &os, &files, &resources, &processes, &instance, &wifi, &http}); }

}  // namespace wiz::sim
