#pragma once
// The crash reporter: every error that no handler caught ends up here. It
// writes a report file beside the user's data (or the program), never with a
// secret in it; in test mode it also shows the error and prepares the
// report's e-mail (which this program never sends).
#include <exception>
#include <string>

namespace wiz::shell {

inline constexpr const char* kCrashReportFileName = "wizconnect-crash.txt";
// The reporter's e-mail templates, before test mode fills them.
inline constexpr const char* kMailSubjectTemplate = "%SmallApplicationName - %Version - rapport d'erreur";
inline constexpr const char* kMailMessageTemplate = "Application : %ApplicationName\r\n%Version";

// One unhandled error and what the reporter does with it.
struct TCrashReport {
    std::string where;    // the handler or step it escaped from
    std::string message;  // the error's text
    bool show_dialog = true;
    bool send_mail = true;
    std::string mail_subject = kMailSubjectTemplate;
    std::string mail_message = kMailMessageTemplate;
};

// Called for every unhandled error before it is reported: outside test mode
// the dialog and the e-mail are off; in test mode both are on and the e-mail
// templates are filled with the product name and the program version.
void EurekaLogExceptionNotify(TCrashReport& report);

// Reports an error that escaped `where`. Only a failure of the loop itself
// (LoopFailure) passes through; nothing else is thrown.
void ReportUnhandled(const std::string& where, std::exception_ptr error);

// The report file: in the user's data folder when it exists, else beside the program.
std::string CrashReportPath();
// The report's text, every line free of secrets.
std::string FormatCrashReport(const TCrashReport& report);
// The one line the program leaves when it stops on an error nobody caught
// (wizconnect-error.txt), free of secrets.
std::string ErrorNoteText(const std::string& what);

}  // namespace wiz::shell
