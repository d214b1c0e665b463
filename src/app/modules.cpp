#include "app/modules.h"

#include <memory>

#include "box_impl/tdm_box_tools.h"
#include "wifi_impl/tdm_wifi_mgr_ng.h"
#include "wizard/frame_manager.h"

namespace wiz::app {

void InstallModules() {
    wifi::WiFiManagerFactory::Install([] {
        auto manager = std::make_unique<wifi::TDM_WiFi_Mgr_NG>();
        // The connection guards itself against navigation meanwhile.
        manager->OnButtonsProtection = [](bool on) {
            if (wizard::TFm_Frame_Manager* pages = wizard::FrameManager()) pages->Buttons_Protection(on);
        };
        return manager;
    });
    box::BoxStatusReaderFactory::Install([] { return std::make_unique<box::TDM_BoxTools>(); });
}

}  // namespace wiz::app
