#pragma once
// The Wi-Fi manager on the simulated PC, in virtual time: the simulated radio
// and web, the Wi-Fi library's calls written down on their way to the
// simulated library; a user who watches the progress window and presses its
// buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/xml_escape.h"
#include "sim/sim_loop.h"
#include "shell/app_data.h"
#include "shell/form_dialer.h"
#include "shell/form_wait.h"
#include "sim/sim_radio.h"
#include "sim/sim_wifi_library.h"
#include "support/recording_wifi_library.h"
#include "support/sim_wizard.h"
#include "ui/ui_host.h"
#include "wifi/profile.h"
#include "wifi_impl/profile_template.h"
#include "wifi_impl/tdm_wifi_mgr_ng.h"

namespace wiz::test {

// A key with every character XML treats apart.
inline const std::string kWiFiKey = "Kq7&Zp<2Lm\"9'>x";

// The box's network of the tests: its key is the one the wizard writes in the profile.
inline const std::string kBoxNetwork = "Pellbox_1A2B";
// The status an injected fault of the library gives is built from this error.
inline constexpr platform::WinError kFault = 0xABCD;

// A profile stored on an adapter for the network of the same name.
inline sim::RadioProfile StoredProfile(const std::string& name) {
    sim::RadioProfile p;
    p.name = name;
    p.ssid = name;
    p.authentication = "WPA2PSK";
    p.encryption = "AES";
    return p;
}
// The names of the profiles stored on an adapter, in order.
inline std::vector<std::string> ProfileNames(const sim::RadioAdapter& adapter) {
    std::vector<std::string> names;
    for (const sim::RadioProfile& p : adapter.profiles) names.push_back(p.name);
    return names;
}

// The adapter's GUID unless a test gives another.
inline const std::string kAdapterGuid = "{6A0F7C1E-3B52-4E8D-9C11-2F4B8A7D5E30}";

// Watches the progress window every 50 ms: what it shows, and the buttons a
// user presses.
class DialerUser {
public:
    explicit DialerUser(SimLoop& loop) : loop_(loop) {
        timer_.Start(loop_, 50, true, [this] { Look(); });
    }
    // Press "Arrêter..." at this time (virtual ms) or as soon after as it is enabled.
    std::optional<std::uint64_t> stop_at;
    // Press OK this long after it became enabled.
    std::uint64_t ok_after_ms = 2000;

    bool shown = false;
    std::string device, network;
    int max = -1;
    std::vector<int> positions;  // the bar's positions, each change once
    int dhcp_state = -1;         // the last state picture of the address step
    bool cancel_enabled_seen = false;
    std::optional<std::uint64_t> ok_enabled_at, ok_pressed_at, stop_pressed_at;

private:
    void Look() {
        auto* d = dynamic_cast<shell::TFrmDialer*>(shell::DialerSlot());
        if (!d) return;
        shown = shown || d->Visible();
        device = d->Dialer_EDeviceName->Caption();
        network = d->Dialer_EAPName->Caption();
        max = d->PB_DHCP->Max();
        // The bar counts once the address step is under way (a button enabled).
        bool counting = d->Dialer_BCancel->Enabled() || d->Dialer_BOK->Enabled();
        if (counting && (positions.empty() || positions.back() != d->PB_DHCP->Position()))
            positions.push_back(d->PB_DHCP->Position());
        if (d->Dialer_Img_DHCP->GetBitmap()) dhcp_state = d->Dialer_Img_DHCP->ActivePicture();
        cancel_enabled_seen = cancel_enabled_seen || d->Dialer_BCancel->Enabled();
        std::uint64_t now = loop_.Now();
        if (stop_at && !stop_pressed_at && now >= *stop_at && d->Dialer_BCancel->Enabled()) {
            stop_pressed_at = now;
            d->Dialer_BCancel->Click();
        }
        if (d->Dialer_BOK->Enabled()) {
            if (!ok_enabled_at) ok_enabled_at = now;
            if (!ok_pressed_at && now >= *ok_enabled_at + ok_after_ms) {
                ok_pressed_at = now;
                d->Dialer_BOK->Click();
            }
        }
    }
    SimLoop& loop_;
    ScopedTimer timer_;
};

// The wait window's showings: when, with which text, and when it went.
class WaitWindowWatch : public ui::UiObserver {
public:
    explicit WaitWindowWatch(SimLoop& loop) : loop_(loop) { ui::AddObserver(this); }
    ~WaitWindowWatch() override { ui::RemoveObserver(this); }
    void OnFormShown(ui::Form& form, bool) override {
        if (shell::TFormWait* wait = shell::FormWait(); wait && &form == wait)
            shown.push_back({loop_.Now(), wait->HTML_Text_Wait->Caption()});
    }
    void OnFormHidden(ui::Form& form) override {
        if (shell::TFormWait* wait = shell::FormWait(); wait && &form == wait) hidden.push_back(loop_.Now());
    }
    struct Showing {
        std::uint64_t ms;
        std::string text;
    };
    std::vector<Showing> shown;
    std::vector<std::uint64_t> hidden;

private:
    SimLoop& loop_;
};

class WiFiMgrTest : public ::testing::Test {
protected:
    // A run that would hang fails at this bound instead.
    static constexpr std::uint64_t kBoundMs = 2ull * 3600 * 1000;

    WiFiMgrTest() {
        w.pc.VirtualLoop()->SetBound(kBoundMs);
        ThePc().wifi = &lib;
        radio().native = true;
        shell::AppData().IsSeven = true;
        shell::AppData().PathExe = "C:\\Program Files\\Pellbox\\";
        shell::AppData().AppDataDir = "C:\\Users\\Jean\\AppData\\Roaming\\Pellbox\\Configuration WiFi Pellbox";
        AddAdapter("Intel(R) WiFi Link 5100", {kBoxNetwork, "Neighbour"});
        sim::SimWebSite site;
        site.host = "www.pellbox.example";
        site.delay_ms = 300;
        http().sites = {site};
        wifi::SetProfileKey(kWiFiKey);
    }
    ~WiFiMgrTest() override {
        m.reset();
        shell::FreeFrmDialers();
        shell::Close_FormWait();
    }
    // No line ever carries the key, nor anything the secrets had to hide.
    void TearDown() override {
        for (const TraceLine& l : w.trace.lines) {
            EXPECT_EQ(l.text.find(kWiFiKey), std::string::npos) << l.text;
            EXPECT_EQ(l.text.find(wiz::XmlEscape(kWiFiKey)), std::string::npos) << l.text;
            EXPECT_EQ(l.text.find("<secret>"), std::string::npos) << l.text;
        }
    }

    wifi::TDM_WiFi_Mgr_NG& Make() {
        m = std::make_unique<wifi::TDM_WiFi_Mgr_NG>();
        m->SetCodeSiteSpeak(true);
        m->OnButtonsProtection = [this](bool on) {
            protection.push_back(on);
            if (!on && shell::DialerSlot()) unprotected_with_window_open = true;
        };
        return *m;
    }
    wifi::TDM_WiFi_Mgr_NG& Started() {
        Make().Start_WiFiAPI();
        return *m;
    }
    sim::SimRadio& radio() { return w.pc.radio; }
    sim::SimHttp& http() { return w.pc.http; }
    sim::RadioAdapter& adapter(std::size_t index = 0) { return radio().adapters.at(index); }
    // The network of that name, put on the air (WPA, another key) unless it
    // is there; the box's network carries the box on 192.168.1, the others
    // are LANs of 10.0.0.
    sim::RadioNetwork& Network(const std::string& ssid) {
        for (sim::RadioNetwork& n : radio().networks)
            if (n.ssid == ssid) return n;
        sim::RadioNetwork n;
        n.ssid = ssid;
        n.key = ssid == kBoxNetwork ? kWiFiKey : "another key";
        bool box = ssid == kBoxNetwork;
        if (!radio().AddNetwork(n, box ? "192.168.1" : "10.0.0", box))
            throw std::logic_error("a LAN named " + ssid + " is there already");
        return radio().networks.back();
    }
    // The DHCP server behind the network of that name (put on the air as above).
    sim::DhcpServer& Dhcp(const std::string& ssid) {
        Network(ssid);
        sim::Lan* lan = radio().LanOf(ssid);
        if (!lan) throw std::logic_error("no LAN behind " + ssid);
        return lan->dhcp;
    }
    // Puts these networks on the air first, in this order (as a scan lists them).
    void OnAir(const std::vector<std::string>& ssids) {
        std::vector<sim::RadioNetwork> ordered;
        for (const std::string& ssid : ssids) ordered.push_back(Network(ssid));
        for (const sim::RadioNetwork& n : radio().networks)
            if (std::find(ssids.begin(), ssids.end(), n.ssid) == ssids.end()) ordered.push_back(n);
        radio().networks = std::move(ordered);
    }
    // An adapter that hears these networks only.
    void AddAdapter(const std::string& name, const std::vector<std::string>& networks = {}) {
        sim::RadioAdapter a;
        a.name = name;
        a.guid = kAdapterGuid;
        a.sees_all = false;
        a.sees = networks;
        OnAir(networks);
        radio().adapters.push_back(a);
    }
    // The first adapter hears these networks only, a scan lists them in this order.
    void Hears(const std::vector<std::string>& networks) {
        adapter().sees = networks;
        OnAir(networks);
    }
    // The adapters, by name, each hearing these networks.
    void SetAdapters(const std::vector<std::string>& names, const std::vector<std::string>& networks = {}) {
        radio().adapters.clear();
        for (const std::string& name : names) AddAdapter(name, networks);
    }
    // The box's network never gives an address.
    void NoAddress() { Dhcp(kBoxNetwork).gives = sim::DhcpAnswer::None; }
    // A call of the library fails with the status that `error` makes, for
    // the adapters or profiles whose name holds `match`.
    void Fail(const std::string& call, platform::WinError error, const std::string& match = {}) {
        w.pc.faults.Add("WiFi." + call, error, match);
    }
    // Sets a string of the manager's table.
    void Set(const std::string& key, const std::string& value) { m->LangModule.Set(shell::kStrings, key, value); }
    std::uint64_t Now() { return w.pc.VirtualLoop()->Now(); }
    bool Traced(const std::string& text) const { return w.trace.Contains(text); }
    // Lines equal to `text` among those from index `from` on.
    std::size_t CountSince(std::size_t from, const std::string& text) const {
        std::size_t n = 0;
        for (std::size_t i = from; i < w.trace.lines.size(); ++i) n += w.trace.lines[i].text == text ? 1 : 0;
        return n;
    }
    std::string Dump() const { return w.trace.Dump(); }

    SimWizard w;
    RecordingWiFiLibrary lib{w.pc.wifi};
    std::unique_ptr<wifi::TDM_WiFi_Mgr_NG> m;
    std::vector<bool> protection;  // the page manager's button protection, each call
    // The protection was lifted while the progress window was still open.
    bool unprotected_with_window_open = false;
};

}  // namespace wiz::test
