#pragma once
// The outline of a shaped window from its mask picture: every pixel that is
// not the mask colour lies inside.
#include "win32/platform/windows_api.h"

#include <cstdint>

namespace wiz::win32 {

class DibImage;

// A region of the mask's size, or null when every pixel is the mask colour.
// Built from the runs of inside pixels of each row.
HRGN RegionFromMask(const DibImage& mask, std::uint32_t mask_color);

}  // namespace wiz::win32
