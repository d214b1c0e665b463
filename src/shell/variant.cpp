#include "shell/variant.h"

#include <cstdio>

namespace wiz::shell {

std::string VariantToText(const Variant& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::uint32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15g", d);
            return buf;
        }
        std::string operator()(Currency c) const {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(c.scaled) / 10000.0);
            std::string s = buf;
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        }
        std::string operator()(DateTime d) const { return (*this)(d.days); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(OtherValue) const { return {}; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace wiz::shell
