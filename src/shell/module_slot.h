#pragma once
// How the system's long-lived modules (the Wi-Fi manager, the WPS manager,
// the box status reader, the network set-up) are made and owned.
//
// - Each module declares its interface in its own folder (wifi/, wps/, box/,
//   netconfig/): what the pages, routes and windows call.
// - The program's assembly installs one factory per module. The product and
//   the build on the simulated PC install the same factories: a module is
//   system code; only the platform slices under it differ.
// - The page or window that the module belongs to creates it through the
//   factory and owns it in a std::unique_ptr: a module used for one operation
//   in a local, a module that others read in its ModuleSlot.
// - Nobody else owns it; readers get a plain pointer for the call at hand
//   and never keep it.
// - The factories and slots are the current session's (shell/session.h): a
//   new run starts with none installed and no module made.
#include <functional>
#include <memory>

#include "shell/session.h"

namespace wiz::shell {

template <class Module>
class ModuleFactory {
public:
    using Make = std::function<std::unique_ptr<Module>()>;

    static void Install(Make make) { Maker() = std::move(make); }
    static bool Installed() { return static_cast<bool>(Maker()); }
    // A new module; null when no factory is installed or it made none.
    static std::unique_ptr<Module> Create() { return Maker() ? Maker()() : nullptr; }

private:
    struct Installation {
        Make make;
    };
    static Make& Maker() { return CurrentSession().Part<Installation>().make; }
};

// The module while its owner keeps it.
template <class Module>
class ModuleSlot {
public:
    Module* Get() const { return module_.get(); }
    explicit operator bool() const { return module_ != nullptr; }
    Module* operator->() const { return module_.get(); }
    // Creates the module through its factory unless it exists; null when
    // none can be made.
    Module* Create() {
        if (!module_) module_ = ModuleFactory<Module>::Create();
        return module_.get();
    }
    // Frees the module (its destructor cancels what it has in flight).
    void Reset() { module_.reset(); }
    // Puts a module made elsewhere (tests).
    void Put(std::unique_ptr<Module> module) { module_ = std::move(module); }

    ModuleSlot() = default;
    // The slot is empty while the module's destructor runs.
    ~ModuleSlot() { Reset(); }
    ModuleSlot(const ModuleSlot&) = delete;
    ModuleSlot& operator=(const ModuleSlot&) = delete;

private:
    std::unique_ptr<Module> module_;
};

// The order in which a session that ends frees the modules still in its
// slots, before its windows: the Wi-Fi manager (it closes the progress window
// it drove), the WPS manager, then the box status reader, which lives for the
// whole run.
enum class SlotEnd { WiFiManager, WpsManager, BoxStatusReader };
static_assert(static_cast<int>(SlotEnd::BoxStatusReader) < Session::kWindowsRank, "the modules end before the windows");

// The current session's slot of the module, ending at its place in that order.
template <class Module>
ModuleSlot<Module>& SessionSlot(SlotEnd end) {
    return CurrentSession().Part<ModuleSlot<Module>>(static_cast<int>(end));
}

}  // namespace wiz::shell
