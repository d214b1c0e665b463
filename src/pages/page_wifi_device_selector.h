#pragma once
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/list_box.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Device_Selector: finds the PC's Wi-Fi adapters, decides whether
// the push-button road can run, and lets the user pick an adapter when
// several are present.
class TFm_WiFi_DeviceSelector : public wizard::TFm_Page {
public:
    TFm_WiFi_DeviceSelector();

    bool CanEnter() override;
    // Refused while a filled list has no selection.
    bool CanExit() override;
    void DoOnEnter(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;
    void ReleaseFrame() override;

    // True when the adapter's name equals an accepted driver's name or is
    // contained in one (case ignored).
    bool CheckDeviceIsOK(const std::string& name) const;
    void CBX_NetDeviceClick();

    // Names of the network adapters whose driver passed the date check.
    std::vector<std::string> AcceptedDrivers;

    ui::HtmlLabel* HTML_TextHaut;
    ui::HtmlLabel* HTML_TextList;
    ui::ListBox* CBX_NetDevice;

private:
    // The wireless service must run for the push-button road; a manager made
    // for the question only. False when the entry is refused.
    bool ServiceCheck();
    // Fills AcceptedDrivers; the push-button mode goes off when none passes.
    // False when the program is ending.
    bool DriverDateCheck();
    // The push-button road: the WPS manager's adapters that passed the check.
    bool WpsRoadEnter();
    // The key road: a new Wi-Fi manager, started, and its adapters.
    bool KeyRoadEnter();
    // Asks for that page (Cancel shown, "Quitter" when `quit`, checks run).
    void Go(const char* page, bool show_prev, bool show_next, bool quit = false);
    // Asks for that page, closes the wait window and refuses the entry.
    bool RefuseTo(const char* page, bool show_prev, bool show_next);
};

}  // namespace wiz::pages
