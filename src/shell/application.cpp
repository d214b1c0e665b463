#include "shell/application.h"

#include "platform/pc.h"
#include "ui/ui_host.h"

namespace wiz::shell {

TApplication Application;

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    ui::SetApplicationTitle(title);
}

void TApplication::Terminate() { Loop().Terminate(); }
bool TApplication::Terminated() const { return Loop().Terminated(); }

}  // namespace wiz::shell
