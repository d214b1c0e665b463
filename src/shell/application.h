#pragma once
// The application object: its title (the taskbar text, kept by the session)
// and the request to end.
#include <string>

namespace wiz::shell {

class TApplication {
public:
    const std::string& Title() const;
    // Also the UI's application title (the taskbar button's text before Vista).
    void SetTitle(const std::string& title);
    // Ends the message loop and every modal loop.
    void Terminate();
    bool Terminated() const;
};

extern TApplication Application;

}  // namespace wiz::shell
