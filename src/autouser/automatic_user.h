#pragma once
// The automatic user of a run: watches the program and the simulated PC,
// writes the transcript, and acts through the autopilot and a script. Attach
// it after the PC and the UI host are installed and before the program
// starts; it must live until the program has returned.
//
//   auto user = autouser::AttachAutomaticUser(pc, std::cout, false);
//   int code = app::RunWizconnect();
//   user->ProgramEnded(code);   // or let `user` go: it reports the end then
#include <memory>
#include <ostream>
#include <string>

#include "sim/sim_pc.h"
#include "autouser/autopilot.h"
#include "autouser/crash_watch.h"
#include "autouser/event_hub.h"
#include "autouser/pc_watch.h"
#include "autouser/performer.h"
#include "autouser/script.h"
#include "autouser/script_runner.h"
#include "autouser/transcript.h"
#include "autouser/ui_watch.h"

namespace wiz::autouser {

struct AutomaticUserOptions {
    std::ostream* out = nullptr;  // the transcript as it happens; null: kept in memory only
    bool json = false;            // JSON lines instead of text lines
    Script script;                // no rules: the autopilot alone
    UserProfile profile;
};

class AutomaticUser {
public:
    AutomaticUser(sim::SimPc& pc, AutomaticUserOptions options);
    ~AutomaticUser();
    AutomaticUser(const AutomaticUser&) = delete;
    AutomaticUser& operator=(const AutomaticUser&) = delete;

    const Transcript& GetTranscript() const { return transcript_; }
    // Hears every event after the transcript and the automatic user.
    void AddListener(EventListener* listener) { hub_.AddListener(listener); }
    Autopilot& GetAutopilot() { return autopilot_; }
    // Errors the program caught at its top and reported (it went on after them).
    int CrashReports() const { return crash_watch_.Reports(); }
    const std::string& FirstCrashReport() { return crash_watch_.FirstReport(); }
    // The program returned by itself with that code: the transcript's last line.
    void ProgramEnded(int exit_code);
    // The run stopped otherwise ("stalled", "crash"): the reason as the last line.
    void RunStopped(const std::string& kind, const std::string& reason);

private:
    EventLoop& loop_;
    EventHub hub_;
    Transcript transcript_;
    CrashWatch crash_watch_;
    PcWatch pc_watch_;
    UiWatch ui_watch_;
    Performer performer_;
    Autopilot autopilot_;
    ScriptRunner script_runner_;
    bool ended_ = false;
};

// The "user" part of a world file: {"wifi_key", "network", "adapter"}.
// Throws sim::WorldError when the text is not JSON or the values are not texts.
UserProfile ProfileFromWorld(const std::string& world_json);

// The one call for a program's main: the autopilot on the given PC with the
// user of the built-in world (or of `world_json`), the transcript on `out`,
// and the rules of `script` (ScriptError when it does not parse).
std::unique_ptr<AutomaticUser> AttachAutomaticUser(sim::SimPc& pc, std::ostream& out, bool json);
std::unique_ptr<AutomaticUser> AttachAutomaticUser(sim::SimPc& pc, std::ostream& out, bool json,
                                                   const std::string& world_json, Script script = {});

}  // namespace wiz::autouser
