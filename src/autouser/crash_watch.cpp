/*
 * Turns writes to the crash report file into events. OnEvent counts the write and queues its path;
 * Flush, posted to the loop or called directly, reads the file and emits the newest report's two
 * lines.
 */
#include "autouser/crash_watch.h"

#include "base/text.h"
#include "shell/crash_report.h"

namespace wiz::autouser {

void CrashWatch::OnEvent(const Event& e) {
    if (e.kind != "file_write" || !EndsWith(LowerCase(e.Text("path")), LowerCase(shell::kCrashReportFileName))) return;
    ++reports_;
    pending_.push_back(e.Text("path"));
    token_.Post(hub_.Loop(), [this] { Flush(); });
}

void CrashWatch::Flush() {
    // Swapped out first, so a Flush that runs during the emits below, or a posted one that comes
    // later, doesn't read the same entries again.
    std::vector<std::string> paths;
    paths.swap(pending_);
    for (const std::string& path : paths) {
        std::string text;
        if (pc_.files.ReadFile(path, &text) != platform::kErrorSuccess) continue;
        // The file keeps older reports: the last "Where:" and the "Error:" after it.
        std::size_t where = text.rfind("\nWhere: ");
        if (where == std::string::npos) continue;
        std::size_t error = text.find("\nError: ", where);
        auto line = [&](std::size_t at) {
            if (at == std::string::npos) return std::string();
            // Both markers are 8 characters long including the leading newline, so the value
            // starts at at + 8 and runs to the line's end or the text's end.
            std::size_t end = text.find_first_of("\r\n", at + 8);
            return text.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
        };
        std::string w = line(where), err = line(error);
        if (first_.empty()) first_ = "Where: " + w + " / Error: " + err;
        hub_.Emit(Event("crash_report").Set("where", w).Set("error", err));
    }
}

}  // namespace wiz::autouser
