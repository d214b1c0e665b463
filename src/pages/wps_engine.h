#pragma once
// What the WPS registration page needs from the push-button engine: start
// and stop a registration, store the credentials as a profile, and the
// registration's state. The WPS manager provides it through the slot while
// it exists; the slot does not own it.
#include <string>

namespace wiz::pages {

class WpsEngineView {
public:
    virtual ~WpsEngineView() = default;
    virtual bool Engine_Start() = 0;
    virtual void Engine_Stop() = 0;
    virtual void Create_WPS_Profile() = 0;
    // The box accepted the push-button exchange.
    virtual bool ProtocolSucceeded() const = 0;
    // The exchange delivered a usable key.
    virtual bool CredentialsRetrieved() const = 0;
    virtual std::string Adapter_Selected() const = 0;
    virtual std::string AP_Selected() const = 0;
};

// The engine while the WPS manager exists, else null.
inline WpsEngineView*& WpsEngineSlot() {
    static WpsEngineView* slot = nullptr;
    return slot;
}

}  // namespace wiz::pages
