#include "app/main_form.h"

#include "base/event_loop.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/crash_report.h"
#include "shell/form_dialer.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "app/init_app.h"
#include "shell/kit_switches.h"
#include "shell/main_window_links.h"
#include "shell/process_serial_killer.h"
#include "shell/skin.h"
#include "ui/ui_host.h"
#include "pages/navigation_table.h"
#include "pages/page_table.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::app {

using namespace shell;

namespace {
TFormWZ* g_main = nullptr;

bool LiveVistaOrLater() { return ThePc().os->Version().major > 5; }
}  // namespace

TFormWZ* FormWZ() { return g_main; }

TFormWZ::TFormWZ() : ui::Form("FormWZ", "Configuration de la connexion"), TimerReadyToStart(Loop(), 500) {
    g_main = this;
    SetBounds(0, 0, 537, 597);
    SetColor(ui::kWhite);
    SetSkin(ResourceBitmap("FormSkin"));
    LoadBuiltIn(Strings);
    siLDispatch.Link(&Strings);
    SetMainWindow({this, &siLDispatch, &Strings, &CSGO, &RegAccess});

    ui::Font white;
    white.color = ui::kWhite;
    white.size = 13;
    LTitleApp = &Add<ui::Label>("LTitleApp", "Configuration de la connexion");
    LTitleApp->SetBounds(24, 14, 420, 18);
    LTitleApp->SetFont(white);
    LTitlePage = &Add<ui::Label>("LTitlePage");
    LTitlePage->SetBounds(40, 120, 449, 20);
    white.bold = true;
    LTitlePage->SetFont(white);
    LVersion = &Add<ui::Label>("LVersion", "Version : ");
    LVersion->SetBounds(40, 574, 300, 14);
    ui::Font grey;
    grey.color = ui::kGray;
    LVersion->SetFont(grey);

    PanelPage = &Add<ui::Panel>("PanelPage");
    PanelPage->SetBounds(31, 152, 473, 417);
    PanelPage->SetColor(ui::kWhite);
    PageC = &PanelPage->Add<ui::PageControl>("PageC");
    PageC->SetBounds(0, 0, 473, 376);
    Panel_Frame_Manager = &PanelPage->Add<ui::Panel>("Panel_Frame_Manager");
    Panel_Frame_Manager->SetBounds(0, 376, 473, 41);
    Panel_Frame_Manager->SetColor(ui::kWhite);

    TimerReadyToStart.OnTimer = [this] { GuardedReadyToStart(); };
    Strings.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
        else if (SameText(control, Name())) SetCaption(caption);
    };
}

TFormWZ::~TFormWZ() {
    // Normally done already (RunWizconnect reports what goes wrong then); here
    // only when the run is unwinding, where nothing may leave a destructor.
    try {
        FormDestroy();
    } catch (const LoopFailure&) {
        // The loop has failed: it says so to whoever runs it.
    } catch (...) {
        try {
            ReportUnhandled("FormDestroy", std::current_exception());
        } catch (const LoopFailure&) {
        }
    }
    // The page manager and the pages are controls of this window with string
    // tables linked to siLDispatch: they go while the dispatcher still exists.
    DestroyChildren();
    DisableTraceLog();
    if (g_main == this) {
        g_main = nullptr;
        SetMainWindow({});
    }
}

void TFormWZ::EnableTraceLog(const std::string& file) {
    DisableTraceLog();
    platform::WinError e = platform::kErrorSuccess;
    if (!file.empty()) {
        log_sink_ = std::make_unique<LogFileSink>();
        e = log_sink_->Open(file);
        if (e == platform::kErrorSuccess) TraceLog::AddSink(log_sink_.get());
        else log_sink_.reset();
    }
    TraceLog::SetEnabled(true);
    CSGO.SetEnabled(true);
    // The other sinks (a debugger's, a test's) still get the lines.
    if (e != platform::kErrorSuccess)
        CSGO.Warning("Cannot open the trace log file " + file + " : error " + std::to_string(e));
}

void TFormWZ::DisableTraceLog() {
    if (log_sink_) {
        TraceLog::RemoveSink(log_sink_.get());
        log_sink_.reset();
    }
    CSGO.SetEnabled(false);
}

std::string TFormWZ::TraceLogFile() const { return log_sink_ ? log_sink_->Path() : std::string(); }

void TFormWZ::GuardedReadyToStart() {
    try {
        TimerReadyToStartTimer();
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        // The window was not shown: without this the program would run on, invisible, for ever.
        start_failed_ = true;
        TimerReadyToStart.SetEnabled(false);
        ReportUnhandled("TimerReadyToStartTimer", std::current_exception());
        Application.Terminate();
    }
}

void TFormWZ::FormCreate() {
    // 1. Command line: "-Q" anywhere ends the program at once.
    std::vector<std::string> params = ThePc().os->Parameters();
    for (std::size_t i = 0; i < params.size(); ++i) {
        CSGO.Send("Params n°" + std::to_string(i) + " = " + params[i]);
        // Parameter 0 is the program path: a folder named "jean-quentin" is no quit order.
        if (i > 0 && UpperCase(params[i]).find("-Q") != std::string::npos) {
            CSGO.Send("QUIT From Command Line");
            FirstActivation = false;
            Application.Terminate();
            return;
        }
        if (SameText(params[i], "-Test") || SameText(params[i], "-t")) {
            CSGO.Send("Dectection : TEST MODE");
            AppData().TestMode = true;
        }
    }
    // 2.
    InitLanguage();
    GetOS();
    StartMode();
    ActivateTracer();
    // 3.
    InitAppl();
    // 4.
    if (LiveVistaOrLater()) {
        if (SameText(Strings.GetConfigString("Param_Vista_UseSegoeFont"), "yes")) ApplySegoeFont(*this);
        ui::Host().UseOwnTaskbarButton(*this);
        ApplyGlass(*this, ui::kButtonFace);
    } else {
        CSGO.Send("NOT VISTA");
    }
    // 5.
    StartMode();
    // 6.
    if (!IsUserAdmin() && !AppData().ForceAdmin) {
        CSGO.Send("Current User = NOT Admin");
        ShowDialog("", Strings.GetConfigString("UserNT_NotAdminMsg"), kDialogWarning, true);
        Application.Terminate();
        return;
    }
    CSGO.Send("Current User = Admin");
    // 7.
    Killer = std::make_unique<TDM_ProcessSerialKiller>();
    std::string list = Strings.GetConfigString("SerialKiller_Apps");
    int count = 0;
    if (Killer->KillList(list, count)) {
        CSGO.Send("Kill succeed! " + std::to_string(count) + " Killed process");
    } else {
        CSGO.Warning("Not all Kill succeed! Some process may be still here" + std::to_string(count) +
                     " Killed Process");
    }
    // 8. "0" leaves the timer without interval: no periodic sweep.
    Killer->SetInterval(SweepIntervalMs(Strings.GetConfigString("SerialKiller_Interval_Sec")));
    Killer->SetAutoKill(true);
    Killer->SetListText(list);
    // 9.
    TimerReadyToStart.SetEnabled(true);
    // 10.
    AppData().FormOnTop = false;
}

void TFormWZ::StartMode() {
    TraceScope scope(CSGO, "Main - StartMode");
    AppData().TestMode = false;
    AppData().ForceAdmin = false;
    AppData().EthernetChosen = false;
    AppData().ForceNDIS = false;
    AppData().ForceWEP = false;
    // The push-button road starts on when the WPS COM server is registered.
    TRegistryEnhanced probe;
    probe.RootKey = TRootKey::hkClassesRoot;
    probe.Access = TAccess::kRead;
    probe.Key = "CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}";
    platform::RegKey key;
    // A system key: the native view, where the COM classes this program can create are registered.
    AppData().JumpStartMode =
        ThePc().registry->OpenKey(platform::Hive::ClassesRoot, probe.Key, platform::RegAccess::Read, false, &key,
                                  platform::RegView::Native) == platform::kErrorSuccess;
    if (AppData().JumpStartMode) ThePc().registry->CloseKey(key);

    std::vector<std::string> params = ThePc().os->Parameters();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        CSGO.Send("Params n°" + std::to_string(i) + " = " + p);
        if (SameText(p, "-ForceAdmin")) {
            AppData().ForceAdmin = true;
            CSGO.Send("Dectection : ForceAdmin MODE");
        } else if (SameText(p, "-Test") || SameText(p, "-t")) {
            AppData().TestMode = true;
            CSGO.Send("Dectection : TEST MODE");
        } else if (SameText(p, "-noJS")) {
            AppData().JumpStartMode = false;
            CSGO.Send("Dectection : NO JumpStart Mode");
        } else if (SameText(p, "-WEP")) {
            AppData().ForceWEP = true;
            CSGO.Send("Dectection : Force WEP Mode");
        } else if (SameText(p, "-NDIS")) {
            AppData().ForceNDIS = true;
            CSGO.Send("Dectection : Force NDIS Mode");
        }
    }
    CSGO.Send("TestMode", AppData().TestMode);
    CSGO.Send("ForceAdmin", AppData().ForceAdmin);
    CSGO.Send("JumpStartMode", AppData().JumpStartMode);
    CSGO.Send("ForceWEP", AppData().ForceWEP);
    CSGO.Send("ForceNDIS", AppData().ForceNDIS);
    CSGO.Send("Dongle   Backup", DongleBackup());
    CSGO.Send("Dongle   Mode", DongleMode());
    CSGO.Send("Ethernet Mode", EthernetMode());
}

void TFormWZ::TimerReadyToStartTimer() {
    TraceScope scope(CSGO, "Main - TimerReadyToStartTimer");
    // 1.
    TimerReadyToStart.SetEnabled(false);
    // 2. and 3.
    FrameManager = new wizard::TFm_Frame_Manager(*Panel_Frame_Manager);  // the bar owns it
    FrameManager->InitManager(this, &CSGO, &siLDispatch, PageC, LTitlePage, &pages::PageTable(),
                              &pages::NavigationTable());
    // 4.
    InitLanguage();
    InitStrings();
    // 5.
    if (AppData().JumpStartMode) {
        AppData().JumpStartMode = AppData().IsXPSP2Plus || ThePc().os->Version().major > 5;
        CSGO.Send("JUMPSTART Activation?", AppData().JumpStartMode);
    }
    // 6.
    FrameManager->GOFrame("Page_Welcome", false, true, true, false, false);
    // 7.
    ShowForm();
    FormActivate();
}

void TFormWZ::FormActivate() {
    if (FirstActivation) {
        CSGO.Send("First Activation");
        if (AppData().FormOnTop) {
            SetStayOnTop(true);
            BringToFrontNoActivate();
        }
        FirstActivation = false;
    } else {
        Repaint();
    }
}

void TFormWZ::FormDestroy() {
    if (FrameManager) {
        FrameManager->Release();
        FrameManager = nullptr;
    }
    Killer.reset();
    wifi::ReleaseWiFiManager();
    // The windows the main window owns go with it.
    FreeFrmDialers();
    Close_FormWait();
}

void TFormWZ::JvAppInstances1CmdLineReceived(const std::vector<std::string>& params) {
    CSGO.Send("Param Count = " + std::to_string(params.size()));
    for (std::size_t i = 0; i < params.size(); ++i) {
        CSGO.Send("Param[" + std::to_string(i) + "]= " + params[i]);
        if (UpperCase(params[i]).find("-Q") != std::string::npos) {
            CSGO.Send("QUIT From Command Line");
            Application.Terminate();
        }
    }
}

void ApplySegoeFont(ui::Form& form) {
    ui::Font f = form.GetFont();
    if (f.name == "Segoe UI") return;
    int size = f.size;
    f.name = "Segoe UI";
    if (ui::Host().FontAvailable(f.name)) {
        f.size = size + 1;
    } else {
        f.name = "Tahoma";
    }
    form.SetFont(f);
}

void ApplyGlass(ui::Form& form, ui::Color color) {
    if (ThePc().os->Version().platform != platform::OsPlatform::WindowsNT || ThePc().os->Version().major <= 5) return;
    if (ui::Host().ExtendGlass(form, color)) form.SetColor(color);
}

}  // namespace wiz::app
