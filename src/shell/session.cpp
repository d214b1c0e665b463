#include "shell/session.h"

#include <climits>

#include "shell/form_dialer.h"
#include "shell/form_wait.h"

namespace wiz::shell {

namespace {
Session* g_current = nullptr;
}  // namespace

Session::Session() : previous_(g_current) { g_current = this; }

Session::~Session() {
    EndParts(kWindowsRank);
    EndWindows();
    EndParts(INT_MAX);
    // Sessions end in the reverse order of their start; one that ends out of
    // turn leaves the chain all the same.
    for (Session** link = &g_current; *link; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

void* Session::Find(const std::type_info& type) const {
    const std::type_index key(type);
    for (const Piece& p : parts_)
        if (p.type == key) return p.object.get();
    return nullptr;
}

void Session::Keep(const std::type_info& type, int end_rank, Object object) {
    parts_.push_back(Piece{std::type_index(type), end_rank, std::move(object)});
}

void Session::EndParts(int rank) {
    for (;;) {
        auto next = parts_.end();
        for (auto it = parts_.begin(); it != parts_.end(); ++it)
            if (it->end_rank < rank && (next == parts_.end() || it->end_rank <= next->end_rank)) next = it;
        if (next == parts_.end()) return;
        // Out of the list before it goes, so that its destructor finds it no more.
        Object gone = std::move(next->object);
        parts_.erase(next);
    }
}

void Session::EndWindows() {
    while (!dialers.empty()) {
        std::unique_ptr<TFrmDialer> gone = std::move(dialers.back());
        dialers.pop_back();
        if (open_dialer == gone.get()) open_dialer = nullptr;
    }
    std::unique_ptr<TFormWait> wait = std::move(wait_window);
}

Session& CurrentSession() {
    if (g_current) return *g_current;
    // Made once, when something runs outside any session, and kept to the
    // process's end without being destroyed: by then the UI host and the PC
    // its windows and modules would need are gone.
    static Session* const process = new Session();
    return *process;
}

}  // namespace wiz::shell
