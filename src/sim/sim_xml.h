#pragma once
// A small, strict XML reader for the documents the simulated Wi-Fi library
// takes (profile documents). It reads elements, attributes, character data,
// CDATA sections, the five predefined entities and numeric character
// references, the XML declaration, comments and processing instructions, and
// refuses anything that is not well-formed: a raw "&" or "<" in text, an
// unknown entity, a character XML does not allow, bad UTF-8, unmatched or
// crossed tags, a repeated attribute, text or a second element outside the
// root. Document type declarations are refused too (a profile has none).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wiz::sim {

struct XmlElement {
    std::string name;                                             // as written, prefix included
    std::vector<std::pair<std::string, std::string>> attributes;  // values unescaped
    std::string text;  // the character data directly inside, unescaped, joined
    std::vector<XmlElement> children;

    // The first child whose name without prefix is `local_name` (case kept).
    const XmlElement* Child(std::string_view local_name) const;
    // Follows a path of children ("MSM/security/sharedKey"); null when one is missing.
    const XmlElement* Find(std::string_view path) const;
};

// The name without its namespace prefix.
std::string_view XmlLocalName(std::string_view name);

// Reads a whole document (UTF-8). False, with the reason and where, when it
// is not well-formed.
bool ParseXml(std::string_view text, XmlElement* root, std::string* error);

}  // namespace wiz::sim
