/*
 * Plays lists of actions against the visible windows, each list as a sequence with its own timer
 * and queue of steps. Run stores the list and arms the timer; Fire takes the front step, arms the
 * timer for what follows and only then acts, through Execute or, for typing, one character per
 * tick. An action may run a nested loop in which the same sequence fires again or ends, so
 * afterwards it is looked up by id instead of through a kept reference. All sequences share one
 * count of actions done.
 */
#include "autouser/performer.h"

#include "base/text.h"
#include "base/trace.h"
#include "autouser/forced_switch.h"
#include "autouser/ui_lookup.h"
#include "ui/edit.h"
#include "ui/list_box.h"

namespace wiz::autouser {

namespace {

// Typed texts this long are taken for keys or passwords and kept out of every
// transcript and trace line (the shortest key is 5 characters).
constexpr std::size_t kSecretLength = 5;

// Ask this only after Usable has said no: a control that is showing is then called disabled
// without another check.
std::string WhyNotUsable(const ui::Control& c) {
    if (!c.Showing()) return "hidden";
    return "disabled";
}

}  // namespace

Performer::~Performer() = default;

// A wait does nothing when it fires; its time becomes the delay of the step after it. For click,
// wait 1000, click with a first delay of 500, the step delays are 500, 150 and 1000, so the second
// click comes 1650 ms after the start.
void Performer::Run(const std::vector<Action>& actions, const std::string& source, std::uint32_t first_delay_ms,
                    std::function<void()> done) {
    Sequence s;
    s.source = source;
    s.done = std::move(done);
    std::uint32_t delay = first_delay_ms;
    for (const Action& a : actions) {
        Step st;
        st.action = a;
        st.delay = delay;
        s.steps.push_back(std::move(st));
        delay = a.kind == Action::Kind::Wait ? a.ms : kActionGapMs;
    }
    if (!actions.empty() && actions.back().kind == Action::Kind::Wait) {
        // A trailing wait keeps the sequence going for its time.
        Step tail;
        tail.action.kind = Action::Kind::Wait;
        tail.delay = delay;
        s.steps.push_back(std::move(tail));
    }
    int id = next_id_++;
    // An empty list is armed as well, so `done` is called from the loop and not from inside Run.
    std::uint32_t first = s.steps.empty() ? first_delay_ms : s.steps.front().delay;
    sequences_.emplace(id, std::move(s));
    Arm(id, first);
}

// A Type step stays queued until its last key is taken, so half-typed text still counts; other
// actions leave the queue just before they run.
bool Performer::Pending(const std::string& source) const {
    for (auto& [id, s] : sequences_)
        if (s.source == source && !s.steps.empty()) return true;
    return false;
}

void Performer::Arm(int id, std::uint32_t delay) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    // The timer carries the id and not a reference, because the sequence may be erased before Fire
    // looks it up.
    it->second.timer.Start(hub_.Loop(), delay, false, [this, id] { Fire(id); });
}

void Performer::FinishIfDone(int id) {
    auto it = sequences_.find(id);
    // Both conditions matter: a nested loop may have armed or finished the sequence in the
    // meantime. If an inner Fire already erased it, the lookup fails here and `done` is not called
    // twice.
    if (it == sequences_.end() || !it->second.steps.empty() || it->second.timer.Active()) return;
    // The callback is moved out and the sequence erased first, so `done` finds it gone and can
    // start a new one with Run.
    std::function<void()> done = std::move(it->second.done);
    sequences_.erase(it);
    if (done) done();
}

void Performer::Fire(int id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    Sequence& s = it->second;
    // Once the loop is ending the remaining steps are dropped, but `done` still runs.
    if (hub_.Loop().Terminated()) s.steps.clear();
    if (s.steps.empty()) {
        FinishIfDone(id);
        return;
    }
    const std::string source = s.source;
    Step& st = s.steps.front();
    if (st.action.kind == Action::Kind::Type) {
        if (!st.started) {
            st.started = true;
            if (!BeginTyping(st, source).empty()) st.keys.clear();
        }
        // Reached with nothing to type when the text is empty, when typing was refused, or when
        // the field went away and the keys were cleared.
        if (st.next_key >= st.keys.size()) {
            s.steps.pop_front();
            if (!s.steps.empty()) Arm(id, s.steps.front().delay);
            FinishIfDone(id);
            return;
        }
        // The first key goes out in the same tick that focuses the field. "abc" is typed at 0, 60
        // and 120 ms, and the next step's delay counts from the last key.
        char32_t key = st.keys[st.next_key++];
        const std::string control = st.action.control;
        if (st.next_key >= st.keys.size()) {
            s.steps.pop_front();
            if (!s.steps.empty()) Arm(id, s.steps.front().delay);
        } else {
            Arm(id, kKeyGapMs);
        }
        // The field may have gone meanwhile: then the rest of the text is lost.
        std::string refused;
        auto* edit = dynamic_cast<ui::Edit*>(Find(control, &refused));
        if (edit && Usable(*edit)) {
            edit->TypeChar(key);
        } else {
            auto again = sequences_.find(id);
            // A started Type step at the front is the one in progress, and clearing its keys makes
            // the next tick drop it. If the lost key was the last one, the front is already
            // another step, not started, and is left alone.
            if (again != sequences_.end() && !again->second.steps.empty() &&
                again->second.steps.front().action.kind == Action::Kind::Type && again->second.steps.front().started) {
                again->second.steps.front().keys.clear();
            }
        }
        FinishIfDone(id);
        return;
    }
    // Copied because pop_front destroys the step, while Execute still needs the action and may run
    // later steps inside a nested loop.
    Action a = st.action;
    s.steps.pop_front();
    if (!s.steps.empty()) Arm(id, s.steps.front().delay);
    Execute(a, source);
    FinishIfDone(id);
}

// The list is walked from its end, so of two modal forms the later one wins.
ui::Form* Performer::ModalForm() const {
    const auto& forms = ui_.VisibleForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if ((*it)->Modal()) return *it;
    return nullptr;
}

// A showing control on a later form is preferred. A hidden match is returned only when no form
// shows one, which lets the caller say "hidden" rather than "no such control". The refusal text is
// written only when nothing matches, so callers pass it in empty.
ui::Control* Performer::Find(const std::string& name, std::string* refused) const {
    ui::Control* fallback = nullptr;
    const auto& forms = ui_.VisibleForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        ui::Control* c = FindControl(**it, name);
        if (c && c->Showing()) return c;
        if (c && !fallback) fallback = c;
    }
    if (!fallback) *refused = "no such control";
    return fallback;
}

void Performer::Report(const Action& action, const std::string& source, const std::string& refused) {
    Event e("user");
    e.Set("action", Describe(action)).Set("by", source);
    if (!refused.empty()) e.Set("refused", refused);
    hub_.Emit(std::move(e));
}

std::string Performer::BeginTyping(Step& step, const std::string& source) {
    const Action& a = step.action;
    // Registered before the report and the first key, so the text is already known as a secret
    // when events mention it, even if typing is then refused.
    if (Utf8Length(a.text) >= kSecretLength) Secrets::Register(a.text);
    std::string refused;
    ui::Control* c = Find(a.control, &refused);
    auto* edit = dynamic_cast<ui::Edit*>(c);
    if (c && !edit) refused = "not an edit field";
    else if (edit && ModalForm() && edit->OwnerForm() != ModalForm()) refused = "behind a modal window";
    else if (edit && !Usable(*edit)) refused = WhyNotUsable(*edit);
    Report(a, source, refused);
    if (!refused.empty()) return refused;
    ++done_count_;
    edit->SetFocus();
    int length = static_cast<int>(Utf8Length(edit->Text()));
    edit->SetSelStart(length);
    if (a.replace) {
        // Going through key presses lets the field's hook see each deletion. The old length bounds
        // the loop, so a field that ignores Backspace cannot keep it running forever.
        for (int i = 0; i < length && !edit->Text().empty(); ++i) edit->TypeChar(ui::kKeyBackspace);
    }
    step.keys = Utf8ToCodePoints(a.text);
    step.next_key = 0;
    return {};
}

std::string Performer::Execute(const Action& a, const std::string& source) {
    if (a.kind == Action::Kind::Wait) return {};
    // The count covers all sequences and is not reset; refused actions and waits do not add to it.
    if (done_count_ >= kMaxActions) {
        Report(a, source, "too many actions in this run");
        return "too many actions in this run";
    }
    std::string refused;
    switch (a.kind) {
        case Action::Kind::Autopilot:
            // Reported before the switch happens, so the event precedes whatever the switch
            // causes. Press, Show and Click keep the same order.
            Report(a, source, {});
            ++done_count_;
            if (OnAutopilotSwitch) OnAutopilotSwitch(a.on);
            return {};
        case Action::Kind::Press: {
            ui::Form* form = ModalForm();
            if (!form && !ui_.VisibleForms().empty()) form = ui_.VisibleForms().back();
            ui::DialogKey key = a.text == "Enter" ? ui::DialogKey::Enter : ui::DialogKey::Escape;
            if (!form || !form->TakesKey(key)) refused = "no window takes that key";
            Report(a, source, refused);
            if (!refused.empty()) return refused;
            ++done_count_;
            form->PressKey(key);
            return {};
        }
        case Action::Kind::Unplug:
        case Action::Kind::Plug: {
            // Here the handler has to run before the report, because its answer is the refusal
            // text.
            refused = OnCable ? OnCable(a.text, a.kind == Action::Kind::Plug) : "no cable on this PC";
            Report(a, source, refused);
            if (!refused.empty()) return refused;
            ++done_count_;
            return {};
        }
        case Action::Kind::Button: {
            refused = OnButton ? OnButton() : "no WPS stack on this PC";
            Report(a, source, refused);
            if (!refused.empty()) return refused;
            ++done_count_;
            return {};
        }
        case Action::Kind::Show: {
            refused = ModalForm() ? "behind a modal window" : CannotShow(a.text);
            Report(a, source, refused);
            if (!refused.empty()) return refused;
            ++done_count_;
            ForcedSwitch(a.text);
            return {};
        }
        case Action::Kind::Type: {
            // A direct call types the whole text at once, without key gaps; Fire handles its Type
            // steps itself and does not come here.
            Step st;
            st.action = a;
            refused = BeginTyping(st, source);
            if (!refused.empty()) return refused;
            auto* edit = dynamic_cast<ui::Edit*>(Find(a.control, &refused));
            for (char32_t k : st.keys)
                if (edit) edit->TypeChar(k);
            return {};
        }
        default: break;
    }
    ui::Control* c = Find(a.control, &refused);
    if (c && ModalForm() && c->OwnerForm() != ModalForm()) refused = "behind a modal window";
    else if (c && !Usable(*c)) refused = WhyNotUsable(*c);
    auto* list = dynamic_cast<ui::ListBox*>(c);
    auto* edit = dynamic_cast<ui::Edit*>(c);
    int index = -1;
    if (refused.empty() && a.kind == Action::Kind::Select) {
        if (!list) {
            refused = "not a list";
        } else if (a.index >= 0) {
            index = a.index;
            if (index >= list->Count()) refused = "no item #" + std::to_string(a.index);
        } else {
            // Equal texts are tried over the whole list before partial ones: with items "Home 5G"
            // and "Home", the text "Home" picks index 1, not 0.
            for (int i = 0; i < list->Count() && index < 0; ++i)
                if (SameText(list->Items()[static_cast<std::size_t>(i)], a.text)) index = i;
            for (int i = 0; i < list->Count() && index < 0; ++i)
                if (ContainsText(list->Items()[static_cast<std::size_t>(i)], a.text)) index = i;
            if (index < 0) refused = "no such item";
        }
    }
    if (refused.empty() && a.kind == Action::Kind::Key && !edit) refused = "not an edit field";
    // A click may open a modal window and return only when that closes, so reporting afterwards
    // would put this event behind everything done in that window.
    Report(a, source, refused);
    if (!refused.empty()) return refused;
    ++done_count_;
    switch (a.kind) {
        case Action::Kind::Click: c->UserClick(); break;
        case Action::Kind::Select: list->UserSelect(index); break;
        case Action::Kind::Key:
            edit->SetFocus();
            edit->PressKey(a.code);
            break;
        default: break;
    }
    return {};
}

}  // namespace wiz::autouser
