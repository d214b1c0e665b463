#pragma once
// Whether a text travels unchanged in an XML document once escaped: valid
// UTF-8 of the characters XML allows, without a CR (XML reads a line end as
// LF). The profile targets only state their rules for such texts.
#include <string>

#include "base/xml_escape.h"
#include "sim/sim_xml.h"

namespace wiz::fuzz {

inline bool XmlAllows(const std::string& text) {
    sim::XmlElement e;
    std::string why;
    return sim::ParseXml("<a>" + XmlEscape(text) + "</a>", &e, &why) && e.text == text;
}

}  // namespace wiz::fuzz
