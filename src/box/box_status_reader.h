#pragma once
// The box status reader, as the check page reaches it: fetch the box's status
// page, then read the line state and the web flag from it. The main window
// creates it at start-up in its slot; it lives for the whole run.
#include "shell/module_slot.h"

namespace wiz::box {

class BoxStatusReader {
public:
    virtual ~BoxStatusReader() = default;
    // Fetches the box's status page; true when the box answered.
    virtual bool Process_QS_HTTP() = 0;
    // The box's line is up.
    virtual bool CheckADSL() = 0;
    // The web is reachable through the box.
    virtual bool CheckWeb() = 0;
};

using BoxStatusReaderFactory = shell::ModuleFactory<BoxStatusReader>;
shell::ModuleSlot<BoxStatusReader>& BoxStatusReaderSlot();

}  // namespace wiz::box
