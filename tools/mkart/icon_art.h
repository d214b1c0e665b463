#pragma once

#include "image.h"

namespace wiz::mkart {

// Status symbols and small icons, on white unless said otherwise.
Image make_warning_filled();  // "WARNING" 64 x 64: filled orange triangle
Image make_warning_round();   // "Warning_Assos" 64 x 64: orange disc
Image make_check_ok();        // "Check_OK" 24 x 24
Image make_dialog_warning();  // 32 x 32
Image make_dialog_information();
Image make_dialog_error();
Image make_dialer_states();  // 48 x 16: done, in progress, failed
Image make_wait_spinner();   // 512 x 32: 16 frames of a turning arc

// Program icons, 32 x 32 on a transparent background.
Image make_wizard_icon();
Image make_launcher_icon();

}  // namespace wiz::mkart
