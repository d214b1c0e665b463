#include "box_impl/seed_file.h"

#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"

namespace wiz::box {

std::string ReadSeedFile(const std::string& name) {
    platform::FileSystem* files = ThePc().files;
    if (!files) return {};
    std::string folder = shell::AppData().PathExe;
    if (folder.empty() && ThePc().os) folder = ExtractFilePath(ThePc().os->ProgramPath());
    std::string path = folder + name;
    if (!files->FileExists(path)) return {};
    std::string bytes;
    if (files->ReadFile(path, &bytes) != platform::kErrorSuccess) return {};
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return bytes.substr(3);
    return Cp1252ToUtf8(bytes);
}

}  // namespace wiz::box
