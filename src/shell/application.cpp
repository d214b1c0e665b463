#include "shell/application.h"

#include "platform/pc.h"

namespace wiz::shell {

TApplication Application;

void TApplication::Terminate() { Loop().Terminate(); }
bool TApplication::Terminated() const { return Loop().Terminated(); }

}  // namespace wiz::shell
