#pragma once
// A user in front of the simulated screen: answers every message window
// with one of its buttons and notes the texts of the message and wait
// windows shown.
#include <string>
#include <vector>

#include "ui/ui_host.h"

namespace wiz::test {

class UiAnswerer : public ui::UiObserver {
public:
    // `button`: the message window's button to click ("BOK", "BYes", "BNo").
    explicit UiAnswerer(std::string button = "BOK");
    ~UiAnswerer() override;
    UiAnswerer(const UiAnswerer&) = delete;
    UiAnswerer& operator=(const UiAnswerer&) = delete;

    void OnFormShown(ui::Form& form, bool modal) override;

    std::string button;
    std::vector<std::string> dialogs;  // texts of the message windows
    std::vector<std::string> waits;    // texts of the wait windows
    int unanswered = 0;                // message windows the button could not answer
};

}  // namespace wiz::test
