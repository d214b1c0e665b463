#pragma once
// Writes a 24-bit BMP file from the pixels of a DIB section.
#include <string>

#include "win32/platform/windows_api.h"

namespace wiz::win32 {

// `bits`: bottom-up rows of 24-bit pixels, each padded to 4 bytes. False when
// the file cannot be written.
bool WriteBmp24(const std::string& path, int width, int height, const void* bits);

}  // namespace wiz::win32
