#pragma once
// The adapter manager's matcher between adapters and the entries of the
// registry's TCP/IP store: the store, and two parallel lists of its described
// entries (descriptions, addresses as text), built on first need and kept.
#include <string>
#include <vector>

#include "base/trace.h"
#include "netconfig_impl/os_class.h"
#include "netconfig_impl/tipconf.h"

namespace wiz::netconfig {

class TListManipul_CheckTCPIP {
public:
    TListManipul_CheckTCPIP(TraceChannel& trace, const OsFlags& os) : Store(trace), trace_(trace), os_(os) {}

    TIPConf Store;
    std::vector<std::string> Descriptions;
    std::vector<std::string> Addresses;

    // Empties both lists and the store's entries, and enumerates the PCI and
    // USB devices only. The lists count as built from then on (the registry
    // listing fills them).
    void Enumerate();
    // The index of the first store entry that matches the adapter (its
    // description into `registry_name`), or -1. The lists are built first
    // unless they are.
    //   98, 98 SE, NT4: by description, address, Soundex codes (length 4) and
    //     the fuzzy Soundex test, of the description then of the reported name;
    //   Me: the identifier against the entry's network number;
    //   other systems: the identifier against the entry's interface identifier.
    int Find(const std::string& guid, const std::string& description, const std::string& address,
             const std::string& adapter_name, std::string* registry_name);

private:
    void Build();
    bool Matches(const TNDI_DEVICE& entry, const std::string& entry_address, const std::string& guid,
                 const std::string& description, const std::string& address, const std::string& adapter_name);

    TraceChannel& trace_;
    OsFlags os_;  // a copy: callers may pass a temporary
    bool built_ = false;
};

}  // namespace wiz::netconfig
