#include "sim/sim_file_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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

std::string Normalize(const std::string& path) {
    std::string s = path;
    for (char& c : s)
        if (c == '/') c = '\\';
    while (s.size() > 3 && s.back() == '\\') s.pop_back();
    return s;
}

}  // namespace

void SimFileSystem::Mount(const std::string& windows_folder, const std::string& real_folder) {
    std::string prefix = LowerCase(Normalize(windows_folder));
    if (!prefix.empty() && prefix.back() == '\\') prefix.pop_back();
    mounts_.push_back({prefix, real_folder});
}

std::string SimFileSystem::RealPath(const std::string& windows_path) const {
    std::string norm = Normalize(windows_path);
    std::string lower = LowerCase(norm);
    const MountPoint* best = nullptr;
    for (const MountPoint& m : mounts_) {
        if (lower == m.prefix || StartsWith(lower, m.prefix + "\\")) {
            if (!best || m.prefix.size() > best->prefix.size()) best = &m;
        }
    }
    if (!best) return {};
    // The rest keeps its original spelling; match each part case-insensitively.
    std::string rest = norm.size() > best->prefix.size() ? norm.substr(best->prefix.size()) : std::string();
    fs::path real = best->real;
    for (const std::string& part : PathComponents(rest)) {
        fs::path candidate = real / PathFromUtf8(part);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && fs::is_directory(real, ec)) {
            for (const auto& entry : fs::directory_iterator(real, ec)) {
                if (SameText(PathToUtf8(entry.path().filename()), part)) {
                    candidate = entry.path();
                    break;
                }
            }
        }
        real = candidate;
    }
    return PathToUtf8(real);
}

bool SimFileSystem::FileExists(const std::string& path) {
    if (faults_.Check("Files.FileExists", path)) return false;
    std::string real = RealPath(path);
    std::error_code ec;
    return !real.empty() && fs::is_regular_file(PathFromUtf8(real), ec);
}

bool SimFileSystem::DirectoryExists(const std::string& path) {
    if (faults_.Check("Files.DirectoryExists", path)) return false;
    std::string real = RealPath(path);
    std::error_code ec;
    return !real.empty() && fs::is_directory(PathFromUtf8(real), ec);
}

WinError SimFileSystem::ReadFile(const std::string& path, std::string* bytes) {
    if (WinError e = faults_.Check("Files.ReadFile", path)) return e;
    std::string real = RealPath(path);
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
    std::string real = RealPath(path);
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
    std::string real = RealPath(path);
    std::error_code ec;
    if (real.empty() || !fs::is_regular_file(PathFromUtf8(real), ec)) return kErrorFileNotFound;
    if (!fs::remove(PathFromUtf8(real), ec)) return kErrorAccessDenied;
    if (OnChange) OnChange("delete", path);
    return kErrorSuccess;
}

WinError SimFileSystem::CreateDirectory(const std::string& path) {
    if (WinError e = faults_.Check("Files.CreateDirectory", path)) return e;
    std::string real = RealPath(path);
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
