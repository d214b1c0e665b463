/*
 * Lets the manager drive a page without knowing its class: in an unforced switch it asks CanExit
 * of the page being left and CanEnter of the target, fires OnExit and OnEnter, then
 * OnBeforeDisplay, changes the tab and fires OnAfterDisplay.
 */
#pragma once
// The contract between the page manager and every wizard page. Events are
// callables bound to the page; the manager fires them with the main window as
// sender and skips an empty one.
#include <functional>
#include <string>

#include "base/trace.h"
#include "shell/lang_table.h"

namespace wiz::ui {
class Control;
}

namespace wiz::wizard {

using TNotifyEvent = std::function<void(ui::Control* sender)>;

class IFm_Qd {
public:
    virtual ~IFm_Qd() = default;
    // False drops the switch before any of its events is fired. The check may pump the loop, and
    // another switch can then overtake this one.
    virtual bool CanExit() = 0;
    virtual bool CanEnter() = 0;
    // Needed before the page is first shown: until the events are bound they are empty, and the
    // manager skips them.
    virtual void InitFrameEvents() = 0;
    virtual void DoOnBuild(ui::Control* sender) = 0;
    virtual void DoOnEnter(ui::Control* sender) = 0;
    virtual void DoOnExit(ui::Control* sender) = 0;
    virtual void DoOnDisplay(ui::Control* sender) = 0;
    virtual void DoOnBeforeDisplay(ui::Control* sender) = 0;
    virtual void DoOnAfterDisplay(ui::Control* sender) = 0;
    virtual void ReleaseFrame() = 0;

    virtual const TNotifyEvent& OnEnter() const = 0;
    virtual const TNotifyEvent& OnExit() const = 0;
    virtual const TNotifyEvent& OnBuild() const = 0;
    virtual const TNotifyEvent& OnDisplay() const = 0;
    virtual const TNotifyEvent& OnBeforeDisplay() const = 0;
    virtual const TNotifyEvent& OnAfterDisplay() const = 0;
    virtual TraceChannel* MasterCodeSite() const = 0;
    virtual shell::LangDispatcher* MasterLangDispatch() const = 0;
    // GOFrame takes two pages with equal names for the same page, so each page needs its own.
    virtual std::string Frame_Name() const = 0;

    virtual void SetOnEnter(TNotifyEvent e) = 0;
    virtual void SetOnExit(TNotifyEvent e) = 0;
    virtual void SetOnBuild(TNotifyEvent e) = 0;
    virtual void SetOnDisplay(TNotifyEvent e) = 0;
    virtual void SetOnBeforeDisplay(TNotifyEvent e) = 0;
    virtual void SetOnAfterDisplay(TNotifyEvent e) = 0;
    virtual void SetMasterCodeSite(TraceChannel* t) = 0;
    virtual void SetMasterLangDispatch(shell::LangDispatcher* d) = 0;
    virtual void SetFrame_Name(const std::string& name) = 0;
};

}  // namespace wiz::wizard
