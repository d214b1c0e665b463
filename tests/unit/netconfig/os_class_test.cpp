/*
 * Feeds a table of Windows version records to ClassifyOs and compares the class and the NT flag
 * that come back. The platform counts along with the numbers: 4.0 is NT4 on the NT platform but a
 * Windows 95 on the 9x one. The checks are not fatal, so one wrong record does not hide the
 * others.
 */
#include "netconfig_impl/os_class.h"

#include <gtest/gtest.h>

namespace wiz::netconfig {
namespace {

using platform::OsPlatform;

TEST(OsClass, EachVersionRecordFallsInOneClass) {
    struct Case {
        OsPlatform platform;
        std::uint32_t major, minor, build;
        const char* service_pack;
        OsClass expected;
    };
    // For 4.10 and 4.90 the build also carries the version in its upper half: 0x040A07CE is 4, 10
    // and 0x07CE = 1998. The 4.0 records hold the plain build number.
    const Case cases[] = {
        {OsPlatform::WindowsNT, 4, 0, 1381, "Service Pack 6", OsClass::NT4},
        {OsPlatform::WindowsNT, 3, 51, 1057, "", OsClass::NT4},
        {OsPlatform::WindowsNT, 5, 0, 2195, "Service Pack 4", OsClass::W2000},
        {OsPlatform::WindowsNT, 5, 1, 2600, "Service Pack 3", OsClass::XP},
        {OsPlatform::WindowsNT, 5, 2, 3790, "", OsClass::XP},
        {OsPlatform::WindowsNT, 6, 0, 6002, "Service Pack 2", OsClass::Vista},
        {OsPlatform::WindowsNT, 6, 1, 7601, "Service Pack 1", OsClass::Vista},
        {OsPlatform::Windows9x, 4, 0, 950, " A", OsClass::W95},
        {OsPlatform::Windows9x, 4, 0, 1111, " B", OsClass::W95OSR2},
        {OsPlatform::Windows9x, 4, 0, 1212, " C", OsClass::W95OSR2},
        {OsPlatform::Windows9x, 4, 10, 0x040A07CE, "", OsClass::W98},   // 4.10.1998
        {OsPlatform::Windows9x, 4, 10, 0x040A08AE, " A", OsClass::W98SE},  // 4.10.2222
        {OsPlatform::Windows9x, 4, 90, 0x045A0BB8, "", OsClass::Me},     // 4.90.3000
        {OsPlatform::Win32s, 3, 10, 0, "", OsClass::Unknown},
    };
    for (const Case& c : cases) {
        platform::OsVersion v{c.platform, c.major, c.minor, c.build, c.service_pack};
        OsFlags f = ClassifyOs(v);
        EXPECT_EQ(f.os, c.expected) << c.major << "." << c.minor << "." << c.build << " '" << c.service_pack << "'";
        EXPECT_EQ(f.nt, c.platform == OsPlatform::WindowsNT);
    }
}

}  // namespace
}  // namespace wiz::netconfig
