#include "shell/app_data.h"

namespace wiz::shell {

TAppData AppData;

}  // namespace wiz::shell
