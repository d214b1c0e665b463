/*
 * Collects events and UI-change notices and passes them to the listeners. Emit delivers before it
 * returns, while Wake posts to the loop and merges repeated calls into one notice.
 */
#include "autouser/event_hub.h"

namespace wiz::autouser {

EventHub::EventHub(EventLoop& loop, SimLoop* virtual_loop) : loop_(loop), virtual_loop_(virtual_loop) {
    last_tick_ = loop_.TickCount();
}

std::uint64_t EventHub::NowMs() {
    if (virtual_loop_) return virtual_loop_->Now();
    std::uint32_t tick = loop_.TickCount();
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 it adds 32 ms.
    real_ms_ += static_cast<std::uint32_t>(tick - last_tick_);  // wraps like the tick count
    last_tick_ = tick;
    return real_ms_;
}

void EventHub::Emit(Event e) {
    e.ms = NowMs();
    Event safe = Redacted(std::move(e));
    std::vector<EventListener*> listeners = listeners_;  // a listener may add events meanwhile
    for (EventListener* l : listeners) l->OnEvent(safe);
}

void EventHub::Wake() {
    if (wake_posted_) return;
    wake_posted_ = true;
    token_.Post(loop_, [this] {
        // Cleared before the listeners run, so a change they cause posts a new notice.
        wake_posted_ = false;
        std::vector<EventListener*> listeners = listeners_;
        for (EventListener* l : listeners) l->OnUiChanged();
    });
}

}  // namespace wiz::autouser
