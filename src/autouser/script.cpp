/*
 * Parses a line-based text of settings and rules into a Script, and words single actions for
 * transcripts. ParseScript cuts the text into lines, Tokenize splits each into tokens, and the
 * first token selects a setting or a rule. For a rule, ParseTrigger consumes the tokens up to "do"
 * and ParseActions takes what follows, on the same line or on the lines up to "end". The first
 * mistake throws a ScriptError with a line number counted from 1, so a caller gets a whole Script
 * or none.
 */
#include "autouser/script.h"

#include <cctype>

#include "base/text.h"

namespace wiz::autouser {

namespace {

// The quoted flag keeps texts apart from keywords: a page named "do" or "shows" can be written in
// quotes, since Is never matches a quoted token.
struct Token {
    std::string text;
    bool quoted = false;
    bool Is(const char* word) const { return !quoted && SameText(text, word); }
};

// "#3" stays a word because select uses it as an index, while "#" alone or "#note" starts a
// comment. The word must not be empty.
bool StartsComment(const std::string& word) {
    return word[0] == '#' && (word.size() == 1 || !std::isdigit(static_cast<unsigned char>(word[1])));
}

std::vector<Token> Tokenize(const std::string& line, int n) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == ';') {
            // A semicolon is a token of its own even without spaces: click A;click B gives five
            // tokens.
            out.push_back({";", false});
            ++i;
        } else if (c == '"') {
            // An empty quoted text still becomes a token, which is how an empty argument is
            // written. A quote also ends the word before it, so ab"cd" gives two tokens.
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    // After a backslash, any character but n, t and r stands for itself, which is
                    // how a quote or a backslash gets into a text.
                    t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                } else {
                    t.text += d;
                }
            }
            if (!closed) throw ScriptError(n, "a quoted text is not closed");
            out.push_back(std::move(t));
        } else {
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != ';' &&
                   line[i] != '"')
                ++i;
            std::string word = line.substr(start, i - start);
            // Checked only at the start of a word, so a#b is an ordinary word and a # inside
            // quotes is text.
            if (StartsComment(word)) break;
            out.push_back({word, false});
        }
    }
    return out;
}

bool ParseUnsigned(const std::string& s, std::uint64_t* out) {
    // Twelve digits keep the value below 10^12, so neither this sum nor the later multiplication
    // by 1000 in ParseSeconds can overflow 64 bits. The result is written only on success.
    if (s.empty() || s.size() > 12) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    *out = v;
    return true;
}

// "12", "12.5", "0.125" seconds -> milliseconds.
bool ParseSeconds(const std::string& s, std::uint64_t* ms) {
    std::size_t dot = s.find('.');
    std::uint64_t whole = 0, frac = 0;
    // Without a dot the whole string is the number. ".5" is refused, because the part before the
    // dot is empty.
    if (!ParseUnsigned(s.substr(0, dot), &whole)) return false;
    if (dot != std::string::npos) {
        std::string f = s.substr(dot + 1);
        if (f.empty() || f.size() > 3 || !ParseUnsigned(f, &frac)) return false;
        // The fraction is padded to thousandths: for "12.5" it grows from 5 to 50 to 500, giving
        // 12500 ms. The padding also keeps "0.05" at 50 ms, since its fraction is multiplied only
        // once.
        while (f.size() < 3) {
            f += '0';
            frac *= 10;
        }
    }
    *ms = whole * 1000 + frac;
    return true;
}

// "2nd", "3rd", "1st", "4th" -> 2, 3, 1, 4.
bool ParseOrdinal(const std::string& s, int* n) {
    std::size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    std::string suffix = LowerCase(s.substr(i));
    std::uint64_t v = 0;
    // At most six digits are taken, so the value fits an int; zero is refused because counting
    // starts at the 1st time.
    if (i == 0 || i > 6 || !ParseUnsigned(s.substr(0, i), &v) || v == 0) return false;
    // The suffix is not matched to the number, so "2th" also reads as 2.
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return false;
    *n = static_cast<int>(v);
    return true;
}

char32_t ParseCode(const Token& t, int n) {
    if (t.quoted) {
        std::vector<char32_t> cps = Utf8ToCodePoints(t.text);
        // Counted in code points and not bytes, so a single accented letter is accepted.
        if (cps.size() != 1) throw ScriptError(n, "key: a quoted key must be one character");
        return cps[0];
    }
    std::uint64_t v = 0;
    // Up to six hex digits are allowed, so stoull cannot overflow. A longer one falls through to
    // ParseUnsigned, which fails on the x.
    if (StartsWith(LowerCase(t.text), "0x") && t.text.size() > 2 && t.text.size() <= 8) {
        for (char c : t.text.substr(2))
            if (!std::isxdigit(static_cast<unsigned char>(c))) throw ScriptError(n, "key: bad code " + t.text);
        v = std::stoull(t.text.substr(2), nullptr, 16);
    } else if (!ParseUnsigned(t.text, &v)) {
        throw ScriptError(n, "key: the code must be a number (13, 0x0D) or one quoted character");
    }
    // 0x10FFFF is the highest Unicode code point.
    if (v == 0 || v > 0x10FFFF) throw ScriptError(n, "key: code out of range: " + t.text);
    return static_cast<char32_t>(v);
}

// Returns a reference into the token list, so the list must outlive its use.
const Token& Arg(const std::vector<Token>& t, std::size_t i, int n, const char* what) {
    if (i >= t.size()) throw ScriptError(n, std::string("missing ") + what);
    return t[i];
}

// Needs at least one token, which ParseActions ensures by passing on only non-empty actions.
Action ParseAction(const std::vector<Token>& t, int n) {
    Action a;
    const std::string verb = LowerCase(t[0].text);
    // Counts the verb as well. "click A B" has three tokens against two expected, and the error
    // names B.
    std::size_t expected = 2;
    if (t[0].quoted) throw ScriptError(n, "an action starts with a word, not a quoted text");
    if (verb == "click") {
        a.kind = Action::Kind::Click;
        a.control = Arg(t, 1, n, "click: the control's name").text;
    } else if (verb == "type") {
        a.kind = Action::Kind::Type;
        a.control = Arg(t, 1, n, "type: the control's name").text;
        a.text = Arg(t, 2, n, "type: the text").text;
        expected = 3;
    } else if (verb == "select") {
        a.kind = Action::Kind::Select;
        a.control = Arg(t, 1, n, "select: the control's name").text;
        const Token& item = Arg(t, 2, n, "select: the item's text or #INDEX");
        std::uint64_t index = 0;
        // Only an unquoted #3 is a position; "#3" in quotes looks for an item with that text.
        // Performer takes an index of 0 or more as a position and otherwise goes by the text.
        if (!item.quoted && item.text.size() > 1 && item.text[0] == '#') {
            if (!ParseUnsigned(item.text.substr(1), &index) || index > 100000)
                throw ScriptError(n, "select: bad index " + item.text);
            a.index = static_cast<int>(index);
        } else {
            a.text = item.text;
        }
        expected = 3;
    } else if (verb == "key") {
        a.kind = Action::Kind::Key;
        a.control = Arg(t, 1, n, "key: the control's name").text;
        a.code = ParseCode(Arg(t, 2, n, "key: the character code"), n);
        expected = 3;
    } else if (verb == "press") {
        a.kind = Action::Kind::Press;
        const Token& k = Arg(t, 1, n, "press: Enter or Escape");
        if (k.Is("enter")) a.text = "Enter";
        else if (k.Is("escape") || k.Is("esc")) a.text = "Escape";
        else throw ScriptError(n, "press: Enter or Escape, not " + k.text);
    } else if (verb == "wait") {
        a.kind = Action::Kind::Wait;
        std::uint64_t ms = 0;
        // The limit is 24 hours in milliseconds, which also fits the 32-bit field.
        if (!ParseUnsigned(Arg(t, 1, n, "wait: milliseconds").text, &ms) || ms > 86400000)
            throw ScriptError(n, "wait: milliseconds expected, not " + t[1].text);
        a.ms = static_cast<std::uint32_t>(ms);
    } else if (verb == "show") {
        a.kind = Action::Kind::Show;
        a.text = Arg(t, 1, n, "show: the page's name").text;
    } else if (verb == "unplug" || verb == "plug") {
        a.kind = verb == "unplug" ? Action::Kind::Unplug : Action::Kind::Plug;
        a.text = Arg(t, 1, n, "unplug, plug: part of the wired adapter's name").text;
    } else if (verb == "button") {
        a.kind = Action::Kind::Button;
        expected = 1;
    } else if (verb == "autopilot") {
        a.kind = Action::Kind::Autopilot;
        const Token& s = Arg(t, 1, n, "autopilot: on or off");
        if (s.Is("on")) a.on = true;
        else if (!s.Is("off")) throw ScriptError(n, "autopilot: on or off, not " + s.text);
    } else {
        throw ScriptError(n, "unknown action: " + t[0].text);
    }
    if (t.size() > expected) throw ScriptError(n, "too many words after " + verb + ": " + t[expected].text);
    return a;
}

// Actions separated by ";".
void ParseActions(const std::vector<Token>& t, std::size_t from, int n, std::vector<Action>* out) {
    std::vector<Token> one;
    // Runs one step past the last token so that the final action, which needs no semicolon after
    // it, is still parsed.
    for (std::size_t i = from; i <= t.size(); ++i) {
        if (i == t.size() || (!t[i].quoted && t[i].text == ";")) {
            if (one.empty()) {
                // "click A; ; click B" is an error, but a semicolon at the end of the line is
                // allowed.
                if (i < t.size()) throw ScriptError(n, "an empty action before ';'");
            } else {
                out->push_back(ParseAction(one, n));
            }
            one.clear();
        } else {
            one.push_back(t[i]);
        }
    }
}

// The trigger up to "do"; returns the position after "do".
std::size_t ParseTrigger(const std::vector<Token>& t, int n, Rule* r) {
    std::size_t i = 0;
    // Steps over the required word or throws; it moves the position i of the enclosing function.
    auto need = [&](const char* word) {
        if (i >= t.size() || !t[i].Is(word)) throw ScriptError(n, std::string("expected '") + word + "'");
        ++i;
    };
    // ParseScript calls this only for lines starting with "when" or "at", so the other branch can
    // take the first word as read.
    if (t[0].Is("at")) {
        r->trigger = Rule::Trigger::At;
        i = 1;
        // The word is optional: "at 12.5 do" means the same as "at second 12.5 do".
        if (i < t.size() && t[i].Is("second")) ++i;
        if (i >= t.size() || !ParseSeconds(t[i].text, &r->at_ms))
            throw ScriptError(n, "at: seconds expected (at second 12.5 do ...)");
        ++i;
    } else {
        i = 1;
        if (i < t.size() && (t[i].Is("page") || t[i].Is("window"))) {
            bool page = t[i].Is("page");
            r->trigger = page ? Rule::Trigger::Page : Rule::Trigger::Window;
            ++i;
            // An unquoted "shows" here means the name was left out; without this check it would be
            // taken as the name and the error would point at the wrong word.
            if (i >= t.size() || t[i].Is("shows"))
                throw ScriptError(
                    n, page ? "when page: the page's name is missing" : "when window: the window's name is missing");
            r->page = t[i++].text;
            need("shows");
            if (i < t.size() && t[i].Is("the")) ++i;
            // The ordinal is optional. "shows the 2nd time do" sets nth to 2; without it nth keeps
            // the default from Rule.
            if (i < t.size() && !t[i].Is("do")) {
                if (!ParseOrdinal(t[i].text, &r->nth)) throw ScriptError(n, "expected 'do' or an ordinal (2nd time)");
                ++i;
                need("time");
            }
        } else if (i < t.size() && t[i].Is("dialog")) {
            r->trigger = Rule::Trigger::Dialog;
            ++i;
            need("shows");
            if (i < t.size() && t[i].Is("containing")) {
                ++i;
                if (i >= t.size() || t[i].Is("do")) throw ScriptError(n, "containing: the text is missing");
                r->contains = t[i++].text;
            }
        } else {
            throw ScriptError(n, "when: 'page', 'window' or 'dialog' expected");
        }
    }
    need("do");
    return i;
}

}  // namespace

Script ParseScript(const std::string& text) {
    Script s;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= the text after the last newline becomes a line too, even an empty one, which is
    // skipped later. When no newline is left, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t li = 0; li < lines.size(); ++li) {
        int n = static_cast<int>(li) + 1;
        std::vector<Token> t = Tokenize(lines[li], n);
        if (t.empty()) continue;
        // As a statement of its own this sets the script's autopilot flag; inside a rule the same
        // words become an action carried out when the rule fires.
        if (t[0].Is("autopilot")) {
            if (t.size() != 2 || !(t[1].Is("on") || t[1].Is("off"))) throw ScriptError(n, "autopilot on|off");
            s.autopilot = t[1].Is("on");
        } else if (t[0].Is("think")) {
            std::uint64_t ms = 0;
            if (t.size() != 2 || !ParseUnsigned(t[1].text, &ms) || ms > 600000)
                throw ScriptError(n, "think: milliseconds expected (think 800)");
            s.think_ms = static_cast<std::uint32_t>(ms);
        } else if (t[0].Is("when") || t[0].Is("at")) {
            Rule r;
            r.line = n;
            std::size_t after = ParseTrigger(t, n, &r);
            // Tokens after "do" make a one-line rule; with none left, the actions follow as a
            // block.
            if (after < t.size()) {
                ParseActions(t, after, n, &r.actions);
            } else {
                // A block: one or more action lines up to "end".
                bool closed = false;
                // Moves the outer loop's own index, so parsing goes on after "end" and block lines
                // are not read again as statements.
                while (++li < lines.size()) {
                    int m = static_cast<int>(li) + 1;
                    std::vector<Token> a = Tokenize(lines[li], m);
                    if (a.empty()) continue;
                    if (a.size() == 1 && a[0].Is("end")) {
                        closed = true;
                        break;
                    }
                    // Without this check a forgotten "end" would be reported as an unknown action
                    // on the next rule's line.
                    if (a[0].Is("when") || a[0].Is("at")) throw ScriptError(m, "'end' expected before a new rule");
                    ParseActions(a, 0, m, &r.actions);
                }
                // Reported at the line where the rule starts, as the search for "end" has run to
                // the last line.
                if (!closed) throw ScriptError(n, "the block of this rule has no 'end'");
            }
            // Catches a block whose "end" follows with no action in between.
            if (r.actions.empty()) throw ScriptError(n, "a rule without actions");
            s.rules.push_back(std::move(r));
        } else {
            throw ScriptError(n, "unknown statement: " + t[0].text);
        }
    }
    return s;
}

// Worded much like the script's own syntax, since Performer puts it in its events. Typed text
// appears only as its length, for example "type Name (8 characters)".
std::string Describe(const Action& a) {
    switch (a.kind) {
        case Action::Kind::Click: return "click " + a.control;
        case Action::Kind::Type:
            return "type " + a.control + " (" + std::to_string(Utf8Length(a.text)) + " characters)";
        case Action::Kind::Select:
            // The index decides the form, as it does when the action runs: #2 for a position,
            // otherwise the text in quotes.
            return "select " + a.control + " " + (a.index >= 0 ? "#" + std::to_string(a.index) : "\"" + a.text + "\"");
        case Action::Kind::Key:
            // A printable key may be part of a secret: only control keys are named.
            return "key " + a.control + " " +
                   (a.code < 32 ? std::to_string(static_cast<std::uint32_t>(a.code)) : std::string("(1 character)"));
        case Action::Kind::Press: return "press " + a.text;
        case Action::Kind::Wait: return "wait " + std::to_string(a.ms);
        case Action::Kind::Autopilot: return std::string("autopilot ") + (a.on ? "on" : "off");
        case Action::Kind::Show: return "show " + a.text;
        case Action::Kind::Unplug: return "unplug \"" + a.text + "\"";
        case Action::Kind::Plug: return "plug \"" + a.text + "\"";
        case Action::Kind::Button: return "button";
    }
    return "?";
}

}  // namespace wiz::autouser
