#pragma once
// A cooperative user. After a short pause on each new page, dialog or change
// it does what the situation needs: answers a dialog with OK or Yes, takes
// the OK of a failed connection window, chooses the box's network and the
// adapter in the lists (the world may name them), types the world's key twice
// on the key page, goes Next while Next is there, and quits on the last page
// or where only Cancel is left. It waits while the wait window shows; on a
// page where nothing happens for kPatienceMs it cancels. Its actions are
// bounded per page and per run, so it never loops forever.
//
// Only loop timers and model calls: it works on virtual and on real time.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "autouser/event_hub.h"
#include "autouser/performer.h"
#include "autouser/script.h"
#include "autouser/ui_watch.h"

namespace wiz::autouser {

// What the world tells about its user ("user": {...} in the world file).
struct UserProfile {
    std::string wifi_key;  // typed on the key page
    std::string network;   // the network to choose in LB_AP (part of its name)
    std::string adapter;   // the adapter to choose in CBX_NetDevice (part of its name)
};

// A wired adapter whose cable is in, as the person in front of the PC sees it.
struct PluggedCable {
    std::string adapter;  // the adapter's name
    bool to_box = false;  // the cable leads to the box
};

inline constexpr int kMaxActionsPerPage = 12;
inline constexpr int kMaxAutopilotActions = 400;
inline constexpr std::uint32_t kPatienceMs = 300000;

class Autopilot : public EventListener {
public:
    Autopilot(EventHub& hub, UiWatch& ui, Performer& performer, UserProfile profile, std::uint32_t think_ms,
              bool enabled);
    ~Autopilot() override;

    void OnEvent(const Event& e) override;
    void OnUiChanged() override { Schedule(false); }

    bool Enabled() const { return enabled_; }
    // "autopilot on" also hands back the page and dialog a script took.
    void SetEnabled(bool on);
    // A script reacts to the page just shown, or to the dialog just shown:
    // the autopilot leaves them alone.
    void ClaimPage() { claimed_page_ = page_visit_; }
    void ClaimDialog() { claimed_dialog_ = dialog_visit_; }
    // Look again after the pause (a script's reaction ended).
    void Wake() { Schedule(false); }

    // The PC's plugged cables; without it the PC has none. On the page that
    // lists several connected adapters, the user pulls every cable but the
    // adapter the world names (or, when it names none, but the box's).
    std::function<std::vector<PluggedCable>()> PluggedCables;

private:
    void Schedule(bool restart);
    void Step();
    // The next actions the situation needs; empty when there is nothing to do.
    std::vector<Action> Decide();
    std::vector<Action> OnPage();
    void GiveUp(const std::string& why);
    void LosePatience();

    EventHub& hub_;
    UiWatch& ui_;
    Performer& performer_;
    UserProfile profile_;
    std::uint32_t think_ms_;
    bool enabled_;
    bool gave_up_ = false;
    bool ended_ = false;
    ScopedTimer timer_;
    ScopedTimer patience_;
    int page_visit_ = 0;
    int dialog_visit_ = 0;
    int claimed_page_ = -1;
    int claimed_dialog_ = -1;
    int page_actions_ = 0;
    int total_actions_ = 0;
    bool typed_key_ = false;
    std::set<std::string> lists_done_;
};

}  // namespace wiz::autouser
