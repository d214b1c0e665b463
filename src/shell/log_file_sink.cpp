#include "shell/log_file_sink.h"

#include "platform/pc.h"

namespace wiz::shell {

namespace {

const char* KindLabel(TraceKind kind) {
    switch (kind) {
        case TraceKind::EnterMethod: return "enter";
        case TraceKind::ExitMethod: return "exit ";
        case TraceKind::Warning: return "WARN ";
        case TraceKind::Error: return "ERROR";
        case TraceKind::Message: break;
    }
    return "     ";
}

}  // namespace

platform::WinError LogFileSink::Open(const std::string& path) {
    file_.reset();
    path_.clear();
    std::unique_ptr<platform::AppendFile> file;
    platform::WinError e = ThePc().files->OpenForAppend(path, &file);
    if (e != platform::kErrorSuccess) return e;
    file_ = std::move(file);
    path_ = path;
    return platform::kErrorSuccess;
}

std::string LogFileSink::Format(const TraceLine& line) {
    return "[" + line.category + "] " + KindLabel(line.kind) + " " + line.text + "\r\n";
}

void LogFileSink::Write(const TraceLine& line) {
    if (!file_) return;
    if (file_->Append(Format(line)) != platform::kErrorSuccess) file_.reset();
}

}  // namespace wiz::shell
