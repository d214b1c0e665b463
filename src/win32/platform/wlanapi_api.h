#pragma once
// The Native Wi-Fi declarations for the Windows layer and its test helpers:
// <wlanapi.h> after the layer's own Windows headers.
#include "win32/platform/windows_api.h"

#include <wlanapi.h>
