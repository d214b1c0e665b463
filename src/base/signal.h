#pragma once
// A notification with any number of listeners. Each Connect returns a
// Connection that ends the listening when it goes; the signal may go first.
//
// Emitting calls the slots connected when the emission began, in the order
// they were connected. A slot may disconnect itself or others (those not
// called yet are then skipped), connect new ones (heard from the next
// emission on) or destroy the signal's owner (the rest of the emission is
// then skipped). An exception of a slot ends the emission and reaches the
// emitter. Loop thread only.
//
//   Signal<const std::string&> OnPageShown;
//   Connection c = OnPageShown.Connect([](const std::string& page) { ... });
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/connection.h"

namespace wiz {

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    // Ends every connection, and an emission under way.
    ~Signal() {
        for (auto& s : slots_) s->Unlink();
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // An empty `slot` connects nothing.
    Connection Connect(Slot slot) {
        Purge();
        if (!slot) return Connection();
        auto link = std::make_shared<SlotLink>();
        link->fn = std::make_shared<const Slot>(std::move(slot));
        slots_.push_back(link);
        return Connection(std::weak_ptr<Link>(link));
    }

    void Emit(Args... args) const {
        std::vector<std::shared_ptr<SlotLink>> slots = slots_;  // the slots may change the list
        for (const auto& s : slots) {
            std::shared_ptr<const Slot> fn = s->fn;  // kept while it runs, even if it disconnects itself
            if (fn) (*fn)(args...);
        }
    }
    void operator()(Args... args) const { Emit(args...); }

    // Some slot is connected.
    explicit operator bool() const { return Count() != 0; }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& s : slots_) n += s->fn ? 1 : 0;
        return n;
    }

private:
    struct SlotLink : Link {
        std::shared_ptr<const Slot> fn;
        void Unlink() override { fn.reset(); }
        bool Linked() const override { return fn != nullptr; }
    };

    void Purge() {
        std::erase_if(slots_, [](const std::shared_ptr<SlotLink>& s) { return !s->fn; });
    }

    std::vector<std::shared_ptr<SlotLink>> slots_;
};

}  // namespace wiz
