#pragma once
// A user in front of the simulated screen: answers every message window
// shown modally by clicking one of its buttons from inside its modal loop,
// and notes what the message and wait windows showed.
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "ui/ui_host.h"

namespace wiz::test {

struct ShownDialog {
    std::string title;
    std::string text;
    std::string icon;                          // resource name of the icon, "" when none
    bool ok = false, yes = false, no = false;  // buttons shown
    std::string ok_caption;
};

class UiAnswerer : public ui::UiObserver {
public:
    // `button`: the message window's button to click ("BOK", "BYes", "BNo").
    explicit UiAnswerer(std::string button = "BOK");
    ~UiAnswerer() override;
    UiAnswerer(const UiAnswerer&) = delete;
    UiAnswerer& operator=(const UiAnswerer&) = delete;

    void OnFormShown(ui::Form& form, bool modal) override;

    // The texts of the message windows, in order.
    std::vector<std::string> Texts() const;

    std::string button;
    std::vector<ShownDialog> shown;  // the message windows
    std::vector<std::string> waits;  // texts of the wait windows
    int unanswered = 0;              // message windows the button could not answer
    // Such a window is closed (Cancel), so that a wrong expectation fails the
    // test instead of stalling it; false leaves it open for the test.
    bool close_unanswered = true;

private:
    void Answer();
    LoopToken token_;
};

}  // namespace wiz::test
