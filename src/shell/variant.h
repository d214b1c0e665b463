#pragma once
// The loosely typed value that the registry helper writes and reads.
#include <cstdint>
#include <string>
#include <variant>

namespace wiz::shell {

struct Currency {
    std::int64_t scaled = 0;  // value times 10 000
};
struct DateTime {
    double days = 0;  // days since 30 December 1899
};
// A value of a type the registry helper cannot store (an array, an object...).
struct OtherValue {};

// std::monostate = unassigned.
using Variant = std::variant<std::monostate, std::int32_t, std::uint32_t, double, Currency, DateTime, bool, std::string,
                             OtherValue>;

// As text: unassigned -> "", numbers in decimal, Boolean "True"/"False".
std::string VariantToText(const Variant& v);
inline bool IsUnassigned(const Variant& v) { return std::holds_alternative<std::monostate>(v); }

}  // namespace wiz::shell
