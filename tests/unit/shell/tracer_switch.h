#pragma once
// Switches the program's trace log on for a simulated start, as a user of the
// trace kit would: "Active_Tracer" read as yes from the override file beside
// the program, and the kit's key (in the view the program reads it) naming
// the kit's program file, present on the PC. The log itself goes to the
// program's own file (app::TraceLogPath) on the simulated PC.
#include <string>

#include "app/init_app.h"
#include "shell/registry_enhanced.h"
#include "support/sim_wizard.h"

namespace wiz::test {

// The trace kit's program file on the simulated PC, and what it holds.
inline constexpr const char* kTraceKitFile = "C:\\Program Files\\Pellbox\\Trace\\TraceDispatcher.exe";
inline constexpr const char* kTraceKitBytes = "MZ trace kit";

// Installs the trace kit on the simulated PC: its program file and its key.
inline void InstallTraceKit(SimWizard& w, const std::string& dispatcher = kTraceKitFile) {
    w.pc.files.CreateDirectory("C:\\Program Files\\Pellbox\\Trace");
    w.pc.files.WriteFile(kTraceKitFile, kTraceKitBytes);
    std::string key = w.pc.registry.StoredPath(platform::Hive::LocalMachine, app::kTraceKitKey,
                                               shell::ViewOfKey(platform::Hive::LocalMachine, app::kTraceKitKey));
    w.pc.registry.Seed("HKEY_LOCAL_MACHINE\\" + key, app::kTraceKitValue, platform::RegValue::String(dispatcher));
}

// `extra_lines`: more "Key=Value" lines of the main window's table.
inline void SwitchTracerOn(SimWizard& w, const std::string& extra_lines = "") {
    InstallTraceKit(w);
    w.pc.files.WriteFile("C:\\Program Files\\Pellbox\\wizconnect.sil",
                         "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n" + extra_lines);
}

}  // namespace wiz::test
