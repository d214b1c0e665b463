#include "shell/crash_report.h"

#include <ctime>
#include <stdexcept>
#include <vector>

#include "base/event_loop.h"
#include "base/text.h"
#include "base/trace.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/form_dialog.h"
#include "base/trace.h"
#include "shell/lang_table.h"
#include "shell/main_window_links.h"
#include "shell/registry_enhanced.h"
#include "ui/form.h"

namespace wiz::shell {

namespace {

// Older reports are dropped once the file grows past this size.
constexpr std::size_t kMaxReportFile = 256 * 1024;

TraceChannel& Trace() {
    static TraceChannel fallback("CrashReport");
    return MainTrace(fallback);
}

// "major.minor.release.build" of the program, read from the file when start-up
// had not read it yet.
std::string VersionText() {
    if (!AppData().VersionMajor.empty())
        return AppData().VersionMajor + "." + AppData().VersionMinor + "." + AppData().VersionRelease + "." +
               AppData().VersionBuild;
    platform::FileVersion v;
    if (ThePc().os) ThePc().os->GetFileVersion(ThePc().os->ProgramPath(), &v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.release) + "." +
           std::to_string(v.build);
}

std::string ProductName() {
    if (!AppData().ProductName.empty()) return AppData().ProductName;
    if (MainWindow().strings) return MainString("Param_ProductName");
    return "wizconnect";
}

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
        return "unknown error";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error (not a standard exception)";
    }
}

std::string HtmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += text[i];
        }
    }
    lines.push_back(cur);
    return lines;
}

std::string Now() {
    std::time_t t = std::time(nullptr);
    char buf[32] = "?";
    if (std::tm* tm = std::localtime(&t)) std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", tm);
    return buf;
}

bool Append(const std::string& path, const std::string& text) {
    platform::FileSystem& files = *ThePc().files;
    std::string old;
    if (files.ReadFile(path, &old) != platform::kErrorSuccess || old.size() > kMaxReportFile) old.clear();
    return files.WriteFile(path, old + text) == platform::kErrorSuccess;
}

void ShowErrorDialog(const TCrashReport& report, const std::string& path) {
    std::string text = "Une erreur inattendue s'est produite :<BR>" + HtmlEscape(Secrets::Redact(report.message)) +
                       "<BR><BR>Rapport : " + HtmlEscape(path);
    try {
        ShowDialog("", text, kDialogError, true);
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        // The dialog itself failed: the report file is written already.
    }
}

}  // namespace

void EurekaLogExceptionNotify(TCrashReport& report) {
    if (!AppData().TestMode) {
        report.show_dialog = false;
        report.send_mail = false;
        return;
    }
    report.show_dialog = true;
    report.send_mail = true;
    std::string version = VersionText();
    report.mail_subject = ReplaceText(report.mail_subject, "%SmallApplicationName", "VQA THD v1.2");
    report.mail_subject = ReplaceText(report.mail_subject, "%Version", "V" + version);
    report.mail_message = ReplaceText(report.mail_message, "%ApplicationName", ProductName());
    report.mail_message = ReplaceText(report.mail_message, "%Version", "Version = " + version);
}

std::string CrashReportPath() {
    platform::FileSystem& files = *ThePc().files;
    if (!AppData().AppDataDir.empty() && files.DirectoryExists(AppData().AppDataDir))
        return AppData().AppDataDir + "\\" + kCrashReportFileName;
    std::string folder = AppData().PathExe.empty() ? ExtractFilePath(ThePc().os->ProgramPath()) : AppData().PathExe;
    return folder + kCrashReportFileName;
}

std::string FormatCrashReport(const TCrashReport& report) {
    std::vector<std::string> lines = {
        "==== Unhandled error, " + Now() + " ====",
        "Application: " + ProductName(),
        "Version: " + VersionText(),
        std::string("Test mode: ") + (AppData().TestMode ? "yes" : "no"),
        "Where: " + report.where,
    };
    bool first = true;
    for (const std::string& l : SplitLines(report.message)) {
        lines.push_back((first ? "Error: " : "       ") + l);
        first = false;
    }
    lines.push_back(std::string("Error dialog: ") + (report.show_dialog ? "on" : "off"));
    lines.push_back(std::string("E-mail: ") + (report.send_mail ? "on (this program sends no e-mail)" : "off"));
    if (report.send_mail) {
        lines.push_back("E-mail subject: " + report.mail_subject);
        for (const std::string& l : SplitLines(report.mail_message)) lines.push_back("E-mail message: " + l);
    }
    std::string out;
    for (const std::string& l : lines) out += Secrets::Redact(l) + "\r\n";
    return out + "\r\n";
}

std::string ErrorNoteText(const std::string& what) {
    return Secrets::Redact("wizconnect stopped on an error: " + what) + "\r\n";
}

void ReportUnhandled(const std::string& where, std::exception_ptr error) {
    TCrashReport report;
    report.where = where;
    report.message = Describe(error);
    try {
        EurekaLogExceptionNotify(report);
        Trace().Error("Unhandled error in " + where + " : " + report.message);
        std::string path = CrashReportPath();
        std::string text = FormatCrashReport(report);
        if (!Append(path, text)) {
            // The data folder may refuse the file: the program's folder is the last resort.
            std::string fallback = ExtractFilePath(ThePc().os->ProgramPath()) + kCrashReportFileName;
            if (fallback != path && Append(fallback, text)) path = fallback;
            else Trace().Error("Cannot write the crash report " + path);
        }
        if (report.show_dialog) ShowErrorDialog(report, path);
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        // The reporter must not fail in turn.
    }
}

}  // namespace wiz::shell
