#include "shell/app_data.h"

#include "shell/session.h"

namespace wiz::shell {

TAppData& AppData() { return CurrentSession().app_data; }

}  // namespace wiz::shell
