#pragma once
// The WPS push-button manager, as the pages and routes reach it: the wireless
// service check, the push-button programming interface, its adapters and
// networks, and the registration engine the registration page runs. The
// adapter selection page creates it in its slot, destroys it after the
// service check and creates it again for the push-button road. Calls that
// reach the system (the service, the adapters, the scan) wait on the loop.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/module_slot.h"

namespace wiz::wps {

class WpsManager {
public:
    virtual ~WpsManager() = default;

    // The module's named string (its table, with the override file's entries).
    virtual std::string GetConfigString(const std::string& key) const = 0;

    // The wireless service of the system (Wlansvc on Vista, WZCSVC before)
    // runs; a service the system does not know does not.
    virtual bool Is_Wireless_Service_Started() = 0;
    // Starts the programming interface; false when it cannot be used.
    virtual bool StartJumpStart_API() = 0;
    virtual bool TestJumpStart_API() = 0;

    // Adapters the interface reports (their descriptions), refilled by
    // AdapterList_Refresh; the adapter page deletes those whose driver
    // failed its check.
    virtual const std::vector<std::string>& AdapterList() const = 0;
    virtual void AdapterList_Refresh() = 0;
    virtual void DeleteAdapter(std::size_t index) = 0;
    // Selects the adapter of that description; false when none has it.
    virtual bool Adapter_Select(const std::string& name) = 0;

    // WPS networks in range, refilled by APList_Refresh (a scan on the
    // selected adapter). The network page sorts the list in place.
    virtual const std::vector<std::string>& WPSAPList() const = 0;
    virtual std::vector<std::string>& EditWPSAPList() = 0;
    virtual void APList_Refresh() = 0;
    // Selects the network of that name (a name whose fifth character is "-"
    // names the network from its seventh character on); false when none.
    virtual bool AP_Select(const std::string& name) = 0;

    // Starts and stops a registration with the box.
    virtual bool Engine_Start() = 0;
    virtual void Engine_Stop() = 0;
    // Stores the credentials the box handed over as a profile; false when
    // none could be stored.
    virtual bool Create_WPS_Profile() = 0;
    // The box accepted the push-button exchange.
    virtual bool ProtocolSucceeded() const = 0;
    // The exchange delivered a usable key.
    virtual bool CredentialsRetrieved() const = 0;
    virtual std::string Adapter_Selected() const = 0;
    virtual std::string AP_Selected() const = 0;

    // Restarts the network devices whose description contains the name
    // (empty: the selected adapter's); false when there is no name.
    virtual bool Refresh_Adapter_Config(const std::string& name) = 0;
};

using WpsManagerFactory = shell::ModuleFactory<WpsManager>;
shell::ModuleSlot<WpsManager>& WpsManagerSlot();

}  // namespace wiz::wps
