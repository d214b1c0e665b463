#pragma once
// Global slots of the long-lived managers and windows that several modules
// reach: the Wi-Fi manager (key road), the WPS manager (push-button road)
// and the connection-progress window. The views expose what the routes and
// the finishing actions read.
#include <memory>
#include <string>
#include <vector>

namespace wiz::ui {
class Form;
}

namespace wiz::shell {

class WiFiManagerView {
public:
    virtual ~WiFiManagerView() = default;
    virtual void Stop_WiFiAPI() = 0;
    virtual bool SkyletNeeded() const = 0;
    virtual const std::vector<std::string>& APList() const = 0;
    virtual int NbWiFiDevice() const = 0;
};

class WpsManagerView {
public:
    virtual ~WpsManagerView() = default;
    virtual const std::vector<std::string>& AdapterList() const = 0;
    virtual const std::vector<std::string>& WPSAPList() const = 0;
};

std::unique_ptr<WiFiManagerView>& WiFiManagerSlot();
std::unique_ptr<WpsManagerView>& WpsManagerSlot();
// Stops and frees the Wi-Fi manager, if there is one.
void ReleaseWiFiManager();

// The connection-progress window while it exists (set by the window itself).
ui::Form*& DialerSlot();

}  // namespace wiz::shell
