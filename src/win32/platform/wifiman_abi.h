#pragma once
// The exported calls of the Wi-Fi library "WiFiMan.dll" as the binary sees
// them: plain names (undecorated, also on i686), the standard Windows calling
// convention, 32-bit integers, zero-terminated 8-bit texts in the ANSI code
// page, out buffers given with their size (terminator included). The binding
// (win_wifi_library.h) calls through these types; a library of our own
// checks its functions against them.
#include "win32/platform/windows_api.h"

#include <cstdint>

namespace wiz::win32::wifiman {

inline constexpr wchar_t kFileName[] = L"WiFiMan.dll";

using I32 = std::int32_t;
using Text = const char*;
using Buffer = char*;

// The shapes of the calls.
using NoArgument = I32(WINAPI*)();
using OneInt = I32(WINAPI*)(I32);
using TwoInts = I32(WINAPI*)(I32, I32);
using TextInt = I32(WINAPI*)(Text, I32);
using IndexBuffer = I32(WINAPI*)(I32 index, Buffer text, I32 size);
using TwoIndexesBuffer = I32(WINAPI*)(I32 adapter, I32 item, Buffer text, I32 size);
using IpInfoOut = I32(WINAPI*)(I32 adapter, Buffer address, Buffer mask, Buffer gateway, I32* dhcp, I32 size);
using IpInfoIn = I32(WINAPI*)(I32 adapter, Text address, Text mask, Text gateway, I32 dhcp);
using CurrentIpInfoOut = I32(WINAPI*)(I32 adapter, Buffer address, Buffer mask, Buffer gateway, I32 size);
using OneText = I32(WINAPI*)(Text);
using IntTwoTexts = I32(WINAPI*)(I32, Text, Text);
using IntText = I32(WINAPI*)(I32, Text);

// The exports, each with its shape.
#define WIZ_WIFIMAN_EXPORTS(X)                   \
    X(SetLibraryOption, TwoInts)                 \
    X(GetLibraryOption, OneInt)                  \
    X(IsDirectWIFI, NoArgument)                  \
    X(IsNativeWIFI, NoArgument)                  \
    X(GetWIFIManagerVersion, NoArgument)         \
    X(InstallDriver, OneInt)                     \
    X(GetWIFIServiceStatus, NoArgument)          \
    X(SetWIFIServiceStatus, OneInt)              \
    X(SetStorageOptions, TextInt)                \
    X(EnumerateAdapters, NoArgument)             \
    X(GetAdapterName, IndexBuffer)               \
    X(GetAdapterGUID, IndexBuffer)               \
    X(GetAdapterIPInfo, IpInfoOut)               \
    X(SetAdapterIPInfo, IpInfoIn)                \
    X(GetAdapterCurrentIPInfo, CurrentIpInfoOut) \
    X(EnumerateAvailableNetworks, TwoInts)       \
    X(GetAvailableNetworkName, TwoIndexesBuffer) \
    X(GetCurrentNetworkName, IndexBuffer)        \
    X(EnumerateProfiles, OneInt)                 \
    X(GetProfileName, TwoIndexesBuffer)          \
    X(DeleteProfile, TwoInts)                    \
    X(LoadTmpProfileFromString, OneText)         \
    X(SetTmpProfileOption, IntTwoTexts)          \
    X(SetTmpProfileToAdapter, TwoInts)           \
    X(FreeTmpProfile, OneInt)                    \
    X(ConnectToNetwork, IntText)                 \
    X(DisconnectFromNetwork, OneInt)             \
    X(FreeAllResources, NoArgument)

// One type per export: SetLibraryOptionFn, GetLibraryOptionFn, ...
#define WIZ_WIFIMAN_TYPE(name, shape) using name##Fn = shape;
WIZ_WIFIMAN_EXPORTS(WIZ_WIFIMAN_TYPE)
#undef WIZ_WIFIMAN_TYPE

}  // namespace wiz::win32::wifiman
