#include "pages/wps_details.h"

#include "pages/page_parts.h"
#include "wps/wps_manager.h"

namespace wiz::pages {

void ShowWpsMovieAndChoice(ui::AnimatedBitmap& player, ui::Label& device, ui::Label& network) {
    LoadMovie(player, "FLASHWPSLEDS");
    // A loaded movie plays at once (the page manager never fires OnDisplay).
    StartMovie(player);
    wps::WpsManager* engine = wps::WpsManagerSlot().Get();
    device.SetCaption(engine ? engine->Adapter_Selected() : kNoData);
    network.SetCaption(engine ? engine->AP_Selected() : kNoData);
}

}  // namespace wiz::pages
