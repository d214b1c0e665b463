#pragma once
// What a Telnet server sends, made fit for the transcript: the option
// negotiation (IAC sequences) dropped, printable ASCII, tabs and line ends
// kept, any other byte shown as '?', and at most kMaxTelnetAnswer characters
// kept per connection (the rest is read and dropped). Fed in the pieces the
// connection delivers; each byte costs constant time.
#include <cstddef>
#include <string>
#include <string_view>

namespace wiz::box {

inline constexpr std::size_t kMaxTelnetAnswer = 4096;

class TelnetAnswer {
public:
    // Appends the text of `bytes` to `out`, up to the bound of this answer.
    void Feed(std::string_view bytes, std::string& out);
    // A new connection: negotiation state and bound start afresh.
    void Reset() { *this = TelnetAnswer(); }
    std::size_t Kept() const { return kept_; }

private:
    enum class State { Text, Command, Option, Sub, SubCommand };
    State state_ = State::Text;
    std::size_t kept_ = 0;
};

}  // namespace wiz::box
