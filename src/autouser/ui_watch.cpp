#include "autouser/ui_watch.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "app/main_form.h"
#include "ui/animated_bitmap.h"
#include "wizard/frame_manager.h"

namespace wiz::autouser {

namespace {

std::string ButtonName(const ui::Control& b) {
    // "BNext" -> "Next"
    const std::string& n = b.Name();
    return n.size() > 1 && (n[0] == 'B' || n[0] == 'b') ? n.substr(1) : n;
}

std::string PlainOf(ui::Control* c) { return c ? c->PlainText() : std::string(); }

}  // namespace

UiWatch::UiWatch(EventHub& hub) : hub_(hub), previous_host_(ui::Host()), host_(previous_host_) {
    host_links_[0] = host_.OnControlChanged.Connect([this](ui::Control& c, ui::Prop p) { ControlChanged(c, p); });
    host_links_[1] = host_.OnControlAdded.Connect([this](ui::Control& c) { ControlAdded(c); });
    host_links_[2] = host_.OnFormDestroyed.Connect([this](ui::Form& f) { FormDestroyed(f); });
    ui::InstallHost(&host_);
    ui::AddObserver(this);
    HookManager();
}

UiWatch::~UiWatch() {
    ui::RemoveObserver(this);
    if (&ui::Host() == &host_) ui::InstallHost(&previous_host_);
}

ui::Form* UiWatch::VisibleForm(const std::string& name) const {
    for (auto it = visible_.rbegin(); it != visible_.rend(); ++it)
        if (SameText((*it)->Name(), name)) return *it;
    return nullptr;
}

ui::Form* UiWatch::MainForm() const {
    ui::Form* main = app::FormWZ();
    return Tracked(main) ? main : nullptr;
}

bool UiWatch::Tracked(const ui::Form* form) const {
    return form && std::find(visible_.begin(), visible_.end(), form) != visible_.end();
}

bool UiWatch::Generic(const ui::Form& form) {
    return &form != app::FormWZ() && !SameText(form.Name(), kDialogForm) && !SameText(form.Name(), kWaitForm);
}

void UiWatch::OnFormShown(ui::Form& form, bool modal) {
    if (Tracked(&form)) return;
    visible_.push_back(&form);
    if (SameText(form.Name(), kDialogForm)) {
        std::vector<std::string> buttons;
        for (const char* b : {"BYes", "BOK", "BNo"})
            if (ui::Control* c = form.Find(b); c && c->Visible()) buttons.push_back(ButtonName(*c));
        hub_.Emit(Event("dialog")
                      .Set("text", PlainOf(form.Find("HTML_Text")))
                      .Set("title", PlainOf(form.Find("LTitleWindow")))
                      .Set("buttons", buttons));
    } else if (SameText(form.Name(), kWaitForm)) {
        last_wait_text_ = PlainOf(form.Find("HTML_Text_Wait"));
        hub_.Emit(Event("wait_shown").Set("text", last_wait_text_));
    } else {
        Event e("form_shown");
        e.Set("name", form.Name()).Set("caption", form.Caption());
        if (modal) e.Set("modal", true);
        hub_.Emit(std::move(e));
        if (&form == app::FormWZ()) {
            HookManager();
            if (manager_ && !manager_->ActivePageName().empty()) EmitPage(manager_->ActivePageName());
        } else {
            windows_[&form] = Snapshot(form);
        }
    }
    hub_.Wake();
}

void UiWatch::OnFormHidden(ui::Form& form) {
    if (!Tracked(&form)) return;
    visible_.erase(std::remove(visible_.begin(), visible_.end(), &form), visible_.end());
    if (SameText(form.Name(), kDialogForm)) {
        int r = form.ModalResult();
        const char* answer = r == ui::kMrOk ? "OK" : r == ui::kMrYes ? "Yes" : r == ui::kMrNo ? "No" : "closed";
        hub_.Emit(Event("dialog_answered").Set("answer", std::string(answer)));
    } else if (SameText(form.Name(), kWaitForm)) {
        hub_.Emit(Event("wait_closed"));
    } else {
        hub_.Emit(Event("form_hidden").Set("name", form.Name()));
        windows_.erase(&form);
        if (&form == app::FormWZ()) page_shown_ = false;
    }
    hub_.Wake();
}

void UiWatch::OnBeep() { hub_.Emit(Event("beep")); }

void UiWatch::FormDestroyed(ui::Form& form) {
    if (!Tracked(&form)) return;
    // Gone without being hidden first: for the user it closed.
    visible_.erase(std::remove(visible_.begin(), visible_.end(), &form), visible_.end());
    windows_.erase(&form);
    hub_.Emit(Event("form_hidden").Set("name", form.Name()));
    hub_.Wake();
}

void UiWatch::ControlAdded(ui::Control&) {
    if (wizard::FrameManager() != manager_) HookManager();
}

void UiWatch::HookManager() {
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!m || m == manager_) return;
    manager_ = m;
    page_link_ = m->OnPageShown.Connect([this](const std::string& name) { PageShown(name); });
}

void UiWatch::PageShown(const std::string& name) {
    // Before the main window shows, its showing announces the page.
    if (MainForm()) EmitPage(name);
}

UiWatch::PageLook UiWatch::Look(const std::string& name) const {
    PageLook look;
    look.name = name;
    if (app::TFormWZ* main = app::FormWZ()) look.title = main->LTitlePage->Caption();
    if (wizard::TFm_Frame_Manager* m = wizard::FrameManager()) {
        for (ui::GlassButton* b : {m->BSupport, m->BPrev, m->BNext, m->BCancel})
            if (b->Visible()) look.buttons.push_back(ButtonName(*b));
        look.cancel = m->BCancel->Caption();
    }
    return look;
}

void UiWatch::EmitPage(const std::string& name) {
    last_page_ = Look(name);
    page_shown_ = true;
    hub_.Emit(Event("page")
                  .Set("name", name)
                  .Set("title", last_page_.title)
                  .Set("buttons", last_page_.buttons)
                  .Set("cancel", last_page_.cancel));
}

void UiWatch::CheckPage() {
    if (!page_shown_ || !MainForm() || !wizard::FrameManager()) return;
    PageLook now = Look(last_page_.name);
    Event e("page_update");
    e.Set("name", now.name);
    if (now.title != last_page_.title) e.Set("title", now.title);
    if (now.buttons != last_page_.buttons) e.Set("buttons", now.buttons);
    if (now.cancel != last_page_.cancel) e.Set("cancel", now.cancel);
    last_page_ = now;
    if (e.fields.size() > 1) hub_.Emit(std::move(e));
}

UiWatch::WindowState UiWatch::Snapshot(ui::Form& form) {
    WindowState state;
    std::vector<ui::Control*> stack{&form};
    while (!stack.empty()) {
        ui::Control* c = stack.back();
        stack.pop_back();
        for (auto& child : c->Children()) stack.push_back(child.get());
        if (c == &form || c->Name().empty()) continue;
        ui::Kind k = c->GetKind();
        std::string d;
        if (!c->Showing()) {
            d = "(hidden)";
        } else if (k == ui::Kind::Label || k == ui::Kind::HtmlLabel) {
            d = c->PlainText();
            if (c->GetFont().color != ui::kBlack) {
                char color[16];
                std::snprintf(color, sizeof color, " [#%06X]", static_cast<unsigned>(c->GetFont().color));
                d += color;
            }
        } else if (k == ui::Kind::GlassButton) {
            d = c->Caption() + (c->Enabled() ? "" : " [disabled]");
        } else if (auto* a = dynamic_cast<ui::AnimatedBitmap*>(c)) {
            // A state picture: which frame it shows.
            d = !a->GetBitmap() ? "(empty)"
                : a->Playing()  ? "(playing)"
                                : "frame " + std::to_string(a->ActivePicture());
        } else {
            continue;  // never an edit's text
        }
        state[c->Name()] = d;
    }
    return state;
}

void UiWatch::CheckWindows() {
    for (ui::Form* f : visible_) {
        auto it = windows_.find(f);
        if (it == windows_.end()) continue;
        WindowState now = Snapshot(*f);
        Event e("window");
        e.Set("name", f->Name());
        for (auto& [name, d] : now) {
            auto old = it->second.find(name);
            if (old == it->second.end() || old->second != d) e.Set(name, d);
        }
        it->second = std::move(now);
        if (e.fields.size() > 1) hub_.Emit(std::move(e));
    }
}

void UiWatch::PostOnce(bool& flag, void (UiWatch::*check)()) {
    if (flag) return;
    flag = true;
    token_.Post(hub_.Loop(), [this, &flag, check] {
        flag = false;
        (this->*check)();
    });
}

void UiWatch::ControlChanged(ui::Control& control, ui::Prop what) {
    if (visible_.empty()) return;
    ui::Form* form = control.OwnerForm();
    if (!Tracked(form)) return;
    bool state = what == ui::Prop::Visible || what == ui::Prop::Enabled;
    if (form == app::FormWZ()) {
        if (state || what == ui::Prop::Caption || what == ui::Prop::Items || what == ui::Prop::ActivePage) {
            PostOnce(page_check_posted_, &UiWatch::CheckPage);
            hub_.Wake();
        }
    } else if (SameText(form->Name(), kWaitForm)) {
        if (what == ui::Prop::Caption && SameText(control.Name(), "HTML_Text_Wait")) {
            std::string text = control.PlainText();
            if (text != last_wait_text_) {
                last_wait_text_ = text;
                hub_.Emit(Event("wait_text").Set("text", text));
            }
        }
    } else if (Generic(*form)) {
        bool look = what == ui::Prop::Caption || what == ui::Prop::Font || what == ui::Prop::Picture;
        if (state || look) PostOnce(windows_check_posted_, &UiWatch::CheckWindows);
        if (state) hub_.Wake();
    }
}

}  // namespace wiz::autouser
