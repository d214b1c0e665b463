#pragma once
// Start-up routines: string override, Windows version, application state,
// program version, offer mode, trace switch, page pictures, administrator test.
#include <string>

#include "ui/bitmap.h"

namespace wiz::app {

void InitLanguage();
void InitAppl();
void InitAppVars();
void initReg();
void Init_nP();
void InitGraph();
void InitStrings();
void InitVersion();
void GetOS();
bool IsWOW64();
void ActivateTracer();
bool IsUserAdmin();

// The trace kit's installation key: its "DispatcherPath" value names the
// kit's own program file. Tracing needs the kit to be there; the lines go to
// the program's own log file (TraceLogPath), never to that file.
inline constexpr const char* kTraceKitKey = "Software\\Pellbox\\Trace";
inline constexpr const char* kTraceKitValue = "DispatcherPath";
// The trace log file: beside the program, named after it ("wizconnect.exe"
// -> "wizconnect-trace.log").
inline constexpr const char* kTraceLogSuffix = "-trace.log";
std::string TraceLogPath();

}  // namespace wiz::app
