#include "shell/form_wait.h"

#include <memory>

#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "base/trace.h"
#include "shell/lang_table.h"
#include "shell/main_window_links.h"
#include "shell/registry_enhanced.h"
#include "shell/session.h"
#include "ui/form.h"
#include "shell/skin.h"

namespace wiz::shell {

namespace {
// The session keeps the window.
std::unique_ptr<TFormWait>& Window() { return CurrentSession().wait_window; }

TraceChannel& Trace() {
    static TraceChannel fallback("Form_Wait", false);
    return MainTrace(fallback);
}
}  // namespace

TFormWait* FormWait() { return Window().get(); }

TFormWait::TFormWait() : ui::Form("FormWait", "Veuillez patienter...") {
    SetBounds(0, 0, 381, 154);
    SetStayOnTop(true);
    SetSkin(ResourceBitmap("WaitSkin"));
    LTitle = &AddWindowTitle(*this, "LTitle", "Veuillez patienter...");
    AnimBmp = &Add<ui::AnimatedBitmap>("AnimBmp");
    AnimBmp->SetBounds(16, 56, 32, 32);
    AnimBmp->SetBitmap(ResourceBitmap("AnimWait"));
    AnimBmp->SetColumns(16);
    AnimBmp->SetRows(1);
    HTML_Text_Wait = &Add<ui::HtmlLabel>("HTML_Text_Wait");
    HTML_Text_Wait->SetBounds(56, 42, 313, 57);
    Frame = &Add<ui::Bevel>("Frame");
    Frame->SetBounds(0, 0, 381, 154);
    LoadBuiltIn(Strings);
    Strings.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
        else if (SameText(control, Name())) SetCaption(caption);
    };
    if (MainWindow().dispatcher) MainWindow().dispatcher->Link(&Strings);
}

bool Show_FormWait(const std::string& html) {
    TraceScope scope(Trace(), "Form_Wait - Show_FormWait");
    std::unique_ptr<TFormWait>& wait = Window();
    if (!wait) wait = std::make_unique<TFormWait>();
    wait->SetShapeMask(ResourceBitmap("WaitShaper"));
    wait->HTML_Text_Wait->SetCaption(html);
    if (!wait->Visible()) {
        wait->AnimBmp->SetInterval(100);
        wait->ShowForm();
    }
    wait->BringToFrontNoActivate();
    Loop().ProcessMessages();
    return !Loop().Terminated();
}

void Close_FormWait() {
    TraceScope scope(Trace(), "Form_Wait - Close_FormWait");
    std::unique_ptr<TFormWait>& wait = Window();
    if (!wait) return;
    wait->AnimBmp->SetInterval(0);
    wait->HideForm();
    wait.reset();
    if (AppData().FormOnTop && MainWindow().form) MainWindow().form->BringToFrontNoActivate();
}

}  // namespace wiz::shell
