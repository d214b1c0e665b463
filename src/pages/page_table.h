#pragma once
// The 22 wizard pages in registration order: page name, creation trace, and
// how to create the page.
#include <memory>
#include <vector>

#include "wizard/page.h"

namespace wiz::pages {

struct PageSpec {
    const char* name;
    const char* creation_trace;
    std::unique_ptr<wizard::TFm_Page> (*create)();
    wizard::TFm_Page*& (*slot)();
};

const std::vector<PageSpec>& PageTable();
// The global slot of a page (null before the page manager created it).
wizard::TFm_Page* PageSlot(const char* page_name);

}  // namespace wiz::pages
