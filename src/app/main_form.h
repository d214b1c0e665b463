#pragma once
// The main window: borderless, skinned and shaped, with the application
// title, the page title, the version, the page control and the button bar of
// the page manager. It owns the string dispatcher and its own table, the
// global trace object, the registry helper and the start-up timer, and runs
// the start-up sequence.
#include <memory>
#include <string>

#include "base/event_loop.h"
#include "base/trace.h"
#include "shell/lang_table.h"
#include "shell/log_file_sink.h"
#include "shell/registry_enhanced.h"
#include "ui/control.h"
#include "ui/form.h"

namespace wiz::wizard {
class TFm_Frame_Manager;
}

namespace wiz::shell {
class TDM_ProcessSerialKiller;
}

namespace wiz::app {

class TFormWZ : public ui::Form {
public:
    TFormWZ();
    ~TFormWZ() override;

    // The creation handler (start-up steps); may ask the program to end.
    void FormCreate();
    void StartMode();
    void TimerReadyToStartTimer();
    void FormActivate();
    void FormDestroy();
    // A second start of the program handed its parameters over.
    void JvAppInstances1CmdLineReceived(const std::vector<std::string>& params);

    // The trace log: on, writing to `file` (a file of the program's own);
    // off. See docs/tracing.md.
    void EnableTraceLog(const std::string& file);
    void DisableTraceLog();
    // The file the trace log writes to; empty while it is off or its file
    // could not be opened.
    std::string TraceLogFile() const;

    // True once an error ended the start-up timer's handler: the window was
    // never shown and the program ends with exit code 1.
    bool StartFailed() const { return start_failed_; }

    // Non-visual parts.
    shell::LangDispatcher siLDispatch;
    shell::LangTable Strings{"TFormWZ"};
    TraceChannel CSGO{"Main", false};
    shell::TRegistryEnhanced RegAccess;
    Timer TimerReadyToStart;
    std::unique_ptr<shell::TDM_ProcessSerialKiller> Killer;
    // Owned by the button bar (a child control), released in FormDestroy.
    wizard::TFm_Frame_Manager* FrameManager = nullptr;

    // Controls.
    ui::Label* LTitleApp;
    ui::Label* LTitlePage;
    ui::Label* LVersion;
    ui::Panel* PanelPage;
    ui::PageControl* PageC;
    ui::Panel* Panel_Frame_Manager;

    bool FirstActivation = true;

private:
    // Runs TimerReadyToStartTimer; an error that escapes it is reported and
    // ends the program.
    void GuardedReadyToStart();
    std::unique_ptr<shell::LogFileSink> log_sink_;
    bool start_failed_ = false;
};

// The main window while it exists.
TFormWZ* FormWZ();

// Font and glass of Vista and later.
void ApplySegoeFont(ui::Form& form);
void ApplyGlass(ui::Form& form, ui::Color color);

}  // namespace wiz::app
