/*
 * Answers Native Wi-Fi calls from the simulated radio's adapters, networks and profiles instead of
 * real hardware. Load must succeed first, then OpenHandle gives the handle that the interface,
 * network and profile calls need. Those calls pass through EnterOn, which settles load state,
 * exports, faults, handle, service and adapter before the call looks at its own arguments. Queries
 * turn the radio's records into Wi-Fi structures, while scans, connections and profile changes
 * alter the shared SimRadio, so later queries see their effect. Heard and BssOf supply the network
 * lists, and the current connection takes its BSSID from BssOf too.
 */
#include "sim/sim_wlan_api.h"

#include <algorithm>

#include "base/text.h"
#include "base/xml_escape.h"
#include "sim/sim_xml.h"

namespace wiz::sim {

using namespace platform;

namespace {

// The highest client version granted before Windows Vista and from it on; OpenHandle lowers a
// client's request to this.
constexpr std::uint32_t kNegotiatedVersionXp = 1;
constexpr std::uint32_t kNegotiatedVersionVista = 2;
// DOT11_AUTH_ALGORITHM, DOT11_CIPHER_ALGORITHM and DOT11_PHY_TYPE values.
constexpr std::uint32_t kAuthOpen = 1, kAuthShared = 2, kAuthWpaPsk = 4, kAuthRsnaPsk = 7;
constexpr std::uint32_t kCipherNone = 0, kCipherTkip = 2, kCipherCcmp = 4, kCipherWep = 0x101;
constexpr std::uint32_t kPhyErp = 6;  // 802.11g
// The query opcodes of the interface.
constexpr std::uint32_t kOpcodeRadioState = 4, kOpcodeCurrentConnection = 7, kOpcodeStatistics = 0x10000101;
// The capability of a BSS: ESS, privacy, short slot time.
constexpr std::uint16_t kCapabilityEss = 0x0001, kCapabilityPrivacy = 0x0010, kCapabilityShortSlot = 0x0400;

// Text without a match, including an empty one, counts as open authentication, so a profile with
// an unusual value still gets a valid number.
std::uint32_t AuthOf(const std::string& authentication) {
    if (SameText(authentication, "WPAPSK")) return kAuthWpaPsk;
    if (SameText(authentication, "WPA2PSK")) return kAuthRsnaPsk;
    if (SameText(authentication, "shared")) return kAuthShared;
    return kAuthOpen;
}

// Works like AuthOf: an unmatched encryption text gives no cipher rather than an error.
std::uint32_t CipherOf(const std::string& encryption) {
    if (SameText(encryption, "TKIP")) return kCipherTkip;
    if (SameText(encryption, "AES")) return kCipherCcmp;
    if (SameText(encryption, "WEP")) return kCipherWep;
    return kCipherNone;
}

// Used where no profile states the algorithms. A Wpa network is taken as WPA-PSK with TKIP, and a
// Wep network as open authentication with the WEP cipher.
std::uint32_t DefaultAuth(RadioSecurity s) { return s == RadioSecurity::Wpa ? kAuthWpaPsk : kAuthOpen; }
std::uint32_t DefaultCipher(RadioSecurity s) {
    return s == RadioSecurity::Wpa ? kCipherTkip : s == RadioSecurity::Wep ? kCipherWep : kCipherNone;
}

// A BSSID made from the SSID, for networks the world gives none.
WlanMacAddress BssidFrom(const std::string& ssid) {
    // This is the 32-bit FNV-1a hash, so the same SSID gives the same BSSID in every run. The
    // multiplication wraps modulo 2^32 by design.
    std::uint32_t h = 2166136261u;
    // The cast keeps a char above 127 from being sign-extended, which would change the hash on
    // platforms where char is signed.
    for (char c : ssid) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The first three bytes are fixed and the last three are the low 24 bits of the hash: h =
    // 0x12345678 ends the address in 34:56:78.
    return {0x00, 0x24, 0xD4, static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h)};
}

// Looks a profile up by name through SameText. The pointer leads into adapter.profiles, so adding
// or erasing a profile can invalidate it.
RadioProfile* FindProfile(RadioAdapter& adapter, const std::string& name) {
    auto it = std::find_if(adapter.profiles.begin(), adapter.profiles.end(),
                           [&](const RadioProfile& p) { return SameText(p.name, name); });
    return it == adapter.profiles.end() ? nullptr : &*it;
}

}  // namespace

std::uint32_t ChannelFrequency(std::uint32_t channel) {
    // Channel 14 lies off the 5 MHz grid of the other 2.4 GHz channels and needs its own value.
    if (channel == 14) return 2484000;
    // Channel 6 gives (2407 + 30) * 1000 = 2437000 kHz.
    if (channel < 14) return (2407 + 5 * channel) * 1000;
    // Channel 36 gives (5000 + 180) * 1000 = 5180000 kHz. The number itself is not checked here,
    // so a caller must pass a real channel.
    return (5000 + 5 * channel) * 1000;
}

WlanSsid SsidOf(const std::string& ssid) {
    WlanSsid s;
    // The length is cut to the capacity of the byte array, so the copy below cannot run past it; a
    // longer SSID loses its tail.
    s.length = static_cast<std::uint32_t>(std::min<std::size_t>(ssid.size(), s.bytes.size()));
    std::copy(ssid.begin(), ssid.begin() + s.length, s.bytes.begin());
    return s;
}

// The texts taken from the profile go through XmlEscape, because an SSID or key may hold
// characters such as & or < that would break the document.
std::string ProfileDocumentOf(const RadioProfile& p) {
    std::string security = "<authEncryption><authentication>" + XmlEscape(p.authentication) +
                           "</authentication><encryption>" + XmlEscape(p.encryption) +
                           "</encryption><useOneX>false</useOneX></authEncryption>";
    // A profile without a key gets no sharedKey element at all, rather than one with empty key
    // material.
    if (!p.key.empty()) {
        // The key type follows the encryption: WEP takes a network key, and any other encryption a
        // pass phrase.
        const char* type = SameText(p.encryption, "WEP") ? "networkKey" : "passPhrase";
        security += std::string("<sharedKey><keyType>") + type +
                    "</keyType><protected>false</protected><keyMaterial>" + XmlEscape(p.key) +
                    "</keyMaterial></sharedKey>";
    }
    return "<?xml version=\"1.0\"?>\r\n<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
           "<name>" + XmlEscape(p.name) + "</name><SSIDConfig><SSID><name>" + XmlEscape(p.ssid) +
           "</name></SSID></SSIDConfig><connectionType>ESS</connectionType><connectionMode>" +
           XmlEscape(p.connection_mode) + "</connectionMode><MSM><security>" + security +
           "</security></MSM></WLANProfile>";
}

// ---- The library itself ----------------------------------------------------

std::uintptr_t SimWlanApi::Load() {
    // A repeated Load gives the same handle without asking for a fault again. There is no
    // reference count, so one successful Free unloads the library however often Load was called.
    if (loaded) return kModuleHandle;
    // An absent library fails before its fault rule is consulted.
    if (!present || faults_.Check("Wlan.Load")) return 0;
    loaded = true;
    return kModuleHandle;
}

// An address only tells entries apart and shows that they exist. Entries lie 0x40 apart from
// kEntryBase: the export with value 2 is at 0x6B5A1000 + 0x80 = 0x6B5A1080.
std::uintptr_t SimWlanApi::EntryPoint(WlanExport entry) const {
    if (!loaded || missing.count(entry)) return 0;
    return kEntryBase + 0x40 * static_cast<std::uintptr_t>(entry);
}

bool SimWlanApi::Free() {
    // Freeing a library that is not loaded succeeds and asks for no fault.
    if (!loaded) return true;
    // A refused Free leaves the library loaded and its handles open.
    if (faults_.Check("Wlan.Free")) return false;
    loaded = false;
    // Open handles end with the library. next_handle is not set back, so a handle from before the
    // Free stays unknown after a new Load, and interface_settings are kept.
    handles.clear();
    return true;
}

std::string SimWlanApi::ServiceName() const { return os_.version.major >= 6 ? "WLANSVC" : "WZCSVC"; }

bool SimWlanApi::ServiceRunning() {
    // An entry in the services list decides alone, even when it is stopped and the radio's own
    // flag says running.
    if (const SimService* s = services_.Find(ServiceName())) return s->state == ServiceState::Running;
    return radio_.service_running;
}

// The order matters: a fault rule is asked only when the export could really be called, so an
// unloaded library or a missing export hides it. The fault's value is returned as the call's
// error, 0 meaning that the call goes on.
WinError SimWlanApi::Enter(WlanExport entry, const std::string& detail) {
    if (!loaded) return kErrorDllNotLoaded;
    if (missing.count(entry)) return kErrorProcNotFound;
    return faults_.Check(std::string("Wlan.") + WlanExportName(entry), detail);
}

// The pointer leads into radio_.adapters and is meant for use within a single call.
RadioAdapter* SimWlanApi::AdapterOf(const std::string& guid) {
    for (RadioAdapter& a : radio_.adapters)
        if (SameText(a.guid, guid)) return &a;
    return nullptr;
}

// Several checks may fail at once, and the first in this order gives the answer: export and fault,
// handle, service, then interface. A bad handle therefore gives an invalid-handle error even while
// the service is stopped.
WinError SimWlanApi::EnterOn(WlanExport entry, WlanHandle handle, const std::string& guid, const std::string& detail,
                             RadioAdapter** adapter) {
    if (WinError e = Enter(entry, detail)) return e;
    if (!handles.count(handle)) return kErrorInvalidHandle;
    if (!ServiceRunning()) return kErrorServiceNotActive;
    // A null adapter pointer skips the GUID lookup, for calls that name no interface or look it up
    // themselves. Otherwise, success guarantees that *adapter is not null.
    if (adapter) {
        *adapter = AdapterOf(guid);
        if (!*adapter) return kErrorInvalidParameter;
    }
    return kErrorSuccess;
}

WinError SimWlanApi::OpenHandle(std::uint32_t client_version, std::uint32_t* negotiated_version, WlanHandle* handle) {
    if (WinError e = Enter(WlanExport::WlanOpenHandle, {})) return e;
    // The arguments are checked before the service, so a bad call gets the same answer whether or
    // not the service runs.
    if (client_version < 1 || !handle) return kErrorInvalidParameter;
    if (!ServiceRunning()) return kErrorServiceNotActive;
    std::uint32_t highest = os_.version.major >= 6 ? kNegotiatedVersionVista : kNegotiatedVersionXp;
    // The lower of both versions wins: a client asking for 2 gets 1 before Vista, and one asking
    // for 1 gets 1 everywhere. The output is optional, unlike the handle.
    if (negotiated_version) *negotiated_version = std::min(client_version, highest);
    *handle = next_handle++;
    handles.insert(*handle);
    return kErrorSuccess;
}

// Goes through Enter rather than EnterOn, so a handle can be closed while the service is stopped.
// Closing it twice gives the invalid-handle error, since erase then removes nothing.
WinError SimWlanApi::CloseHandle(WlanHandle handle) {
    if (WinError e = Enter(WlanExport::WlanCloseHandle, {})) return e;
    return handles.erase(handle) ? kErrorSuccess : kErrorInvalidHandle;
}

// ---- Interfaces ----------------------------------------------------------------

WinError SimWlanApi::EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* interfaces) {
    if (WinError e = EnterOn(WlanExport::WlanEnumInterfaces, handle, {}, {}, nullptr)) return e;
    if (!interfaces) return kErrorInvalidParameter;
    // Cleared only after all checks, so a failed call leaves the caller's list as it was.
    interfaces->clear();
    for (const RadioAdapter& a : radio_.adapters)
        interfaces->push_back(
            {a.guid, a.name, a.associated.empty() ? kWlanInterfaceDisconnected : kWlanInterfaceConnected});
    return kErrorSuccess;
}

WinError SimWlanApi::QueryCurrentConnection(WlanHandle handle, const std::string& guid,
                                            WlanConnectionAttributes* connection) {
    // Three queries share the WlanQueryInterface export, so the opcode in the detail is what lets
    // a fault rule tell them apart.
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanQueryInterface, handle, guid,
                             guid + " " + std::to_string(kOpcodeCurrentConnection), &a))
        return e;
    if (!connection) return kErrorInvalidParameter;
    const RadioNetwork* n = radio_.Network(a->associated);
    // No network is found for an adapter that is not associated, which makes this the answer for a
    // disconnected interface.
    if (!n) return kErrorInvalidState;
    // Null when the adapter is associated without a profile, or when its profile is no longer
    // stored; the name then stays empty and the algorithms come from the network's security.
    const RadioProfile* p = a->associated_profile.empty() ? nullptr : FindProfile(*a, a->associated_profile);
    // Filled in locally and handed over at the end, so the caller's record changes only on
    // success.
    WlanConnectionAttributes c;
    c.state = kWlanInterfaceConnected;
    c.connection_mode = kWlanConnectionModeProfile;
    c.profile_name = p ? p->name : std::string();
    c.ssid = SsidOf(n->ssid);
    c.bss_type = kDot11BssInfrastructure;
    // Taken from BssOf, so the connection and the BSS list show the same BSSID for a network.
    c.bssid = BssOf(*n).bssid;
    c.phy_type = kPhyErp;
    c.signal_quality = static_cast<std::uint32_t>(n->signal);
    c.rx_rate = c.tx_rate = 54000;
    c.security_enabled = n->security != RadioSecurity::Open;
    // A profile's own settings go before the network's default: on a Wpa network, a WPA2PSK
    // profile with AES reports 7 and 4, whereas without a profile it would be 4 and 2.
    c.auth_algorithm = p ? AuthOf(p->authentication) : DefaultAuth(n->security);
    c.cipher_algorithm = p ? CipherOf(p->encryption) : DefaultCipher(n->security);
    *connection = std::move(c);
    return kErrorSuccess;
}

WinError SimWlanApi::QueryStatistics(WlanHandle handle, const std::string& guid, WlanStatistics* statistics) {
    if (WinError e = EnterOn(WlanExport::WlanQueryInterface, handle, guid,
                             guid + " " + std::to_string(kOpcodeStatistics), nullptr))
        return e;
    // EnterOn got no adapter pointer because the adapter's data is not needed; the GUID must still
    // name one.
    if (!AdapterOf(guid)) return kErrorInvalidParameter;
    if (!statistics) return kErrorInvalidParameter;
    *statistics = WlanStatistics{};
    // One PHY record, matching the single PHY that QueryRadioState reports.
    statistics->phys.resize(1);
    return kErrorSuccess;
}

WinError SimWlanApi::QueryRadioState(WlanHandle handle, const std::string& guid, WlanRadioState* radio) {
    if (WinError e = EnterOn(WlanExport::WlanQueryInterface, handle, guid,
                             guid + " " + std::to_string(kOpcodeRadioState), nullptr))
        return e;
    if (!AdapterOf(guid) || !radio) return kErrorInvalidParameter;
    // Software and hardware switch are both on for PHY 0, whatever the adapter's association.
    radio->phys = {WlanPhyRadioState{0, kDot11RadioStateOn, kDot11RadioStateOn}};
    return kErrorSuccess;
}

WinError SimWlanApi::Scan(WlanHandle handle, const std::string& guid) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanScan, handle, guid, guid, &a)) return e;
    // The radio has updated the adapter by the time this returns, so a caller may fetch the lists
    // at once without waiting for a notification.
    radio_.Scan(*a);
    return kErrorSuccess;
}

// ---- Networks ------------------------------------------------------------------

std::vector<const RadioNetwork*> SimWlanApi::Heard(const RadioAdapter& adapter) const {
    std::vector<const RadioNetwork*> heard;
    for (const std::string& ssid : adapter.last_scan)
        if (const RadioNetwork* n = radio_.Network(ssid)) heard.push_back(n);
    const RadioNetwork* associated = radio_.Network(adapter.associated);
    // The associated network is added when the last scan lacks it, for instance before any scan.
    // The find keeps it from being listed twice.
    if (associated && std::find(heard.begin(), heard.end(), associated) == heard.end()) heard.push_back(associated);
    return heard;
}

WlanBssEntry SimWlanApi::BssOf(const RadioNetwork& network) const {
    // The network's index in the world's list, not in a scan, picks its default channel, so the
    // channel stays the same from scan to scan.
    std::size_t place = 0;
    while (place < radio_.networks.size() && radio_.networks[place].ssid != network.ssid) ++place;
    static constexpr std::uint32_t kChannels[] = {1, 6, 11};
    WlanBssFacts facts;
    // A network without an entry keeps the empty facts, and each value below then falls back to
    // its default.
    if (auto it = bss.find(network.ssid); it != bss.end()) facts = it->second;
    WlanBssEntry e;
    e.ssid = SsidOf(network.ssid);
    e.bssid = facts.bssid.value_or(BssidFrom(network.ssid));
    e.bss_type = kDot11BssInfrastructure;
    // A signal of 70 gives 70 / 2 - 100 = -65 dBm; 100 gives -50 and 0 gives -100.
    e.rssi = facts.rssi.value_or(network.signal / 2 - 100);
    e.link_quality = static_cast<std::uint32_t>(network.signal);
    e.beacon_period = 100;
    // Widened to 64 bits before the multiplication, so the product is not limited to the clock's
    // own type.
    e.timestamp = static_cast<std::uint64_t>(radio_.Now()) * 1000;
    e.host_timestamp = e.timestamp;
    e.capability = kCapabilityEss | kCapabilityShortSlot;
    if (network.security != RadioSecurity::Open) e.capability |= kCapabilityPrivacy;
    // Zero means that no frequency was given. The network at index 4 gets kChannels[4 % 3],
    // channel 6, which is 2437000 kHz.
    e.center_frequency = facts.center_frequency ? facts.center_frequency : ChannelFrequency(kChannels[place % 3]);
    // 1, 2, 5.5 and 11 Mb/s basic, then the 802.11g rates.
    e.rate_set.rates = {0x8002, 0x8004, 0x800B, 0x8016, 12, 18, 24, 36, 48, 72, 96, 108};
    return e;
}

WinError SimWlanApi::GetAvailableNetworkList(WlanHandle handle, const std::string& guid, std::uint32_t /*flags*/,
                                             std::vector<WlanAvailableNetwork>* networks) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanGetAvailableNetworkList, handle, guid, guid, &a)) return e;
    if (!networks) return kErrorInvalidParameter;
    networks->clear();
    // Each network yields its profile entries first and the nameless entry last, so a network with
    // two stored profiles takes three places in the list.
    for (const RadioNetwork* n : Heard(*a)) {
        WlanAvailableNetwork base;
        base.ssid = SsidOf(n->ssid);
        base.bss_type = kDot11BssInfrastructure;
        base.bssid_count = 1;
        base.connectable = true;
        base.phy_types = {kPhyErp};
        base.signal_quality = static_cast<std::uint32_t>(n->signal);
        base.security_enabled = n->security != RadioSecurity::Open;
        base.default_auth_algorithm = DefaultAuth(n->security);
        base.default_cipher_algorithm = DefaultCipher(n->security);
        bool here = a->associated == n->ssid;
        for (const RadioProfile& p : a->profiles) {
            // SSIDs are compared exactly, since case matters in them, unlike in profile names.
            if (p.ssid != n->ssid) continue;
            WlanAvailableNetwork with = base;
            with.profile_name = p.name;
            with.flags = kWlanNetworkHasProfile;
            // Both conditions are needed: several profiles may share the SSID, and only the one
            // the adapter is associated through is marked as connected.
            if (here && SameText(a->associated_profile, p.name)) with.flags |= kWlanNetworkConnected;
            networks->push_back(std::move(with));
        }
        // With a profile in use, the connected flag sits on that profile's entry alone, and the
        // nameless entry goes without it.
        if (here && a->associated_profile.empty()) base.flags = kWlanNetworkConnected;
        networks->push_back(std::move(base));
    }
    return kErrorSuccess;
}

WinError SimWlanApi::GetNetworkBssList(WlanHandle handle, const std::string& guid, std::uint32_t bss_type,
                                       std::vector<WlanBssEntry>* entries) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanGetNetworkBssList, handle, guid, guid, &a)) return e;
    if (!entries) return kErrorInvalidParameter;
    // The valid types are consecutive numbers from infrastructure to any, so a range test is
    // enough.
    if (bss_type < kDot11BssInfrastructure || bss_type > kDot11BssAny) return kErrorInvalidParameter;
    entries->clear();
    // Asking for ad hoc networks is valid and gives an empty list, not an error.
    if (bss_type == kDot11BssIndependent) return kErrorSuccess;
    for (const RadioNetwork* n : Heard(*a)) entries->push_back(BssOf(*n));
    return kErrorSuccess;
}

// ---- Profiles ------------------------------------------------------------------

WinError SimWlanApi::SetProfile(WlanHandle handle, const std::string& guid, std::uint32_t /*flags*/,
                                const std::string& document, bool overwrite, std::uint32_t* reason_code) {
    RadioProfile profile;
    std::string why;
    // Read before the entry checks because the fault detail needs the profile's name. A failed
    // read is not reported yet: a closed handle or a stopped service still goes first.
    bool read = ReadProfileDocument(document, &profile, &why);
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanSetProfile, handle, guid, guid + " " + (read ? profile.name : ""), &a))
        return e;
    std::uint32_t reason = 0;
    // The reader gives no code for its failure, so the document is parsed again to find the
    // reason. The tests run from the outside in, and each relies on the one before; what is left
    // is blamed on the SSID.
    if (!read) {
        XmlElement root;
        if (!ParseXml(document, &root, &why)) reason = kReasonInvalidProfileSchema;
        else if (XmlLocalName(root.name) != "WLANProfile") reason = kReasonProfileMissing;
        else if (!root.Child("name") || root.Child("name")->text.empty()) reason = kReasonInvalidProfileName;
        else reason = kReasonProfileSsidInvalid;
    }
    // Written on success too, as 0, and also 0 when the name already exists. It stays untouched
    // when EnterOn fails.
    if (reason_code) *reason_code = reason;
    if (!read) return kErrorBadProfile;
    // Replacing keeps the profile's position in the list, while a new profile goes to the end.
    if (RadioProfile* same = FindProfile(*a, profile.name)) {
        if (!overwrite) return kErrorAlreadyExists;
        *same = std::move(profile);
    } else {
        a->profiles.push_back(std::move(profile));
    }
    // Must follow the store, so that the radio can consider the new or changed profile.
    radio_.AutoConnect(*a);
    return kErrorSuccess;
}

WinError SimWlanApi::GetProfileList(WlanHandle handle, const std::string& guid, std::vector<WlanProfileInfo>* profiles) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanGetProfileList, handle, guid, guid, &a)) return e;
    if (!profiles) return kErrorInvalidParameter;
    profiles->clear();
    for (const RadioProfile& p : a->profiles) profiles->push_back({p.name, 0});
    return kErrorSuccess;
}

WinError SimWlanApi::SetProfileList(WlanHandle handle, const std::string& guid, const std::vector<std::string>& names) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanSetProfileList, handle, guid, guid, &a)) return e;
    // With equal counts, every name found and none given twice, the names must be a full
    // reordering of the stored profiles. This test is what catches a profile left out.
    if (names.size() != a->profiles.size()) return kErrorInvalidParameter;
    std::vector<RadioProfile> ordered;
    for (const std::string& name : names) {
        RadioProfile* p = FindProfile(*a, name);
        // With A and B stored, the list "A", "a" passes the count but fails here, because names
        // differing only in case are the same profile.
        bool twice = std::any_of(ordered.begin(), ordered.end(),
                                 [&](const RadioProfile& o) { return SameText(o.name, name); });
        if (!p || twice) return kErrorInvalidParameter;
        // Copied, not moved, so that a later bad name leaves the stored profiles whole.
        ordered.push_back(*p);
    }
    a->profiles = std::move(ordered);
    return kErrorSuccess;
}

WinError SimWlanApi::DeleteProfile(WlanHandle handle, const std::string& guid, const std::string& name) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanDeleteProfile, handle, guid, guid + " " + name, &a)) return e;
    RadioProfile* p = FindProfile(*a, name);
    if (!p) return kErrorNotFound;
    // Deleting the profile in use ends the association, as Windows does.
    if (!a->associated.empty() && SameText(a->associated_profile, p->name)) radio_.Disassociate(*a);
    // Turns the pointer back into an iterator by its index. This comes after the association
    // check, which still reads the profile's name.
    a->profiles.erase(a->profiles.begin() + (p - a->profiles.data()));
    return kErrorSuccess;
}

WinError SimWlanApi::GetProfile(WlanHandle handle, const std::string& guid, const std::string& name,
                                std::string* document, std::uint32_t* flags, std::uint32_t* granted_access) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanGetProfile, handle, guid, guid + " " + name, &a)) return e;
    const RadioProfile* p = FindProfile(*a, name);
    if (!p) return kErrorNotFound;
    // The stored document wins, so the caller gets back its own text, including elements that the
    // profile's fields do not hold.
    if (document) *document = p->document.empty() ? ProfileDocumentOf(*p) : p->document;
    if (flags) *flags = 0;
    // The parameter hides the member of the same name, hence this->.
    if (granted_access) *granted_access = this->granted_access;
    return kErrorSuccess;
}

// ---- Connection ----------------------------------------------------------------

WinError SimWlanApi::Connect(WlanHandle handle, const std::string& guid, const std::string& profile_name,
                             std::uint32_t /*bss_type*/) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanConnect, handle, guid, guid + " " + profile_name, &a)) return e;
    const RadioProfile* p = FindProfile(*a, profile_name);
    if (!p) return kErrorNotFound;
    // Null when the world has no network with the profile's SSID; that is handled like one out of
    // range.
    const RadioNetwork* n = radio_.Network(p->ssid);
    if (n && radio_.InRange(*a, *n)) radio_.Associate(*a, *p, *n);
    else radio_.Disassociate(*a);
    // Success means only that the request was accepted. Whether the association came about shows
    // in QueryCurrentConnection or EnumInterfaces.
    return kErrorSuccess;
}

WinError SimWlanApi::Disconnect(WlanHandle handle, const std::string& guid) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanDisconnect, handle, guid, guid, &a)) return e;
    radio_.Disassociate(*a);
    // Success does not depend on whether the adapter was associated before.
    return kErrorSuccess;
}

WinError SimWlanApi::SetInterface(WlanHandle handle, const std::string& guid, std::uint32_t opcode,
                                  std::uint32_t value) {
    RadioAdapter* a = nullptr;
    if (WinError e = EnterOn(WlanExport::WlanSetInterface, handle, guid, guid + " " + std::to_string(opcode), &a))
        return e;
    if (opcode != kWlanIntfAutoconfEnabled && opcode != kWlanIntfBackgroundScanEnabled && opcode != kWlanIntfBssType)
        return kErrorInvalidParameter;
    // The key uses the adapter's GUID in lower case, so callers that write the GUID in different
    // case share one setting. A new value replaces the old one.
    interface_settings[LowerCase(a->guid) + " " + std::to_string(opcode)] = value;
    return kErrorSuccess;
}

}  // namespace wiz::sim
