#include "box/box_status_reader.h"

namespace wiz::box {

shell::ModuleSlot<BoxStatusReader>& BoxStatusReaderSlot() {
    return shell::SessionSlot<BoxStatusReader>(shell::SlotEnd::BoxStatusReader);
}

}  // namespace wiz::box
