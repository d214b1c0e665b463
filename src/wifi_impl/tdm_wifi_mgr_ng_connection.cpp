// The connection road of the Wi-Fi manager: the profile, the progress
// window, the connection and the wait for an address (or for the test page).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/secrets.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/form_dialer.h"
#include "ui/control.h"
#include "wifi_impl/library_status.h"
#include "wifi_impl/missing_wifi_library.h"
#include "wifi/profile.h"
#include "wifi_impl/profile_template.h"
#include "base/routine_trace.h"
#include "wifi_impl/tdm_wifi_mgr_ng.h"

namespace wiz::wifi {

using platform::WiFiFailed;

namespace {

// The address wait when "DHCPTimer_Sec" is not an integer.
constexpr std::int32_t kDefaultWaitSec = 30;
// A link-local address in the first moments is not yet a failure.
constexpr std::uint32_t kLinkLocalGraceMs = 10000;

bool NoAddress(const std::string& address) { return address == "0.0.0.0"; }
bool LinkLocal(const std::string& address) { return address.find("169.254.") != std::string::npos; }

}  // namespace

// ---- Association and address ---------------------------------------------------

bool TDM_WiFi_Mgr_NG::IsConnected(int device_index, const std::string& target_ssid) {
    const int lib_index = LibraryIndex(device_index);
    if (lib_index < 0) {
        CodeSite.Error("IsConnected : Index Adapter non valide!");
        return false;
    }
    platform::WiFiLibrary& lib = WiFiLib();
    std::string current;
    if (WiFiFailed(lib.GetCurrentNetworkName(lib_index, &current, platform::kWiFiTextSize))) return false;
    current = Trim(UpToZero(current));
    if (!target_ssid.empty() && !SameText(target_ssid, current)) {
        CodeSite.Warning("Connected on Wrong SSID...");
        return false;
    }
    if (current.empty()) return false;
    std::string address, mask, gateway;
    lib.GetAdapterCurrentIPInfo(lib_index, &address, &mask, &gateway, platform::kWiFiShortTextSize);
    address = UpToZero(address);
    if (NoAddress(address)) return false;  // still connecting
    if (LinkLocal(address)) return false;
    return true;
}

TDHCPStatus TDM_WiFi_Mgr_NG::GetDHCPStatusNG(int device_index) {
    if (!IsConnected(device_index, "")) return DHCP_None;
    std::string address, mask, gateway;
    if (WiFiFailed(WiFiLib().GetAdapterCurrentIPInfo(LibraryIndex(device_index), &address, &mask, &gateway,
                                                     platform::kWiFiShortTextSize)))
        address = mask = gateway = "0.0.0.0";
    address = UpToZero(address);
    CodeSite.Send("IP Address", address);
    if (NoAddress(address)) return DHCP_None;
    if (LinkLocal(address)) return DHCP_Error;
    return DHCP_OK;
}

void TDM_WiFi_Mgr_NG::Disconnect_WiFi(int device_index) {
    const int lib_index = LibraryIndex(device_index);
    if (lib_index < 0) {
        CodeSite.Error("ERROR : Index Adapter non valide!");
        return;
    }
    if (WiFiFailed(WiFiLib().DisconnectFromNetwork(lib_index))) CodeSite.Error("ERROR : DisconnectFromNetwork");
}

void TDM_WiFi_Mgr_NG::ConnectProfile(const std::string& profile_name) {
    const int lib_index = LibraryIndex(curr_index_);
    if (lib_index < 0) {
        CodeSite.Error("ERROR : Index Adapter non valide!");
        return;
    }
    if (WiFiFailed(WiFiLib().ConnectToNetwork(lib_index, profile_name))) CodeSite.Error("ERROR : ConnectToNetwork");
}

// ---- Progress window --------------------------------------------------------------

shell::TFrmDialer* TDM_WiFi_Mgr_NG::OurDialer() const {
    return dialer_ && shell::DialerSlot() == dialer_ ? dialer_ : nullptr;
}

void TDM_WiFi_Mgr_NG::CloseOurDialer() {
    shell::TFrmDialer* d = OurDialer();
    dialer_ = nullptr;
    if (!d || !ThePc().loop) return;
    d->MayClose = true;
    d->Close();
}

// ---- Connection ---------------------------------------------------------------------

void TDM_WiFi_Mgr_NG::RemoveOldProfile(int library_index) {
    platform::WiFiLibrary& lib = WiFiLib();
    std::int32_t count = lib.EnumerateProfiles(library_index);
    if (WiFiFailed(count)) {
        CodeSite.Error("ERROR : EnumerateProfiles = #" + StatusHex(count));
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        if (WiFiFailed(lib.GetProfileName(library_index, i, &name, platform::kWiFiShortTextSize))) {
            CodeSite.Error("ERROR : GetProfileName - Index = " + std::to_string(i));
            continue;
        }
        if (!SameText(UpToZero(name), selected_ap_)) continue;
        CodeSite.Send("Deleting old profile", selected_ap_);
        if (WiFiFailed(lib.DeleteProfile(library_index, i))) CodeSite.Error("ERROR : DeleteProfile");
        return;
    }
}

TDM_WiFi_Mgr_NG::PauseEnd TDM_WiFi_Mgr_NG::WaitForWebCheck() {
    // The request carries its own time bound; this one only guards against a
    // transfer that never ends.
    PauseEnd end = Await([this] { return !WinHTTP.Busy(); }, kWebCheckTimeoutMs + 5000);
    if (end != PauseEnd::Bound) return end;
    WinHTTP.Abandon();
    return PauseEnd::Done;
}

bool TDM_WiFi_Mgr_NG::WiFi_Connection(TDHCPStatus& status) {
    RoutineTrace routine(CodeSite, life_.Watch(), "WiFi_Mgr_NG - WiFi_Connection");
    status = DHCP_None;
    // An index left outside the list (adapters gone) is no selection.
    if (LibraryIndex(curr_index_) < 0) {
        CodeSite.Warning("None Selected WLANAdapter");
        return false;
    }
    ButtonsProtection(true);
    bool result = true;
    // A wait ended early. The program ends: the window goes, the road stops
    // here. The manager is gone: nothing of it is touched.
    auto stop = [this, &status](PauseEnd end) {
        if (status == HTTP_Error) status = DHCP_Error;
        if (end == PauseEnd::Ending) {
            CloseOurDialer();
            ButtonsProtection(false);
        }
        return false;
    };
    platform::WiFiLibrary& lib = WiFiLib();

    RemoveOldProfile(LibraryIndex(curr_index_));
    Timer_GeneralUpdate.SetEnabled(false);

    // The filled document holds the key: a secret before anything touches it.
    CodeSite.Send("Profile SSID", selected_ap_);
    std::string document = FillProfileTemplate(Str("Param_WiFI_XML_WPAPSK"), selected_ap_, selected_ap_, Profile().Key);
    Secrets::Register(document);
    std::int32_t handle = lib.LoadTmpProfileFromString(document);
    std::int32_t stored = handle;
    if (WiFiFailed(handle)) {
        CodeSite.Error("ERROR CRITIQUE : Cannot assigned Profile Hanlde, error #" + StatusHex(handle) +
                       ". Please check the profile structure.");
    } else {
        lib.SetTmpProfileOption(handle, ".ConnectionMode", "auto");
        stored = lib.SetTmpProfileToAdapter(handle, LibraryIndex(curr_index_));
        lib.FreeTmpProfile(handle);
        if (WiFiFailed(stored))
            CodeSite.Error("ERROR CRITIQUE : Cannot apply this profile, error #" + StatusHex(stored) +
                           ". Please check the profile settings.");
    }
    // The periodic update is off only while the profile is built and stored.
    Timer_GeneralUpdate.SetEnabled(true);
    if (WiFiFailed(stored)) {
        ButtonsProtection(false);
        status = DHCP_Error;
        return false;
    }

    // The progress window, its first steps done.
    shell::TFrmDialer* d = &shell::TFrmDialer::Create();
    dialer_ = d;
    d->Dialer_EDeviceName->SetCaption(device_list_[static_cast<std::size_t>(curr_index_)]);
    d->Dialer_EAPName->SetCaption(selected_ap_);
    d->ShowForm();
    d->Dialer_LInitDevice->SetFontColor(ui::kBlack);
    d->SetStepState(*d->Dialer_IMg_InitDevice, shell::kDialerStepDone);
    d->SetStepState(*d->Dialer_Img_Wep, shell::kDialerStepDone);
    d->Dialer_LConfigWep->SetFontColor(ui::kBlack);
    if (PauseEnd end = Pause(1000); end != PauseEnd::Done) return stop(end);
    if ((d = OurDialer())) {
        d->Dialer_LSSID->SetFontColor(ui::kBlack);
        d->SetStepState(*d->Dialer_Img_SSID, shell::kDialerStepDone);
    }
    if (PauseEnd end = Pause(100); end != PauseEnd::Done) return stop(end);

    // The address wait's length and the progress bar.
    std::int32_t seconds = 0;
    if (!TryStrToInt(Str("DHCPTimer_Sec"), &seconds)) {
        CodeSite.Warning("DHCPTimer_Sec is not an integer : " + std::to_string(kDefaultWaitSec) + " s");
        seconds = kDefaultWaitSec;
    }
    const std::int64_t wait_ms =
        std::clamp<std::int64_t>(std::int64_t{seconds} * 1000, 0, std::numeric_limits<std::int32_t>::max());
    const std::uint32_t w = static_cast<std::uint32_t>(wait_ms);
    const bool elapsed_mode = SameText(Str("Param_Dialer_IncMode"), "yes");
    const bool address_mode = SameText(Str("Param_DHCP_IPHelper"), "yes");
    CodeSite.Send("DHCPTimer (ms)", static_cast<long long>(w));
    if ((d = OurDialer())) {
        d->Dialer_LDHCP->SetFontColor(ui::kBlack);
        d->Dialer_LDHCP_ProgressBar->SetFontColor(ui::kBlack);
        d->Repaint();
        d->PB_DHCP->SetMax(static_cast<int>(w));
        d->PB_DHCP->SetPosition(elapsed_mode ? 0 : static_cast<int>(w));
        d->Dialer_BCancel->SetEnabled(true);
    }

    // Already associated: let go first.
    if (IsConnected(curr_index_, "")) {
        CodeSite.Send("Disconnecting ...");
        Disconnect_WiFi(curr_index_);
        if (PauseEnd end = Pause(1000); end != PauseEnd::Done) return stop(end);
    }
    ConnectProfile(selected_ap_);
    std::int32_t profiles = lib.EnumerateProfiles(LibraryIndex(curr_index_));
    if (WiFiFailed(profiles)) {
        CodeSite.Error("Error : EnumerateProfiles = #" + StatusHex(profiles));
        status = DHCP_Error;
        result = false;
    }
    std::int32_t connected = lib.ConnectToNetwork(LibraryIndex(curr_index_), selected_ap_);
    if (WiFiFailed(connected)) {
        CodeSite.Error("Error : ConnectToNetwork = #" + StatusHex(connected));
        status = DHCP_Error;
        result = false;
    } else {
        CodeSite.Send("IsConnected", IsConnected(curr_index_, ""));
        // A stop already asked for stays asked for.
        if ((d = OurDialer()) && d->KeepGoing) d->Dialer_BCancel->SetEnabled(true);
        const std::uint32_t t0 = Loop().TickCount();
        auto elapsed = [t0] { return Loop().TickCount() - t0; };
        WinHTTP.URL = Str("Param_URL_HTTP_Test");
        auto keep_going = [this] {
            shell::TFrmDialer* dialer = OurDialer();
            return dialer && dialer->KeepGoing;
        };
        while (status != DHCP_OK && status != DHCP_Error && keep_going() && elapsed() < w) {
            if (PauseEnd end = Pause(1000); end != PauseEnd::Done) return stop(end);
            if (address_mode) {
                status = GetDHCPStatusNG(curr_index_);
                if (status == DHCP_Error && elapsed() < kLinkLocalGraceMs) status = DHCP_None;
            } else {
                CodeSite.Send("Start GET HTTP...");
                WinHTTP.Read();
                if (PauseEnd end = WaitForWebCheck(); end != PauseEnd::Done) return stop(end);
                status = static_cast<TDHCPStatus>(WinHTTP.Result());
            }
            if ((d = OurDialer())) {
                const std::uint32_t spent = std::min(elapsed(), w);
                d->PB_DHCP->SetPosition(static_cast<int>(elapsed_mode ? spent : w - spent));
            }
        }
    }
    if (status == HTTP_Error) status = DHCP_Error;

    d = OurDialer();
    if (!d || !d->KeepGoing) {
        CodeSite.Warning("Process Stopped by User !!");
        CloseOurDialer();
        Disconnect_WiFi(curr_index_);
        result = false;
    } else if (status == DHCP_OK) {
        CodeSite.Send("DHCP OK");
        if (address_mode) {
            if (PauseEnd end = Pause(1000); end != PauseEnd::Done) return stop(end);
        }
        if ((d = OurDialer())) d->SetStepState(*d->Dialer_Img_DHCP, shell::kDialerStepDone);
        CloseOurDialer();
        result = true;
    } else {
        CodeSite.Warning(status == DHCP_None ? "DHCP None" : "DHCP Error");
        d->SetStepState(*d->Dialer_Img_DHCP, shell::kDialerStepFailed);
        Disconnect_WiFi(curr_index_);
        d->Dialer_BOK->SetEnabled(true);
        d->Dialer_BCancel->SetEnabled(false);
        result = false;
    }

    // The window stays until the user presses OK; it closes itself. The
    // navigation stays protected until then: Next would start another
    // connection in the window still open.
    if (PauseEnd end = Await([this] { return !OurDialer(); }, kNoBound); end != PauseEnd::Done) return stop(end);
    dialer_ = nullptr;
    ButtonsProtection(false);
    CodeSite.Send("WiFi_Connection", result);
    return result;
}

}  // namespace wiz::wifi
