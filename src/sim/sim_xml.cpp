#include "sim/sim_xml.h"

#include <cstdint>

#include "base/text.h"

namespace wiz::sim {

namespace {

constexpr int kMaxDepth = 256;

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Non-ASCII bytes are taken as name characters (the letters of other scripts).
bool IsNameStart(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Decodes one UTF-8 sequence strictly (no overlong forms, no surrogates).
bool DecodeUtf8(std::string_view s, std::size_t* i, char32_t* out) {
    unsigned char b = static_cast<unsigned char>(s[*i]);
    int more = 0;
    char32_t c = 0;
    if (b < 0x80) {
        c = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        more = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        more = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        more = 3, c = b & 0x07;
    } else {
        return false;
    }
    if (*i + more >= s.size()) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
        unsigned char n = static_cast<unsigned char>(s[*i + k]);
        if ((n & 0xC0) != 0x80) return false;
        c = (c << 6) | (n & 0x3F);
    }
    if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    *i += more + 1;
    *out = c;
    return true;
}

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    bool Document(XmlElement* root) {
        if (!CheckCharacters()) return false;
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
        if (s_.substr(i_, 5) == "<?xml" && i_ + 5 < s_.size() && IsSpace(s_[i_ + 5]) && !Declaration()) return false;
        if (!Misc()) return false;
        if (!Starts("<") || i_ + 1 >= s_.size() || !IsNameStart(s_[i_ + 1])) return Fail("no root element");
        if (!Element(root, 0)) return false;
        if (!Misc()) return false;
        if (i_ < s_.size()) return Fail("content after the root element");
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& why) {
        int line = 1;
        for (std::size_t k = 0; k < i_ && k < s_.size(); ++k)
            if (s_[k] == '\n') ++line;
        error_ = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    bool Starts(std::string_view what) const { return s_.substr(i_, what.size()) == what; }
    bool AtEnd() const { return i_ >= s_.size(); }

    bool CheckCharacters() {
        for (std::size_t k = 0; k < s_.size();) {
            std::size_t at = k;
            char32_t c = 0;
            if (!DecodeUtf8(s_, &k, &c)) {
                i_ = at;
                return Fail("the text is not UTF-8");
            }
            if (!IsXmlChar(c)) {
                i_ = at;
                return Fail("a character XML does not allow");
            }
        }
        return true;
    }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(s_[i_])) ++i_;
    }

    bool Name(std::string* out) {
        if (AtEnd() || !IsNameStart(s_[i_])) return Fail("a name was expected");
        std::size_t start = i_;
        while (!AtEnd() && IsNameChar(s_[i_])) ++i_;
        *out = std::string(s_.substr(start, i_ - start));
        return true;
    }

    // "&...;" at i_, appended to out unescaped.
    bool Reference(std::string* out) {
        ++i_;  // '&'
        std::size_t end = s_.find(';', i_);
        if (end == std::string_view::npos) return Fail("\"&\" that starts no reference");
        std::string_view ref = s_.substr(i_, end - i_);
        if (!ref.empty() && ref[0] == '#') {
            bool hex = ref.size() > 1 && ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty() || digits.size() > 8) return Fail("bad character reference");
            char32_t c = 0;
            for (char d : digits) {
                int v = d >= '0' && d <= '9'          ? d - '0'
                        : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                        : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                      : -1;
                if (v < 0) return Fail("bad character reference");
                c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
            }
            if (!IsXmlChar(c)) return Fail("character reference to a character XML does not allow");
            AppendUtf8(*out, c);
        } else if (ref == "amp") {
            *out += '&';
        } else if (ref == "lt") {
            *out += '<';
        } else if (ref == "gt") {
            *out += '>';
        } else if (ref == "quot") {
            *out += '"';
        } else if (ref == "apos") {
            *out += '\'';
        } else {
            bool name = !ref.empty() && IsNameStart(ref[0]);
            for (char c : ref) name = name && IsNameChar(c);
            return Fail(name ? "unknown entity &" + std::string(ref) + ";" : "\"&\" that starts no reference");
        }
        i_ = end + 1;
        return true;
    }

    bool AttributeValue(std::string* out) {
        if (AtEnd() || (s_[i_] != '"' && s_[i_] != '\'')) return Fail("an attribute value must be quoted");
        char quote = s_[i_++];
        for (;;) {
            if (AtEnd()) return Fail("attribute value without its closing quote");
            char c = s_[i_];
            if (c == quote) break;
            if (c == '<') return Fail("\"<\" in an attribute value");
            if (c == '&') {
                if (!Reference(out)) return false;
                continue;
            }
            if (c == '\r' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
            *out += IsSpace(c) ? ' ' : c;
            ++i_;
        }
        ++i_;
        return true;
    }

    bool Attributes(std::vector<std::pair<std::string, std::string>>* attributes) {
        for (;;) {
            bool spaced = !AtEnd() && IsSpace(s_[i_]);
            SkipSpace();
            if (AtEnd()) return Fail("tag without its end");
            if (s_[i_] == '>' || Starts("/>") || Starts("?>")) return true;
            if (!spaced) return Fail("attributes must be separated by white space");
            std::string name, value;
            if (!Name(&name)) return false;
            SkipSpace();
            if (AtEnd() || s_[i_] != '=') return Fail("\"=\" expected after the attribute " + name);
            ++i_;
            SkipSpace();
            if (!AttributeValue(&value)) return false;
            for (const auto& a : *attributes)
                if (a.first == name) return Fail("attribute " + name + " given twice");
            attributes->emplace_back(std::move(name), std::move(value));
        }
    }

    bool Declaration() {
        i_ += 5;
        std::vector<std::pair<std::string, std::string>> a;
        if (!Attributes(&a)) return false;
        if (!Starts("?>")) return Fail("XML declaration without its end");
        i_ += 2;
        std::size_t k = 0;
        if (k >= a.size() || a[k].first != "version") return Fail("XML declaration without a version");
        if (!StartsWith(a[k].second, "1.") || a[k].second.size() < 3) return Fail("unknown XML version");
        ++k;
        if (k < a.size() && a[k].first == "encoding") {
            const std::string& e = a[k].second;
            bool ok = !e.empty() && ((e[0] >= 'A' && e[0] <= 'Z') || (e[0] >= 'a' && e[0] <= 'z'));
            for (char c : e) ok = ok && (IsNameChar(c) && c != ':' && static_cast<unsigned char>(c) < 0x80);
            if (!ok) return Fail("bad encoding name in the XML declaration");
            ++k;
        }
        if (k < a.size() && a[k].first == "standalone") {
            if (a[k].second != "yes" && a[k].second != "no") return Fail("standalone must be yes or no");
            ++k;
        }
        if (k < a.size()) return Fail("unexpected " + a[k].first + " in the XML declaration");
        return true;
    }

    bool Comment() {
        i_ += 4;
        std::size_t end = s_.find("--", i_);
        if (end == std::string_view::npos) return Fail("comment without its end");
        if (end + 2 >= s_.size() || s_[end + 2] != '>') {
            i_ = end;
            return Fail("\"--\" inside a comment");
        }
        i_ = end + 3;
        return true;
    }

    bool ProcessingInstruction() {
        i_ += 2;
        std::string target;
        if (!Name(&target)) return false;
        if (SameText(target, "xml")) return Fail("XML declaration not at the start of the document");
        if (!Starts("?>") && (AtEnd() || !IsSpace(s_[i_]))) return Fail("bad processing instruction");
        std::size_t end = s_.find("?>", i_);
        if (end == std::string_view::npos) return Fail("processing instruction without its end");
        i_ = end + 2;
        return true;
    }

    // White space, comments and processing instructions outside the root.
    bool Misc() {
        for (;;) {
            SkipSpace();
            if (Starts("<!--")) {
                if (!Comment()) return false;
            } else if (Starts("<?")) {
                if (!ProcessingInstruction()) return false;
            } else if (Starts("<!DOCTYPE")) {
                return Fail("document type declarations are not accepted");
            } else if (!AtEnd() && !Starts("<")) {
                return Fail("text outside the root element");
            } else {
                return true;
            }
        }
    }

    bool Element(XmlElement* e, int depth) {
        if (depth > kMaxDepth) return Fail("elements nested too deep");
        ++i_;  // '<'
        if (!Name(&e->name)) return false;
        if (!Attributes(&e->attributes)) return false;
        if (Starts("/>")) {
            i_ += 2;
            return true;
        }
        if (s_[i_] != '>') return Fail("bad tag " + e->name);
        ++i_;
        for (;;) {
            if (AtEnd()) return Fail("element " + e->name + " without its end tag");
            char c = s_[i_];
            if (c == '<') {
                if (Starts("</")) {
                    i_ += 2;
                    std::string name;
                    if (!Name(&name)) return false;
                    if (name != e->name) return Fail("end tag " + name + " where " + e->name + " ends");
                    SkipSpace();
                    if (AtEnd() || s_[i_] != '>') return Fail("bad end tag " + name);
                    ++i_;
                    return true;
                }
                if (Starts("<!--")) {
                    if (!Comment()) return false;
                } else if (Starts("<![CDATA[")) {
                    i_ += 9;
                    std::size_t end = s_.find("]]>", i_);
                    if (end == std::string_view::npos) return Fail("CDATA section without its end");
                    for (; i_ < end; ++i_) {
                        if (s_[i_] == '\r' && i_ + 1 < end && s_[i_ + 1] == '\n') continue;
                        e->text += s_[i_] == '\r' ? '\n' : s_[i_];
                    }
                    i_ = end + 3;
                } else if (Starts("<?")) {
                    if (!ProcessingInstruction()) return false;
                } else if (Starts("<!")) {
                    return Fail("unexpected declaration inside " + e->name);
                } else if (i_ + 1 < s_.size() && IsNameStart(s_[i_ + 1])) {
                    e->children.emplace_back();
                    if (!Element(&e->children.back(), depth + 1)) return false;
                } else {
                    return Fail("raw \"<\" in the text of " + e->name);
                }
            } else if (c == '&') {
                if (!Reference(&e->text)) return false;
            } else {
                if (Starts("]]>")) return Fail("\"]]>\" in the text of " + e->name);
                if (c == '\r') {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
                    c = '\n';
                }
                e->text += c;
                ++i_;
            }
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string error_;
};

}  // namespace

std::string_view XmlLocalName(std::string_view name) {
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const XmlElement* XmlElement::Child(std::string_view local_name) const {
    for (const XmlElement& c : children)
        if (XmlLocalName(c.name) == local_name) return &c;
    return nullptr;
}

const XmlElement* XmlElement::Find(std::string_view path) const {
    const XmlElement* e = this;
    while (e && !path.empty()) {
        std::size_t slash = path.find('/');
        e = e->Child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return e;
}

bool ParseXml(std::string_view text, XmlElement* root, std::string* error) {
    Reader r(text);
    XmlElement parsed;
    if (!r.Document(&parsed)) {
        if (error) *error = r.Error();
        return false;
    }
    *root = std::move(parsed);
    return true;
}

}  // namespace wiz::sim
