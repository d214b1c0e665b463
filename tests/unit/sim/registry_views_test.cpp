// The simulated registry's two views of 64-bit Windows.
#include <gtest/gtest.h>

#include "sim/faults.h"
#include "sim/sim_registry.h"

namespace wiz::test {
namespace {

using platform::Hive;
using platform::RegView;

// Checks how the simulated registry maps a key path to the place where it is stored, given the
// bitness of Windows, the bitness of the program and the view asked for. The first test is a table
// over StoredPath, with a fresh registry for each row. The second works through opened keys: it
// creates them in the 32-bit view, closes them, then looks for them by stored path and through the
// other views. Both set windows64 before the first call that depends on it.
TEST(SimRegistryViews, ThirtyTwoBitViewOfSoftwareAndComClassesLivesUnderWow6432Node) {
    constexpr Hive LM = Hive::LocalMachine, CU = Hive::CurrentUser, CR = Hive::ClassesRoot;
    struct Case {
        // False in the last two rows: a 32-bit Windows has nothing to redirect, so even Bits32
        // leaves the path as given.
        bool windows64;
        // Decides what Native means under 64-bit Windows: the same place as Bits32 for a 32-bit
        // program, the plain path for a 64-bit one.
        bool program32;
        Hive hive;
        const char* path;
        RegView view;
        // Keeps the letter case of the input, and gets no second node when the path already names
        // one, as the lower-case wow6432node row shows.
        const char* stored;
    } cases[] = {
        {true, false, LM, "Software\\Pellbox\\THD", RegView::Bits32, "Software\\Wow6432Node\\Pellbox\\THD"},
        {true, false, LM, "Software\\Pellbox\\THD", RegView::Native, "Software\\Pellbox\\THD"},
        {true, false, LM, "Software\\Pellbox\\THD", RegView::Bits64, "Software\\Pellbox\\THD"},
        {true, true, LM, "Software\\Pellbox\\THD", RegView::Native, "Software\\Wow6432Node\\Pellbox\\THD"},
        {true, true, LM, "Software\\Pellbox\\THD", RegView::Bits64, "Software\\Pellbox\\THD"},
        {true, false, LM, "SOFTWARE", RegView::Bits32, "SOFTWARE\\Wow6432Node"},
        {true, false, LM, "software\\wow6432node\\X", RegView::Bits32, "software\\wow6432node\\X"},
        {true, false, LM, "SYSTEM\\CurrentControlSet\\Services\\Tcpip", RegView::Bits32,
         "SYSTEM\\CurrentControlSet\\Services\\Tcpip"},
        {true, false, CU, "Software\\Pellbox\\THD", RegView::Bits32, "Software\\Pellbox\\THD"},
        {true, false, CR, "CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}", RegView::Bits32,
         "Wow6432Node\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}"},
        {true, false, CR, "CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}", RegView::Native,
         "CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}"},
        {true, true, CR, "htmlfile\\shell", RegView::Native, "htmlfile\\shell"},  // file types are shared
        {true, true, CR, "Interface\\{X}", RegView::Native, "Wow6432Node\\Interface\\{X}"},
        {true, false, LM, "Software\\Classes\\CLSID\\{X}", RegView::Bits32,
         "Software\\Classes\\Wow6432Node\\CLSID\\{X}"},
        {true, false, LM, "Software\\Classes\\htmlfile", RegView::Bits32, "Software\\Classes\\htmlfile"},
        {true, false, CU, "Software\\Classes\\CLSID\\{X}", RegView::Bits32,
         "Software\\Classes\\Wow6432Node\\CLSID\\{X}"},
        {false, false, LM, "Software\\Pellbox\\THD", RegView::Bits32, "Software\\Pellbox\\THD"},
        {false, true, CR, "CLSID\\X", RegView::Bits32, "CLSID\\X"},
    };
    for (const Case& c : cases) {
        sim::Faults faults;
        sim::SimRegistry reg(faults);
        reg.windows64 = c.windows64;
        reg.program32 = c.program32;
        // No key is created first: the mapping is computed from the path alone.
        EXPECT_EQ(reg.StoredPath(c.hive, c.path, c.view), c.stored)
            << HiveName(c.hive) << "\\" << c.path << " " << ViewName(c.view) << " windows64=" << c.windows64
            << " program32=" << c.program32;
    }
}

TEST(SimRegistryViews, KeysStayInTheViewTheyWereOpenedIn) {
    sim::Faults faults;
    sim::SimRegistry reg(faults);
    // program32 keeps its default, and the lookup without a view further down relies on that.
    reg.windows64 = true;
    platform::RegKey key = 0;
    // The true lets the missing key be created. The later lookups pass false, so they cannot
    // create what they look for.
    ASSERT_EQ(reg.OpenKey(Hive::LocalMachine, "Software\\Pellbox\\THD", platform::RegAccess::AllAccess, true, &key,
                          RegView::Bits32),
              platform::kErrorSuccess);
    EXPECT_EQ(reg.SetValue(key, "Player Mode", platform::RegValue::String("3P")), platform::kErrorSuccess);
    platform::RegKey sub = 0;
    reg.CloseKey(key);
    // This path starts from the hive, not from the key just closed, so the view has to be given
    // again. Without Bits32, Sous would land in the plain branch and the KeyExists check on
    // Pellbox would fail.
    ASSERT_EQ(reg.OpenKey(Hive::LocalMachine, "Software\\Pellbox\\THD\\Sous", platform::RegAccess::AllAccess, true,
                          &sub, RegView::Bits32),
              platform::kErrorSuccess);
    reg.CloseKey(sub);

    platform::RegValue v;
    // Get and KeyExists take a stored path with its hive and no view, so they show where the data
    // really went.
    EXPECT_TRUE(reg.Get("HKLM\\Software\\Wow6432Node\\Pellbox\\THD", "Player Mode", &v));
    // Asks for the parent: creating the long path must not leave even an empty Pellbox in the
    // 64-bit branch.
    EXPECT_FALSE(reg.KeyExists("HKLM\\Software\\Pellbox"));
    EXPECT_EQ(reg.OpenKey(Hive::LocalMachine, "Software\\Pellbox\\THD", platform::RegAccess::Read, false, &key,
                          RegView::Bits64),
              platform::kErrorFileNotFound);
    EXPECT_EQ(reg.OpenKey(Hive::LocalMachine, "Software\\Pellbox\\THD", platform::RegAccess::Read, false, &key),
              platform::kErrorFileNotFound);  // the native view of a 64-bit program
    // A subkey deleted through a key of the 32-bit view goes from that view.
    ASSERT_EQ(reg.OpenKey(Hive::LocalMachine, "Software\\Pellbox\\THD", platform::RegAccess::AllAccess, false, &key,
                          RegView::Bits32),
              platform::kErrorSuccess);
    // The name is relative to the key and no view is passed, so DeleteKey has to take the view
    // from the way the key was opened.
    EXPECT_EQ(reg.DeleteKey(key, "Sous"), platform::kErrorSuccess);
    reg.CloseKey(key);
    EXPECT_FALSE(reg.KeyExists("HKLM\\Software\\Wow6432Node\\Pellbox\\THD\\Sous"));
}

}  // namespace
}  // namespace wiz::test
