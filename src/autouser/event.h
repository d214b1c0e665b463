#pragma once
// One observable event of a run (a page shown, a dialog answered, a program
// started...), stamped with the run's time. The automatic user sits on top of
// the whole program: it watches the UI model, the wizard's page manager and
// the simulated PC, so this folder may use every layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wiz::autouser {

using FieldValue = std::variant<std::string, std::int64_t, bool, std::vector<std::string>>;

struct Event {
    std::string kind;                                        // "page", "dialog", "program_started", ...
    std::uint64_t ms = 0;                                    // since the run started
    std::vector<std::pair<std::string, FieldValue>> fields;  // in display order

    Event() = default;
    explicit Event(std::string k) : kind(std::move(k)) {}

    Event& Set(const std::string& key, FieldValue value);
    // Text literals (a pointer overload would also take a literal 0).
    template <std::size_t N>
    Event& Set(const std::string& key, const char (&value)[N]) {
        return Set(key, FieldValue(std::string(value)));
    }
    // The field as text ("" when missing or not a text).
    std::string Text(const std::string& key) const;
    std::vector<std::string> List(const std::string& key) const;
    bool Has(const std::string& key) const;
};

// "   12.345 page Page_Welcome title=\"...\" buttons=[Next,Cancel]": the
// time in seconds with milliseconds, the kind (underscores as spaces), the
// first field unlabelled when it is a text, the others as key=value.
std::string FormatText(const Event& e);
// One JSON object: {"t": 12.345, "event": "page", "name": ..., ...}.
std::string FormatJson(const Event& e);
// A value as the text form writes it: bare when it is a plain word, else
// quoted with \" \r \n \t escapes (backslashes stay as they are: paths).
std::string QuoteIfNeeded(const std::string& text);

}  // namespace wiz::autouser
