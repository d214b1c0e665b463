#pragma once
// Documents made from a template with named placeholders.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wiz {

// A placeholder (matched without regard to case) and the text that takes its place.
using Placeholder = std::pair<std::string_view, std::string>;

// Every placeholder of `fields` in `document` replaced by its value, the
// document read once from left to right: an inserted value is never searched
// again, so a value holding a placeholder's name stays as it is. At one place,
// the longest placeholder that matches wins.
std::string FillPlaceholders(const std::string& document, const std::vector<Placeholder>& fields);

}  // namespace wiz
