#include "shell/application.h"

#include "platform/pc.h"
#include "shell/session.h"
#include "ui/ui_host.h"

namespace wiz::shell {

TApplication Application;

const std::string& TApplication::Title() const { return CurrentSession().application_title; }

void TApplication::SetTitle(const std::string& title) {
    CurrentSession().application_title = title;
    ui::SetApplicationTitle(title);
}

void TApplication::Terminate() { Loop().Terminate(); }
bool TApplication::Terminated() const { return Loop().Terminated(); }

}  // namespace wiz::shell
