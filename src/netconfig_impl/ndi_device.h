#pragma once
// A network card as the TCP/IP store knows it from the registry: where it was
// found, its identifiers in each Windows family's layout, and its IPv4
// settings.
#include <string>

#include "netconfig_impl/ip_octets.h"

namespace wiz::netconfig {

struct TIPConfig {
    bool DHCP = false;  // address obtained by DHCP
    TIPOctets IP;
    TIPOctets Gateway;
    TIPOctets Mask;
    bool DNSDyn = false;  // name servers obtained automatically
    TIPOctets DNS1;
    TIPOctets DNS2;
    std::string Domain;
    std::string HostName;
    std::string LMHostFile;
};

// Windows NT4's names of the card.
struct TNT4data {
    std::string Title;
    std::string ProductName;
    std::string ServiceName;  // the card's service key
};

// Windows 2000 and later: names of the card.
struct TW2KData {
    std::string Unused;  // no enumeration fills it
    std::string ProductName;
    std::string ServiceName;  // the interface identifier, in braces
};

struct TNDI_DEVICE {
    // The kind of enumeration that found the entry (9x and Netopia); entries
    // of the 2000/NT4 card list carry none.
    bool PCI = false;
    bool USB = false;
    bool ISA = false;
    bool PCMCIA = false;
    bool Virtual = false;
    bool USBNetopia = false;
    bool USBST530 = false;

    std::string HardwareID;  // 9x
    std::string NetNum;      // driver instance: the text after the first "\" of "Driver"
    std::string Description;
    std::string Manufacturer;
    std::string Class;        // 9x
    std::string NetTransNum;  // 9x: instance of the TCP/IP binding
    std::string NetBEUINum;   // 9x: instance of the NetBEUI binding
    TNT4data NT4;
    TW2KData W2K;
    TIPConfig IPConfig;
};

}  // namespace wiz::netconfig
