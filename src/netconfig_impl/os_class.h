#pragma once
// The adapter listing's view of the running Windows: one class, read once
// from the version record. It decides which IP helper calls are trusted, when
// the library is loaded again and how adapters meet their registry entries.
#include "platform/os_info.h"

namespace wiz::netconfig {

enum class OsClass {
    Unknown,  // the record's other platforms (Win32s): no flag set
    NT4,      // NT, major 4 or lower
    W2000,    // NT 5.0
    XP,       // NT 5.1 and later 5.x
    Vista,    // NT 6 and later
    W95,      // 9x 4.0
    W95OSR2,  // 9x 4.0, service-pack text "?B" or "?C"
    W98,      // 9x 4.x (0 < minor < 90), build's second byte 7
    W98SE,    // 9x 4.x (0 < minor < 90), other builds
    Me,       // any other 9x
};

struct OsFlags {
    OsClass os = OsClass::Unknown;
    bool nt = false;  // NT family

    bool Is98() const { return os == OsClass::W98 || os == OsClass::W98SE; }
    bool IsMe() const { return os == OsClass::Me; }
    bool IsNT4() const { return os == OsClass::NT4; }
    bool IsVistaOrLater() const { return os == OsClass::Vista; }
};

OsFlags ClassifyOs(const platform::OsVersion& version);

// The class's name for traces ("Windows XP").
const char* OsClassName(OsClass os);

}  // namespace wiz::netconfig
