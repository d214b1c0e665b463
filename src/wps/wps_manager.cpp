#include "wps/wps_manager.h"

namespace wiz::wps {

shell::ModuleSlot<WpsManager>& WpsManagerSlot() {
    static shell::ModuleSlot<WpsManager> slot;
    return slot;
}

}  // namespace wiz::wps
