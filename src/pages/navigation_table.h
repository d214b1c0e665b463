#pragma once
// The product's navigation table: the routes and the finishing actions. The
// program's assembly hands it to the page manager with the page table.
#include "wizard/navigation.h"

namespace wiz::pages {

const wizard::Navigation& NavigationTable();

}  // namespace wiz::pages
