#include "netconfig_impl/os_class.h"

namespace wiz::netconfig {

using platform::OsPlatform;

OsFlags ClassifyOs(const platform::OsVersion& v) {
    OsFlags f;
    if (v.platform == OsPlatform::WindowsNT) {
        f.nt = true;
        if (v.major <= 4) f.os = OsClass::NT4;
        else if (v.major == 5) f.os = v.minor == 0 ? OsClass::W2000 : OsClass::XP;
        else f.os = OsClass::Vista;
        return f;
    }
    if (v.platform != OsPlatform::Windows9x) return f;
    if (v.major == 4 && v.minor == 0) {
        const char second = v.service_pack.size() > 1 ? v.service_pack[1] : '\0';
        f.os = (second == 'B' || second == 'C') ? OsClass::W95OSR2 : OsClass::W95;
    } else if (v.major == 4 && v.minor > 0 && v.minor < 90) {
        f.os = ((v.build >> 8) & 0xFF) == 7 ? OsClass::W98 : OsClass::W98SE;
    } else {
        f.os = OsClass::Me;
    }
    return f;
}

const char* OsClassName(OsClass os) {
    switch (os) {
        case OsClass::Unknown: return "Unknown";
        case OsClass::NT4: return "Windows NT4";
        case OsClass::W2000: return "Windows 2000";
        case OsClass::XP: return "Windows XP";
        case OsClass::Vista: return "Windows Vista";
        case OsClass::W95: return "Windows 95";
        case OsClass::W95OSR2: return "Windows 95 OSR2";
        case OsClass::W98: return "Windows 98";
        case OsClass::W98SE: return "Windows 98 SE";
        case OsClass::Me: return "Windows Me";
    }
    return "Unknown";
}

}  // namespace wiz::netconfig
