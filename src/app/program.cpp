#include "app/program.h"

#include <memory>
#include <vector>

#include "base/event_loop.h"
#include "base/trace.h"
#include "box/box_status_reader.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/crash_report.h"
#include "app/main_form.h"
#include "app/modules.h"

namespace wiz::app {

using namespace shell;

namespace {

// A run whose handlers keep failing is ended after this many reports.
constexpr int kMaxReportedErrors = 50;

TraceChannel& StartTrace() {
    static TraceChannel channel("Main");
    return channel;
}

// The command-line parameters without the program path.
std::vector<std::string> CommandLineParameters() {
    std::vector<std::string> params = ThePc().os->Parameters();
    if (!params.empty()) params.erase(params.begin());
    return params;
}

// False when another start of the program runs: this one has handed over its parameters and ends.
bool ClaimInstance() {
    platform::InstanceChannel* instance = ThePc().instance;
    if (!instance) return true;
    platform::InstanceClaim claim =
        instance->Claim(CommandLineParameters(), [](const std::vector<std::string>& params) {
            if (TFormWZ* main = FormWZ()) main->JvAppInstances1CmdLineReceived(params);
        });
    switch (claim) {
        case platform::InstanceClaim::First: return true;
        case platform::InstanceClaim::HandedOver:
            StartTrace().Send("Another instance runs : parameters handed over");
            return false;
        case platform::InstanceClaim::NotDelivered:
            StartTrace().Warning("Another instance runs : parameters could not be handed over");
            return false;
    }
    return false;
}

void ReleaseInstance() {
    if (ThePc().instance) ThePc().instance->Release();
}

// Runs the message loop until the program ends; an error that escapes a
// handler is reported and the loop goes on. False when the errors ended it.
bool RunMessageLoop() {
    int reported = 0;
    while (!Application.Terminated()) {
        try {
            Loop().Run();
        } catch (const LoopFailure&) {
            throw;
        } catch (...) {
            ReportUnhandled("Message loop", std::current_exception());
            if (++reported >= kMaxReportedErrors) {
                StartTrace().Error("Too many errors : the program ends");
                Application.Terminate();
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int RunWizconnect() {
    if (!ClaimInstance()) return 0;
    InstallModules();
    // The name is given up last, whichever way the run ends.
    struct InstanceGuard {
        ~InstanceGuard() { ReleaseInstance(); }
    } instance_guard;
    int exit_code = 0;
    std::unique_ptr<TFormWZ> main;
    try {
        main = std::make_unique<TFormWZ>();
        main->FormCreate();
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        // A start-up that failed half-way would leave a hidden window for ever.
        ReportUnhandled("FormCreate", std::current_exception());
        Application.Terminate();
        exit_code = 1;
    }
    // The box status reader lives for the whole run; it is freed once the main window has closed.
    struct BoxReaderGuard {
        ~BoxReaderGuard() { box::BoxStatusReaderSlot().Reset(); }
    } box_reader_guard;
    if (main && !Application.Terminated() && !box::BoxStatusReaderSlot().Create())
        StartTrace().Warning("None Box Status Reader");
    // The window stays hidden until the start-up timer shows it; an error in
    // that timer's handler ends the program.
    if (!Application.Terminated() && !RunMessageLoop()) exit_code = 1;
    if (main && main->StartFailed()) exit_code = 1;
    StartTrace().Send("Loop : longest gap between two returns to the message pump (ms)",
                      static_cast<long long>(Loop().LongestPumpGapMs()));
    if (shell::AppData().EthernetChosen)
        StartTrace().Send("Loop : longest gap on the Ethernet road (ms)",
                          static_cast<long long>(Loop().LongestPumpGapInSectionMs()));
    else if (shell::AppData().JumpStartMode)
        StartTrace().Send("Loop : longest gap on the push-button road (ms)",
                          static_cast<long long>(Loop().LongestPumpGapInSectionMs()));
    try {
        if (main) main->FormDestroy();
    } catch (const LoopFailure&) {
        throw;
    } catch (...) {
        ReportUnhandled("FormDestroy", std::current_exception());
        exit_code = 1;
    }
    return exit_code;
}

}  // namespace wiz::app
