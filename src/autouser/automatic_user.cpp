/*
 * Builds one run's simulated user and wires its parts together. The watchers put events into the
 * hub, which passes them to the transcript, crash watch, autopilot and script runner; the last two
 * act through the shared performer. Callbacks set in the constructor let the performer and
 * autopilot reach the simulated PC's cables and button. A run gets one closing event, from
 * ProgramEnded, RunStopped or the destructor, whichever comes first. The attach functions read the
 * user's profile from the world text before they build anything.
 */
#include "autouser/automatic_user.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "base/trace.h"
#include "sim/sim_os_world.h"
#include "sim/world_reader.h"

namespace wiz::autouser {

AutomaticUser::AutomaticUser(sim::SimPc& pc, AutomaticUserOptions options)
    : loop_(pc.Loop()),
      hub_(pc.Loop(), pc.VirtualLoop()),
      transcript_(options.out, options.json),
      crash_watch_(hub_, pc),
      pc_watch_(hub_, pc),
      ui_watch_(hub_),
      performer_(hub_, ui_watch_),
      autopilot_(hub_, ui_watch_, performer_, options.profile, options.script.think_ms, options.script.autopilot),
      script_runner_(hub_, performer_, autopilot_, options.script) {
    if (!options.profile.wifi_key.empty()) Secrets::Register(options.profile.wifi_key);
    // The transcript hears an event first; the autopilot counts a new page
    // before a script rule takes it.
    hub_.AddListener(&transcript_);
    hub_.AddListener(&crash_watch_);
    hub_.AddListener(&autopilot_);
    hub_.AddListener(&script_runner_);
    // Set here and not in the performer's constructor, because the performer is built before the
    // autopilot that this callback captures through this.
    performer_.OnAutopilotSwitch = [this](bool on) { autopilot_.SetEnabled(on); };
    // The wired adapters' cables: the user sees which are in and where they lead, and pulls or plugs them.
    performer_.OnCable = [&pc](const std::string& adapter, bool plugged) -> std::string {
        for (sim::WiredAdapter& a : pc.ethernet.adapters) {
            if (!ContainsText(a.description, adapter)) continue;
            // A non-empty result is the reason why nothing was done; an empty one means the cable
            // was moved. The first adapter whose description matches decides, even if later ones
            // match too.
            if (a.link == plugged) return plugged ? "its cable is in already" : "its cable is out already";
            pc.ethernet.SetLink(a, plugged);
            return {};
        }
        return "no wired adapter of that name";
    };
    // The box's Wi-Fi button, which the push-button stack hears.
    performer_.OnButton = [&pc]() -> std::string {
        if (!pc.wps.registered) return "no WPS stack on this PC";
        pc.wps.PressButton();
        return {};
    };
    autopilot_.PluggedCables = [&pc] {
        std::vector<PluggedCable> cables;
        for (const sim::WiredAdapter& a : pc.ethernet.adapters)
            if (a.link) cables.push_back({a.description, a.lan == sim::kBoxWiredLan});
        return cables;
    };
}

// A run dropped without a closing call counts as exit code 0. During exception unwinding nothing
// is written, so a failed run doesn't get a normal end line.
AutomaticUser::~AutomaticUser() {
    if (!ended_ && std::uncaught_exceptions() == 0) ProgramEnded(0);
}

void AutomaticUser::ProgramEnded(int exit_code) {
    if (ended_) return;
    ended_ = true;
    // Flushed before the end event, so that crash reports still waiting to be read come ahead of
    // the closing line.
    crash_watch_.Flush();
    // The longest the loop went without looking for events, and when it
    // ended (on the transcript's clock), so that the handler can be found.
    std::uint32_t since_gap = loop_.TickCount() - loop_.LongestPumpGapEndTick();
    std::uint64_t now = hub_.NowMs();
    // With now at 5000 ms and the gap over 1200 ms ago, it ended at 3800. A gap older than the
    // run's clock gives 0, where the unsigned subtraction would wrap to a huge number.
    std::uint64_t gap_end = now >= since_gap ? now - since_gap : 0;
    hub_.Emit(Event("end")
                  .Set("exit", static_cast<std::int64_t>(exit_code))
                  .Set("loop_gap_ms", static_cast<std::int64_t>(loop_.LongestPumpGapMs()))
                  .Set("loop_gap_end_ms", static_cast<std::int64_t>(gap_end)));
}

void AutomaticUser::RunStopped(const std::string& kind, const std::string& reason) {
    if (ended_) return;
    ended_ = true;
    crash_watch_.Flush();
    hub_.Emit(Event(kind).Set("reason", reason));
}

UserProfile ProfileFromWorld(const std::string& world_json) {
    nlohmann::json w;
    try {
        // The last two arguments make the parser throw on bad input and skip comments, so a world
        // file may contain them.
        w = nlohmann::json::parse(world_json, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        throw sim::WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    sim::WorldUser user = sim::ReadWorldUser(sim::WholeWorld(w));
    UserProfile p;
    p.wifi_key = user.wifi_key;
    p.network = user.network;
    p.adapter = user.adapter;
    return p;
}

std::unique_ptr<AutomaticUser> AttachAutomaticUser(sim::SimPc& pc, std::ostream& out, bool json) {
    return AttachAutomaticUser(pc, out, json, sim::SimPc::DefaultWorldText());
}

std::unique_ptr<AutomaticUser> AttachAutomaticUser(sim::SimPc& pc, std::ostream& out, bool json,
                                                   const std::string& world_json, Script script) {
    AutomaticUserOptions o;
    o.script = std::move(script);
    o.out = &out;
    o.json = json;
    // Throws on a bad world text, before any watcher or listener exists.
    o.profile = ProfileFromWorld(world_json);
    return std::make_unique<AutomaticUser>(pc, std::move(o));
}

}  // namespace wiz::autouser
