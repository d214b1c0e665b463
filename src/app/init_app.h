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

// Where the trace log's file is named (the trace kit's installation key).
inline constexpr const char* kTraceKitKey = "Software\\Pellbox\\Trace";
inline constexpr const char* kTraceKitValue = "DispatcherPath";

}  // namespace wiz::app
