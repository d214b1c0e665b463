#pragma once
// Winsock 2 for the Windows layer: <winsock2.h> must come before <windows.h>
// (which would otherwise bring the old Winsock 1 declarations).
#include <winsock2.h>

#include "win32/platform/windows_api.h"
