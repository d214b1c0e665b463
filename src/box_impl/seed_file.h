#pragma once
// The status page reader's seed files beside the program ("Data.ini",
// "Led.ini"): read through the PC's file slice, never written.
#include <string>

namespace wiz::box {

// The text of the file `name` in the program's folder (code page 1252, or
// UTF-8 after a byte-order mark, given as UTF-8); empty when it cannot be read.
std::string ReadSeedFile(const std::string& name);

}  // namespace wiz::box
