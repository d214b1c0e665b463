#pragma once
// The WPS push-button stack's COM server (jumpstart_abi.h) as platform::WpsCom:
// its classes created in-process on the loop's thread, which joins a
// single-threaded apartment on the first creation; texts between BSTRs and
// UTF-8, attribute lists read into values (and made into objects for the
// profile store).
//
// An apartment-threaded server calls its listeners back on this thread from
// its window messages, so inside the loop's message pump, and possibly inside
// a call into it: our listener objects only post each event to the loop
// (through the engine's or the API's token), where the program's listener
// hears it. Stop, another listener or the object's destruction drops what was
// posted and not yet heard.
#include <memory>

#include "base/event_loop.h"
#include "platform/wps_com.h"

namespace wiz::win32 {

class WinWpsCom : public platform::WpsCom {
public:
    explicit WinWpsCom(EventLoop& loop) : loop_(loop) {}
    ~WinWpsCom() override;
    WinWpsCom(const WinWpsCom&) = delete;
    WinWpsCom& operator=(const WinWpsCom&) = delete;

    platform::HResult CreateApi(std::unique_ptr<platform::JswApi>* api) override;
    platform::HResult CreateProfileStore(std::unique_ptr<platform::JswProfileStore>* store) override;

private:
    // Joins the thread's apartment once (single-threaded, unless the thread
    // is in another already, which serves as well).
    void JoinApartment();

    EventLoop& loop_;
    bool joined_ = false;
    bool uninitialize_ = false;
};

}  // namespace wiz::win32
