/*
 * Sets up a SimWlanApi from the "wlan_api" object of a world description. Whatever the description
 * leaves out gets a default that fits the Windows version and the user's rights, and contradictory
 * or unknown entries throw a WorldError. The radio must be loaded first, because the BSS entries
 * are checked against its networks. Loading also closes the library and forgets its handles and
 * settings.
 */
#include "sim/sim_wlan_api_world.h"

#include <nlohmann/json.hpp>

#include "sim/world_reader.h"

namespace wiz::sim {

using namespace platform;

namespace {

// The first number in a service-pack text ("Service Pack 2"), 0 without one.
std::uint32_t ServicePackNumber(const std::string& text) {
    std::uint32_t n = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Digits beyond a value of 1000 are skipped, which bounds the result at 9999 and rules
            // out overflow.
            if (n < 1000) n = n * 10 + static_cast<std::uint32_t>(c - '0');
            digits = true;
        } else if (digits) {
            // Stops at the end of the first number, so "Service Pack 2, v.3" gives 2 and not 23.
            break;
        }
    }
    return n;
}

// Returns -1 for anything but a hex digit, so a caller must test the sign before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

WlanMacAddress ReadBssid(const WorldObject& f) {
    std::string text = f.Text("bssid", "");
    WlanMacAddress mac{};
    // Six pairs and five separators make 17 characters. Checking this first keeps every index
    // below inside the text.
    bool ok = text.size() == 17;
    for (std::size_t i = 0; ok && i < 6; ++i) {
        int high = HexDigit(text[3 * i]), low = HexDigit(text[3 * i + 1]);
        // Pair i starts at 3 * i with its separator at 3 * i + 2. The last pair, at 15 and 16, has
        // none, so i == 5 skips that test. A dash is accepted as well as a colon.
        ok = high >= 0 && low >= 0 && (i == 5 || text[3 * i + 2] == ':' || text[3 * i + 2] == '-');
        if (ok) mac[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    if (!ok) throw WorldError(f.Key("bssid") + " must be 6 bytes of two hex digits joined by \":\": " + text);
    return mac;
}

// A channel of the 2.4 GHz band (1 to 14) or of the 5 GHz band (36 to 165).
std::uint32_t ReadChannelFrequency(const WorldObject& f) {
    std::uint32_t channel = static_cast<std::uint32_t>(f.Number("channel", 0, 1, 165));
    // The limits of 1 and 165 still admit the gap between the bands, so 15 to 35 are refused here;
    // ChannelFrequency would turn them into a frequency without complaint.
    if (channel > 14 && channel < 36)
        throw WorldError(f.Key("channel") + " must be 1 to 14 or 36 to 165: " + std::to_string(channel));
    return ChannelFrequency(channel);
}

}  // namespace

bool WlanLibraryShipped(const OsVersion& v) {
    if (v.platform != OsPlatform::WindowsNT) return false;
    if (v.major >= 6) return true;
    // Windows XP (5.1) and Server 2003 (5.2) count from Service Pack 2 on; Windows 2000 (5.0)
    // never does.
    return v.major == 5 && v.minor >= 1 && ServicePackNumber(v.service_pack) >= 2;
}

void LoadWlanApiWorld(const WorldObject& world, const OsVersion& version, bool administrator, const SimRadio& radio,
                      SimWlanApi& wlan) {
    WorldObject w = world.Object("wlan_api", {"library", "missing", "granted_access", "bss"});
    // The version only sets the default, so a world can place the library on an older Windows or
    // remove it from a newer one.
    std::string library = w.Choice("library", WlanLibraryShipped(version) ? "present" : "absent", {"present", "absent"});
    wlan.present = library == "present";
    wlan.missing.clear();
    for (const std::string& name : w.Texts("missing")) {
        bool known = false;
        for (int i = 0; i < kWlanExportCount; ++i)
            if (name == WlanExportName(static_cast<WlanExport>(i))) {
                wlan.missing.insert(static_cast<WlanExport>(i));
                known = true;
            }
        // An unknown name is an error, so a misspelt export cannot silently stay available.
        if (!known) throw WorldError(w.Key("missing") + " names no export of the library: " + name);
    }
    wlan.granted_access = static_cast<std::uint32_t>(w.Number(
        "granted_access", administrator ? kWlanAccessAdministrator : kWlanAccessUser, 0, kWorldMaxUint32));
    wlan.bss.clear();
    for (const WorldEntry& e : w.Entries("bss")) {
        if (!radio.Network(e.key)) throw WorldError(e.path + " names no network of wifi.networks");
        WorldObject f(*e.value, e.path, {"channel", "frequency", "bssid", "rssi"});
        // Fields not given keep 0 or no value, which BssOf reads as a request for its defaults.
        WlanBssFacts facts;
        // Both would set the same centre frequency, so neither is preferred. A channel of 1 and a
        // frequency of 2412000 mean the same.
        if (f.Has("channel") && f.Has("frequency"))
            throw WorldError(e.path + " gives both a channel and a frequency");
        if (f.Has("channel")) facts.center_frequency = ReadChannelFrequency(f);
        if (f.Has("frequency"))
            facts.center_frequency = static_cast<std::uint32_t>(f.Number("frequency", 0, 2400000, 5900000));
        if (f.Has("bssid")) facts.bssid = ReadBssid(f);
        if (f.Has("rssi")) facts.rssi = static_cast<std::int32_t>(f.Number("rssi", 0, -120, 0));
        wlan.bss[e.key] = facts;
    }
    // Runtime state starts afresh, so the first handle opened in a newly loaded world is 1 again.
    wlan.loaded = false;
    wlan.handles.clear();
    wlan.next_handle = 1;
    wlan.interface_settings.clear();
}

}  // namespace wiz::sim
