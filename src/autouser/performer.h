#pragma once
// Carries out a user's actions on the visible windows, as a person would:
// one at a time on the loop's timers, typed characters one key press after
// the other through the field's key hook. The next action is armed before the
// current one runs, so an action that opens a modal window (whose loop runs
// inside the click) is followed by the next one inside that window's loop.
// Each action is reported as a "user" event (never the typed text).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "autouser/event_hub.h"
#include "autouser/script.h"
#include "autouser/ui_watch.h"

namespace wiz::autouser {

inline constexpr std::uint32_t kActionGapMs = 150;
inline constexpr std::uint32_t kKeyGapMs = 60;
inline constexpr std::size_t kMaxActions = 2000;

class Performer {
public:
    Performer(EventHub& hub, UiWatch& ui) : hub_(hub), ui_(ui) {}
    ~Performer();
    Performer(const Performer&) = delete;
    Performer& operator=(const Performer&) = delete;

    // Runs the actions in order: the first `first_delay_ms` from now, each
    // next one kActionGapMs after the previous ("wait MS" adds its time).
    // `done` runs once the last one has returned.
    void Run(const std::vector<Action>& actions, const std::string& source, std::uint32_t first_delay_ms,
             std::function<void()> done = {});
    // Some sequence of that source has actions not yet started.
    bool Pending(const std::string& source) const;
    // Carries out one action now. Returns "" when done, else why it was refused.
    std::string Execute(const Action& action, const std::string& source);

    // "autopilot on|off" is the autopilot's business.
    std::function<void(bool on)> OnAutopilotSwitch;
    // "unplug" / "plug": the cable of the wired adapter whose name contains
    // the text goes out or in; "" when done, else why not. Without it the PC
    // has no cable to handle.
    std::function<std::string(const std::string& adapter, bool plugged)> OnCable;
    // Presses the box's Wi-Fi button (the WPS push-button); "" when done,
    // else why not. Without it the PC has no WPS stack to hear it.
    std::function<std::string()> OnButton;

private:
    struct Step {
        Action action;
        std::uint32_t delay = 0;
        bool started = false;  // Type: the field is found and focused
        std::vector<char32_t> keys;
        std::size_t next_key = 0;
    };
    struct Sequence {
        std::string source;
        std::deque<Step> steps;
        ScopedTimer timer;
        std::function<void()> done;
    };

    void Arm(int id, std::uint32_t delay);
    void Fire(int id);
    void FinishIfDone(int id);
    void Report(const Action& action, const std::string& source, const std::string& refused);
    // Finds the field, focuses it, empties it when asked; "" or why not.
    std::string BeginTyping(Step& step, const std::string& source);
    ui::Control* Find(const std::string& name, std::string* refused) const;
    ui::Form* ModalForm() const;

    EventHub& hub_;
    UiWatch& ui_;
    std::map<int, Sequence> sequences_;
    int next_id_ = 1;
    std::size_t done_count_ = 0;
};

}  // namespace wiz::autouser
