#pragma once
// <windows.h> for the Windows layer, without the A/W name macros that collide
// with the program's own names (members of the platform interfaces, text
// helpers of base/text.h). Call the W functions by their full names.
#include <windows.h>

#undef CreateDirectory
#undef CreateProcess
#undef DeleteFile
#undef FindText
#undef LoadBitmap
#undef LoadString
#undef OpenService
#undef ReplaceText
