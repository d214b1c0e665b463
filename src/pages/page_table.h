#pragma once
// The 22 wizard pages in registration order: page name, creation trace, and
// how to create the page. The program's assembly hands it to the page manager.
#include <memory>
#include <vector>

#include "wizard/frame_manager.h"

namespace wiz::pages {

const std::vector<wizard::PageSpec>& PageTable();

}  // namespace wiz::pages
