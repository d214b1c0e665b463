// The trace texts of the Native Wi-Fi codes, which come from the driver and
// the WLAN service: any value gives a text naming it, the reason codes and
// the results with their eight hexadecimal digits, and channels within the
// bands' numbers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "wlan/wlan_codes.h"

using namespace wiz::wlan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    while (in.remaining_bytes() > 0) {
        const auto value = in.ConsumeIntegral<std::uint32_t>();
        const std::string hex = HexDigits(value, 8);
        FUZZ_CHECK(hex.size() == 8 && hex.find_first_not_of("0123456789ABCDEF") == std::string::npos);
        FUZZ_CHECK(FctResultToStr(value).find(hex) != std::string::npos);
        const std::string reason = WLAN_REASON_CODEToStr(value);
        FUZZ_CHECK(reason.find(hex) != std::string::npos);
        for (const std::string& text :
             {WLAN_INTERFACE_STATEToStr(value), DOT11_AUTH_ALGORITHMToStr(value), DOT11_CIPHER_ALGORITHMToStr(value),
              DOT11_BSS_TYPEToStr(value), DOT11_PHY_TYPEToStr(value), WLAN_CONNECTION_MODEToStr(value)})
            FUZZ_CHECK(!text.empty());
        const std::uint32_t channel = FrequencyToChannel(value);
        FUZZ_CHECK(channel <= 196);
        if (channel >= 1 && channel <= 14) FUZZ_CHECK(value >= 2412000 && value <= 2484000);
        const std::string phy = CapabilityToPHYText(static_cast<std::uint16_t>(value));
        FUZZ_CHECK(phy == "802.11g" || phy == "802.11b" || phy == "Unknow");
    }
    return 0;
}
