#include "wifi_impl/profile_template.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "base/xml_escape.h"

namespace wiz::wifi {

std::string FillProfileTemplate(const std::string& document, const std::string& profile_name, const std::string& ssid,
                                const std::string& key) {
    const std::array<std::pair<std::string_view, std::string>, 3> fields = {{
        {"%profilename%", XmlEscape(profile_name)},
        {"%SSID%", XmlEscape(ssid)},
        {"%key%", XmlEscape(key)},
    }};
    std::string out;
    out.reserve(document.size() + key.size() + 2 * ssid.size());
    std::size_t pos = 0;
    while (pos < document.size()) {
        // The nearest placeholder from here.
        TextMatch best;
        const std::pair<std::string_view, std::string>* hit = nullptr;
        for (const auto& field : fields) {
            TextMatch at = FindTextMatch(document, field.first, pos);
            if (at.pos < best.pos) {
                best = at;
                hit = &field;
            }
        }
        if (!hit) break;
        out.append(document, pos, best.pos - pos);
        out += hit->second;
        pos = best.End();
    }
    if (pos < document.size()) out.append(document, pos, std::string::npos);
    return out;
}

}  // namespace wiz::wifi
