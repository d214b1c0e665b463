#pragma once
// A small XML well-formedness check for tests: a declaration, nested
// elements whose end tags match, attributes in quotes, and text and values
// holding no raw "<" and no "&" outside the five predefined entities and
// character references. Enough for the documents the program writes.
#include <cctype>
#include <string>
#include <vector>

namespace wiz::test {

namespace xml_detail {

inline bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Checks the text between markup: "&" starts an entity, "<" never appears.
inline bool CheckText(const std::string& text, std::string* why) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            *why = "raw < in text";
            return false;
        }
        if (text[i] != '&') continue;
        std::size_t end = text.find(';', i);
        if (end == std::string::npos) {
            *why = "& without ;";
            return false;
        }
        std::string entity = text.substr(i + 1, end - i - 1);
        bool numeric = entity.size() > 1 && entity[0] == '#';
        if (!numeric && entity != "amp" && entity != "lt" && entity != "gt" && entity != "quot" && entity != "apos") {
            *why = "unknown entity &" + entity + ";";
            return false;
        }
        i = end;
    }
    return true;
}

inline std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        std::size_t end = text.find(';', i);
        std::string e = text.substr(i + 1, end - i - 1);
        if (e == "amp") out += '&';
        else if (e == "lt") out += '<';
        else if (e == "gt") out += '>';
        else if (e == "quot") out += '"';
        else if (e == "apos") out += '\'';
        else if (!e.empty() && e[0] == '#') out += static_cast<char>(std::stoi(e.substr(1)));
        i = end;
    }
    return out;
}

}  // namespace xml_detail

// True when the document is well formed; otherwise `why` says where it is not.
inline bool WellFormedXml(const std::string& doc, std::string* why) {
    using namespace xml_detail;
    std::vector<std::string> open;
    std::size_t i = 0;
    if (doc.rfind("<?xml", 0) == 0) {
        i = doc.find("?>");
        if (i == std::string::npos) {
            *why = "declaration not closed";
            return false;
        }
        i += 2;
    }
    bool root_seen = false;
    while (i < doc.size()) {
        std::size_t lt = doc.find('<', i);
        std::string text = doc.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        if (!CheckText(text, why)) return false;
        if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos) {
            *why = "text outside the root";
            return false;
        }
        if (lt == std::string::npos) break;
        std::size_t p = lt + 1;
        bool closing = p < doc.size() && doc[p] == '/';
        if (closing) ++p;
        std::size_t name_end = p;
        while (name_end < doc.size() && NameChar(doc[name_end])) ++name_end;
        std::string name = doc.substr(p, name_end - p);
        if (name.empty()) {
            *why = "tag without a name at " + std::to_string(lt);
            return false;
        }
        // Attributes: name="value" or name='value'.
        p = name_end;
        bool self_closing = false;
        while (true) {
            while (p < doc.size() && std::isspace(static_cast<unsigned char>(doc[p]))) ++p;
            if (p >= doc.size()) {
                *why = "tag not closed: " + name;
                return false;
            }
            if (doc[p] == '>') break;
            if (doc[p] == '/' && p + 1 < doc.size() && doc[p + 1] == '>' && !closing) {
                self_closing = true;
                ++p;
                break;
            }
            if (closing) {
                *why = "attribute in an end tag: " + name;
                return false;
            }
            std::size_t an = p;
            while (p < doc.size() && NameChar(doc[p])) ++p;
            if (an == p || p + 1 >= doc.size() || doc[p] != '=' || (doc[p + 1] != '"' && doc[p + 1] != '\'')) {
                *why = "malformed attribute in " + name;
                return false;
            }
            char quote = doc[p + 1];
            std::size_t close = doc.find(quote, p + 2);
            if (close == std::string::npos) {
                *why = "attribute value not closed in " + name;
                return false;
            }
            if (!CheckText(doc.substr(p + 2, close - p - 2), why)) return false;
            p = close + 1;
        }
        if (closing) {
            if (open.empty() || open.back() != name) {
                *why = "end tag " + name + " does not match " + (open.empty() ? std::string("nothing") : open.back());
                return false;
            }
            open.pop_back();
        } else if (!self_closing) {
            if (open.empty() && root_seen) {
                *why = "a second root: " + name;
                return false;
            }
            open.push_back(name);
            root_seen = true;
        } else {
            root_seen = true;
        }
        i = p + 1;
    }
    if (!open.empty()) {
        *why = "element not closed: " + open.back();
        return false;
    }
    if (!root_seen) {
        *why = "no element";
        return false;
    }
    return true;
}

// The unescaped text of the first element of that name ("" when none).
inline std::string XmlElementText(const std::string& doc, const std::string& element) {
    std::string open = "<" + element + ">";
    std::size_t b = doc.find(open);
    if (b == std::string::npos) return "";
    b += open.size();
    std::size_t e = doc.find("</" + element + ">", b);
    if (e == std::string::npos) return "";
    return xml_detail::Unescape(doc.substr(b, e - b));
}

}  // namespace wiz::test
