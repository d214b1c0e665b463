/*
 * Holds an event's named values and renders them as a text line or a JSON object. Fields live in a
 * vector, not a map, so both forms show them in the order they were first set. Lookups take the
 * first field of that name and give an empty result when there is none.
 */
#include "autouser/event.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace wiz::autouser {

Event& Event::Set(const std::string& key, FieldValue value) {
    // Setting an existing key replaces its value in place, so the field keeps its position in the
    // output and keys stay unique.
    for (auto& [k, v] : fields) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    fields.emplace_back(key, std::move(value));
    return *this;
}

// Numbers and booleans are converted too, the latter to "true" or "false", unlike the "yes" and
// "no" of the text line. A list gives an empty string.
std::string Event::Text(const std::string& key) const {
    for (auto& [k, v] : fields)
        if (k == key) {
            if (auto* s = std::get_if<std::string>(&v)) return *s;
            if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
            if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        }
    return {};
}

std::vector<std::string> Event::List(const std::string& key) const {
    for (auto& [k, v] : fields)
        if (k == key)
            if (auto* l = std::get_if<std::vector<std::string>>(&v)) return *l;
    return {};
}

bool Event::Has(const std::string& key) const {
    for (auto& [k, v] : fields)
        if (k == key) return true;
    return false;
}

std::string QuoteIfNeeded(const std::string& text) {
    // An empty text, or one starting like a list or a quoted value, must be quoted to be told
    // apart in the line.
    bool plain = !text.empty() && text[0] != '[' && text[0] != '"';
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, don't compare as negative and
    // force quotes.
    for (unsigned char c : text)
        if (c <= ' ' || c == '"' || c == '=' || c == ',' || c == ']') plain = false;
    if (plain) return text;
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

namespace {

std::string ValueText(const FieldValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return QuoteIfNeeded(*s);
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "yes" : "no";
    const auto& list = std::get<std::vector<std::string>>(v);
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + QuoteIfNeeded(list[i]);
    return out + "]";
}

}  // namespace

std::string FormatText(const Event& e) {
    char time[32];
    // 12345 ms becomes "   12.345": seconds padded to five places, so the lines stay aligned, and
    // milliseconds always in three digits.
    std::snprintf(time, sizeof time, "%5llu.%03u", static_cast<unsigned long long>(e.ms / 1000),
                  static_cast<unsigned>(e.ms % 1000));
    std::string out = time;
    out += ' ';
    for (char c : e.kind) out += c == '_' ? ' ' : c;
    for (std::size_t i = 0; i < e.fields.size(); ++i) {
        out += ' ';
        // The first field speaks for itself when it is a text ("page Page_Welcome").
        if (i > 0 || !std::holds_alternative<std::string>(e.fields[i].second)) out += e.fields[i].first + "=";
        out += ValueText(e.fields[i].second);
    }
    return out;
}

std::string FormatJson(const Event& e) {
    nlohmann::ordered_json j;
    j["t"] = static_cast<double>(e.ms) / 1000.0;
    j["event"] = e.kind;
    for (auto& [k, v] : e.fields) {
        if (auto* s = std::get_if<std::string>(&v)) j[k] = *s;
        else if (auto* i = std::get_if<std::int64_t>(&v)) j[k] = *i;
        else if (auto* b = std::get_if<bool>(&v)) j[k] = *b;
        else j[k] = std::get<std::vector<std::string>>(v);
    }
    // An indent of -1 keeps the object on one line. Invalid UTF-8 in a value is replaced, where
    // the default handler would throw and lose the event.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace wiz::autouser
