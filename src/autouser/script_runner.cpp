#include "autouser/script_runner.h"

#include "base/text.h"

namespace wiz::autouser {

ScriptRunner::ScriptRunner(EventHub& hub, Performer& performer, Autopilot& autopilot, Script script)
    : hub_(hub), performer_(performer), autopilot_(autopilot), script_(std::move(script)) {
    std::uint64_t now = hub_.NowMs();
    for (const Rule& r : script_.rules) {
        if (r.trigger != Rule::Trigger::At) continue;
        std::uint64_t delay = r.at_ms > now ? r.at_ms - now : 0;
        const Rule* rule = &r;
        at_timers_.emplace_back();
        at_timers_.back().Start(hub_.Loop(), static_cast<std::uint32_t>(delay), false,
                                [this, rule] { Fire(*rule, 0); });
    }
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::OnEvent(const Event& e) {
    if (e.kind == "page") {
        std::string name = e.Text("name");
        int n = ++shown_[LowerCase(name)];
        for (const Rule& r : script_.rules) {
            if (r.trigger != Rule::Trigger::Page || !SameText(r.page, name) || (r.nth != 0 && r.nth != n)) continue;
            autopilot_.ClaimPage();
            Fire(r, script_.think_ms);
            return;
        }
    } else if (e.kind == "form_shown") {
        std::string name = e.Text("name");
        int n = ++windows_shown_[LowerCase(name)];
        for (const Rule& r : script_.rules) {
            if (r.trigger != Rule::Trigger::Window || !SameText(r.page, name) || (r.nth != 0 && r.nth != n)) continue;
            Fire(r, script_.think_ms);
            return;
        }
    } else if (e.kind == "dialog") {
        std::string text = e.Text("text");
        for (const Rule& r : script_.rules) {
            if (r.trigger != Rule::Trigger::Dialog || (!r.contains.empty() && !ContainsText(text, r.contains)))
                continue;
            autopilot_.ClaimDialog();
            Fire(r, script_.think_ms);
            return;
        }
    }
}

void ScriptRunner::Fire(const Rule& rule, std::uint32_t delay_ms) {
    if (hub_.Loop().Terminated()) return;
    if (++firings_ > kMaxRuleFirings) {
        if (firings_ == kMaxRuleFirings + 1)
            hub_.Emit(Event("note").Set("text", "the script stops: its rules fired too often"));
        return;
    }
    hub_.Emit(Event("script").Set("line", static_cast<std::int64_t>(rule.line)));
    performer_.Run(rule.actions, "script", delay_ms, [this] { autopilot_.Wake(); });
}

}  // namespace wiz::autouser
