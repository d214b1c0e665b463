#pragma once
// Switches the program's own trace log on for a simulated start, as a user
// of the trace kit would: "Active_Tracer" read as yes from the override file
// beside the program, and the kit's key naming an existing log file. The log
// file lies inside the simulated drive's real folder, reachable by its real
// path (the file sink writes to the path it is given).
#include <fstream>
#include <string>

#include "base/path_utf8.h"
#include "app/init_app.h"
#include "support/sim_wizard.h"

namespace wiz::test {

// `extra_lines`: more "Key=Value" lines of the main window's table.
inline void SwitchTracerOn(SimWizard& w, const std::string& extra_lines = "") {
    const std::string& drive = w.pc.DriveFolder();
    w.pc.files.Mount(drive, drive);
    std::string log = drive + "/trace.log";
    std::ofstream(PathFromUtf8(log), std::ios::binary).flush();
    w.pc.registry.Seed(std::string("HKEY_LOCAL_MACHINE\\") + app::kTraceKitKey, app::kTraceKitValue,
                       platform::RegValue::String(log));
    w.pc.files.WriteFile("C:\\Program Files\\Pellbox\\wizconnect.sil",
                         "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n" + extra_lines);
}

}  // namespace wiz::test
