#include "box_impl/named_value_store.h"

#include "base/text.h"

namespace wiz::box {

void TNamedValueStore::LoadIni(const std::string& text) {
    std::string section;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(std::string_view(line).substr(1, line.size() - 2));
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = Trim(std::string_view(line).substr(0, eq));
        if (name.empty()) continue;
        WriteString(section, name, Trim(std::string_view(line).substr(eq + 1)));
    }
}

std::size_t TNamedValueStore::IndexOf(const std::string& section, const std::string& name) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (SameText(values_[i].section, section) && SameText(values_[i].name, name)) return i;
    return std::string::npos;
}

void TNamedValueStore::WriteString(const std::string& section, const std::string& name, const std::string& value) {
    std::size_t i = IndexOf(section, name);
    if (i != std::string::npos) values_[i].value = value;
    else values_.push_back({section, name, value});
}

std::string TNamedValueStore::ReadString(const std::string& section, const std::string& name,
                                         const std::string& fallback) const {
    std::size_t i = IndexOf(section, name);
    return i != std::string::npos ? values_[i].value : fallback;
}

bool TNamedValueStore::ValueExists(const std::string& section, const std::string& name) const {
    return IndexOf(section, name) != std::string::npos;
}
std::vector<std::pair<std::string, std::string>> TNamedValueStore::Values(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Value& v : values_)
        if (SameText(v.section, section)) out.emplace_back(v.name, v.value);
    return out;
}

}  // namespace wiz::box
