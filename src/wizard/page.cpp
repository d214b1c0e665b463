/*
 * Gives pages a working default for the whole contract, so that a derived page overrides only what
 * differs. The manager calls InitFrame for the trace, language and manager links, then
 * InitFrameEvents to bind the events, and shows the page only after that. By default both checks
 * agree and the events just write a trace line, except OnBeforeDisplay, which also sets the title.
 */
#include "wizard/page.h"

#include "wizard/frame_manager.h"

namespace wiz::wizard {

// The page starts without a parent; the manager's tab takes it later.
TFm_Page::TFm_Page(std::string frame_name, std::string label, std::string category, std::string module)
    : ui::Panel(nullptr, std::move(frame_name), ui::Kind::Frame),
      LangLinked(std::move(module)),
      CodeSite(std::move(category), false),
      label_(std::move(label)) {
    SetBounds(0, 0, 473, 376);
    SetAlign(ui::Align::Client);
    SetColor(ui::kWhite);
    shell::LoadBuiltIn(LangLinked);
    LangLinked.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
    };
}

TFm_Page::~TFm_Page() = default;

void TFm_Page::InitFrame(TraceChannel* master, shell::LangDispatcher* dispatcher, TFm_Frame_Manager* manager) {
    master_code_site_ = master;
    master_lang_dispatch_ = dispatcher;
    CodeSite.SetEnabled(master && master->Enabled());
    CodeSite.Send("Frame " + label_ + " : CodeSite Activated", CodeSite.Enabled());
    // A null manager leaves an earlier one in place.
    if (manager) manager_ = manager;
    if (dispatcher) dispatcher->Link(&LangLinked);
    Flag = false;
}

bool TFm_Page::CanExit() {
    TraceScope scope(CodeSite, "Frame " + label_ + " - CanExit");
    return true;
}

bool TFm_Page::CanEnter() {
    TraceScope scope(CodeSite, "Frame Generic - CanEnter");
    return true;
}

// Each lambda calls a virtual DoOn method, so an override in a derived page is reached without
// binding again. Calling this once more replaces handlers given through the SetOn methods.
void TFm_Page::InitFrameEvents() {
    on_build_ = [this](ui::Control* s) { DoOnBuild(s); };
    on_enter_ = [this](ui::Control* s) { DoOnEnter(s); };
    on_exit_ = [this](ui::Control* s) { DoOnExit(s); };
    on_display_ = [this](ui::Control* s) { DoOnDisplay(s); };
    on_after_display_ = [this](ui::Control* s) { DoOnAfterDisplay(s); };
    on_before_display_ = [this](ui::Control* s) { DoOnBeforeDisplay(s); };
}

void TFm_Page::TraceEvent(const std::string& name) { CodeSite.Send("Frame " + label_ + " : Event : " + name); }

void TFm_Page::DoOnBuild(ui::Control*) { TraceEvent("OnBuild"); }
void TFm_Page::DoOnEnter(ui::Control*) { TraceEvent("OnEnter"); }
void TFm_Page::DoOnExit(ui::Control*) { TraceEvent("OnExit"); }
void TFm_Page::DoOnDisplay(ui::Control*) { TraceEvent("OnDisplay"); }

void TFm_Page::SetTitleFromTable() {
    if (manager_) manager_->SetTitlePage(Str("TitlePage"));
}

// An override that does not call this one must set the title itself, or the former page's title
// stays.
void TFm_Page::DoOnBeforeDisplay(ui::Control*) {
    TraceEvent("OnBeforeDisplay");
    SetTitleFromTable();
}

void TFm_Page::DoOnAfterDisplay(ui::Control*) { TraceEvent("OnAfterDisplay"); }

void TFm_Page::ReleaseFrame() { TraceScope scope(CodeSite, "Frame Generic - ReleaseFrame"); }

}  // namespace wiz::wizard
