#pragma once
// One run of the program: the state that lives from the program's start to
// its end. The application record, the application's title, the main
// window's links, the connection-progress windows and the wait window are
// its members; the libraries above the shell keep their run state in it as
// parts (each module's slot and factory, the Wi-Fi profile, the forced
// direct-driver latch). The accessors the pages and modules call
// (AppData(), Application, MainWindow(), DialerSlot(), FormWait(), the
// modules' slots and factories, wifi::Profile()) reach the current session.
//
// A program run starts one session (a test starts its own), and its end frees
// what the run left: first the module slots, by rank (the Wi-Fi manager, the
// WPS manager, the box status reader: shell/module_slot.h), while the windows
// they drive still exist; then the progress windows and the wait window; then
// the other parts, the latest made first; the members last. The UI host and the
// PC must still be installed then.
//
// A session started while another is current hides it until it ends. Code
// that runs outside any session (a test of one window) reaches a session that
// lasts as long as the process.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "shell/app_data.h"
#include "shell/main_window_links.h"

namespace wiz::ui {
class Form;
}

namespace wiz::shell {

class TFrmDialer;
class TFormWait;

class Session {
public:
    // Parts ranked below this one end before the windows, the others after them.
    static constexpr int kWindowsRank = 100;

    // Becomes the current session.
    Session();
    // Frees what the run left (in the order above); the session that was
    // current before this one is current again.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    TAppData app_data;
    std::string application_title;
    MainWindowLinks main_window;
    // The connection-progress windows: the open one, and every one not freed
    // yet (closed windows are freed once the handler that closed them returns).
    ui::Form* open_dialer = nullptr;
    std::vector<std::unique_ptr<TFrmDialer>> dialers;
    // The wait window while it is shown.
    std::unique_ptr<TFormWait> wait_window;

    // The part of type T, made (value-initialised) on its first use; one per
    // type. `end_rank` orders its end (see above) and counts when it is made.
    template <class T>
    T& Part(int end_rank = kWindowsRank) {
        if (void* found = Find(typeid(T))) return *static_cast<T*>(found);
        Object made(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& part = *static_cast<T*>(made.get());
        Keep(typeid(T), end_rank, std::move(made));
        return part;
    }

private:
    using Object = std::unique_ptr<void, void (*)(void*)>;
    struct Piece {
        std::type_index type;
        int end_rank;
        Object object;
    };

    void* Find(const std::type_info& type) const;
    void Keep(const std::type_info& type, int end_rank, Object object);
    // Ends the parts ranked below `rank`, lowest rank first, the latest made
    // first among equals; parts made meanwhile (a destructor that reaches
    // one) end too.
    void EndParts(int rank);
    void EndWindows();

    Session* previous_;
    std::vector<Piece> parts_;
};

// The innermost session started and not ended yet; the process's own when none is.
Session& CurrentSession();

}  // namespace wiz::shell
