#pragma once
// WMI: one WQL query, its instances with their named values as texts,
// completing through the loop (connecting alone takes a fraction of a second).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pending_call.h"
#include "platform/win_error.h"

namespace wiz::platform {

struct WmiQuery {
    std::string computer = ".";
    std::string name_space = "root\\CIMV2";
    std::string user;      // empty: the caller's
    std::string password;  // never traced
    std::string wql;
};

// One instance: its values in the order asked, each as text (numbers in decimal, true/false).
struct WmiInstance {
    std::vector<std::pair<std::string, std::string>> values;
    // The value of `name` (case ignored), empty when it has none.
    std::string Value(const std::string& name) const;
};

struct WmiAnswer {
    WinError error = kErrorSuccess;  // an HRESULT when the query failed
    std::vector<WmiInstance> instances;
};

class Wmi {
public:
    virtual ~Wmi() = default;
    virtual CallHandle Query(const WmiQuery& query, std::function<void(WmiAnswer)> done) = 0;
};

}  // namespace wiz::platform
