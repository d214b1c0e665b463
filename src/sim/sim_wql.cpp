#include "sim/sim_wql.h"

#include <cstddef>

#include "base/text.h"

namespace wiz::sim {

namespace {

enum class Tok { Name, Text, Number, Star, Comma, Equals, End, Bad };

struct Token {
    Tok kind = Tok::End;
    std::string text;
};

class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}

    Token Next() {
        while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
        if (i_ >= s_.size()) return {Tok::End, {}};
        char c = s_[i_];
        if (c == '*') return Single(Tok::Star);
        if (c == ',') return Single(Tok::Comma);
        if (c == '=') return Single(Tok::Equals);
        if (c == '\'' || c == '"') return Quoted(c);
        if (IsDigit(c) || (c == '-' && i_ + 1 < s_.size() && IsDigit(s_[i_ + 1]))) {
            std::size_t start = i_++;
            while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
            return {Tok::Number, std::string(s_.substr(start, i_ - start))};
        }
        if (IsNameStart(c)) {
            std::size_t start = i_++;
            while (i_ < s_.size() && (IsNameStart(s_[i_]) || IsDigit(s_[i_]))) ++i_;
            return {Tok::Name, std::string(s_.substr(start, i_ - start))};
        }
        return {Tok::Bad, {}};
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

    Token Single(Tok kind) {
        ++i_;
        return {kind, {}};
    }
    Token Quoted(char quote) {
        std::string text;
        for (++i_; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (c == quote) {
                ++i_;
                return {Tok::Text, std::move(text)};
            }
            if (c == '\\') {
                if (++i_ >= s_.size()) break;
                c = s_[i_];
            }
            text += c;
        }
        return {Tok::Bad, {}};  // no closing quote
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

bool IsKeyword(const Token& t, std::string_view keyword) { return t.kind == Tok::Name && SameText(t.text, keyword); }

}  // namespace

bool ParseWql(std::string_view text, WqlSelect* select) {
    Lexer lex(text);
    WqlSelect out;
    Token t = lex.Next();
    if (!IsKeyword(t, "SELECT")) return false;
    t = lex.Next();
    if (t.kind == Tok::Star) {
        out.all_properties = true;
        t = lex.Next();
    } else {
        for (;;) {
            if (t.kind != Tok::Name || IsKeyword(t, "FROM")) return false;
            out.properties.push_back(t.text);
            t = lex.Next();
            if (t.kind != Tok::Comma) break;
            t = lex.Next();
        }
    }
    if (!IsKeyword(t, "FROM")) return false;
    t = lex.Next();
    if (t.kind != Tok::Name || IsKeyword(t, "WHERE")) return false;
    out.class_name = t.text;
    t = lex.Next();
    if (IsKeyword(t, "WHERE")) {
        for (;;) {
            Token property = lex.Next();
            if (property.kind != Tok::Name) return false;
            if (lex.Next().kind != Tok::Equals) return false;
            Token value = lex.Next();
            bool word = IsKeyword(value, "TRUE") || IsKeyword(value, "FALSE");
            if (value.kind != Tok::Text && value.kind != Tok::Number && !word) return false;
            out.conditions.push_back({property.text, value.text, value.kind == Tok::Text});
            t = lex.Next();
            if (!IsKeyword(t, "AND")) break;
        }
    }
    if (t.kind != Tok::End) return false;
    *select = std::move(out);
    return true;
}

}  // namespace wiz::sim
