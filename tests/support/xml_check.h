#pragma once
// XML checks for tests of the documents the program writes, on the strict
// reader of the simulated Wi-Fi library (the one that takes or refuses them).
#include <string>

#include "sim/sim_xml.h"

namespace wiz::test {

inline bool WellFormedXml(const std::string& doc, std::string* why) {
    sim::XmlElement root;
    return sim::ParseXml(doc, &root, why);
}

namespace xml_detail {
inline const sim::XmlElement* FirstNamed(const sim::XmlElement& e, const std::string& name) {
    if (sim::XmlLocalName(e.name) == name) return &e;
    for (const sim::XmlElement& child : e.children)
        if (const sim::XmlElement* found = FirstNamed(child, name)) return found;
    return nullptr;
}
}  // namespace xml_detail

// The unescaped text of the first element of that name, in document order
// ("" when none or when the document is not well-formed).
inline std::string XmlElementText(const std::string& doc, const std::string& element) {
    sim::XmlElement root;
    std::string why;
    if (!sim::ParseXml(doc, &root, &why)) return "";
    const sim::XmlElement* e = xml_detail::FirstNamed(root, element);
    return e ? e->text : "";
}

}  // namespace wiz::test
