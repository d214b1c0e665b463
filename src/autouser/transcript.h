#pragma once
// The transcript of a run: every observable event, in order, kept in memory
// and (when given a stream) written as it happens, one line per event, as
// text or as JSON lines. Every text passes through Secrets::Redact before it
// is kept.
#include <ostream>
#include <string>
#include <vector>

#include "autouser/event.h"

namespace wiz::autouser {

// Hears the events of a run.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnEvent(const Event& e) = 0;
    // Something a user could act on changed (a button enabled, a window
    // shown): a hint to look again, with no event of its own.
    virtual void OnUiChanged() {}
};

class Transcript : public EventListener {
public:
    Transcript() = default;
    Transcript(std::ostream* out, bool json) : out_(out), json_(json) {}

    void OnEvent(const Event& e) override;

    const std::vector<Event>& Events() const { return events_; }
    // The lines as the text form writes them.
    std::vector<std::string> Lines() const;
    std::string Dump() const;
    // Names of the pages shown, in order; a page shown again at once
    // (the same page re-displayed) counts once.
    std::vector<std::string> PageSequence() const;
    // Events of that kind.
    std::vector<Event> OfKind(const std::string& kind) const;
    // True when some event of that kind has a text field containing `needle`
    // (case ignored).
    bool Mentions(const std::string& kind, const std::string& needle) const;

private:
    std::ostream* out_ = nullptr;
    bool json_ = false;
    std::vector<Event> events_;
};

// Every text of the event with the registered secrets replaced.
Event Redacted(Event e);

}  // namespace wiz::autouser
