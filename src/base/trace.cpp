#include "base/trace.h"

#include <algorithm>
#include <cstdio>

namespace wiz {

namespace {

struct TraceState {
    bool enabled = false;
    std::vector<TraceSink*> sinks;
};

TraceState& State() {
    static TraceState state;
    return state;
}

const char* KindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::EnterMethod: return "enter";
        case TraceKind::ExitMethod: return "exit ";
        case TraceKind::Warning: return "WARN ";
        case TraceKind::Error: return "ERROR";
        default: return "     ";
    }
}

}  // namespace

bool MemoryTraceSink::Contains(std::string_view text) const { return Count(text) > 0; }

std::size_t MemoryTraceSink::Count(std::string_view text) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const TraceLine& l) { return l.text == text; }));
}

std::string MemoryTraceSink::Dump() const {
    std::string out;
    for (const TraceLine& l : lines) out += "[" + l.category + "] " + KindName(l.kind) + " " + l.text + "\n";
    return out;
}

bool TraceLog::Enabled() { return State().enabled; }
void TraceLog::SetEnabled(bool on) { State().enabled = on; }

void TraceLog::AddSink(TraceSink* sink) { State().sinks.push_back(sink); }

void TraceLog::RemoveSink(TraceSink* sink) {
    auto& s = State().sinks;
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

void TraceLog::Emit(const TraceLine& line) {
    if (!State().enabled) return;
    TraceLine safe = line;
    safe.text = Secrets::Redact(std::move(safe.text));
    for (TraceSink* sink : State().sinks) sink->Write(safe);
}

TraceChannel::TraceChannel(std::string category, bool enabled) : category_(std::move(category)), enabled_(enabled) {}

void TraceChannel::Send(std::string_view label, std::string_view value) {
    std::string text(label);
    text += " = ";
    text += value;
    Emit(TraceKind::Message, text);
}

void TraceChannel::Send(std::string_view label, bool value) { Send(label, std::string_view(value ? "True" : "False")); }

void TraceChannel::Send(std::string_view label, long long value) {
    Send(label, std::string_view(std::to_string(value)));
}

void TraceChannel::Emit(TraceKind kind, std::string_view text) {
    if (!enabled_ || !TraceLog::Enabled()) return;
    TraceLog::Emit(TraceLine{category_, kind, std::string(text)});
}

}  // namespace wiz
