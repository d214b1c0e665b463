#pragma once
// The part of WQL the simulated WMI answers:
//   SELECT * | prop [, prop ...] FROM class [WHERE prop = value [AND prop = value ...]]
// Keywords and names without regard to case; a value is a text between
// apostrophes or quotes (a backslash takes the next character as it is), a
// whole number, TRUE or FALSE. The text is read once, in time linear in its size.
#include <string>
#include <string_view>
#include <vector>

namespace wiz::sim {

struct WqlCondition {
    std::string property;
    std::string value;
    bool quoted = false;  // the value was a text between apostrophes or quotes
};

struct WqlSelect {
    bool all_properties = false;
    std::vector<std::string> properties;  // as asked, when not all
    std::string class_name;
    std::vector<WqlCondition> conditions;  // all must hold
};

// False when the text is not of the subset above.
bool ParseWql(std::string_view text, WqlSelect* select);

}  // namespace wiz::sim
