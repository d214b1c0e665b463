#pragma once
// The readers of outside input, timed at growing sizes so that their growth
// can be read: the box status page, the override string file, the launcher's
// INI file, the HTML label markup, the Telnet answer, the profile builder and
// the world reader, each on ordinary input and, where a reader scans ahead,
// on input made to make it scan the most.
#include <cstddef>
#include <ostream>
#include <vector>

namespace wizbench {

// One line per reader and input kind: the wall milliseconds of one read (the
// best of `repeats`) at each size in bytes. A size is skipped once the one
// before it took more than two seconds.
void TimeParsers(std::ostream& out, const std::vector<std::size_t>& sizes, int repeats);

}  // namespace wizbench
