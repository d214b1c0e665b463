#include "wlan/wlan_api_manager_records.h"

namespace wiz::wlan {

std::string RadioStateToStr(std::uint32_t state) {
    switch (state) {
        case kRadioOn: return "On";
        case kRadioOff: return "Off";
        default: return "Unknown";
    }
}

}  // namespace wiz::wlan
