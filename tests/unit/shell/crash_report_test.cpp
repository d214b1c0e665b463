// Errors that no handler catches: the report file, its secrets, test mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "base/path_utf8.h"
#include "shell/app_data.h"
#include "shell/crash_report.h"
#include "app/main_form.h"
#include "app/program.h"
#include "support/sim_wizard.h"
#include "support/ui_answerer.h"

namespace wiz::test {
namespace {

// Where the report goes when the program's data folder is not available; otherwise it goes to
// `kDataReport`, under APPDATA.
constexpr const char* kProgramReport = "C:\\Program Files\\Pellbox\\wizconnect-crash.txt";
constexpr const char* kAppData = "C:\\Users\\Jean\\AppData\\Roaming";
constexpr const char* kDataReport =
    "C:\\Users\\Jean\\AppData\\Roaming\\Pellbox\\Configuration WiFi Pellbox\\wizconnect-crash.txt";

// `params` is pasted into the JSON array as it stands, so callers pass quoted items such as "-t"
// with its quotes, or nothing for an empty list.
std::string World(const std::string& params) {
    return std::string(R"({"program": {"version": "1.2.3.4", "parameters": [)") + params +
           R"(]}, "environment": {"APPDATA": "C:\\Users\\Jean\\AppData\\Roaming"}})";
}

// A failed read marks the test as failed but does not stop it; the caller then goes on with
// whatever text it got.
std::string Read(SimWizard& w, const std::string& path) {
    std::string text;
    EXPECT_EQ(w.pc.files.ReadFile(path, &text), platform::kErrorSuccess) << path;
    return text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(CrashReport, TestModeSwitchesDialogAndMailOnAndFillsTheTemplates) {
    SimWizard w;
    shell::AppData().ProductName = "Configuration WiFi Pellbox";
    shell::AppData().VersionMajor = "1";
    shell::AppData().VersionMinor = "2";
    shell::AppData().VersionRelease = "3";
    shell::AppData().VersionBuild = "4";
    // AppData is global, so the fields set above serve both rounds. The round without test mode
    // expects the templates back untouched, placeholders included.
    for (bool test_mode : {false, true}) {
        shell::AppData().TestMode = test_mode;
        shell::TCrashReport r;
        r.mail_subject = "%SmallApplicationName %Version";
        r.mail_message = "%ApplicationName / %Version";
        shell::EurekaLogExceptionNotify(r);
        EXPECT_EQ(r.show_dialog, test_mode);
        EXPECT_EQ(r.send_mail, test_mode);
        EXPECT_EQ(r.mail_subject, test_mode ? "VQA THD v1.2 V1.2.3.4" : "%SmallApplicationName %Version");
        EXPECT_EQ(r.mail_message,
                  test_mode ? "Configuration WiFi Pellbox / Version = 1.2.3.4" : "%ApplicationName / %Version");
    }
}

TEST(CrashReport, FailedStartUpIsReportedAndEndsTheProgram) {
    SimWizard w(World(""));
    // Makes listing the processes fail while the main form is being created, which ends start-up
    // with the PSAPI error expected below.
    w.pc.faults.Add("Processes.EnumProcesses", platform::kErrorAccessDenied);
    EXPECT_EQ(app::RunWizconnect(), 1);
    EXPECT_TRUE(w.Terminated());
    // The single-instance claim must be released on this path too, or a second start would find it
    // still held.
    EXPECT_FALSE(w.pc.instance.Claimed());
    std::string report = Read(w, kProgramReport);  // the data folder could not be made
    EXPECT_TRUE(Has(report, "Where: FormCreate\r\n")) << report;
    EXPECT_TRUE(Has(report, "Error: PSAPI.DLL not found! Are you sure you are running windows NT/Y2K ?\r\n"));
    EXPECT_TRUE(Has(report, "Version: 1.2.3.4\r\n"));
    EXPECT_TRUE(Has(report, "Error dialog: off\r\nE-mail: off\r\n"));
    EXPECT_FALSE(Has(report, "E-mail subject"));
}

TEST(CrashReport, HandlerErrorsAreReportedWithoutSecretsAndTheProgramGoesOn) {
    SimWizard w(World(""));
    // The APPDATA folder has to exist on disk before the run; this is what sends the report to
    // `kDataReport` in this test.
    std::filesystem::create_directories(PathFromUtf8(w.Real(kAppData)));
    SimLoop& loop = *w.pc.VirtualLoop();
    // Registered before the error is thrown, so that the report can replace the key with
    // "<secret>".
    Secrets::Register("S3cr3t-Key");
    loop.StartTimer(1000, false, [] { throw std::runtime_error("clé S3cr3t-Key refusée\r\npar la borne"); });
    // Not derived from std::exception, so it has no message and takes the "unknown error" branch.
    loop.StartTimer(1500, false, [] { throw 42; });
    bool went_on = false;
    // Fires after both errors. It notes that the main window is still visible and then ends the
    // loop normally, which is why the run returns 0.
    loop.StartTimer(2000, false, [&] {
        went_on = app::FormWZ() && app::FormWZ()->Visible();
        loop.Terminate();
    });
    EXPECT_EQ(app::RunWizconnect(), 0);
    EXPECT_TRUE(went_on);
    std::string report = Read(w, kDataReport);
    EXPECT_EQ(CountOf(report, "==== Unhandled error"), 2u) << report;
    EXPECT_EQ(CountOf(report, "Where: Message loop\r\n"), 2u);
    // The second line of the message is indented by seven spaces, the width of "Error: ", so it
    // lines up under the first.
    EXPECT_TRUE(Has(report, "Error: clé <secret> refusée\r\n       par la borne\r\n")) << report;
    EXPECT_TRUE(Has(report, "Error: unknown error (not a standard exception)\r\n"));
    EXPECT_FALSE(Has(report, "S3cr3t"));
    EXPECT_FALSE(Has(report, "E-mail subject"));
    EXPECT_FALSE(w.pc.files.FileExists(kProgramReport));
}

TEST(CrashReport, TestModeShowsTheErrorAndWritesTheFilledMail) {
    // The "-t" parameter turns test mode on, which switches on the dialog and the mail section.
    SimWizard w(World(R"("-t")"));
    UiAnswerer user("BOK");
    SimLoop& loop = *w.pc.VirtualLoop();
    loop.StartTimer(1000, false, [] { throw std::runtime_error("boum <b>"); });
    loop.StartTimer(2000, false, [&] { loop.Terminate(); });
    EXPECT_EQ(app::RunWizconnect(), 0);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].title, "ERREUR");
    EXPECT_EQ(user.shown[0].icon, "dError");
    // The message is escaped for the HTML text of the dialog, so a tag in an error appears as
    // written.
    EXPECT_TRUE(Has(user.shown[0].text, "boum &lt;b&gt;")) << user.shown[0].text;
    EXPECT_TRUE(Has(user.shown[0].text, kProgramReport)) << user.shown[0].text;
    std::string report = Read(w, kProgramReport);  // no data folder on this PC
    // Every line of the mail message carries its own "E-mail message: " prefix, so each can be
    // looked for separately.
    for (const char* line :
         {"Test mode: yes", "Error dialog: on", "E-mail: on (this program sends no e-mail)",
          "E-mail subject: VQA THD v1.2 - V1.2.3.4 - rapport d'erreur",
          "E-mail message: Application : Configuration WiFi Pellbox", "E-mail message: Version = 1.2.3.4"})
        EXPECT_TRUE(Has(report, std::string(line) + "\r\n")) << line << "\n" << report;
}

// Notes whether the main window was ever shown.
class MainWindowWatch : public ui::UiObserver {
public:
    // The observer list holds a raw pointer to this object, so the destructor must take it out
    // again.
    MainWindowWatch() { ui::AddObserver(this); }
    ~MainWindowWatch() override { ui::RemoveObserver(this); }
    // Accumulates with `|=`, so a form shown later cannot reset the flag.
    void OnFormShown(ui::Form& form, bool) override { shown |= form.Name() == "FormWZ"; }
    bool shown = false;
};

TEST(CrashReport, ErrorInTheStartUpTimerIsReportedAndEndsTheProgram) {
    // A skin picture that is no bitmap makes the welcome page's picture loader fail.
    const std::string skin = R"("C:\\Program Files\\Pellbox\\img_airnook_usb_pppoe\\Broken.bmp": "no bitmap")";
    const std::string sil = R"("C:\\Program Files\\Pellbox\\wizconnect.sil": "[TFormWZ]\nAssos_Process=Broken.bmp\n")";
    for (const char* params : {"", R"("-t")"}) {
        std::string world = World(params);
        // Inserts a "files" member just before the last '}' of the JSON text, so it becomes a
        // member of the outermost object.
        world.insert(world.size() - 1, ", \"files\": {" + skin + ", " + sil + "}");
        SimWizard w(world);
        UiAnswerer user("BOK");
        MainWindowWatch watch;
        SimLoop& loop = *w.pc.VirtualLoop();
        loop.SetBound(10 * 60 * 1000);  // a program left running fails the test instead of hanging it
        EXPECT_EQ(app::RunWizconnect(), 1) << params;
        EXPECT_TRUE(w.Terminated());
        EXPECT_FALSE(watch.shown) << params;
        // The loop runs on virtual time: the program must have ended within its first second,
        // dialog included.
        EXPECT_LT(loop.Now(), 1000u) << params;
        EXPECT_FALSE(w.pc.instance.Claimed());
        std::string report = Read(w, kProgramReport);
        EXPECT_TRUE(Has(report, "Where: TimerReadyToStartTimer\r\n")) << report;
        EXPECT_TRUE(Has(report,
                        "Error: Bitmap image is not valid: C:\\Program Files\\Pellbox\\img_airnook_usb_pppoe\\"
                        "Broken.bmp\r\n"))
            << report;
        // In test mode the user sees the error before the program ends.
        ASSERT_EQ(user.shown.size(), *params ? 1u : 0u) << params;
        // `*params` is the first character, which is zero for the empty string, so this holds only
        // for the "-t" round.
        if (*params) {
            EXPECT_EQ(user.shown[0].title, "ERREUR");
        }
    }
}

TEST(CrashReport, EndlessErrorsEndTheProgram) {
    SimWizard w(World(""));
    SimLoop& loop = *w.pc.VirtualLoop();
    loop.StartTimer(100, true, [] { throw std::runtime_error("encore"); });
    EXPECT_EQ(app::RunWizconnect(), 1);
    // The timer fires every 100 ms, so ending at 5000 means that the program gave up at the
    // fiftieth firing.
    EXPECT_EQ(loop.Now(), 5000u);
    EXPECT_TRUE(w.trace.Contains("Too many errors : the program ends"));
}

TEST(CrashReport, FailureOfTheLoopItselfIsNotReportedButReachesTheCaller) {
    SimWizard w(World(""));
    SimLoop& loop = *w.pc.VirtualLoop();
    // LoopFailure is the exception to the rule that errors in the loop are reported and survived:
    // it has to pass through RunWizconnect to the caller.
    loop.StartTimer(1000, false, [] { throw LoopFailure("the loop lost its window"); });
    try {
        app::RunWizconnect();
        ADD_FAILURE() << "the program went on";
    } catch (const LoopFailure& e) {
        EXPECT_STREQ(e.what(), "the loop lost its window");
    }
    // The clock has not moved past the throw, so nothing was run after it.
    EXPECT_EQ(loop.Now(), 1000u);
    EXPECT_FALSE(w.pc.files.FileExists(kProgramReport));
    EXPECT_FALSE(w.trace.Contains("Unhandled error"));
}

}  // namespace
}  // namespace wiz::test
