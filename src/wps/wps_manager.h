#pragma once
// The WPS push-button manager, as the pages and routes reach it: its lists,
// and the registration engine the registration page runs. The adapter
// selection page creates it in its slot, destroys it after the service check
// and creates it again for the push-button road.
#include <string>
#include <vector>

#include "shell/module_slot.h"

namespace wiz::wps {

class WpsManager {
public:
    virtual ~WpsManager() = default;
    // Adapters that passed the check, and the WPS networks in range.
    virtual const std::vector<std::string>& AdapterList() const = 0;
    virtual const std::vector<std::string>& WPSAPList() const = 0;

    // Starts and stops a registration with the box.
    virtual bool Engine_Start() = 0;
    virtual void Engine_Stop() = 0;
    // Stores the credentials the box handed over as a profile.
    virtual void Create_WPS_Profile() = 0;
    // The box accepted the push-button exchange.
    virtual bool ProtocolSucceeded() const = 0;
    // The exchange delivered a usable key.
    virtual bool CredentialsRetrieved() const = 0;
    virtual std::string Adapter_Selected() const = 0;
    virtual std::string AP_Selected() const = 0;
};

using WpsManagerFactory = shell::ModuleFactory<WpsManager>;
shell::ModuleSlot<WpsManager>& WpsManagerSlot();

}  // namespace wiz::wps
