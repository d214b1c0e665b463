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

void TNamedValueStore::WriteString(const std::string& section, const std::string& name, const std::string& value) {
    auto s = sections_.find(section);
    if (s == sections_.end()) s = sections_.emplace(section, Section{}).first;
    Section& values = s->second;
    auto [at, added] = values.index.emplace(name, values.values.size());
    // A name written again keeps its first spelling and place.
    if (added) values.values.emplace_back(name, value);
    else values.values[at->second].second = value;
}

std::string TNamedValueStore::ReadString(const std::string& section, const std::string& name,
                                         const std::string& fallback) const {
    const std::string* value = Find(section, name);
    return value ? *value : fallback;
}

bool TNamedValueStore::ValueExists(const std::string& section, const std::string& name) const {
    return Find(section, name) != nullptr;
}

std::vector<std::pair<std::string, std::string>> TNamedValueStore::Values(const std::string& section) const {
    auto s = sections_.find(section);
    return s == sections_.end() ? std::vector<std::pair<std::string, std::string>>{} : s->second.values;
}

const std::string* TNamedValueStore::Find(const std::string& section, const std::string& name) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return nullptr;
    auto at = s->second.index.find(name);
    return at == s->second.index.end() ? nullptr : &s->second.values[at->second].second;
}

}  // namespace wiz::box
