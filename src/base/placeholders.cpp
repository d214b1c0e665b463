#include "base/placeholders.h"

#include "base/text.h"

namespace wiz {

std::string FillPlaceholders(const std::string& document, const std::vector<Placeholder>& fields) {
    std::string out;
    out.reserve(document.size() + 256);
    std::size_t pos = 0;
    while (pos < document.size()) {
        TextMatch best;
        const Placeholder* hit = nullptr;
        for (const Placeholder& field : fields) {
            TextMatch at = FindTextMatch(document, field.first, pos);
            // The nearest; at the same place, the longest placeholder.
            if (at.pos < best.pos || (hit && at.Found() && at.pos == best.pos && at.length > best.length)) {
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

}  // namespace wiz
