#pragma once
#include <string>

#include "ui/control.h"
#include "ui/list_box.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_APSelector: the box's networks found by the scan (the Wi-Fi
// manager's, or the WPS manager's on the push-button road); the user picks
// one when several qualify.
class TFm_WiFi_APSelector : public wizard::TFm_Page {
public:
    TFm_WiFi_APSelector();

    bool CanEnter() override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    void LB_APClick();
    // A WPS network's name as the list shows it.
    static std::string WpsShownName(const std::string& ssid);

    ui::HtmlLabel* HTML_Text;
    ui::HtmlLabel* HTMDetail;
    ui::ListBox* LB_AP;
    ui::HtmlLabel* HTMLabel1;
    ui::Picture* Img_Find_SSID;

private:
    // The push-button road: the WPS manager's scan.
    bool WpsRoadEnter();
    // The key road: the Wi-Fi manager's scan and its classification.
    bool KeyRoadEnter();
};

}  // namespace wiz::pages
