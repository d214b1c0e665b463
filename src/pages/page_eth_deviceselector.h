#pragma once
#include <string>

#include "netconfig/network_setup.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_Eth_DeviceSelector: runs the Ethernet set-up on entry and on Next.
// With exactly one adapter the wizard goes on without showing the page;
// with several the page lists them and asks to unplug all but the box's.
class TFm_Eth_DeviceSelector : public wizard::TFm_Page {
public:
    TFm_Eth_DeviceSelector();

    bool CanEnter() override;
    bool CanExit() override;

    // One run of the set-up module with these target device names; true
    // when exactly one adapter qualifies and it already used DHCP.
    bool Process_Eth_Device(const std::string& target_devices, netconfig::TNetConfigStatus& status);

    ui::HtmlLabel* HTML_TextHaut;
    ui::HtmlLabel* HTML_TextList;
    ui::HtmlLabel* HTML_Text_Device;

private:
    // The no-adapter message, then back to the cabling page.
    void NoDevice();
    // The page after a successful set-up, by offer mode.
    void GoByPlayerMode();
    // Stops the companion tray agent and removes its autostart value.
    void StopSkylet();
};

// An adapter description as the list shows it: longer than 60 characters,
// cut to 57 and "...".
std::string DeviceListEntry(const std::string& description);

}  // namespace wiz::pages
