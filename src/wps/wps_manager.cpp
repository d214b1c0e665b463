#include "wps/wps_manager.h"

namespace wiz::wps {

shell::ModuleSlot<WpsManager>& WpsManagerSlot() { return shell::SessionSlot<WpsManager>(shell::SlotEnd::WpsManager); }

}  // namespace wiz::wps
