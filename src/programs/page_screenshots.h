#pragma once
// Saves a picture of the main window for every page shown, once the page has
// settled (the next turn of the loop): <folder>\<NN>-<page name>.bmp; and one
// of every other window (the connection-progress window, a message) that
// stays a second: <folder>\<NN>-<window name>.bmp.
#include <map>
#include <memory>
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
    void OnFormHidden(ui::Form& form) override;

private:
    void Schedule(const std::string& page);
    std::string NextPrefix();

    ui::UiHost& host_;
    std::string folder_;
    bool hooked_ = false;
    ui::Form* main_ = nullptr;
    int count_ = 0;
    Connection page_link_;
    // Other windows showing, each with the timer of its picture.
    std::map<ui::Form*, std::unique_ptr<ScopedTimer>> others_;
    LoopToken token_;  // a picture not taken yet is dropped with this object
};

}  // namespace wiz::programs
