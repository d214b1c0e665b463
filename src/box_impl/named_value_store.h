#pragma once
// A named-value store in memory, in sections, as an INI file holds it.
// Section and value names compare without regard to case; writing a name
// again replaces its value. It can start from an INI text; nothing is ever
// written back anywhere.
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace wiz::box {

class TNamedValueStore {
public:
    // Adds the values of an INI text ("[Section]" lines, "name=value" lines;
    // blank lines and lines starting with ';' are skipped; names and values
    // trimmed). Later values replace earlier ones.
    void LoadIni(const std::string& text);

    void WriteString(const std::string& section, const std::string& name, const std::string& value);
    // The value, or `fallback` when the name is not there.
    std::string ReadString(const std::string& section, const std::string& name, const std::string& fallback) const;
    bool ValueExists(const std::string& section, const std::string& name) const;
    // The names and values of a section, in the order they first came.
    std::vector<std::pair<std::string, std::string>> Values(const std::string& section) const;

private:
    // The value of the name in the section, or null.
    const std::string* Find(const std::string& section, const std::string& name) const;
    // One section: its values in the order their names first came, and where
    // each name is among them.
    struct Section {
        std::vector<std::pair<std::string, std::string>> values;
        std::unordered_map<std::string, std::size_t, TextHash, TextEqual> index;
    };
    std::unordered_map<std::string, Section, TextHash, TextEqual> sections_;  // by name, case ignored
};

}  // namespace wiz::box
