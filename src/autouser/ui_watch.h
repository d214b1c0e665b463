#pragma once
// Watches what a user sees: the main window's pages (through the page
// manager's OnPageShown signal: name, title, visible buttons, cancel caption),
// the message window (text, buttons, the answer), the wait window (text,
// changes, closing) and any other window by name and caption, with the
// changes of its labels and buttons (the connection-progress window's state).
// Wraps the installed UiHost for its lifetime to hear control changes.
#include <map>
#include <string>
#include <vector>

#include "base/connection.h"
#include "base/loop_scope.h"
#include "autouser/event_hub.h"
#include "autouser/observing_host.h"
#include "ui/form.h"
#include "ui/ui_host.h"

namespace wiz::wizard {
class TFm_Frame_Manager;
}

namespace wiz::autouser {

inline constexpr const char* kDialogForm = "FormDialog";
inline constexpr const char* kWaitForm = "FormWait";

class UiWatch : public ui::UiObserver {
public:
    explicit UiWatch(EventHub& hub);
    ~UiWatch() override;
    UiWatch(const UiWatch&) = delete;
    UiWatch& operator=(const UiWatch&) = delete;

    // The forms showing, the most recently shown last.
    const std::vector<ui::Form*>& VisibleForms() const { return visible_; }
    ui::Form* VisibleForm(const std::string& name) const;
    // The main window when it is showing, else null.
    ui::Form* MainForm() const;

    void OnFormShown(ui::Form& form, bool modal) override;
    void OnFormHidden(ui::Form& form) override;
    void OnBeep() override;

private:
    struct PageLook {
        std::string name, title, cancel;
        std::vector<std::string> buttons;
    };
    using WindowState = std::map<std::string, std::string>;

    void ControlChanged(ui::Control& control, ui::Prop what);
    void ControlAdded(ui::Control& control);
    void FormDestroyed(ui::Form& form);
    void HookManager();
    void PageShown(const std::string& name);
    PageLook Look(const std::string& name) const;
    void EmitPage(const std::string& name);
    void CheckPage();
    void CheckWindows();
    void PostOnce(bool& flag, void (UiWatch::*check)());
    bool Tracked(const ui::Form* form) const;
    static bool Generic(const ui::Form& form);
    static WindowState Snapshot(ui::Form& form);

    EventHub& hub_;
    ui::UiHost& previous_host_;
    ObservingHost host_;
    wizard::TFm_Frame_Manager* manager_ = nullptr;
    std::vector<ui::Form*> visible_;
    PageLook last_page_;
    bool page_shown_ = false;
    std::string last_wait_text_;
    std::map<ui::Form*, WindowState> windows_;
    bool page_check_posted_ = false;
    bool windows_check_posted_ = false;
    Connection host_links_[3];
    Connection page_link_;
    LoopToken token_;
};

}  // namespace wiz::autouser
