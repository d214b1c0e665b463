#include "wlan/wlanapi_qd_logger.h"

#include <cstdio>

#include "base/text.h"
#include "platform/pc.h"

namespace wiz::wlan {

namespace {

std::tm SystemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm time{};
    if (std::tm* local = std::localtime(&now)) time = *local;
    return time;
}

}  // namespace

TLogger::TLogger() : clock_(SystemLocalTime) {}

TLogger::~TLogger() = default;

std::string TLogger::FilePath() {
    std::string folder = ThePc().os ? ExtractFilePath(ThePc().os->ProgramPath()) : std::string();
    return folder + kFileName;
}

std::string TLogger::FormatTime(const std::tm& time) {
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.tm_mday, time.tm_mon + 1,
                  time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

void TLogger::Open() {
    if (!ThePc().files) return;
    std::unique_ptr<platform::AppendFile> file;
    // Opening to append creates the file, empty, when it is missing.
    if (ThePc().files->OpenForAppend(FilePath(), &file) == platform::kErrorSuccess) file_ = std::move(file);
}

void TLogger::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) Open();
    else file_.reset();
}

void TLogger::Send(const std::string& text) {
    if (!enabled_) return;
    std::string lead = "[" + FormatTime(clock_()) + " - " + category_ + "]" + std::string(indent_, ' ');
    WriteText(lead + ReplaceText(text, "\r\n", "\r\n" + lead) + "\r\n");
}

void TLogger::EnterMethod(const std::string& text) {
    if (!enabled_) return;
    Send("=====>" + text);
    indent_ += kIndentStep;
}

void TLogger::ExitMethod(const std::string& text) {
    if (!enabled_) return;
    indent_ = indent_ > kIndentStep ? indent_ - kIndentStep : 0;
    Send("<=====" + text);
}

bool TLogger::WriteText(const std::string& text) {
    if (!enabled_) return false;
    if (!file_) Open();
    if (!file_) return false;
    // An ANSI text file, as the system's other text files.
    return file_->Append(Utf8ToCp1252(text)) == platform::kErrorSuccess;
}

}  // namespace wiz::wlan
