#include "autouser/transcript.h"

#include "base/text.h"
#include "base/trace.h"

namespace wiz::autouser {

Event Redacted(Event e) {
    for (auto& [k, v] : e.fields) {
        if (auto* s = std::get_if<std::string>(&v)) *s = Secrets::Redact(std::move(*s));
        else if (auto* l = std::get_if<std::vector<std::string>>(&v))
            for (std::string& item : *l) item = Secrets::Redact(std::move(item));
    }
    return e;
}

void Transcript::OnEvent(const Event& e) {
    events_.push_back(Redacted(e));
    if (out_) {
        *out_ << (json_ ? FormatJson(events_.back()) : FormatText(events_.back())) << '\n';
        out_->flush();
    }
}

std::vector<std::string> Transcript::Lines() const {
    std::vector<std::string> lines;
    for (const Event& e : events_) lines.push_back(FormatText(e));
    return lines;
}

std::string Transcript::Dump() const {
    std::string out;
    for (const Event& e : events_) out += FormatText(e) + "\n";
    return out;
}

std::vector<std::string> Transcript::PageSequence() const {
    std::vector<std::string> pages;
    for (const Event& e : events_) {
        if (e.kind != "page") continue;
        std::string name = e.Text("name");
        if (pages.empty() || pages.back() != name) pages.push_back(name);
    }
    return pages;
}

std::vector<Event> Transcript::OfKind(const std::string& kind) const {
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

bool Transcript::Mentions(const std::string& kind, const std::string& needle) const {
    for (const Event& e : events_) {
        if (e.kind != kind) continue;
        for (auto& [k, v] : e.fields) {
            if (auto* s = std::get_if<std::string>(&v); s && ContainsText(*s, needle)) return true;
            if (auto* l = std::get_if<std::vector<std::string>>(&v))
                for (const std::string& item : *l)
                    if (ContainsText(item, needle)) return true;
        }
    }
    return false;
}

}  // namespace wiz::autouser
