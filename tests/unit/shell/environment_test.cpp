// Environment detection at start-up: Windows version flags, the behaviours of
// Vista and later, the offer mode, the version label and the page pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/path_utf8.h"
#include "shell/app_data.h"
#include "app/init_app.h"
#include "shell/load_graph.h"
#include "app/main_form.h"
#include "shell/skin.h"
#include "support/sim_wizard.h"
#include "unit/shell/tracer_switch.h"

namespace wiz::test {
namespace {

using shell::AppData;

std::string OsWorld(const std::string& os) { return R"({"os": )" + os + "}"; }

// Several rules show only in the table. Version 5.2 counts as XP. XPSP2 means exactly Service Pack
// 2, while XPSP2Plus also covers 3. The service pack text is matched without regard to case.
// Service Pack 6 sets no flag, as flags exist only for 1 to 4. On 9x, wow64 is ignored, and 98 and
// 98SE differ only by build, 1998 against 2222.
TEST(WindowsVersion, FlagsFollowPlatformVersionAndServicePack) {
    struct Case {
        const char* os;
        const char* expected;  // the flags that are set, in TAppData order
    } cases[] = {
        {R"({"major": 6, "minor": 1, "service_pack": "Service Pack 1"})", "NT Seven SP1"},
        {R"({"major": 6, "minor": 1, "wow64": true})", "NT Seven 64"},
        {R"({"major": 6, "minor": 0, "service_pack": "Service Pack 2"})", "NT Vista SP2"},
        {R"({"major": 5, "minor": 1, "service_pack": "Service Pack 3"})", "NT XP XPSP2Plus XPSP3 SP3"},
        {R"({"major": 5, "minor": 1, "service_pack": "service pack 2"})", "NT XP XPSP2 XPSP2Plus SP2"},
        {R"({"major": 5, "minor": 1, "service_pack": ""})", "NT XP"},
        {R"({"major": 5, "minor": 2, "service_pack": "Service Pack 1", "wow64": true})", "NT XP 64 SP1"},
        {R"({"major": 5, "minor": 0, "service_pack": "Service Pack 4"})", "NT 2000 SP4"},
        {R"({"major": 4, "minor": 0, "service_pack": "Service Pack 6"})", "NT NT4"},
        {R"({"platform": "9x", "major": 4, "minor": 0, "build": 950})", "9x 95"},
        {R"({"platform": "9x", "major": 4, "minor": 10, "build": 1998, "wow64": true})", "9x 98"},
        {R"({"platform": "9x", "major": 4, "minor": 10, "build": 2222})", "9x 98SE"},
        {R"({"platform": "9x", "major": 4, "minor": 90, "build": 3000})", "9x Me"},
    };
    for (const Case& c : cases) {
        SimWizard w(OsWorld(c.os));
        w.Start();
        const shell::TAppData& a = AppData();
        // The names must stand in the same order as in the expected strings, since the set flags
        // are joined with spaces and compared as one text. A flag set by mistake therefore fails
        // as surely as a missing one.
        std::pair<bool, const char*> flags[] = {
            {a.IsNT, "NT"},
            {a.Is9x, "9x"},
            {a.IsNT4, "NT4"},
            {a.Is95, "95"},
            {a.Is98, "98"},
            {a.Is98SE, "98SE"},
            {a.IsMe, "Me"},
            {a.Is2000, "2000"},
            {a.IsXP, "XP"},
            {a.IsXPSP2, "XPSP2"},
            {a.IsXPSP2Plus, "XPSP2Plus"},
            {a.IsXPSP3, "XPSP3"},
            {a.IsVista, "Vista"},
            {a.IsSeven, "Seven"},
            {a.Is64Bits, "64"},
            {a.HasSP1, "SP1"},
            {a.HasSP2, "SP2"},
            {a.HasSP3, "SP3"},
            {a.HasSP4, "SP4"},
        };
        std::string set;
        for (auto& [on, name] : flags)
            if (on) set += (set.empty() ? "" : " ") + std::string(name);
        EXPECT_EQ(set, c.expected) << c.os;
    }
}

// Records what the main window asks of the screen on Vista and later.
class RecordingHost : public ui::HeadlessHost {
public:
    // Counted rather than noted as a flag, so that a second request would be seen too.
    void UseOwnTaskbarButton(ui::Form&) override { ++taskbar; }
    // Keeps the colour asked for and answers with `composition`, which a test can clear to play a
    // desktop without glass.
    bool ExtendGlass(ui::Form&, ui::Color color) override {
        glass_color = color;
        return composition;
    }
    // Denies only "Segoe UI", and only when `has_segoe` is false; any other font counts as
    // installed.
    bool FontAvailable(const std::string& name) override { return name != "Segoe UI" || has_segoe; }
    int taskbar = 0;
    ui::Color glass_color = 0;
    bool composition = true;
    bool has_segoe = true;
};

constexpr const char* kWpsServer = R"("HKEY_CLASSES_ROOT\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {})";
constexpr const char* kSegoeOverride =
    R"("C:\\Program Files\\Pellbox\\wizconnect.sil": "[TFormWZ]\n{stStrings}\nParam_Vista_UseSegoeFont=Yes\n")";

TEST(WindowsVersion, WindowsSevenGetsEveryVistaBehaviour) {
    SimWizard w(std::string(R"({"os": {"major": 6, "minor": 1}, "registry": {)") + kWpsServer + R"(}, "files": {)" +
                kSegoeOverride + "}}");
    RecordingHost host;
    // Must come before Start, because the font, taskbar and glass requests are made during
    // start-up.
    ui::InstallHost(&host);
    w.Start();
    EXPECT_EQ(w.main->GetFont().name, "Segoe UI");
    // One size larger than the default font, as the switch to Segoe also raises the size by one.
    EXPECT_EQ(w.main->GetFont().size, ui::Font{}.size + 1);
    EXPECT_EQ(host.taskbar, 1);
    // The glass colour and the window's own colour must be the same.
    EXPECT_EQ(host.glass_color, ui::kButtonFace);
    EXPECT_EQ(w.main->GetColor(), ui::kButtonFace);
    w.main->CSGO.SetEnabled(true);
    w.Advance(500);
    // The push-button road stays on: the major version is above 5.
    EXPECT_TRUE(AppData().JumpStartMode);
    EXPECT_TRUE(w.trace.Contains("JUMPSTART Activation? = True"));
    // `host` is declared after `w` and so is destroyed first; putting the wizard's own host back
    // keeps the wizard from using a dead object while it shuts down.
    ui::InstallHost(&w.host);
}

TEST(WindowsVersion, XpWithoutServicePack2KeepsNeitherGlassNorPushButtonRoad) {
    // Same registry key and same font override as in the Windows 7 test, so the differences below
    // come from the Windows version alone.
    SimWizard w(std::string(R"({"os": {"major": 5, "minor": 1, "service_pack": "Service Pack 1"}, "registry": {)") +
                kWpsServer + R"(}, "files": {)" + kSegoeOverride + "}}");
    RecordingHost host;
    ui::InstallHost(&host);
    w.Start();
    // The override asks for Segoe and the host offers it, yet the version keeps Tahoma.
    EXPECT_EQ(w.main->GetFont().name, "Tahoma");
    EXPECT_EQ(host.taskbar, 0);
    EXPECT_EQ(w.main->GetColor(), ui::kWhite);
    EXPECT_TRUE(AppData().JumpStartMode);  // set by the options, checked by the start-up timer
    w.main->CSGO.SetEnabled(true);
    // The start-up timer runs within this time and clears the flag, since this is version 5
    // without Service Pack 2.
    w.Advance(500);
    EXPECT_FALSE(AppData().JumpStartMode);
    EXPECT_TRUE(w.trace.Contains("JUMPSTART Activation? = False"));
    ui::InstallHost(&w.host);
}

// The size grows only together with an actual change to Segoe: from 11 to 12 when starting from
// Tahoma, but still 11 when the form already has Segoe. Applying the font twice therefore does not
// enlarge it twice.
TEST(SegoeFont, TakesSegoeOneSizeLargerOrFallsBackToTahoma) {
    struct Case {
        const char* start_name;
        bool has_segoe;
        const char* name;
        int size;
    } cases[] = {
        {"Tahoma", true, "Segoe UI", 12},
        {"Tahoma", false, "Tahoma", 11},
        {"Arial", false, "Tahoma", 11},
        {"Segoe UI", true, "Segoe UI", 11},  // already Segoe: unchanged
    };
    for (const Case& c : cases) {
        RecordingHost host;
        host.has_segoe = c.has_segoe;
        ui::InstallHost(&host);
        {
            // The inner scope destroys the form while the host is still installed.
            ui::Form form("F");
            ui::Font f;
            f.name = c.start_name;
            f.size = 11;
            form.SetFont(f);
            app::ApplySegoeFont(form);
            EXPECT_EQ(form.GetFont().name, c.name) << c.start_name << " " << c.has_segoe;
            EXPECT_EQ(form.GetFont().size, c.size) << c.start_name << " " << c.has_segoe;
        }
        // There is no wizard here whose host could be put back, and the local host is about to go
        // out of scope, so the pointer is cleared.
        ui::InstallHost(nullptr);
    }
}

// "1p" is raised to mode 2, and the trace then already reads "2P". Text outside 1P to 3P, a number
// instead of a string and a missing value all give 0.
TEST(PlayerMode, ReadFromTheRegistryWithoutRegardToCase) {
    struct Case {
        const char* value;  // JSON value of "Player Mode", nullptr: missing
        int mode;
        const char* trace;
    } cases[] = {
        {R"("1p")", 2, "Player Mode = 2P"},   {R"("2P")", 2, "Player Mode = 2P"}, {R"("3p")", 3, "Player Mode = 3P"},
        {R"("4P")", 0, "Player Mode = NONE"}, {R"(2)", 0, "Player Mode = NONE"},  {nullptr, 0, "Player Mode = NONE"},
    };
    for (const Case& c : cases) {
        // A missing value leaves the registry key in place but empty.
        std::string values = c.value ? std::string(R"("Player Mode": )") + c.value : "";
        SimWizard w(R"({"registry": {"HKEY_LOCAL_MACHINE\\Software\\Pellbox\\THD": {)" + values + "}}}");
        // Done before Start, because the lines checked below are written during start-up.
        SwitchTracerOn(w);
        w.Start();
        EXPECT_EQ(AppData().PlayerMode, c.mode) << values;
        EXPECT_TRUE(w.trace.Contains(c.trace)) << values;
        // `values` is the JSON text, so the search for "1p" singles out the one row where the mode
        // was forced and not read as 2.
        EXPECT_EQ(w.trace.Contains("Force 1P Mode en 2P Mode"), c.mode == 2 && values.find("1p") != std::string::npos);
    }
}

// Only "True", in any case, shows the label; "Yes" hides it. The version is written to the
// registry either way, and a program without a version counts as 0.0.0.0.
TEST(VersionLabel, ShowsTheProgramVersionOnlyWhenAsked) {
    struct Case {
        const char* version;  // JSON value of the program's version
        const char* show;     // override of Param_Show_Version, nullptr: shipped "True"
        const char* label;
        const char* stored;  // version written to the registry
    } cases[] = {
        {R"("1.2.3.4")", nullptr, "Version :  1.2.3 [4]", "1.2.3.4"},
        {R"("10.0.65535.7")", "true", "Version :  10.0.65535 [7]", "10.0.65535.7"},
        {"null", nullptr, "Version :  0.0.0 [0]", "0.0.0.0"},
        {R"("1.2.3.4")", "Yes", "", "1.2.3.4"},
    };
    for (const Case& c : cases) {
        std::string world = std::string(R"({"program": {"version": )") + c.version + "}";
        if (c.show)
            world += std::string(R"(, "files": {"C:\\Program Files\\Pellbox\\wizconnect.sil": )") +
                     R"("[TFormWZ]\n{stStrings}\nParam_Show_Version=)" + c.show + R"(\n"})";
        // The outer JSON object stays open until here, so that the "files" member could be added
        // or left out.
        SimWizard w(world + "}");
        w.Start();
        w.Advance(500);
        EXPECT_EQ(w.main->LVersion->Caption(), c.label) << world;
        platform::RegValue stored;
        ASSERT_TRUE(w.pc.registry.Get("HKCU\\Software\\Pellbox\\THD\\Configuration WiFi Pellbox", "Version", &stored));
        EXPECT_EQ(stored, platform::RegValue::String(c.stored)) << world;
    }
}

class LoadGraphTest : public ::testing::Test {
protected:
    // The program is started first, so LoadGraph finds the settings and skin folder that start-up
    // prepares.
    void SetUp() override {
        w.Start();
        w.main->CSGO.SetEnabled(true);
    }
    // A file in the skin folder (Param_Default_Img_Dir beside the program).
    void WriteSkinFile(const std::string& name, const std::string& bytes) {
        std::string path = "C:\\Program Files\\Pellbox\\img_airnook_usb_pppoe\\" + name;
        std::filesystem::create_directories(PathFromUtf8(w.Real(path)).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Binary mode keeps the picture bytes unchanged.
        std::ofstream(PathFromUtf8(w.Real(path)), std::ios::binary) << bytes;
    }
    SimWizard w;
    // Starts with a picture that no test asks LoadGraph for, so a test can tell whether it was
    // replaced or left alone.
    ui::BitmapPtr bitmap = shell::ResourceBitmap("Warning");
};

TEST_F(LoadGraphTest, FileInTheSkinFolderWins) {
    // The file holds a different picture from the "Poster" fallback, so the byte comparison shows
    // which source was used.
    WriteSkinFile("Button_Ok.bmp", shell::ResourceBitmap("Check_OK")->bytes);
    shell::LoadGraph(bitmap, "Param_img_BOk", "Poster");
    const std::string path = "C:\\Program Files\\Pellbox\\img_airnook_usb_pppoe\\Button_Ok.bmp";
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->name, path);
    EXPECT_EQ(bitmap->bytes, shell::ResourceBitmap("Check_OK")->bytes);
    EXPECT_TRUE(w.trace.Contains("Load File Bitmap : " + path));
}

TEST_F(LoadGraphTest, KeyMissingFromTheTableLoadsTheResource) {
    // The file is there, but the key names no file, so it must not be picked up.
    WriteSkinFile("Button_Ok.bmp", shell::ResourceBitmap("Check_OK")->bytes);
    shell::LoadGraph(bitmap, "Param_img_NoSuchKey", "Poster");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->name, "Poster");
    EXPECT_TRUE(w.trace.Contains("Read Res Bitmap : Poster"));
}

TEST_F(LoadGraphTest, MissingResourceIsTracedAndLeavesTheBitmap) {
    ui::BitmapPtr before = bitmap;
    // With no skin file written, the load falls through to the resource, which does not exist;
    // this is traced and not thrown.
    shell::LoadGraph(bitmap, "Param_img_BOk", "NoSuchPicture");
    EXPECT_EQ(bitmap, before);
    EXPECT_TRUE(w.trace.Contains("Res Error :NoSuchPicture not Found!"));
}

// A missing file falls back to the resource, but a damaged one does not: the error goes to the
// caller. The bitmap keeps its old value, so it may be replaced only after a successful load.
TEST_F(LoadGraphTest, UnreadableSkinFileIsAnErrorForTheCaller) {
    WriteSkinFile("Button_Ok.bmp", "not a bitmap");
    ui::BitmapPtr before = bitmap;
    EXPECT_THROW(shell::LoadGraph(bitmap, "Param_img_BOk", "Poster"), std::runtime_error);
    EXPECT_EQ(bitmap, before);
}

}  // namespace
}  // namespace wiz::test
