#pragma once
// Runs a script's reactions. A page or dialog rule takes that page showing or
// that dialog from the autopilot (the first matching rule wins); an "at"
// rule runs at its time. While a reaction still has actions to start, the
// autopilot waits.
#include <map>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "autouser/autopilot.h"
#include "autouser/event_hub.h"
#include "autouser/performer.h"
#include "autouser/script.h"

namespace wiz::autouser {

inline constexpr int kMaxRuleFirings = 500;

class ScriptRunner : public EventListener {
public:
    ScriptRunner(EventHub& hub, Performer& performer, Autopilot& autopilot, Script script);
    ~ScriptRunner() override;

    void OnEvent(const Event& e) override;

private:
    void Fire(const Rule& rule, std::uint32_t delay_ms);

    EventHub& hub_;
    Performer& performer_;
    Autopilot& autopilot_;
    Script script_;
    std::map<std::string, int> shown_;          // lower-case page name -> times shown
    std::map<std::string, int> windows_shown_;  // lower-case window name -> times shown
    std::vector<ScopedTimer> at_timers_;
    int firings_ = 0;
};

}  // namespace wiz::autouser
