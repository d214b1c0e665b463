#include "ui/ui_host.h"

#include <algorithm>

namespace wiz::ui {

namespace {
HeadlessHost g_default_host;
UiHost* g_host = &g_default_host;
std::vector<UiObserver*> g_observers;

std::string& TitleSlot() {
    static std::string title;
    return title;
}
}  // namespace

const std::string& ApplicationTitle() { return TitleSlot(); }
void SetApplicationTitle(const std::string& title) { TitleSlot() = title; }

UiHost& Host() { return *g_host; }
void InstallHost(UiHost* host) { g_host = host ? host : &g_default_host; }

void AddObserver(UiObserver* observer) { g_observers.push_back(observer); }

void RemoveObserver(UiObserver* observer) {
    g_observers.erase(std::remove(g_observers.begin(), g_observers.end(), observer), g_observers.end());
}

const std::vector<UiObserver*>& Observers() { return g_observers; }

void HeadlessHost::FormShown(Form&, bool) {}
void HeadlessHost::FormHidden(Form&) {}

std::string HeadlessHost::TaskbarButtonText() const {
    return taskbar_form ? taskbar_form->Caption() : ApplicationTitle();
}

void HeadlessHost::SetFocus(Control& control) {
    if (Form* f = control.OwnerForm()) f->SetActiveControl(&control);
}

void Beep() {
    Host().Beep();
    for (UiObserver* o : Observers()) o->OnBeep();
}

}  // namespace wiz::ui
