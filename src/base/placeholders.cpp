#include "base/placeholders.h"

#include "base/text.h"

namespace wiz {

std::string FillPlaceholders(const std::string& document, const std::vector<Placeholder>& fields) {
    std::string out;
    out.reserve(document.size() + 256);
    std::size_t pos = 0;
    // Each field's next match: searched again only once the reading has
    // passed it, so the document is read about once per field, however many
    // placeholders it holds.
    std::vector<TextMatch> next(fields.size());
    std::vector<bool> searched(fields.size(), false);
    while (pos < document.size()) {
        TextMatch best;
        const Placeholder* hit = nullptr;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Placeholder& field = fields[i];
            if (!searched[i] || (next[i].Found() && next[i].pos < pos)) {
                next[i] = FindTextMatch(document, field.first, pos);
                searched[i] = true;
            }
            const TextMatch at = next[i];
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
