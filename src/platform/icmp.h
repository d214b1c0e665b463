#pragma once
// ICMP echo: one request, its replies counted, completing through the loop
// (a reply can take the whole time-out).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/pending_call.h"
#include "platform/win_error.h"

namespace wiz::platform {

// IP_REQ_TIMED_OUT: no reply within the time-out.
inline constexpr WinError kIcmpTimedOut = 11010;

struct EchoRequest {
    std::string address;  // dotted IPv4
    std::uint16_t data_bytes = 56;
    std::uint32_t timeout_ms = 4000;
    std::uint8_t ttl = 64;
};

struct EchoAnswer {
    WinError error = kErrorSuccess;  // kIcmpTimedOut when nothing came back
    std::uint32_t replies = 0;
    std::uint32_t round_trip_ms = 0;  // of the first reply
};

class Icmp {
public:
    virtual ~Icmp() = default;
    virtual CallHandle Echo(const EchoRequest& request, std::function<void(EchoAnswer)> done) = 0;
};

}  // namespace wiz::platform
