#pragma once
// The coverage rule of the road fault tables: every call of the slices a
// road stands on is failed by some row or named as not reached (not both),
// every call a row names is a simulated call, and every call named as not
// reached belongs to those slices.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/faults.h"

namespace wiz::autouser {

// `rows_faults`: each row's "faults" list (JSON text); `not_reached`: call -> why.
template <class NotReached>
void ExpectEveryCallCovered(const std::vector<std::string>& rows_faults, const std::vector<std::string_view>& slices,
                            const NotReached& not_reached) {
    std::set<std::string, std::less<>> in_table;
    for (const std::string& faults : rows_faults)
        for (const nlohmann::json& rule : nlohmann::json::parse(faults))
            in_table.insert(rule.at("call").get<std::string>());
    for (const std::string& call : in_table) EXPECT_TRUE(sim::IsFaultCall(call)) << call;
    for (std::string_view call : slices) {
        const bool listed = in_table.count(call) > 0;
        const bool unreached = not_reached.count(call) > 0;
        EXPECT_TRUE(listed != unreached)
            << call
            << (listed ? ": both in the table and not reached" : ": neither in the table nor named as not reached");
    }
    for (const auto& [call, why] : not_reached)
        EXPECT_NE(std::find(slices.begin(), slices.end(), call), slices.end()) << call << " is no call of these slices";
}

}  // namespace wiz::autouser
