// The simulated Wi-Fi library over the radio of a small world, in virtual time.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using sim::kWiFiBadAdapter;
using sim::kWiFiBadArgument;
using sim::kWiFiBadDocument;
using sim::kWiFiBadNetwork;
using sim::kWiFiNoProfile;
using sim::kWiFiNotInRange;
using sim::kWiFiServiceStopped;
using sim::kWiFiUnknownHandle;

// Adapter 0 has static settings and hears two networks; adapter 1 (DHCP)
// hears every network with a signal.
constexpr const char* kWorld = R"w({"wifi": {
  "adapters": [
    {"name": "Carte réseau sans fil Intel(R)", "guid": "{0F3C2B1A-0000-4000-8000-000000000001}",
     "dhcp": false, "address": "10.0.0.7", "mask": "255.0.0.0", "gateway": "10.0.0.1",
     "sees": ["Pellbox_1A2B", "Voisin"]},
    {"name": "Wi-Fi Wireless LAN USB Adapter"}
  ],
  "networks": [
    {"ssid": "Pellbox_1A2B", "security": "wpa", "key": "Cle-Wpa-2011", "signal": 80, "box": true, "dhcp": {"delay_ms": 3000}},
    {"ssid": "Voisin", "security": "wep", "key": "AB12CD34EF", "dhcp": "link-local"},
    {"ssid": "Cafe", "security": "open", "dhcp": "none"},
    {"ssid": "Lointain", "key": "loin-loin", "signal": 0}
  ],
  "profiles": {"Wi-Fi Wireless LAN USB Adapter": [{"name": "Maison", "key": "maison-2009"}]}
}})w";

// Makes text fit for XML element content by replacing the ampersand and the two angle brackets
// with entities. It reads the input once and writes to a separate string, so the ampersand that
// starts an inserted entity is not escaped again. Quotes pass through unchanged, which is enough
// because the result is never placed inside an attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// A profile document as the wizard's template gives it.
std::string Document(const std::string& name, const std::string& ssid, const std::string& key,
                     const std::string& authentication = "WPAPSK", const std::string& encryption = "TKIP") {
    // Name, SSID and key are escaped, while authentication and encryption go in as they are, so
    // callers must pass plain words for those two. The document says manual for the connection
    // mode; storing tests change that through the ".ConnectionMode" option. An empty key still
    // gives a keyMaterial element. DocumentsMustBeWellFormedProfiles cuts and replaces exact
    // pieces of this text, so a change of the markup here must be carried over there.
    return "<?xml version=\"1.0\"?>\n"
           "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
           "<name>" +
           Escaped(name) + "</name><SSIDConfig><SSID><name>" + Escaped(ssid) +
           "</name></SSID></SSIDConfig>"
           "<connectionType>ESS</connectionType><connectionMode>manual</connectionMode>"
           "<MSM><security><authEncryption><authentication>" +
           authentication +
           "</authentication>"
           "<encryption>" +
           encryption +
           "</encryption><useOneX>false</useOneX></authEncryption>"
           "<sharedKey><keyType>passPhrase</keyType><protected>false</protected>"
           "<keyMaterial>" +
           Escaped(key) + "</keyMaterial></sharedKey></security></MSM></WLANProfile>";
}

// Gives each test its own simulated PC with kWorld loaded. Library calls go through lib, and their
// effects can also be read straight from pc.radio, which several tests use to check what a call
// really stored. Time moves only by Advance, so an address that takes 3000 ms to arrive costs no
// real waiting.
class SimWiFiLibraryTest : public ::testing::Test {
protected:
    // The body runs after the members below have been initialised, so pc is complete and lib
    // already refers to its library when the world is loaded.
    SimWiFiLibraryTest() { pc.LoadWorld(kWorld); }

    // Loads, stores and frees a profile; the status of the store.
    std::int32_t StoreProfile(int adapter, const std::string& document) {
        // Handles and error codes share one return type, and WiFiFailed tells them apart. A
        // document that is refused makes the helper return that error at once, with nothing to
        // free.
        std::int32_t handle = lib.LoadTmpProfileFromString(document);
        if (platform::WiFiFailed(handle)) return handle;
        EXPECT_EQ(lib.SetTmpProfileOption(handle, ".ConnectionMode", "auto"), 0);
        // The status is kept until the handle has been freed, so a store that fails does not leave
        // a temporary profile behind. Freeing is harmless to the stored copy, which lives on the
        // adapter.
        std::int32_t stored = lib.SetTmpProfileToAdapter(handle, adapter);
        EXPECT_EQ(lib.FreeTmpProfile(handle), 0);
        return stored;
    }
    // Runs a call that fills a string and returns what it left there. The starting value shows
    // whether the call wrote at all: a call that succeeds without writing gives "(untouched)" and
    // not an empty string. The status is checked with EXPECT because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    std::string Text(const std::function<std::int32_t(std::string*)>& call, std::int32_t expected = 0) {
        std::string text = "(untouched)";
        EXPECT_EQ(call(&text), expected);
        return text;
    }
    // An empty result means that the adapter is not associated, since the call itself still
    // returns 0 in that case.
    std::string CurrentName(int adapter) {
        return Text([&](std::string* s) { return lib.GetCurrentNetworkName(adapter, s, 257); });
    }
    std::string CurrentAddress(int adapter) {
        std::string address, mask, gateway;
        EXPECT_EQ(lib.GetAdapterCurrentIPInfo(adapter, &address, &mask, &gateway, 256), 0);
        return address;
    }
    void Advance(std::uint64_t ms) { pc.VirtualLoop()->AdvanceBy(ms); }

    // Must stay declared before lib: members are initialised in the order of their declaration,
    // and lib binds to a part of pc.
    sim::SimPc pc;
    sim::SimWiFiLibrary& lib = pc.wifi;
};

// Checks counts, index limits and the cutting of text to the caller's buffer. The order matters,
// because network names are read by index from the result of the last scan, so both adapters must
// have been scanned before the table runs.
TEST_F(SimWiFiLibraryTest, EnumerationsAndBuffers) {
    EXPECT_EQ(lib.EnumerateAdapters(), 2);
    // The second argument chooses between scanning (1) and reading the result of the last scan
    // (0). Without a scan the answer is a count of 0 and not an error.
    EXPECT_EQ(lib.EnumerateAvailableNetworks(1, 0), 0);  // no scan yet
    // Adapter 0 hears only the two networks of its "sees" list. Adapter 1 has no such list and
    // hears three of the four, so Voisin and Cafe, which state no signal, must get a default above
    // zero.
    EXPECT_EQ(lib.EnumerateAvailableNetworks(0, 1), 2);
    EXPECT_EQ(lib.EnumerateAvailableNetworks(1, 1), 3);  // Lointain has no signal
    // No new scan here: the three networks found by the line above are still held.
    EXPECT_EQ(lib.EnumerateAvailableNetworks(1, 0), 3);
    EXPECT_EQ(lib.EnumerateAvailableNetworks(2, 1), kWiFiBadAdapter);

    // One text-returning call with the status and the buffer content it must give. The text of a
    // failing row is "(untouched)", which proves that a refused call does not write to the
    // caller's string.
    struct Case {
        const char* what;
        std::function<std::int32_t(std::string*)> call;
        std::int32_t status;
        const char* text;
    };
    // Buffer sizes count the terminator, so 10 leaves room for 9 characters, 4 gives "Mai", and 1
    // gives an empty string with success, while 0 is a bad argument. The count is of characters
    // and not bytes: "Carte rés" is 9 characters but 10 bytes in UTF-8. Network indexes follow the
    // order of the world, leaving out what the adapter does not hear, so Cafe is 2 on adapter 1
    // and index 3 does not exist.
    const Case cases[] = {
        {"name", [&](std::string* s) { return lib.GetAdapterName(0, s, 257); }, 0, "Carte réseau sans fil Intel(R)"},
        {"name cut to 9 characters", [&](std::string* s) { return lib.GetAdapterName(0, s, 10); }, 0, "Carte rés"},
        {"name in a buffer of 1", [&](std::string* s) { return lib.GetAdapterName(1, s, 1); }, 0, ""},
        {"name in a buffer of 0", [&](std::string* s) { return lib.GetAdapterName(1, s, 0); }, kWiFiBadArgument,
         "(untouched)"},
        {"name of adapter 2", [&](std::string* s) { return lib.GetAdapterName(2, s, 257); }, kWiFiBadAdapter,
         "(untouched)"},
        {"name of adapter -1", [&](std::string* s) { return lib.GetAdapterName(-1, s, 257); }, kWiFiBadAdapter,
         "(untouched)"},
        {"GUID", [&](std::string* s) { return lib.GetAdapterGUID(0, s, 257); }, 0,
         "{0F3C2B1A-0000-4000-8000-000000000001}"},
        {"default GUID", [&](std::string* s) { return lib.GetAdapterGUID(1, s, 257); }, 0,
         "{6B1E2A40-58C3-4F0D-9A7E-000000000002}"},
        {"network 0 of adapter 0", [&](std::string* s) { return lib.GetAvailableNetworkName(0, 0, s, 257); }, 0,
         "Pellbox_1A2B"},
        {"network 1 of adapter 0", [&](std::string* s) { return lib.GetAvailableNetworkName(0, 1, s, 257); }, 0,
         "Voisin"},
        {"network 2 of adapter 1", [&](std::string* s) { return lib.GetAvailableNetworkName(1, 2, s, 257); }, 0,
         "Cafe"},
        {"network cut", [&](std::string* s) { return lib.GetAvailableNetworkName(1, 0, s, 8); }, 0, "Pellbox"},
        {"network 3 of adapter 1", [&](std::string* s) { return lib.GetAvailableNetworkName(1, 3, s, 257); },
         kWiFiBadNetwork, "(untouched)"},
        {"network 2 of adapter 0", [&](std::string* s) { return lib.GetAvailableNetworkName(0, 2, s, 257); },
         kWiFiBadNetwork, "(untouched)"},
        {"current network", [&](std::string* s) { return lib.GetCurrentNetworkName(1, s, 257); }, 0, ""},
        {"stored profile", [&](std::string* s) { return lib.GetProfileName(1, 0, s, 256); }, 0, "Maison"},
        {"profile cut", [&](std::string* s) { return lib.GetProfileName(1, 0, s, 4); }, 0, "Mai"},
        {"no profile 1", [&](std::string* s) { return lib.GetProfileName(1, 1, s, 256); }, kWiFiNoProfile,
         "(untouched)"},
        {"no profile on adapter 0", [&](std::string* s) { return lib.GetProfileName(0, 0, s, 256); }, kWiFiNoProfile,
         "(untouched)"},
    };
    for (const Case& c : cases) {
        // Set anew for every row, so text left by an earlier call cannot make a later one pass.
        std::string text = "(untouched)";
        EXPECT_EQ(c.call(&text), c.status) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
    EXPECT_EQ(lib.EnumerateProfiles(0), 0);
    EXPECT_EQ(lib.EnumerateProfiles(1), 1);

    std::string address, mask, gateway;
    // Starts at a value that is neither 0 nor 1, so a call that forgets to write the flag is
    // noticed.
    std::int32_t dhcp = -1;
    EXPECT_EQ(lib.GetAdapterIPInfo(0, &address, &mask, &gateway, &dhcp, 256), 0);
    EXPECT_EQ(address + " " + mask + " " + gateway + " " + std::to_string(dhcp), "10.0.0.7 255.0.0.0 10.0.0.1 0");
    EXPECT_EQ(lib.GetAdapterIPInfo(1, &address, &mask, &gateway, &dhcp, 256), 0);
    // A DHCP adapter has no configured addresses, and the call reports zeros with the flag at 1
    // instead of failing.
    EXPECT_EQ(address + " " + mask + " " + gateway + " " + std::to_string(dhcp), "0.0.0.0 0.0.0.0 0.0.0.0 1");
    EXPECT_EQ(lib.GetAdapterIPInfo(0, &address, &mask, &gateway, &dhcp, 5), 0);
    EXPECT_EQ(address + " " + mask + " " + gateway, "10.0 255. 10.0");
}

// Follows a temporary profile from loading to freeing, then the stored copy through replacement
// and deletion. Stored profiles are addressed by their index on one adapter, and temporary ones by
// a handle that belongs to no adapter.
TEST_F(SimWiFiLibraryTest, ProfilesAreStoredReplacedAndDeleted) {
    std::int32_t handle = lib.LoadTmpProfileFromString(Document("Pellbox_1A2B", "Pellbox_1A2B", "premier"));
    ASSERT_FALSE(platform::WiFiFailed(handle));
    EXPECT_GT(handle, 0);
    EXPECT_EQ(lib.SetTmpProfileOption(handle, ".ConnectionMode", "auto"), 0);
    EXPECT_EQ(lib.SetTmpProfileOption(handle, ".Colour", "blue"), kWiFiBadArgument);
    // A store on an adapter that does not exist leaves the handle valid, as the successful store
    // on the next line shows.
    EXPECT_EQ(lib.SetTmpProfileToAdapter(handle, 2), kWiFiBadAdapter);
    EXPECT_EQ(lib.SetTmpProfileToAdapter(handle, 1), 0);
    EXPECT_EQ(lib.FreeTmpProfile(handle), 0);
    // A freed handle is refused by each call that takes one, including a second free.
    EXPECT_EQ(lib.FreeTmpProfile(handle), kWiFiUnknownHandle);
    EXPECT_EQ(lib.SetTmpProfileToAdapter(handle, 1), kWiFiUnknownHandle);
    EXPECT_EQ(lib.SetTmpProfileOption(handle, ".ConnectionMode", "auto"), kWiFiUnknownHandle);

    // The world's "Maison" holds index 0, so the new profile is number 1. ASSERT is needed because
    // the lines below index the vector without a check.
    ASSERT_EQ(lib.EnumerateProfiles(1), 2);
    // A reference to the radio's own list and not a copy, so the checks after the replacement see
    // the new content without fetching it again.
    const std::vector<sim::RadioProfile>& stored = pc.radio.adapters[1].profiles;
    EXPECT_EQ(stored[1].name, "Pellbox_1A2B");
    EXPECT_EQ(stored[1].ssid, "Pellbox_1A2B");
    EXPECT_EQ(stored[1].key, "premier");
    // The document itself says manual; this value comes from the option set on the temporary
    // profile before it was stored.
    EXPECT_EQ(stored[1].connection_mode, "auto");

    // The same name in other letters replaces it, in its place.
    ASSERT_EQ(StoreProfile(1, Document("PELLBOX_1a2b", "Pellbox_1A2B", "second")), 0);
    ASSERT_EQ(lib.EnumerateProfiles(1), 2);
    // The replacement takes over the new spelling of the name as well as the new key, while the
    // count stays at 2.
    EXPECT_EQ(stored[1].name, "PELLBOX_1a2b");
    EXPECT_EQ(stored[1].key, "second");
    EXPECT_EQ(lib.EnumerateProfiles(0), 0);  // per adapter

    // With two profiles, index 2 is the first one past the end. The refused call removes nothing,
    // so the next deletion still finds index 0.
    EXPECT_EQ(lib.DeleteProfile(1, 2), kWiFiNoProfile);
    EXPECT_EQ(lib.DeleteProfile(1, 0), 0);
    ASSERT_EQ(lib.EnumerateProfiles(1), 1);
    // Deleting index 0 moves the later profile down from 1 to 0. Code that deletes several
    // profiles by index has to allow for this shift.
    EXPECT_EQ(Text([&](std::string* s) { return lib.GetProfileName(1, 0, s, 256); }), "PELLBOX_1a2b");
}

// Feeds variants of one good document to the loader. Broken XML and a missing or empty required
// field lead to the same status, kWiFiBadDocument, so a caller cannot tell them apart by the
// result.
TEST_F(SimWiFiLibraryTest, DocumentsMustBeWellFormedProfiles) {
    struct Case {
        std::string what;
        std::string document;
        bool accepted;
        std::string key;  // as read, when accepted
    };
    // The key contains each of the three characters that Escaped replaces, so reading it back
    // exercises all of them.
    const std::string good = Document("Pellbox_1A2B", "Pellbox_1A2B", "R&D<1>");
    std::string raw_ampersand = good;
    // The escaped form of "R&D" is 7 characters long. Putting the plain form back leaves a bare
    // ampersand, which XML does not allow in text.
    raw_ampersand.replace(raw_ampersand.find("R&amp;D"), 7, "R&D");
    std::string no_ssid = good;
    // Removes the whole SSIDConfig element, closing tag included; the 13 is the length of that
    // tag. The rest stays well formed, so this row fails for the missing SSID and not for its
    // syntax.
    no_ssid.replace(no_ssid.find("<SSIDConfig>"), no_ssid.find("</SSIDConfig>") + 13 - no_ssid.find("<SSIDConfig>"),
                    "");
    // The "cut short" row loses its last 5 characters, which leaves the closing tag of the root
    // incomplete. The empty SSID and empty name rows show that an element without text counts as
    // missing.
    const Case cases[] = {
        {"escaped key", good, true, "R&D<1>"},
        {"raw ampersand", raw_ampersand, false, ""},
        {"no SSID", no_ssid, false, ""},
        {"empty SSID", Document("n", "", "k"), false, ""},
        {"no name", Document("", "s", "k"), false, ""},
        {"other root", "<Profile><name>n</name></Profile>", false, ""},
        {"cut short", good.substr(0, good.size() - 5), false, ""},
        {"empty", "", false, ""},
    };
    for (const Case& c : cases) {
        std::int32_t handle = lib.LoadTmpProfileFromString(c.document);
        if (!c.accepted) {
            EXPECT_EQ(handle, kWiFiBadDocument) << c.what;
            continue;
        }
        // A failed load has no entry in the temporary map, and at() would then throw, so the test
        // stops here with the row's name instead.
        ASSERT_FALSE(platform::WiFiFailed(handle)) << c.what;
        EXPECT_EQ(pc.radio.temporary.at(handle).key, c.key) << c.what;
    }
    std::string numeric = good;
    // The escaped key is 16 characters long. Its R is replaced by the decimal reference 82 and its
    // D by the hexadecimal reference 44, which must decode to the same key as before.
    numeric.replace(numeric.find("R&amp;D&lt;1&gt;"), 16, "&#82;&amp;&#x44;&lt;1&gt;");
    std::int32_t handle = lib.LoadTmpProfileFromString(numeric);
    ASSERT_FALSE(platform::WiFiFailed(handle));
    EXPECT_EQ(pc.radio.temporary.at(handle).key, "R&D<1>");
}

// One connection attempt and what must be seen of it at three moments: right after the call, 1 ms
// before the network's delay ends, and once it has passed. The later address is compared as a
// prefix, so "169.254." accepts whichever link-local address the radio picks.
struct Attempt {
    const char* what;
    int adapter;
    const char* ssid;
    const char* key;
    const char* authentication;
    const char* encryption;
    bool associates;
    const char* address_at_once;  // right after ConnectToNetwork
    const char* address_later;    // once the network's delay has passed
    bool box;
};

// Takes each attempt through association, address and disconnection. Associating and getting an
// address are separate steps: the network's name is there at once, while a DHCP address appears
// only after the delay given in the world.
TEST_F(SimWiFiLibraryTest, AssociationAndAddressInVirtualTime) {
    // The wrong key differs from the right one only in the case of its first letter, so keys are
    // compared exactly. A WEP key given through the WPA pass-phrase template still associates with
    // Voisin, but a WEP profile does not open the WPA network.
    const Attempt cases[] = {
        {"right key", 1, "Pellbox_1A2B", "Cle-Wpa-2011", "WPAPSK", "TKIP", true, "0.0.0.0", "192.168.1.101", true},
        {"right key, WPA2", 1, "Pellbox_1A2B", "Cle-Wpa-2011", "WPA2PSK", "AES", true, "0.0.0.0", "192.168.1.101",
         true},
        {"wrong key", 1, "Pellbox_1A2B", "cle-wpa-2011", "WPAPSK", "TKIP", false, "0.0.0.0", "0.0.0.0", false},
        // Its address lies outside the box's subnet: associated, yet the box is out of reach.
        {"static adapter", 0, "Pellbox_1A2B", "Cle-Wpa-2011", "WPAPSK", "TKIP", true, "10.0.0.7", "10.0.0.7", false},
        {"WEP key", 1, "Voisin", "AB12CD34EF", "open", "WEP", true, "0.0.0.0", "169.254.", false},
        {"WEP key in the pass-phrase template", 1, "Voisin", "AB12CD34EF", "WPAPSK", "TKIP", true, "0.0.0.0",
         "169.254.", false},
        {"WPA key in a WEP profile", 1, "Pellbox_1A2B", "Cle-Wpa-2011", "open", "WEP", false, "0.0.0.0", "0.0.0.0",
         false},
        {"open network without DHCP", 1, "Cafe", "", "open", "none", true, "0.0.0.0", "0.0.0.0", false},
    };
    for (const Attempt& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own PC, so neither an association nor elapsed time from one attempt
        // can reach the next.
        sim::SimPc fresh;
        fresh.LoadWorld(kWorld);
        // The tick count wraps during the DHCP delay.
        fresh.VirtualLoop()->SetTickBase(0xFFFFFFFFu - 1000);
        sim::SimWiFiLibrary& l = fresh.wifi;
        std::int32_t handle =
            l.LoadTmpProfileFromString(Document(c.ssid, c.ssid, c.key, c.authentication, c.encryption));
        // The document uses the SSID as the profile name too, which is why the same string serves
        // below as the name to connect with.
        ASSERT_EQ(l.SetTmpProfileToAdapter(handle, c.adapter), 0);
        ASSERT_EQ(l.ConnectToNetwork(c.adapter, c.ssid), 0);  // the attempt starts either way

        std::string name, address, mask, gateway;
        ASSERT_EQ(l.GetCurrentNetworkName(c.adapter, &name, 257), 0);
        // With a wrong key ConnectToNetwork returned 0 all the same; the failure shows only as an
        // empty network name.
        EXPECT_EQ(name, c.associates ? c.ssid : "");
        ASSERT_EQ(l.GetAdapterCurrentIPInfo(c.adapter, &address, &mask, &gateway, 256), 0);
        EXPECT_EQ(address, c.address_at_once);
        // Stops 1 ms short of Pellbox_1A2B's 3000 ms delay to prove that the address does not come
        // early. The tick base lies 1000 below the 32-bit maximum, so the count passes through
        // zero within this step and a plain comparison of ticks would go wrong.
        fresh.VirtualLoop()->AdvanceBy(2999);
        ASSERT_EQ(l.GetAdapterCurrentIPInfo(c.adapter, &address, &mask, &gateway, 256), 0);
        EXPECT_EQ(address, c.address_at_once);
        EXPECT_EQ(fresh.radio.ConnectedToBox(), c.box && sim::SimRadio::Usable(c.address_at_once));
        // Completes the 3000 ms, the first moment at which the DHCP address has to be there.
        fresh.VirtualLoop()->AdvanceBy(1);
        ASSERT_EQ(l.GetAdapterCurrentIPInfo(c.adapter, &address, &mask, &gateway, 256), 0);
        EXPECT_TRUE(StartsWith(address, c.address_later)) << address;
        fresh.VirtualLoop()->AdvanceBy(120000);  // and it stays
        ASSERT_EQ(l.GetAdapterCurrentIPInfo(c.adapter, &address, &mask, &gateway, 256), 0);
        EXPECT_TRUE(StartsWith(address, c.address_later)) << address;
        EXPECT_EQ(fresh.radio.ConnectedToBox(), c.box);
        // BoxLink returns an optional, which is read only when it holds a value. The link must
        // name the adapter that associated and the network it joined.
        if (std::optional<sim::Attachment> link = fresh.radio.BoxLink(); c.box && link) {
            EXPECT_EQ(link->adapter_name, fresh.radio.adapters[c.adapter].name);
            EXPECT_EQ(link->lan, c.ssid);
        }

        // Disconnecting succeeds even on the rows that never associated.
        EXPECT_EQ(l.DisconnectFromNetwork(c.adapter), 0);
        ASSERT_EQ(l.GetCurrentNetworkName(c.adapter, &name, 257), 0);
        EXPECT_EQ(name, "");
        ASSERT_EQ(l.GetAdapterCurrentIPInfo(c.adapter, &address, &mask, &gateway, 256), 0);
        EXPECT_EQ(address + " " + mask + " " + gateway, "0.0.0.0 0.0.0.0 0.0.0.0");
        EXPECT_FALSE(fresh.radio.ConnectedToBox());
    }
}

// Checks the whole address set handed out by the box's network, after a connection made with the
// profile's name in other letters.
TEST_F(SimWiFiLibraryTest, DhcpAddressCarriesMaskAndGateway) {
    ASSERT_EQ(StoreProfile(1, Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011")), 0);
    ASSERT_EQ(lib.ConnectToNetwork(1, "pellbox_1a2b"), 0);  // profile names ignore case
    Advance(3000);
    std::string address, mask, gateway;
    ASSERT_EQ(lib.GetAdapterCurrentIPInfo(1, &address, &mask, &gateway, 256), 0);
    // The box's network hands out the box as gateway.
    EXPECT_EQ(address + " " + mask + " " + gateway, "192.168.1.101 255.255.255.0 192.168.1.254");
    // Deleting the profile in use ends the association.
    ASSERT_EQ(lib.DeleteProfile(1, 1), 0);
    // Index 1 was the profile in use, because "Maison" from the world comes first.
    EXPECT_EQ(CurrentName(1), "");
}

// Changes an associated adapter from static to DHCP. The association stays, but the address is
// given up and asked for again, so the full 3000 ms delay applies from the moment of the change.
TEST_F(SimWiFiLibraryTest, SwitchingToDhcpTakesTheNetworksAddress) {
    ASSERT_EQ(StoreProfile(0, Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011")), 0);
    ASSERT_EQ(lib.ConnectToNetwork(0, "Pellbox_1A2B"), 0);
    // A static address is in use as soon as the adapter is associated, with no delay.
    EXPECT_EQ(CurrentAddress(0), "10.0.0.7");
    // The last argument is the DHCP flag. With 1 the addresses passed along do not come into use,
    // as the checks of the current address below show.
    EXPECT_EQ(lib.SetAdapterIPInfo(0, "10.0.0.7", "255.0.0.0", "10.0.0.1", 1), 0);
    std::string address, mask, gateway;
    std::int32_t dhcp = 0;
    ASSERT_EQ(lib.GetAdapterIPInfo(0, &address, &mask, &gateway, &dhcp, 256), 0);
    EXPECT_EQ(dhcp, 1);
    EXPECT_EQ(CurrentAddress(0), "0.0.0.0");  // asking the network now
    Advance(3000);
    // Adapter 0 receives an address ending in 100, where adapter 1 receives 101 from the same
    // network in the tests above.
    EXPECT_EQ(CurrentAddress(0), "192.168.1.100");

    // An address needs four parts, and the flag must be 0 or 1. An adapter index out of range has
    // its own code, so the three refusals do not all look alike.
    EXPECT_EQ(lib.SetAdapterIPInfo(0, "10.0.0", "255.0.0.0", "10.0.0.1", 0), kWiFiBadArgument);
    EXPECT_EQ(lib.SetAdapterIPInfo(0, "10.0.0.7", "255.0.0.0", "10.0.0.1", 2), kWiFiBadArgument);
    EXPECT_EQ(lib.SetAdapterIPInfo(5, "10.0.0.7", "255.0.0.0", "10.0.0.1", 0), kWiFiBadAdapter);
}

// Sorts out the reasons a connection is refused. The adapter is checked, then the profile on that
// adapter, then whether the profile's network can be heard, so each line below has to pass the
// earlier checks to reach its own error.
TEST_F(SimWiFiLibraryTest, ConnectionsThatCannotStart) {
    // The profile name and the SSID differ here on purpose: ConnectToNetwork takes the name
    // "Loin", and the range check looks for "Lointain".
    ASSERT_EQ(StoreProfile(1, Document("Loin", "Lointain", "loin-loin")), 0);
    // Without this profile, connecting adapter 0 to "Cafe" would stop at kWiFiNoProfile and never
    // reach the range check.
    ASSERT_EQ(StoreProfile(0, Document("Cafe", "Cafe", "", "open", "none")), 0);
    ASSERT_EQ(StoreProfile(1, Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011")), 0);
    EXPECT_EQ(lib.ConnectToNetwork(1, "Absent"), kWiFiNoProfile);
    EXPECT_EQ(lib.ConnectToNetwork(0, "Pellbox_1A2B"), kWiFiNoProfile);  // stored on adapter 1 only
    EXPECT_EQ(lib.ConnectToNetwork(1, "Maison"), kWiFiNotInRange);       // no such network
    EXPECT_EQ(lib.ConnectToNetwork(1, "Loin"), kWiFiNotInRange);         // no signal
    EXPECT_EQ(lib.ConnectToNetwork(0, "Cafe"), kWiFiNotInRange);         // adapter 0 does not hear it
    EXPECT_EQ(lib.ConnectToNetwork(2, "Cafe"), kWiFiBadAdapter);
    // None of the refused attempts may leave an adapter associated.
    EXPECT_EQ(CurrentName(0), "");
    EXPECT_EQ(CurrentName(1), "");

    // Through the Windows service, radio work needs the service.
    EXPECT_EQ(lib.SetWIFIServiceStatus(0), 0);
    EXPECT_EQ(lib.EnumerateAvailableNetworks(1, 1), kWiFiServiceStopped);
    EXPECT_EQ(lib.ConnectToNetwork(1, "Pellbox_1A2B"), kWiFiServiceStopped);
    EXPECT_EQ(CurrentName(1), "");
    // In direct mode the library drives the adapter itself.
    EXPECT_EQ(lib.SetLibraryOption(platform::kWiFiOptionDirectMode, 1), 0);
    // The service is still stopped at this point; only the mode has changed.
    EXPECT_EQ(lib.EnumerateAvailableNetworks(1, 1), 3);
    EXPECT_EQ(lib.ConnectToNetwork(1, "Pellbox_1A2B"), 0);
    EXPECT_EQ(CurrentName(1), "Pellbox_1A2B");
}

// Reads the library's facts twice: first from kWorld, which states none of them and so shows the
// defaults, then from a second PC whose world sets them.
TEST_F(SimWiFiLibraryTest, LibraryFactsAndService) {
    EXPECT_EQ(lib.GetWIFIManagerVersion(), 412);
    EXPECT_EQ(lib.IsNativeWIFI(), 0);
    EXPECT_EQ(lib.InstallDriver(0), 0);
    EXPECT_EQ(lib.GetWIFIServiceStatus(), 1);
    EXPECT_EQ(lib.SetWIFIServiceStatus(0), 0);
    EXPECT_EQ(lib.GetWIFIServiceStatus(), 0);
    EXPECT_EQ(lib.SetWIFIServiceStatus(1), 0);
    EXPECT_EQ(lib.GetWIFIServiceStatus(), 1);

    EXPECT_EQ(lib.IsDirectWIFI(), 0);
    EXPECT_EQ(lib.SetLibraryOption(platform::kWiFiOptionDirectMode, 1), 0);
    EXPECT_EQ(lib.IsDirectWIFI(), 1);
    EXPECT_EQ(lib.SetLibraryOption(platform::kWiFiOptionDirectMode, 0), 0);
    EXPECT_EQ(lib.IsDirectWIFI(), 0);
    EXPECT_EQ(lib.SetLibraryOption(platform::kWiFiOptionScanTime, 3000), 0);
    EXPECT_EQ(lib.GetLibraryOption(platform::kWiFiOptionScanTime), 3000);
    EXPECT_EQ(lib.GetLibraryOption(1), 0);

    // An empty path is refused. An accepted one is recorded in the radio as it was given.
    EXPECT_EQ(lib.SetStorageOptions("", 0), kWiFiBadArgument);
    EXPECT_EQ(lib.SetStorageOptions("C:\\Documents and Settings\\U\\Application Data\\Profiles.dat", 0), 0);
    EXPECT_EQ(pc.radio.storage_path, "C:\\Documents and Settings\\U\\Application Data\\Profiles.dat");

    sim::SimPc other;
    other.LoadWorld(R"({"wifi": {"direct": true, "native": true, "version": 305, "install_driver": false,
                                 "service": "stopped"}})");
    EXPECT_EQ(other.wifi.IsDirectWIFI(), 1);
    // Setting the option reports success although the mode does not change, so a caller has to ask
    // IsDirectWIFI to learn the mode in force.
    EXPECT_EQ(other.wifi.SetLibraryOption(platform::kWiFiOptionDirectMode, 0), 0);
    EXPECT_EQ(other.wifi.IsDirectWIFI(), 1);  // it has no other way
    // The world says "native": true, yet a library that works in direct mode answers 0 here.
    EXPECT_EQ(other.wifi.IsNativeWIFI(), 0);
    EXPECT_EQ(other.wifi.GetWIFIManagerVersion(), 305);
    EXPECT_EQ(other.wifi.InstallDriver(0), sim::kWiFiDriverFailed);
    EXPECT_EQ(other.wifi.GetWIFIServiceStatus(), 0);
    // A world without adapters gives a count of 0 and not an error, even with the service stopped.
    EXPECT_EQ(other.wifi.EnumerateAdapters(), 0);
}

// Runs the same steps in both modes, because the association is treated differently: it outlives
// the library when the service holds it, and ends with the library in direct mode.
TEST_F(SimWiFiLibraryTest, FreeAllResourcesDropsWhatTheLibraryHeld) {
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct mode" : "through the service");
        sim::SimPc fresh;
        fresh.LoadWorld(kWorld);
        sim::SimWiFiLibrary& l = fresh.wifi;
        ASSERT_EQ(l.SetLibraryOption(platform::kWiFiOptionDirectMode, direct ? 1 : 0), 0);
        // Deliberately not freed, so that FreeAllResources has a temporary profile to drop.
        std::int32_t handle = l.LoadTmpProfileFromString(Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011"));
        ASSERT_EQ(l.SetTmpProfileToAdapter(handle, 1), 0);
        ASSERT_EQ(l.EnumerateAvailableNetworks(1, 1), 3);
        ASSERT_EQ(l.ConnectToNetwork(1, "Pellbox_1A2B"), 0);

        EXPECT_EQ(l.FreeAllResources(), 0);
        // Has to be checked before any further library call, since the next one opens the library
        // again and clears the flag.
        EXPECT_TRUE(fresh.radio.released);
        EXPECT_EQ(l.FreeTmpProfile(handle), kWiFiUnknownHandle);
        EXPECT_FALSE(fresh.radio.released);  // opened again by the call
        // The scan result is gone along with the handle, so the count is 0 until a new scan.
        EXPECT_EQ(l.EnumerateAvailableNetworks(1, 0), 0);
        // Stored profiles belong to the adapter and stay: "Maison" and the one stored above.
        EXPECT_EQ(l.EnumerateProfiles(1), 2);
        std::string name;
        ASSERT_EQ(l.GetCurrentNetworkName(1, &name, 257), 0);
        EXPECT_EQ(name, direct ? "" : "Pellbox_1A2B");
    }
}

TEST_F(SimWiFiLibraryTest, InstalledAsThePcsLibrary) {
    pc.Install();
    EXPECT_EQ(ThePc().wifi, &pc.wifi);
    EXPECT_EQ(ThePc().wifi->EnumerateAdapters(), 2);
    // Puts an empty Pc back. The fixture's pc is destroyed with this test, and the global would
    // otherwise keep a pointer to its library.
    InstallPc(Pc{});
}

// Puts a one-time fault on each listed call and checks that it fails once and then works. The
// setup provides what the calls need to succeed without a fault: a stored profile, a scan result
// and a live handle.
TEST_F(SimWiFiLibraryTest, EveryCallChecksItsFaultFirst) {
    ASSERT_EQ(StoreProfile(1, Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011")), 0);
    ASSERT_EQ(lib.EnumerateAvailableNetworks(1, 1), 3);
    std::int32_t handle = lib.LoadTmpProfileFromString(Document("Pellbox_1A2B", "Pellbox_1A2B", "Cle-Wpa-2011"));
    ASSERT_FALSE(platform::WiFiFailed(handle));
    std::string a, b, c;
    std::int32_t flag = 0;
    struct Case {
        const char* call;
        std::function<std::int32_t()> run;
    };
    // The order of the rows matters, because the second run of each takes real effect.
    // GetProfileName comes before DeleteProfile, the handle is used before FreeTmpProfile, and
    // FreeAllResources is last because it drops the handle and the scan. DeleteProfile removes
    // "Maison" at index 0, so the profile needed by ConnectToNetwork remains.
    const Case cases[] = {
        {"SetLibraryOption", [&] { return lib.SetLibraryOption(0, 0); }},
        {"GetLibraryOption", [&] { return lib.GetLibraryOption(1); }},
        {"IsDirectWIFI", [&] { return lib.IsDirectWIFI(); }},
        {"IsNativeWIFI", [&] { return lib.IsNativeWIFI(); }},
        {"GetWIFIManagerVersion", [&] { return lib.GetWIFIManagerVersion(); }},
        {"InstallDriver", [&] { return lib.InstallDriver(0); }},
        {"GetWIFIServiceStatus", [&] { return lib.GetWIFIServiceStatus(); }},
        {"SetWIFIServiceStatus", [&] { return lib.SetWIFIServiceStatus(1); }},
        {"SetStorageOptions", [&] { return lib.SetStorageOptions("C:\\p.dat", 0); }},
        {"EnumerateAdapters", [&] { return lib.EnumerateAdapters(); }},
        {"GetAdapterName", [&] { return lib.GetAdapterName(1, &a, 257); }},
        {"GetAdapterGUID", [&] { return lib.GetAdapterGUID(1, &a, 257); }},
        {"GetAdapterIPInfo", [&] { return lib.GetAdapterIPInfo(1, &a, &b, &c, &flag, 256); }},
        {"SetAdapterIPInfo", [&] { return lib.SetAdapterIPInfo(1, "0.0.0.0", "0.0.0.0", "0.0.0.0", 1); }},
        {"GetAdapterCurrentIPInfo", [&] { return lib.GetAdapterCurrentIPInfo(1, &a, &b, &c, 256); }},
        {"EnumerateAvailableNetworks", [&] { return lib.EnumerateAvailableNetworks(1, 0); }},
        {"GetAvailableNetworkName", [&] { return lib.GetAvailableNetworkName(1, 0, &a, 257); }},
        {"GetCurrentNetworkName", [&] { return lib.GetCurrentNetworkName(1, &a, 257); }},
        {"EnumerateProfiles", [&] { return lib.EnumerateProfiles(1); }},
        {"GetProfileName", [&] { return lib.GetProfileName(1, 0, &a, 256); }},
        {"DeleteProfile", [&] { return lib.DeleteProfile(1, 0); }},
        {"LoadTmpProfileFromString",
         [&] { return lib.LoadTmpProfileFromString(Document("Pellbox_1A2B", "Pellbox_1A2B", "k")); }},
        {"SetTmpProfileOption", [&] { return lib.SetTmpProfileOption(handle, ".ConnectionMode", "auto"); }},
        {"SetTmpProfileToAdapter", [&] { return lib.SetTmpProfileToAdapter(handle, 1); }},
        {"FreeTmpProfile", [&] { return lib.FreeTmpProfile(handle); }},
        {"ConnectToNetwork", [&] { return lib.ConnectToNetwork(1, "Pellbox_1A2B"); }},
        {"DisconnectFromNetwork", [&] { return lib.DisconnectFromNetwork(1); }},
        {"FreeAllResources", [&] { return lib.FreeAllResources(); }},
    };
    for (const Case& k : cases) {
        // The empty match fits any detail, and the final 1 limits the rule to one firing. Only the
        // low 16 bits of the code reach the result: 0x10005 is reduced to 0x0005 and returned as
        // 0x7A000005.
        pc.faults.Add(std::string("WiFi.") + k.call, 0x10005, {}, 1);
        EXPECT_EQ(k.run(), 0x7A000005) << k.call;
        EXPECT_FALSE(platform::WiFiFailed(k.run())) << k.call << " (the rule fired once)";
    }

    // A faulted call changes nothing.
    int profiles = lib.EnumerateProfiles(1);
    pc.faults.Add("WiFi.DeleteProfile", 5);
    EXPECT_EQ(lib.DeleteProfile(1, 0), 0x7A000005);
    EXPECT_EQ(lib.EnumerateProfiles(1), profiles);

    // A rule's match is compared with the call's detail.
    pc.faults.Add("WiFi.ConnectToNetwork", 1168, "Pellbox");
    // "USB" occurs in the name of adapter 1 alone, so the same call on adapter 0 still succeeds.
    pc.faults.Add("WiFi.GetAdapterName", 5, "USB");
    EXPECT_EQ(lib.ConnectToNetwork(1, "Pellbox_1A2B"), 0x7A000490);
    EXPECT_EQ(lib.ConnectToNetwork(1, "Absent"), kWiFiNoProfile);
    EXPECT_EQ(lib.GetAdapterName(0, &a, 257), 0);
    EXPECT_EQ(lib.GetAdapterName(1, &a, 257), 0x7A000005);
}

}  // namespace
}  // namespace wiz::test
