#pragma once
// Saves a picture of the main window for every page shown, once the page has
// settled (the next turn of the loop): <folder>\<NN>-<page name>.bmp.
#include <string>

#include "base/connection.h"
#include "base/loop_scope.h"
#include "ui/ui_host.h"

namespace wiz::programs {

class PageScreenshots : public ui::UiObserver {
public:
    PageScreenshots(ui::UiHost& host, std::string folder);
    ~PageScreenshots() override;

    void OnFormShown(ui::Form& form, bool) override;

private:
    void Schedule(const std::string& page);

    ui::UiHost& host_;
    std::string folder_;
    bool hooked_ = false;
    ui::Form* main_ = nullptr;
    int count_ = 0;
    Connection page_link_;
    LoopToken token_;  // a picture not taken yet is dropped with this object
};

}  // namespace wiz::programs
