/*
 * Calls on a handle go through Enter, or through EnterAdapter when they name an adapter, and touch
 * the stored data only if that gate lets them pass. A caller has to Load first, then OpenHandle,
 * and give that handle to the other calls until CloseHandle. Profile calls really edit the
 * adapter's list, whereas Scan, Connect, Disconnect, SetInterface and SetProfileList only pass the
 * gate, so a test sets their effects on the adapter itself.
 */
#include "support/fake_wlan_api.h"

#include <algorithm>
#include <stdexcept>

namespace wiz::test {

using platform::WinError;
using platform::WlanHandle;

namespace {

// The profile's name: the first name element of the document.
bool DocumentName(const std::string& document, std::string* name) {
    std::size_t open = document.find("<name>");
    if (open == std::string::npos) return false;
    // Steps over the 6 characters of "<name>", so the closing tag is searched for only after the
    // opening one.
    open += 6;
    std::size_t close = document.find("</name>", open);
    if (close == std::string::npos) return false;
    *name = document.substr(open, close - open);
    // An empty name counts as none, which makes SetProfile refuse the document.
    return !name->empty();
}

}  // namespace

platform::WlanSsid FakeWlanApi::Ssid(const std::string& text) {
    platform::WlanSsid ssid;
    // An SSID holds at most 32 bytes: a text of 40 characters is cut to its first 32 without an
    // error.
    ssid.length = static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), 32));
    std::copy_n(text.begin(), ssid.length, ssid.bytes.begin());
    return ssid;
}

FakeWlanAdapter& FakeWlanApi::AddAdapter(const std::string& guid, const std::string& description) {
    FakeWlanAdapter a;
    a.info.guid = guid;
    a.info.description = description;
    a.info.state = platform::kWlanInterfaceDisconnected;
    adapters.push_back(std::move(a));
    // The reference goes into the vector, so adding another adapter may leave it dangling. Use
    // Find to get the adapter again.
    return adapters.back();
}

// Compares the GUID text exactly, letter case included; of two adapters with the same GUID the
// first is found.
FakeWlanAdapter* FakeWlanApi::Find(const std::string& guid) {
    for (FakeWlanAdapter& a : adapters)
        if (a.info.guid == guid) return &a;
    return nullptr;
}

// Compares the whole recorded text, not a prefix, so GetAvailableNetworkList must be asked for
// with its flags, as in "GetAvailableNetworkList(0)".
std::size_t FakeWlanApi::Count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

WinError FakeWlanApi::Enter(const std::string& call, WlanHandle handle) {
    // Written down before any check, so calls that raise or fail are counted as well.
    calls.push_back(call);
    if (call == raises) throw std::runtime_error(call + " raised");
    auto f = failures.find(call);
    // Comes before the library and handle checks: a failure set by the test is returned even if
    // nothing is loaded or the handle is closed.
    if (f != failures.end()) return f->second;
    if (!loaded) return platform::kErrorDllNotLoaded;
    // OpenHandle is exempt because it has no handle to show yet; it passes 0.
    if (call != "OpenHandle" && !handles_.count(handle)) return platform::kErrorInvalidHandle;
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::EnterAdapter(const std::string& call, WlanHandle handle, const std::string& guid,
                                   FakeWlanAdapter** adapter) {
    // On a failure here `*adapter` is not written, so callers start it at null and use it only
    // after success.
    if (WinError e = Enter(call, handle)) return e;
    *adapter = Find(guid);
    return *adapter ? platform::kErrorSuccess : platform::kErrorNotFound;
}

std::uintptr_t FakeWlanApi::Load() {
    // Load and Free don't go through Enter, so `failures` and `raises` have no effect on them;
    // `loadable` is the way to make Load fail.
    calls.push_back("Load");
    if (!loadable) return 0;
    loaded = true;
    return 0x10000000;
}

std::uintptr_t FakeWlanApi::EntryPoint(platform::WlanExport entry) const {
    // Each export gets its own made-up address, 0x10 apart: value 3 gives 0x10001030. They are
    // numbers to compare, not functions to call. The result is 0 while nothing is loaded.
    return loaded ? 0x10001000 + static_cast<std::uintptr_t>(entry) * 0x10 : 0;
}

bool FakeWlanApi::Free() {
    calls.push_back("Free");
    // Handles still open stay in `handles_`: they go on being counted, and they are valid again
    // after another Load.
    loaded = false;
    return true;
}

WinError FakeWlanApi::OpenHandle(std::uint32_t version, std::uint32_t* negotiated_version, WlanHandle* handle) {
    if (WinError e = Enter("OpenHandle", 0)) return e;
    // Kept only for an open that succeeds. The version asked for is also the one granted.
    client_version = version;
    *negotiated_version = version;
    *handle = next_handle_++;
    // Numbers only go up and are not given out again, so a closed handle stays invalid even after
    // later opens.
    handles_.insert(*handle);
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::CloseHandle(WlanHandle handle) {
    // Closing a handle twice gives kErrorInvalidHandle the second time. If `raises` names this
    // call, the exception leaves before either erase and the handle remains open.
    if (WinError e = Enter("CloseHandle", handle)) {
        handles_.erase(handle);  // a refused close still lets the handle go: it is not counted as left open
        return e;
    }
    handles_.erase(handle);
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::EnumInterfaces(WlanHandle handle, std::vector<platform::WlanInterfaceInfo>* interfaces) {
    if (WinError e = Enter("EnumInterfaces", handle)) return e;
    // Cleared only after the gate, so a failed call leaves the caller's list as it was.
    interfaces->clear();
    for (const FakeWlanAdapter& a : adapters) interfaces->push_back(a.info);
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::QueryCurrentConnection(WlanHandle handle, const std::string& guid,
                                             platform::WlanConnectionAttributes* connection) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("QueryCurrentConnection", handle, guid, &a)) return e;
    // The adapter exists but has nothing to report, hence an error other than the kErrorNotFound
    // of an unknown GUID.
    if (!a->has_connection) return kFakeWlanInvalidState;
    *connection = a->connection;
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::QueryStatistics(WlanHandle handle, const std::string& guid,
                                      platform::WlanStatistics* statistics) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("QueryStatistics", handle, guid, &a)) return e;
    *statistics = a->statistics;
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::QueryRadioState(WlanHandle handle, const std::string& guid, platform::WlanRadioState* radio) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("QueryRadioState", handle, guid, &a)) return e;
    *radio = a->radio;
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::Scan(WlanHandle handle, const std::string& guid) {
    FakeWlanAdapter* a = nullptr;
    // Starts nothing: the networks and BSSs stay as the test filled them.
    return EnterAdapter("Scan", handle, guid, &a);
}

WinError FakeWlanApi::GetAvailableNetworkList(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                              std::vector<platform::WlanAvailableNetwork>* networks) {
    FakeWlanAdapter* a = nullptr;
    // The flags are part of the recorded name, so a failure must be keyed with them too:
    // "GetAvailableNetworkList(0)" does not fail a call with flags 2. The list itself is not
    // filtered by them.
    if (WinError e = EnterAdapter("GetAvailableNetworkList(" + std::to_string(flags) + ")", handle, guid, &a)) return e;
    *networks = a->networks;
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::GetNetworkBssList(WlanHandle handle, const std::string& guid, std::uint32_t bss_type,
                                        std::vector<platform::WlanBssEntry>* entries) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("GetNetworkBssList", handle, guid, &a)) return e;
    entries->clear();
    // Only entries of exactly the type asked for are returned; no match gives an empty list and
    // success.
    for (const platform::WlanBssEntry& b : a->bss)
        if (b.bss_type == bss_type) entries->push_back(b);
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::SetProfile(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                 const std::string& document, bool overwrite, std::uint32_t* reason_code) {
    *reason_code = 0;
    FakeWlanAdapter* a = nullptr;
    // The reason code was set to 0 before this, so it is defined even when the gate refuses the
    // call.
    if (WinError e = EnterAdapter("SetProfile", handle, guid, &a)) return e;
    std::string name;
    if (!DocumentName(document, &name)) {
        *reason_code = refusal_reason;
        return platform::kErrorBadProfile;
    }
    // Names are unique among the profiles stored here. Replacing one keeps its place in the list
    // and its `granted_access`.
    for (FakeWlanProfile& p : a->profiles)
        if (p.name == name) {
            if (!overwrite) return platform::kErrorAlreadyExists;
            p.flags = flags;
            p.document = document;
            return platform::kErrorSuccess;
        }
    // `granted_access` is not given and takes its default.
    a->profiles.push_back({name, flags, document});
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::Connect(WlanHandle handle, const std::string& guid, const std::string&, std::uint32_t) {
    FakeWlanAdapter* a = nullptr;
    // Neither the state nor `has_connection` changes, and the profile name is not recorded.
    return EnterAdapter("Connect", handle, guid, &a);
}

WinError FakeWlanApi::Disconnect(WlanHandle handle, const std::string& guid) {
    FakeWlanAdapter* a = nullptr;
    return EnterAdapter("Disconnect", handle, guid, &a);
}

WinError FakeWlanApi::SetInterface(WlanHandle handle, const std::string& guid, std::uint32_t, std::uint32_t) {
    FakeWlanAdapter* a = nullptr;
    return EnterAdapter("SetInterface", handle, guid, &a);
}

WinError FakeWlanApi::GetProfileList(WlanHandle handle, const std::string& guid,
                                     std::vector<platform::WlanProfileInfo>* profiles) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("GetProfileList", handle, guid, &a)) return e;
    profiles->clear();
    // Listed in stored order, which is the order in which new names were added unless the test
    // rearranged them.
    for (const FakeWlanProfile& p : a->profiles) profiles->push_back({p.name, p.flags});
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::SetProfileList(WlanHandle handle, const std::string& guid, const std::vector<std::string>&) {
    FakeWlanAdapter* a = nullptr;
    // The given order is ignored: GetProfileList returns the same order afterwards.
    return EnterAdapter("SetProfileList", handle, guid, &a);
}

WinError FakeWlanApi::DeleteProfile(WlanHandle handle, const std::string& guid, const std::string& name) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("DeleteProfile", handle, guid, &a)) return e;
    auto p =
        std::find_if(a->profiles.begin(), a->profiles.end(), [&](const FakeWlanProfile& p) { return p.name == name; });
    // The same error as for an unknown adapter, so the result alone does not tell which of the two
    // was missing.
    if (p == a->profiles.end()) return platform::kErrorNotFound;
    a->profiles.erase(p);
    return platform::kErrorSuccess;
}

WinError FakeWlanApi::GetProfile(WlanHandle handle, const std::string& guid, const std::string& name,
                                 std::string* document, std::uint32_t* flags, std::uint32_t* granted_access) {
    FakeWlanAdapter* a = nullptr;
    if (WinError e = EnterAdapter("GetProfile", handle, guid, &a)) return e;
    // The three outputs are written only when the name is found.
    for (const FakeWlanProfile& p : a->profiles)
        if (p.name == name) {
            *document = p.document;
            *flags = p.flags;
            *granted_access = p.granted_access;
            return platform::kErrorSuccess;
        }
    return platform::kErrorNotFound;
}

}  // namespace wiz::test
