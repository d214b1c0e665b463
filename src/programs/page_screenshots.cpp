#include "page_screenshots.h"

#include "win32/platform/windows_api.h"

#include <cstdio>

#include "platform/pc.h"
#include "win32/platform/wide_text.h"
#include "wizard/frame_manager.h"

namespace wiz::programs {

PageScreenshots::PageScreenshots(ui::UiHost& host, std::string folder) : host_(host), folder_(std::move(folder)) {
    CreateDirectoryW(win32::Wide(folder_).c_str(), nullptr);
    ui::AddObserver(this);
}

PageScreenshots::~PageScreenshots() { ui::RemoveObserver(this); }

void PageScreenshots::OnFormShown(ui::Form& form, bool) {
    wizard::TFm_Frame_Manager* manager = wizard::FrameManager();
    if (hooked_ || !manager || manager->MasterForm() != &form) return;
    hooked_ = true;
    main_ = &form;
    page_link_ = manager->OnPageShown.Connect([this](const std::string& page) { Schedule(page); });
    Schedule(manager->ActivePageName());
}

void PageScreenshots::Schedule(const std::string& page) {
    if (page.empty()) return;
    int n = ++count_;
    token_.Post(Loop(), [this, n, page] {
        if (!main_ || !wizard::FrameManager()) return;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d-", n);
        host_.SaveScreenshot(*main_, folder_ + "\\" + prefix + page + ".bmp");
    });
}

}  // namespace wiz::programs
