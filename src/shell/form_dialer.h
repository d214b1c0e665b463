#pragma once
// The connection-progress window: the adapter and network in use, the steps
// of the connection with a state picture each, the time left for the
// address, and OK / "Arrêter..." buttons. The Wi-Fi manager creates and
// drives it; the window frees itself once closed.
#include <cstdint>

#include "shell/lang_table.h"
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "ui/form.h"

namespace wiz::shell {

// Frames of the state pictures ("DialerStates": 3 frames of 16 by 16).
inline constexpr int kDialerStepDone = 0;
inline constexpr int kDialerStepRunning = 1;
inline constexpr int kDialerStepFailed = 2;

// The connection-progress window while it exists (set by the window itself);
// the session owns the windows.
ui::Form*& DialerSlot();

class TFrmDialer : public ui::Form {
public:
    // Creates the window (hidden) and puts it in the slot; while one exists,
    // that one is returned.
    static TFrmDialer& Create();

    // Shows a frame of the state strip in a step picture, or clears it (-1).
    void SetStepState(ui::AnimatedBitmap& image, int state);

    // Handlers.
    void FormCreate();
    void Dialer_BOKClick();
    void Dialer_BCancelClick();
    bool FormCloseQuery();
    void FormClose();

    ui::Label* LTitle;
    ui::GroupBox* Dialer_GBDetails;
    ui::Label* Dialer_LDeviceName;
    ui::Label* Dialer_EDeviceName;
    ui::Label* Dialer_LAPName;
    ui::Label* Dialer_EAPName;
    ui::GroupBox* Dialer_GBSteps;
    ui::Label* Dialer_LInitDevice;
    ui::AnimatedBitmap* Dialer_IMg_InitDevice;
    ui::Label* Dialer_LConfigWep;
    ui::AnimatedBitmap* Dialer_Img_Wep;
    ui::Label* Dialer_LSSID;
    ui::AnimatedBitmap* Dialer_Img_SSID;
    ui::Label* Dialer_LDHCP;
    ui::AnimatedBitmap* Dialer_Img_DHCP;
    ui::Label* Dialer_LDHCP_ProgressBar;
    ui::ProgressBar* PB_DHCP;
    ui::GlassButton* Dialer_BOK;
    ui::GlassButton* Dialer_BCancel;
    // The state strip (the image list).
    ui::BitmapPtr Dialer_IMgList;
    LangTable Strings{"TFrmDialer"};

    // False once the user asked to stop.
    bool KeepGoing = true;
    // True once the window may close.
    bool MayClose = false;

private:
    TFrmDialer();
    friend struct DialerOwner;
    std::uint64_t serial_ = 0;
};

// Frees every connection-progress window at once (end of the program).
void FreeFrmDialers();

}  // namespace wiz::shell
