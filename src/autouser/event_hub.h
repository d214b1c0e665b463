#pragma once
// Where the watchers' events meet: stamps them with the run's clock (virtual
// time on a SimLoop, else the loop's tick count since the start), redacts
// them and hands them to every listener in the order they were added.
#include <cstdint>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "sim/sim_loop.h"
#include "autouser/transcript.h"

namespace wiz::autouser {

class EventHub {
public:
    // `virtual_loop`: the same loop when it keeps virtual time, else null.
    EventHub(EventLoop& loop, SimLoop* virtual_loop);
    EventHub(const EventHub&) = delete;
    EventHub& operator=(const EventHub&) = delete;

    EventLoop& Loop() { return loop_; }
    std::uint64_t NowMs();

    void AddListener(EventListener* listener) { listeners_.push_back(listener); }
    void Emit(Event e);
    // Tells every listener, once and soon (on the loop), that the UI changed.
    void Wake();

private:
    EventLoop& loop_;
    SimLoop* virtual_loop_;
    std::uint32_t last_tick_ = 0;
    std::uint64_t real_ms_ = 0;
    std::vector<EventListener*> listeners_;
    bool wake_posted_ = false;
    LoopToken token_;
};

}  // namespace wiz::autouser
