#include "box/box_status_reader.h"

namespace wiz::box {

shell::ModuleSlot<BoxStatusReader>& BoxStatusReaderSlot() {
    static shell::ModuleSlot<BoxStatusReader> slot;
    return slot;
}

}  // namespace wiz::box
