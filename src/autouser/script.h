#pragma once
// A user script: reactions that take over from the autopilot ("when page P
// shows do ...", "when dialog shows containing TEXT do ...", "when window W
// shows do ...", "at second T do ..."), written in the small line format of docs/script-format.md.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace wiz::autouser {

struct Action {
    enum class Kind { Click, Type, Select, Key, Press, Wait, Autopilot, Show, Unplug, Plug, Button };
    Kind kind = Kind::Click;
    std::string control;   // Click, Type, Select, Key
    std::string text;      // Type: the text; Select: the item; Press: "Enter" or "Escape"; Show: the page;
                           // Unplug, Plug: part of the wired adapter's name
    int index = -1;        // Select by position (0 = first item)
    char32_t code = 0;     // Key
    std::uint32_t ms = 0;  // Wait
    bool on = false;       // Autopilot
    bool replace = false;  // Type: empty the field first
};

struct Rule {
    enum class Trigger { Page, Dialog, Window, At };
    Trigger trigger = Trigger::Page;
    std::string page;         // Page: the page name; Window: the window's name (case ignored)
    int nth = 0;              // Page, Window: only its n-th showing (1 = first); 0 = every time
    std::string contains;     // Dialog: a text the dialog must contain (case ignored); "" = any
    std::uint64_t at_ms = 0;  // At: run time in milliseconds
    std::vector<Action> actions;
    int line = 0;  // where the rule starts in the script
};

struct Script {
    std::vector<Rule> rules;
    bool autopilot = true;         // "autopilot off" at the top level starts it off
    std::uint32_t think_ms = 800;  // "think MS": the user's pause before reacting
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what)
        : std::runtime_error("script line " + std::to_string(line) + ": " + what), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Throws ScriptError with the line and the reason.
Script ParseScript(const std::string& text);

// "click BNext", "type Edit_Key (12 characters)": never the typed text.
std::string Describe(const Action& action);

}  // namespace wiz::autouser
