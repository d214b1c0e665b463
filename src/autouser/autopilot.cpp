/*
 * Decides what the simulated user does next. Page, dialog and UI-change events start a think
 * timer; when it fires, Step asks Decide for a plan, hands it to the performer and schedules
 * another look once the plan is done. Decide looks at the front-most concern first: a message
 * window, then the connection window, the wait window and finally the wizard page. Visit counters
 * tell whether a script has claimed the current page or dialog, and a second, longer timer cancels
 * a page on which nothing moves.
 */
#include "autouser/autopilot.h"

#include "base/text.h"
#include "autouser/ui_lookup.h"
#include "ui/list_box.h"
#include "wizard/frame_manager.h"

namespace wiz::autouser {

namespace {

Action Click(const std::string& control) {
    Action a;
    a.kind = Action::Kind::Click;
    a.control = control;
    return a;
}

Action TypeInto(const std::string& control, const std::string& text) {
    Action a;
    a.kind = Action::Kind::Type;
    a.control = control;
    a.text = text;
    a.replace = true;
    return a;
}

Action SelectIndex(const std::string& control, int index) {
    Action a;
    a.kind = Action::Kind::Select;
    a.control = control;
    a.index = index;
    return a;
}

bool UsableNamed(ui::Control& root, const char* name) {
    ui::Control* c = FindControl(root, name);
    return c && Usable(*c);
}

}  // namespace

Autopilot::Autopilot(EventHub& hub, UiWatch& ui, Performer& performer, UserProfile profile, std::uint32_t think_ms,
                     bool enabled)
    : hub_(hub), ui_(ui), performer_(performer), profile_(std::move(profile)), think_ms_(think_ms), enabled_(enabled) {}

Autopilot::~Autopilot() = default;

void Autopilot::OnEvent(const Event& e) {
    if (e.kind == "page") {
        // A new visit number makes an earlier claim on a page stale, and the per-page budget and
        // memory start afresh, even when the same page is shown again.
        ++page_visit_;
        page_actions_ = 0;
        typed_key_ = false;
        lists_done_.clear();
        // Restarting gives the new page a full pause, even if a look was already due.
        Schedule(true);
        patience_.Stop();
        if (enabled_) patience_.Start(hub_.Loop(), kPatienceMs, false, [this] { LosePatience(); });
    } else if (e.kind == "dialog") {
        ++dialog_visit_;
        Schedule(true);
    } else if (e.kind == "end") {
        ended_ = true;
        patience_.Stop();
    }
}

void Autopilot::SetEnabled(bool on) {
    enabled_ = on;
    if (on) {
        // Visits count up from 0, so -1 matches none of them and both claims are dropped.
        claimed_page_ = claimed_dialog_ = -1;
        Schedule(false);
    } else {
        timer_.Stop();
    }
}

void Autopilot::Schedule(bool restart) {
    if (!enabled_ || gave_up_ || ended_) return;
    // A look already due keeps its time, so a steady stream of UI changes can't put it off
    // forever.
    if (timer_.Active() && !restart) return;
    timer_.Start(hub_.Loop(), think_ms_, false, [this] { Step(); });
}

void Autopilot::GiveUp(const std::string& why) {
    gave_up_ = true;
    hub_.Emit(Event("note").Set("text", "the autopilot gives up: " + why));
}

void Autopilot::LosePatience() {
    // A page claimed by a script is left alone however long it takes. These early returns don't
    // restart the timer; the next page event does.
    if (!enabled_ || gave_up_ || ended_ || hub_.Loop().Terminated() || claimed_page_ == page_visit_) return;
    if (performer_.Pending("script") || performer_.Pending("autopilot")) return;
    if (ui_.VisibleForm(kDialogForm) || ui_.VisibleForm(kWaitForm) || ui_.VisibleForm("FrmDialer")) return;
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!ui_.MainForm() || !m || !Usable(*m->BCancel)) return;
    hub_.Emit(Event("note").Set(
        "text", "the autopilot waited " + std::to_string(kPatienceMs / 1000) + " s on this page: it cancels"));
    ++total_actions_;
    performer_.Run({Click(m->BCancel->Name())}, "autopilot", 0, [this] { Schedule(false); });
}

void Autopilot::Step() {
    if (!enabled_ || gave_up_ || ended_ || hub_.Loop().Terminated()) return;
    // A script's reaction or the autopilot's own actions still under way.
    if (performer_.Pending("script") || performer_.Pending("autopilot")) return;
    std::vector<Action> plan = Decide();
    if (plan.empty()) return;
    // Counts plans, not single actions: typing the key into two fields uses up one. Twelve plans
    // may run on a page; a thirteenth makes the autopilot give up for the rest of the run.
    if (page_actions_ >= kMaxActionsPerPage) return GiveUp("too many actions on one page");
    if (total_actions_ >= kMaxAutopilotActions) return GiveUp("too many actions in this run");
    ++page_actions_;
    ++total_actions_;
    // After its own actions, a full pause before it looks again.
    performer_.Run(plan, "autopilot", 0, [this] { Schedule(true); });
}

std::vector<Action> Autopilot::Decide() {
    // A message window is modal: answer it, or leave it to the script that took it.
    if (ui::Form* dialog = ui_.VisibleForm(kDialogForm)) {
        if (claimed_dialog_ == dialog_visit_) return {};
        // OK is tried before Yes. A dialog with neither button usable is left open, and the page
        // behind it isn't touched.
        for (const char* b : {"BOK", "BYes"})
            if (UsableNamed(*dialog, b)) return {Click(b)};
        return {};
    }
    // The connection-progress window: only its OK, once a failure enabled it.
    if (ui::Form* dialer = ui_.VisibleForm("FrmDialer")) {
        if (UsableNamed(*dialer, "Dialer_BOK")) return {Click("Dialer_BOK")};
        return {};
    }
    if (ui_.VisibleForm(kWaitForm)) return {};
    return OnPage();
}

std::vector<Action> Autopilot::OnPage() {
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!ui_.MainForm() || !m || claimed_page_ == page_visit_) return {};
    const std::string page_name = m->ActivePageName();
    ui::Control* page = m->PageByName(page_name);
    if (!page) return {};
    if (SameText(page_name, "Page_End_OK")) {
        if (Usable(*m->BCancel)) return {Click(m->BCancel->Name())};
        return {};
    }
    // Fills at most the first two usable edits, the key and its repetition. The flag is set even
    // if no edit was usable, so this happens once per visit and the next look moves on to the
    // buttons.
    if (SameText(page_name, "Page_WiFi_DataWep") && !typed_key_ && !profile_.wifi_key.empty()) {
        std::vector<Action> plan;
        for (ui::Control* edit : ShowingOfKind(*page, ui::Kind::Edit)) {
            if (!Usable(*edit)) continue;
            plan.push_back(TypeInto(edit->Name(), profile_.wifi_key));
            if (plan.size() == 2) break;
        }
        typed_key_ = true;
        if (!plan.empty()) return plan;
    }
    if (SameText(page_name, "Page_Eth_DeviceSelector") && PluggedCables) {
        std::vector<Action> plan;
        for (const PluggedCable& cable : PluggedCables()) {
            // With no adapter named, a cable to the box stays and one leading elsewhere is pulled.
            // With "LAN 2" named, only adapters whose name contains it keep their cable, wherever
            // it leads. Pulled cables drop out of PluggedCables, so a later look finds nothing
            // left to pull and goes on.
            const bool keep = profile_.adapter.empty() ? cable.to_box : ContainsText(cable.adapter, profile_.adapter);
            if (keep) continue;
            Action unplug;
            unplug.kind = Action::Kind::Unplug;
            unplug.text = cable.adapter;
            plan.push_back(unplug);
        }
        if (!plan.empty()) return plan;
    }
    for (ui::Control* c : ShowingOfKind(*page, ui::Kind::ListBox)) {
        auto* list = dynamic_cast<ui::ListBox*>(c);
        if (!list || !Usable(*list) || list->Count() == 0 || lists_done_.count(list->Name())) continue;
        // Marked before the choice is made, so each list is handled once per visit and a selection
        // changed later isn't overruled. Empty lists aren't marked, which lets one that fills up
        // later still be handled.
        lists_done_.insert(list->Name());
        const std::string& wanted = SameText(list->Name(), "LB_AP")           ? profile_.network
                                    : SameText(list->Name(), "CBX_NetDevice") ? profile_.adapter
                                                                              : std::string();
        int index = -1;
        for (int i = 0; !wanted.empty() && i < list->Count() && index < 0; ++i)
            if (ContainsText(list->Items()[static_cast<std::size_t>(i)], wanted)) index = i;
        // For "home" in the items "Guest" and "My home" the loop gives 1. Without a match the
        // present selection stays, or the first item is taken if nothing is selected. An index
        // equal to the present one needs no action, and the search goes on to the next list.
        if (index < 0) index = list->ItemIndex() >= 0 ? list->ItemIndex() : 0;
        if (index != list->ItemIndex()) return {SelectIndex(list->Name(), index)};
    }
    if (Usable(*m->BNext)) return {Click(m->BNext->Name())};
    // Cancel is right only where neither Next nor Previous is visible. A visible but disabled Next
    // means the page is still busy or incomplete, so the plan stays empty.
    if (Usable(*m->BCancel) && !m->BNext->Visible() && !m->BPrev->Visible()) return {Click(m->BCancel->Name())};
    return {};
}

}  // namespace wiz::autouser
