#pragma once
// A text as words: runs between spaces and tabs, and "\n" for each line
// break ("\r\n"). Tests compare what a label paints with its window text so.
#include <string>
#include <vector>

namespace wiz::test {

inline std::vector<std::string> PlainWords(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    auto end_word = [&] {
        if (!word.empty()) out.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t') {
            end_word();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            end_word();
            out.push_back("\n");
            ++i;
        } else {
            word += c;
        }
    }
    end_word();
    return out;
}

}  // namespace wiz::test
