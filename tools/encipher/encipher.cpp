// Build tool: enciphers the plain values of a string table.
//
//   encipher --key KEY --table NAME INPUT OUTPUT
//
// INPUT holds lines "Key=PlainValue" (blank lines and lines starting with ';'
// are skipped; the value runs from the first '=' to the end of the line).
// OUTPUT receives "[NAME]", "{stStrings}" and one "Key=Base64" line per entry,
// in input order. An empty plain value stays empty.

#include "shell/blowfish.h"
#include "shell/cipher.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string key;
    std::string value;
};

struct Options {
    std::string key;
    std::string table;
    std::string input;
    std::string output;
};

bool ParseArguments(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--key" || arg == "--table") && i + 1 < argc) {
            (arg == "--key" ? options.key : options.table) = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            positional.push_back(arg);
        } else {
            return false;
        }
    }
    if (positional.size() != 2 || options.key.empty() || options.table.empty()) {
        return false;
    }
    options.input = positional[0];
    options.output = positional[1];
    return true;
}

bool ReadEntries(const std::string& path, std::vector<Entry>& entries) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "encipher: cannot read " << path << '\n';
        return false;
    }
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == ';') {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == 0 || equals == std::string::npos) {
            std::cerr << path << ':' << number << ": expected Key=Value\n";
            return false;
        }
        Entry entry{line.substr(0, equals), line.substr(equals + 1)};
        // String tables match keys without regard to case.
        std::string folded = entry.key;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!seen.insert(folded).second) {
            std::cerr << path << ':' << number << ": duplicate key " << entry.key << '\n';
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << "usage: encipher --key KEY --table NAME INPUT OUTPUT\n";
        return 1;
    }
    std::vector<Entry> entries;
    if (!ReadEntries(options.input, entries)) {
        return 2;
    }

    std::string text = "[" + options.table + "]\n{stStrings}\n";
    try {
        for (const Entry& entry : entries) {
            text += entry.key + "=" + wiz::shell::Encipher(entry.value, options.key) + "\n";
        }
    } catch (const wiz::shell::BlowfishError& error) {
        std::cerr << "encipher: " << error.what() << '\n';
        return 2;
    }

    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "encipher: cannot write " << options.output << '\n';
        return 3;
    }
    return 0;
}
