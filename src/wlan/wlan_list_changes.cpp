#include "wlan/wlan_list_changes.h"

#include "base/text.h"
#include "wlan/wlan_codes.h"

namespace wiz::wlan {

bool SameEntry(const TWLANAdapter& a, const TWLANAdapter& b) { return SameText(a.GUID, b.GUID); }

bool SameEntry(const TWLANNetwork& a, const TWLANNetwork& b) {
    return SameText(a.SSID, b.SSID) && SameText(a.ProfileName, b.ProfileName);
}

bool SameEntry(const TWLANProfile& a, const TWLANProfile& b) {
    return SameText(a.Name, b.Name) && SameText(a.AdapterGUID, b.AdapterGUID);
}

TWLANAdapter AsDisconnected(const TWLANAdapter& a) {
    TWLANAdapter gone = a;
    gone.State = platform::kWlanInterfaceDisconnected;
    gone.StateText = WLAN_INTERFACE_STATEToStr(gone.State);
    gone.Index = -1;
    return gone;
}

}  // namespace wiz::wlan
