#pragma once
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_Info: how to press the box's Wi-Fi button, with the LED movie.
class TFm_WiFi_WPS_Info : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_Info();

    void DoOnExit(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::HtmlLabel* Html_Text;
    ui::AnimatedBitmap* FlashPlayer;
    ui::HtmlLabel* Html_TextLed;
    ui::HtmlLabel* Html_Text2;
    ui::GroupBox* GB_WPS_Info;
    ui::Label* LWPS_Info_DeviceData;
    ui::Label* LWPS_Info_SSIDData;
};

}  // namespace wiz::pages
