#pragma once
// TLogger: the native WLAN layer's own trace, timestamped and indented lines
// appended to "QdLogger.txt" in the program's folder. It is off unless
// switched on; while off every call does nothing. File errors never reach
// the caller.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace wiz::wlan {

class TLogger {
public:
    static constexpr char kFileName[] = "QdLogger.txt";
    // Each EnterMethod indents the lines after it by this many spaces.
    static constexpr int kIndentStep = 8;
    // The local date and time a line is stamped with.
    using Clock = std::function<std::tm()>;

    TLogger();
    ~TLogger();
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // What the component is; nothing reads it.
    std::string About() const { return "TLogger : timestamped trace lines in " + std::string(kFileName); }
    // The name written in every line's prefix.
    const std::string& Category() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }
    bool Enabled() const { return enabled_; }
    // On: the file is created when missing and opened to append to; off: it
    // is closed. Only a change does something.
    void SetEnabled(bool enabled);
    // The system's local time unless a test sets its own.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // "[" date time " - " Category "]", the indentation, then the text; every
    // CR LF inside the text starts a line with the same prefix and indentation.
    void Send(const std::string& text);
    void SendNote(const std::string& text) { Send("Note : " + text); }
    void SendMsg(const std::string& text) { Send("Msg : " + text); }
    void SendError(const std::string& text) { Send("! Error : " + text); }
    void SendWarning(const std::string& text) { Send("! Warning : " + text); }
    void SendBoolean(const std::string& name, bool value) { Send(name + " = " + (value ? "True" : "False")); }
    void SendString(const std::string& name, const std::string& value) { Send(name + " = " + value); }
    void SendInteger(const std::string& name, long long value) { Send(name + " = " + std::to_string(value)); }
    // "=====>" text, then the lines after it one step further in.
    void EnterMethod(const std::string& text);
    // Back one step, then "<=====" text.
    void ExitMethod(const std::string& text);
    // Appends the text as it is; false when disabled or when it could not be written.
    bool WriteText(const std::string& text);

    // The full path of the log file: the program's folder and kFileName.
    static std::string FilePath();
    // "dd/mm/yyyy hh:nn:ss".
    static std::string FormatTime(const std::tm& time);

private:
    void Open();

    std::string category_;
    bool enabled_ = false;
    std::unique_ptr<platform::AppendFile> file_;  // null: not open
    int indent_ = 0;
    Clock clock_;
};

// EnterMethod now, ExitMethod of the same text at the end of the scope.
class TLoggerMethod {
public:
    TLoggerMethod(TLogger& logger, std::string text) : logger_(logger), text_(std::move(text)) {
        logger_.EnterMethod(text_);
    }
    ~TLoggerMethod() { logger_.ExitMethod(text_); }
    TLoggerMethod(const TLoggerMethod&) = delete;
    TLoggerMethod& operator=(const TLoggerMethod&) = delete;

private:
    TLogger& logger_;
    std::string text_;
};

}  // namespace wiz::wlan
