#include "autouser/sim_run.h"

#include <exception>

#include "base/secrets.h"
#include "sim/sim_loop.h"
#include "platform/pc.h"
#include "app/program.h"
#include "sim/sim_pc.h"
#include "shell/session.h"
#include "autouser/automatic_user.h"
#include "ui/ui_host.h"

namespace wiz::autouser {

namespace {

class CallbackListener : public EventListener {
public:
    explicit CallbackListener(std::function<void(const Event&)> fn) : fn_(std::move(fn)) {}
    void OnEvent(const Event& e) override { fn_(e); }

private:
    std::function<void(const Event&)> fn_;
};

}  // namespace

SimRunResult RunOnWorld(const SimRunOptions& options) {
    AutomaticUserOptions user_options;
    user_options.out = options.out;
    user_options.json = options.json;
    if (!options.script_text.empty()) user_options.script = ParseScript(options.script_text);
    user_options.profile = ProfileFromWorld(options.world_text);
    // Known from here on: an error about the world must not show the key either.
    if (!user_options.profile.wifi_key.empty()) Secrets::Register(user_options.profile.wifi_key);

    sim::SimPc pc;
    pc.VirtualLoop()->SetBound(options.max_seconds * 1000);
    pc.LoadWorld(options.world_text, options.world_dir);
    for (const sim::FaultRule& rule : options.fault_rules) pc.faults.Add(rule);
    pc.faults.Record(options.record_fault_sites);
    for (const std::string& a : options.extra_arguments) pc.os.arguments.push_back(a);
    pc.Install();
    ui::HeadlessHost host;
    ui::InstallHost(&host);

    SimRunResult result;
    {
        // The run's state; it ends after the automatic user, while the UI host and the PC are still there.
        shell::Session session;
        if (options.prepare) options.prepare();
        AutomaticUser user(pc, std::move(user_options));
        CallbackListener callback(options.on_event);
        if (options.on_event) user.AddListener(&callback);
        try {
            int code = app::RunWizconnect();
            if (!pc.VirtualLoop()->Failure().empty()) {
                // A failure of the loop that something caught on its way out: the loop still knows it.
                result.status = kRunStalled;
                result.reason = pc.VirtualLoop()->Failure();
                user.RunStopped("stalled", result.reason);
            } else {
                user.ProgramEnded(code);
                if (user.CrashReports() > 0) {
                    result.status = kRunCrashed;
                    result.reason = "the program reported an unhandled error: " + user.FirstCrashReport();
                }
            }
        } catch (const LoopFailure& e) {
            result.status = kRunStalled;
            result.reason = e.what();
            user.RunStopped("stalled", result.reason);
        } catch (const std::exception& e) {
            result.status = kRunCrashed;
            result.reason = e.what();
            user.RunStopped("crash", result.reason);
        } catch (...) {
            result.status = kRunCrashed;
            result.reason = "an exception of unknown type";
            user.RunStopped("crash", result.reason);
        }
        result.transcript = user.GetTranscript();
    }
    result.fault_sites = pc.faults.Sites();
    result.fault_sites_dropped = pc.faults.SitesDropped();
    ui::InstallHost(nullptr);
    InstallPc(Pc{});
    return result;
}

}  // namespace wiz::autouser
