#include "base/secrets.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace wiz {

namespace {

constexpr std::string_view kHidden = "<secret>";

// Forms to look for, found by their first two bytes (longest first), so a
// scan seldom looks past one byte of the text. Forms come in batches (one
// secret gives up to some forty) and are put in order when the next scan
// needs them, so that registering many secrets (a page full of key fields)
// costs time in proportion to their forms, not to the square of their
// number. A scan may thus change the table: like the rest of the program,
// it is used from the loop's thread only.
class FormTable {
public:
    void Clear() {
        by_pair_.clear();
        unsorted_.clear();
        pairs_.reset();
        first_.fill(false);
        single_.fill(false);
        empty_ = true;
    }
    void Add(const std::string& form) {
        if (form.empty()) return;
        empty_ = false;
        first_[static_cast<unsigned char>(form[0])] = true;
        if (form.size() == 1) {
            single_[static_cast<unsigned char>(form[0])] = true;
            return;
        }
        std::uint16_t pair = Pair(form[0], form[1]);
        Bucket& b = by_pair_[pair];
        if (b.sorted == b.forms.size()) unsorted_.push_back(pair);
        b.forms.push_back(form);
        pairs_.set(pair);
    }
    // [begin, end) of every match, overlapping matches merged, so a secret
    // that overlaps another is hidden whole.
    std::vector<std::pair<std::size_t, std::size_t>> Spans(std::string_view text) const {
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        if (empty_) return spans;
        SortNewForms();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!first_[static_cast<unsigned char>(text[i])]) continue;
            std::size_t length = 0;
            if (i + 1 < text.size() && pairs_.test(Pair(text[i], text[i + 1]))) {
                for (const std::string& f : by_pair_.at(Pair(text[i], text[i + 1])).forms) {
                    if (text.compare(i, f.size(), f) == 0) {
                        length = f.size();
                        break;
                    }
                }
            }
            if (!length && single_[static_cast<unsigned char>(text[i])]) length = 1;
            if (!length) continue;
            if (!spans.empty() && i < spans.back().second)
                spans.back().second = std::max(spans.back().second, i + length);
            else spans.emplace_back(i, i + length);
        }
        return spans;
    }

private:
    struct Bucket {
        std::vector<std::string> forms;  // longest first, each once, up to `sorted`
        std::size_t sorted = 0;
    };
    static std::uint16_t Pair(char a, char b) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b));
    }
    static bool Before(const std::string& x, const std::string& y) {
        return x.size() != y.size() ? x.size() > y.size() : x < y;
    }
    // Merges the forms added since the last scan into their buckets' order.
    void SortNewForms() const {
        for (std::uint16_t pair : unsorted_) {
            std::vector<std::string>& f = by_pair_[pair].forms;
            const auto old_end = f.begin() + static_cast<std::ptrdiff_t>(by_pair_[pair].sorted);
            std::sort(old_end, f.end(), Before);
            std::inplace_merge(f.begin(), old_end, f.end(), Before);
            f.erase(std::unique(f.begin(), f.end()), f.end());
            by_pair_[pair].sorted = f.size();
        }
        unsorted_.clear();
    }
    mutable std::unordered_map<std::uint16_t, Bucket> by_pair_;
    mutable std::vector<std::uint16_t> unsorted_;  // buckets with forms added since the last scan
    std::bitset<65536> pairs_;
    std::array<bool, 256> first_{};
    std::array<bool, 256> single_{};
    bool empty_ = true;
};

struct SecretState {
    std::vector<std::string> secrets;       // in the order they came
    std::unordered_set<std::string> known;  // the same, to find one at once
    FormTable bytes;                        // text forms in their byte encodings
    FormTable all;                          // those and their hexadecimal dumps
};

SecretState& State() {
    static SecretState state;
    return state;
}

// XML writers differ in what they escape and how: each way is one form.
struct XmlWay {
    const char* amp;
    const char* lt;
    const char* gt;    // nullptr: kept as is
    const char* quot;  // nullptr: kept as is
    const char* apos;  // nullptr: kept as is
};
constexpr XmlWay kXmlWays[] = {
    {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"},  // every named entity
    {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"},   // HTML style
    {"&amp;", "&lt;", "&gt;", "&quot;", nullptr},   // attribute in double quotes
    {"&amp;", "&lt;", "&gt;", nullptr, nullptr},    // element text
    {"&amp;", "&lt;", nullptr, nullptr, nullptr},   // the least XML needs
    {"&#38;", "&#60;", "&#62;", "&#34;", "&#39;"},  // numeric references
};

std::string XmlEscaped(const std::string& text, const XmlWay& way) {
    std::string out;
    for (char c : text) {
        const char* e = nullptr;
        if (c == '&') e = way.amp;
        else if (c == '<') e = way.lt;
        else if (c == '>') e = way.gt;
        else if (c == '"') e = way.quot;
        else if (c == '\'') e = way.apos;
        if (e) out += e;
        else out += c;
    }
    return out;
}

void AppendU16Escape(std::string& out, char16_t u) {
    static const char kDigits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(u >> shift) & 0xF];
}

std::string JsonEscaped(const std::string& text, bool ascii_only) {
    std::string out;
    for (char32_t cp : Utf8ToCodePoints(text)) {
        if (cp == '"') out += "\\\"";
        else if (cp == '\\') out += "\\\\";
        else if (cp == '\n') out += "\\n";
        else if (cp == '\r') out += "\\r";
        else if (cp == '\t') out += "\\t";
        else if (cp < 0x20) AppendU16Escape(out, static_cast<char16_t>(cp));
        else if (ascii_only && cp >= 0x80) {
            std::string one;
            AppendUtf8(one, cp);
            for (char16_t u : Utf8ToUtf16(one)) AppendU16Escape(out, u);
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

std::string Utf16LeBytes(const std::string& text) {
    std::string out;
    for (char16_t u : Utf8ToUtf16(text)) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

std::string Hex(const std::string& bytes, bool upper, bool spaced) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    const std::size_t step = spaced ? 3 : 2;
    std::string out(bytes.empty() ? 0 : bytes.size() * step - (step - 2), ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out[i * step] = digits[b >> 4];
        out[i * step + 1] = digits[b & 0xF];
    }
    return out;
}

void AddForms(SecretState& s, const std::string& secret) {
    std::vector<std::string> texts = {secret};
    for (const XmlWay& way : kXmlWays) texts.push_back(XmlEscaped(secret, way));
    texts.push_back(JsonEscaped(secret, false));
    texts.push_back(JsonEscaped(secret, true));
    // Most of these are the same bytes (a plain ASCII secret escapes to
    // itself): each distinct one is added, and dumped in hexadecimal, once.
    std::vector<std::string> distinct;
    for (const std::string& t : texts) {
        for (std::string bytes : {t, Utf8ToCp1252(t), Utf16LeBytes(t)})
            if (std::find(distinct.begin(), distinct.end(), bytes) == distinct.end())
                distinct.push_back(std::move(bytes));
    }
    for (const std::string& bytes : distinct) {
        s.bytes.Add(bytes);
        s.all.Add(bytes);
        for (bool upper : {true, false})
            for (bool spaced : {false, true}) s.all.Add(Hex(bytes, upper, spaced));
    }
}

void Rebuild(SecretState& s) {
    s.bytes.Clear();
    s.all.Clear();
    for (const std::string& secret : s.secrets) AddForms(s, secret);
}

}  // namespace

void Secrets::Register(const std::string& secret) {
    if (secret.empty()) return;
    SecretState& s = State();
    if (!s.known.insert(secret).second) return;
    s.secrets.push_back(secret);
    AddForms(s, secret);
}

void Secrets::Forget(const std::string& secret) {
    SecretState& s = State();
    if (s.known.erase(secret) == 0) return;
    s.secrets.erase(std::find(s.secrets.begin(), s.secrets.end(), secret));
    Rebuild(s);
}

void Secrets::Clear() {
    State().secrets.clear();
    State().known.clear();
    Rebuild(State());
}

std::string Secrets::Redact(std::string text) {
    auto spans = State().all.Spans(text);
    if (spans.empty()) return text;
    std::string out;
    std::size_t done = 0;
    for (auto [begin, end] : spans) {
        out.append(text, done, begin - done);
        out += kHidden;
        done = end;
    }
    out.append(text, done, std::string::npos);
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> Secrets::Find(std::string_view bytes) {
    return State().bytes.Spans(bytes);
}

}  // namespace wiz
