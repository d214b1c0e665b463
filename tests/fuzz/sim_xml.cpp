// The simulated Wi-Fi library's strict XML reader, which takes the profile
// documents the program writes: any bytes are read or refused with a
// reason, never deeper than its nesting bound, and a document it reads is
// read again the same once its text is written back escaped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/xml_escape.h"
#include "fuzz_check.h"
#include "sim/sim_xml.h"

using namespace wiz;

namespace {

// The element written back: attributes and children after the text (the
// reader joins the text of an element, wherever it stands).
void Write(const sim::XmlElement& e, std::string& out) {
    out += "<" + e.name;
    for (const auto& [name, value] : e.attributes) out += " " + name + "=\"" + XmlEscape(value) + "\"";
    out += ">" + XmlEscape(e.text);
    for (const sim::XmlElement& child : e.children) Write(child, out);
    out += "</" + e.name + ">";
}

bool Same(const sim::XmlElement& a, const sim::XmlElement& b) {
    if (a.name != b.name || a.attributes != b.attributes || a.text != b.text || a.children.size() != b.children.size())
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!Same(a.children[i], b.children[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    sim::XmlElement root;
    std::string why;
    if (!sim::ParseXml(text, &root, &why)) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    std::string again;
    Write(root, again);
    sim::XmlElement reread;
    FUZZ_CHECK(sim::ParseXml(again, &reread, &why));
    FUZZ_CHECK(Same(root, reread));
    return 0;
}
