#pragma once
// Trace channels. Every module owns a channel named after its category
// ("Frame_Manager", "WiFi_Mgr_NG", ...). A channel writes only while it is
// enabled and the global trace log is on; sinks receive the lines.
//
// Secrets (base/secrets.h): a value registered with Secrets::Register (a
// Wi-Fi key, a password, a filled profile document) can never reach a sink:
// TraceLog::Emit is the only way to the sinks, and it writes every line
// with the secret, in any of its forms, replaced by "<secret>".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/secrets.h"

namespace wiz {

enum class TraceKind { Message, EnterMethod, ExitMethod, Warning, Error };

struct TraceLine {
    std::string category;
    TraceKind kind = TraceKind::Message;
    std::string text;
};

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const TraceLine& line) = 0;
};

// Keeps lines in memory; tests read them.
class MemoryTraceSink : public TraceSink {
public:
    void Write(const TraceLine& line) override { lines.push_back(line); }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    std::string Dump() const;
    std::vector<TraceLine> lines;
};

// The global trace log (the program's dispatcher): on/off switch and sinks.
class TraceLog {
public:
    static bool Enabled();
    static void SetEnabled(bool on);
    static void AddSink(TraceSink* sink);
    static void RemoveSink(TraceSink* sink);
    static void Emit(const TraceLine& line);
};

class TraceChannel {
public:
    explicit TraceChannel(std::string category, bool enabled = true);

    const std::string& Category() const { return category_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    void EnterMethod(std::string_view name) { Emit(TraceKind::EnterMethod, name); }
    void ExitMethod(std::string_view name) { Emit(TraceKind::ExitMethod, name); }
    void Send(std::string_view text) { Emit(TraceKind::Message, text); }
    // "label = value"
    void Send(std::string_view label, std::string_view value);
    // A literal is a text, not a Boolean (a pointer would convert to bool first).
    void Send(std::string_view label, const char* value) { Send(label, std::string_view(value)); }
    void Send(std::string_view label, bool value);
    void Send(std::string_view label, long long value);
    void Warning(std::string_view text) { Emit(TraceKind::Warning, text); }
    void Error(std::string_view text) { Emit(TraceKind::Error, text); }

private:
    void Emit(TraceKind kind, std::string_view text);
    std::string category_;
    bool enabled_;
};

// Traces entry on construction and exit on destruction.
class TraceScope {
public:
    TraceScope(TraceChannel& channel, std::string name) : channel_(channel), name_(std::move(name)) {
        channel_.EnterMethod(name_);
    }
    ~TraceScope() { channel_.ExitMethod(name_); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    TraceChannel& channel_;
    std::string name_;
};

}  // namespace wiz
