#include "box_impl/telnet_answer.h"

namespace wiz::box {

namespace {

constexpr unsigned char kIac = 255;
constexpr unsigned char kSb = 250;  // sub-negotiation begins
constexpr unsigned char kSe = 240;  // sub-negotiation ends
constexpr unsigned char kWill = 251, kWont = 252, kDo = 253, kDont = 254;

}  // namespace

void TelnetAnswer::Feed(std::string_view bytes, std::string& out) {
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        switch (state_) {
            case State::Text:
                if (c == kIac) {
                    state_ = State::Command;
                    continue;
                }
                break;
            case State::Command:
                if (c == kIac) {  // an escaped 255: a byte of text
                    state_ = State::Text;
                    break;
                }
                if (c == kSb) state_ = State::Sub;
                else if (c == kWill || c == kWont || c == kDo || c == kDont) state_ = State::Option;
                else state_ = State::Text;  // a two-byte command
                continue;
            case State::Option: state_ = State::Text; continue;
            case State::Sub:
                if (c == kIac) state_ = State::SubCommand;
                continue;
            case State::SubCommand: state_ = c == kSe ? State::Text : State::Sub; continue;
        }
        if (kept_ >= kMaxTelnetAnswer) continue;
        const bool printable = (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' || c == '\t';
        out += printable ? static_cast<char>(c) : '?';
        ++kept_;
    }
}

}  // namespace wiz::box
