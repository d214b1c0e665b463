#include "sim/sim_file_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "base/path_utf8.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace wiz::sim {

using namespace platform;

namespace {

// An open file of the simulated PC: a real file kept open, each append
// flushed so that a reader sees it at once.
class SimAppendFile : public AppendFile {
public:
    SimAppendFile(Faults& faults, std::string path, const fs::path& real)
        : faults_(faults), path_(std::move(path)), out_(real, std::ios::binary | std::ios::app) {}
    bool Opened() const { return out_.is_open(); }
    WinError Append(const std::string& bytes) override {
        if (WinError e = faults_.Check("Files.Append", path_)) return e;
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out_.flush();
        if (!out_) {
            out_.clear();
            return kErrorWriteFault;
        }
        return kErrorSuccess;
    }

private:
    Faults& faults_;
    std::string path_;
    std::ofstream out_;
};

bool IsDeviceName(const std::string& name) {
    // The part before the first dot, as Windows compares it ("nul.txt" is NUL).
    std::string base = UpperCase(TrimRight(name.substr(0, name.find('.'))));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    return base.size() == 4 && (StartsWith(base, "COM") || StartsWith(base, "LPT")) && base[3] >= '1' && base[3] <= '9';
}

// One name of a path as Windows takes it: trailing dots and spaces dropped.
WinError CleanName(const std::string& part, std::string* name) {
    for (unsigned char c : part)
        if (c < 0x20 || std::string_view("<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return kErrorInvalidName;
    std::string n = part;
    while (!n.empty() && (n.back() == '.' || n.back() == ' ')) n.pop_back();
    if (n.empty()) return kErrorInvalidName;
    if (IsDeviceName(n)) return kErrorAccessDenied;
    *name = n;
    return kErrorSuccess;
}

// `path` is `folder` or inside it (both without links left in them).
bool Within(const fs::path& path, const fs::path& folder) {
    fs::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

WinError SimFileSystem::CleanPath(const std::string& windows_path, std::string* clean) {
    std::string s = windows_path;
    for (char& c : s)
        if (c == '/') c = '\\';
    std::string root;
    std::size_t rest = 0;
    if (StartsWith(s, "\\\\")) {
        // \\server\share: the share is the root ("\\?\" and "\\.\" paths are refused as names).
        std::size_t server_end = s.find('\\', 2);
        if (server_end == std::string::npos) return kErrorPathNotFound;
        std::size_t share_end = std::min(s.find('\\', server_end + 1), s.size());
        std::string server = s.substr(2, server_end - 2);
        std::string share = s.substr(server_end + 1, share_end - server_end - 1);
        if (server.empty() || share.empty()) return kErrorPathNotFound;
        if (WinError e = CleanName(server, &server)) return e;
        if (WinError e = CleanName(share, &share)) return e;
        root = "\\\\" + server + "\\" + share;
        rest = share_end;
    } else if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) {
        // "C:dir" is relative to the drive's current folder, which this PC does not keep.
        if (s.size() > 2 && s[2] != '\\') return kErrorPathNotFound;
        root = s.substr(0, 2);
        rest = 2;
    } else if (StartsWith(s, "\\")) {
        rest = 0;
    } else {
        return kErrorPathNotFound;
    }
    std::vector<std::string> names;
    for (const std::string& part : PathComponents(std::string_view(s).substr(rest))) {
        if (part == ".") continue;
        if (part == "..") {
            if (names.empty()) return kErrorPathNotFound;  // above the root
            names.pop_back();
            continue;
        }
        std::string name;
        if (WinError e = CleanName(part, &name)) return e;
        names.push_back(name);
    }
    std::string out = root;
    for (const std::string& n : names) out += "\\" + n;
    if (names.empty()) out += "\\";
    *clean = out;
    return kErrorSuccess;
}

void SimFileSystem::Mount(const std::string& windows_folder, const std::string& real_folder) {
    std::string clean;
    if (CleanPath(windows_folder, &clean) != kErrorSuccess) clean = windows_folder;
    std::string prefix = LowerCase(clean);
    if (!prefix.empty() && prefix.back() == '\\') prefix.pop_back();
    mounts_.push_back({prefix, real_folder});
}

std::string SimFileSystem::RealPath(const std::string& windows_path) const {
    std::string real;
    return Resolve(windows_path, &real) == kErrorSuccess ? real : std::string();
}

WinError SimFileSystem::Resolve(const std::string& windows_path, std::string* real_path) const {
    real_path->clear();
    std::string clean;
    if (WinError e = CleanPath(windows_path, &clean)) return e;
    std::string lower = LowerCase(clean);
    const MountPoint* best = nullptr;
    for (const MountPoint& m : mounts_) {
        if (lower == m.prefix || StartsWith(lower, m.prefix + "\\")) {
            if (!best || m.prefix.size() > best->prefix.size()) best = &m;
        }
    }
    if (!best) return kErrorSuccess;
    fs::path folder = PathFromUtf8(best->real);
    std::error_code ec;
    fs::path inside = fs::weakly_canonical(folder, ec);
    if (ec) inside = fs::absolute(folder, ec).lexically_normal();
    // The rest keeps its original spelling; match each part case-insensitively.
    fs::path real = folder;
    for (const std::string& part : PathComponents(std::string_view(clean).substr(best->prefix.size()))) {
        fs::path candidate = real / PathFromUtf8(part);
        if (!fs::exists(candidate, ec) && fs::is_directory(real, ec)) {
            for (const auto& entry : fs::directory_iterator(real, ec)) {
                if (SameText(PathToUtf8(entry.path().filename()), part)) {
                    candidate = entry.path();
                    break;
                }
            }
        }
        real = candidate;
        // A link may lead only to another place inside the mount's folder.
        if (fs::is_symlink(fs::symlink_status(real, ec))) {
            fs::path target = fs::canonical(real, ec);
            if (ec || !Within(target, inside)) return kErrorAccessDenied;
        }
    }
    *real_path = PathToUtf8(real);
    return kErrorSuccess;
}

bool SimFileSystem::FileExists(const std::string& path) {
    if (faults_.Check("Files.FileExists", path)) return false;
    std::string real;
    std::error_code ec;
    return Resolve(path, &real) == kErrorSuccess && !real.empty() && fs::is_regular_file(PathFromUtf8(real), ec);
}

bool SimFileSystem::DirectoryExists(const std::string& path) {
    if (faults_.Check("Files.DirectoryExists", path)) return false;
    std::string real;
    std::error_code ec;
    return Resolve(path, &real) == kErrorSuccess && !real.empty() && fs::is_directory(PathFromUtf8(real), ec);
}

WinError SimFileSystem::ReadFile(const std::string& path, std::string* bytes) {
    if (WinError e = faults_.Check("Files.ReadFile", path)) return e;
    std::string real;
    if (WinError e = Resolve(path, &real)) return e;
    std::error_code ec;
    if (real.empty() || !fs::is_regular_file(PathFromUtf8(real), ec)) return kErrorFileNotFound;
    std::ifstream in(PathFromUtf8(real), std::ios::binary);
    if (!in) return kErrorAccessDenied;
    std::ostringstream ss;
    ss << in.rdbuf();
    *bytes = ss.str();
    return kErrorSuccess;
}

WinError SimFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
    if (WinError e = faults_.Check("Files.WriteFile", path)) return e;
    std::string real;
    if (WinError e = Resolve(path, &real)) return e;
    if (real.empty()) return kErrorPathNotFound;
    std::error_code ec;
    if (!fs::is_directory(PathFromUtf8(real).parent_path(), ec)) return kErrorPathNotFound;
    std::ofstream out(PathFromUtf8(real), std::ios::binary | std::ios::trunc);
    if (!out) return kErrorAccessDenied;
    out << bytes;
    out.close();
    // A full disk shows only once the bytes are flushed.
    if (!out) return kErrorWriteFault;
    if (OnChange) OnChange("write", path);
    return kErrorSuccess;
}

WinError SimFileSystem::DeleteFile(const std::string& path) {
    if (WinError e = faults_.Check("Files.DeleteFile", path)) return e;
    std::string real;
    if (WinError e = Resolve(path, &real)) return e;
    std::error_code ec;
    if (real.empty() || !fs::is_regular_file(PathFromUtf8(real), ec)) return kErrorFileNotFound;
    if (!fs::remove(PathFromUtf8(real), ec)) return kErrorAccessDenied;
    if (OnChange) OnChange("delete", path);
    return kErrorSuccess;
}

WinError SimFileSystem::CreateDirectory(const std::string& path) {
    if (WinError e = faults_.Check("Files.CreateDirectory", path)) return e;
    std::string real;
    if (WinError e = Resolve(path, &real)) return e;
    if (real.empty()) return kErrorPathNotFound;
    std::error_code ec;
    fs::path p = PathFromUtf8(real);
    if (fs::exists(p, ec)) return kErrorAlreadyExists;
    if (!fs::is_directory(p.parent_path(), ec)) return kErrorPathNotFound;
    if (!fs::create_directory(p, ec)) return kErrorAccessDenied;
    if (OnChange) OnChange("mkdir", path);
    return kErrorSuccess;
}

WinError SimFileSystem::OpenForAppend(const std::string& path, std::unique_ptr<AppendFile>* file) {
    file->reset();
    if (WinError e = faults_.Check("Files.OpenForAppend", path)) return e;
    std::string real = RealPath(path);
    if (real.empty()) return kErrorPathNotFound;
    std::error_code ec;
    fs::path p = PathFromUtf8(real);
    if (fs::is_directory(p, ec)) return kErrorAccessDenied;
    if (!fs::is_directory(p.parent_path(), ec)) return kErrorPathNotFound;
    bool existed = fs::exists(p, ec);
    auto opened = std::make_unique<SimAppendFile>(faults_, path, p);
    if (!opened->Opened()) return kErrorAccessDenied;
    *file = std::move(opened);
    if (!existed && OnChange) OnChange("write", path);
    return kErrorSuccess;
}

}  // namespace wiz::sim
