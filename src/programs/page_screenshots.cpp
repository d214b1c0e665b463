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
    if (hooked_ && &form != main_) {
        // Another window: its picture once it has stayed a second.
        auto timer = std::make_unique<ScopedTimer>();
        ui::Form* shown = &form;
        timer->Start(Loop(), 1000, false, [this, shown] {
            if (others_.count(shown))
                host_.SaveScreenshot(*shown, folder_ + "\\" + NextPrefix() + shown->Name() + ".bmp");
        });
        others_[shown] = std::move(timer);
        return;
    }
    if (hooked_ || !manager || manager->MasterForm() != &form) return;
    hooked_ = true;
    main_ = &form;
    page_link_ = manager->OnPageShown.Connect([this](const std::string& page) { Schedule(page); });
    Schedule(manager->ActivePageName());
}

void PageScreenshots::OnFormHidden(ui::Form& form) { others_.erase(&form); }

std::string PageScreenshots::NextPrefix() {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++count_);
    return prefix;
}

void PageScreenshots::Schedule(const std::string& page) {
    if (page.empty()) return;
    std::string prefix = NextPrefix();
    token_.Post(Loop(), [this, prefix, page] {
        if (!main_ || !wizard::FrameManager()) return;
        host_.SaveScreenshot(*main_, folder_ + "\\" + prefix + page + ".bmp");
    });
}

}  // namespace wiz::programs
