#pragma once
// The box status page parse, timed: pages of a chosen size made of the
// simulated box's page and filler lines, parsed as the box status reader
// parses what it received.
#include <cstddef>
#include <string>

namespace wizbench {

// What fills a page after the simulated box's own lines.
enum class Filler {
    Values,     // half HTML text, half value lines of names of their own
    KeyFields,  // value lines that are all key fields (each value a secret)
};

// A status page of `bytes` bytes: the simulated box's page (line and Internet
// up), then numbered filler lines.
std::string MakeStatusPage(std::size_t bytes, Filler filler);

// Wall milliseconds one parse of the page takes (the best of `repeats`).
double ParseMilliseconds(const std::string& page, int repeats);

}  // namespace wizbench
