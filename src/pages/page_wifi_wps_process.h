#pragma once
#include <cstdint>

#include "base/event_loop.h"
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_Process: runs the push-button registration with its progress
// until the box hands over its credentials or the time limit passes.
class TFm_WiFi_WPS_Process : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_Process();

    // Stops the engine: leaving the page by any button ends the registration.
    bool CanExit() override;
    void DoOnExit(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;
    // Ends a registration still running when the program ends.
    void ReleaseFrame() override;

    void RegistrationStepTimerTimer();
    void RegistrationTimerLimitTimer();

    // The time-out read from "WPS_Registration_TimeOut_Sec", in ms.
    std::uint32_t RegistrationTimeOutMs() const;

    ui::HtmlLabel* Html_Text;
    ui::AnimatedBitmap* FlashPlayer;
    ui::HtmlLabel* Html_TextLed;
    ui::HtmlLabel* Html_TextProgressBar;
    ui::ProgressBar* PBEngine;
    ui::GroupBox* GB_WPS_Info;
    ui::Label* LWPS_Info_DeviceData;
    ui::Label* LWPS_Info_SSIDData;

    Timer RegistrationTimerLimit;
    Timer RegistrationStepTimer;

private:
    // Both timers off, the bar back to 0, the engine stopped.
    void EndRegistration();
};

}  // namespace wiz::pages
