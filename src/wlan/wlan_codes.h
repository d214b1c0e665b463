#pragma once
// Readable texts of the Native Wi-Fi codes for the WLAN layer's trace, and
// the channel and PHY kind of a BSS entry.
#include <cstdint>
#include <string>

namespace wiz::wlan {

// `value` in upper-case hexadecimal, zero-padded to `digits`.
std::string HexDigits(std::uint64_t value, int digits);

// A Windows result code: its name and "($" + 8 hexadecimal digits + ")".
std::string FctResultToStr(std::uint32_t result);
// A Native Wi-Fi reason code: its name, " - ", what it means, "($" + 8
// hexadecimal digits + ")".
std::string WLAN_REASON_CODEToStr(std::uint32_t reason);

// Codes of the Native Wi-Fi structures; a value not listed gives "Unknow
// value " and the value (but the connection mode, see below).
std::string WLAN_INTERFACE_STATEToStr(std::uint32_t state);
std::string DOT11_AUTH_ALGORITHMToStr(std::uint32_t algorithm);
std::string DOT11_CIPHER_ALGORITHMToStr(std::uint32_t algorithm);
std::string DOT11_BSS_TYPEToStr(std::uint32_t type);
std::string DOT11_PHY_TYPEToStr(std::uint32_t type);
// An unknown mode reads as "wlan_connection_mode_profile".
std::string WLAN_CONNECTION_MODEToStr(std::uint32_t mode);

// The channel of a centre frequency in kHz (1 to 14 in the 2.4 GHz band,
// the listed channels of the 5 GHz band); 0 for any other frequency.
std::uint32_t FrequencyToChannel(std::uint32_t frequency_khz);
// The PHY kind told by a BSS entry's capability information: ESS, privacy
// and short slot time "802.11g"; ESS and privacy "802.11b"; else "Unknow".
std::string CapabilityToPHYText(std::uint16_t capability);

// "$" and the address in hexadecimal on 64 digits, or "NIL !" for none.
std::string PointerToStr(const void* pointer);

}  // namespace wiz::wlan
