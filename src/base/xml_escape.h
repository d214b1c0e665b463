#pragma once
// Text to stand inside an XML document.
#include <string>
#include <string_view>

namespace wiz {

// The text with & < > " ' written as entities, so it can stand inside an
// element or an attribute of an XML document.
std::string XmlEscape(std::string_view text);

}  // namespace wiz
