#include "app/modules.h"

#include <memory>

#include "box_impl/tdm_box_tools.h"
#include "netconfig_impl/tdm_network.h"
#include "pages/finishing.h"
#include "wifi_impl/tdm_wifi_mgr_ng.h"
#include "wizard/frame_manager.h"
#include "wps_impl/tdm_jumpstart_mgr.h"

namespace wiz::app {

namespace {

// A factory already installed in the run's session (a test's stand-in, put
// there before the run) stays.
template <class Factory>
void InstallUnlessInstalled(typename Factory::Make make) {
    if (!Factory::Installed()) Factory::Install(std::move(make));
}

}  // namespace

void InstallModules() {
    InstallUnlessInstalled<wifi::WiFiManagerFactory>([] {
        auto manager = std::make_unique<wifi::TDM_WiFi_Mgr_NG>();
        // The connection guards itself against navigation meanwhile.
        manager->OnButtonsProtection = [](bool on) {
            if (wizard::TFm_Frame_Manager* pages = wizard::FrameManager()) pages->Buttons_Protection(on);
        };
        return manager;
    });
    InstallUnlessInstalled<box::BoxStatusReaderFactory>([] { return std::make_unique<box::TDM_BoxTools>(); });
    InstallUnlessInstalled<netconfig::NetworkSetupFactory>([] { return std::make_unique<netconfig::TDM_Network>(); });
    InstallUnlessInstalled<wps::WpsManagerFactory>([] {
        auto manager = std::make_unique<wps::TDM_JumpStart_Mgr>();
        // The tray agent's names are the page manager's, and so is the
        // removal of its desktop shortcut.
        manager->PageManagerString = [](const std::string& key) {
            wizard::TFm_Frame_Manager* pages = wizard::FrameManager();
            return pages ? pages->LangLinked.GetConfigString(key) : std::string();
        };
        manager->DeleteDesktopShortcut = [](const std::string& name) {
            if (wizard::TFm_Frame_Manager* pages = wizard::FrameManager()) pages::DeleteDesktopShortcut(*pages, name);
        };
        return manager;
    });
}

}  // namespace wiz::app
