// A small WiFiMan.dll for the binding's tests: some of the library's exports
// with fixed answers, the others left out on purpose (InstallDriver,
// GetAdapterCurrentIPInfo, LoadTmpProfileFromString, FreeAllResources, ...).
//   - GetWIFIManagerVersion: 412; EnumerateAdapters: 2.
//   - GetAdapterName: adapter 0 "Adaptateur réseau «Œuvre» 54 €", adapter 1
//     "USB", in code page 1252; anything else writes a text and fails with
//     0x7E000010.
//   - GetAvailableNetworkName: a name of 300 letters 'a' + network index,
//     cut to the buffer's size, as the library does.
//   - GetAdapterIPInfo: adapter 0 on DHCP, adapter 1 static.
//   - ConnectToNetwork keeps the name it gets and returns its length in
//     bytes; GetCurrentNetworkName gives it back.
//   - SetStorageOptions returns the length of the path it gets.
#include <cstring>
#include <type_traits>

#include "win32/platform/wifiman_abi.h"

using wiz::win32::wifiman::I32;

namespace {

char g_current[257] = "";

// `text` into `buffer` of `size` bytes, cut to size - 1 and zero-terminated.
void Copy(const char* text, char* buffer, I32 size) {
    if (size <= 0) return;
    std::size_t n = std::strlen(text);
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

}  // namespace

#define WIZ_DLL_EXPORT extern "C" __declspec(dllexport)

WIZ_DLL_EXPORT I32 WINAPI GetWIFIManagerVersion() { return 412; }

WIZ_DLL_EXPORT I32 WINAPI EnumerateAdapters() { return 2; }

WIZ_DLL_EXPORT I32 WINAPI GetAdapterName(I32 adapter, char* name, I32 size) {
    if (adapter == 0) Copy("Adaptateur r\xE9seau \xAB\x8Cuvre\xBB 54 \x80", name, size);
    else if (adapter == 1) Copy("USB", name, size);
    else {
        Copy("not an adapter", name, size);  // written, yet the call fails
        return 0x7E000010;
    }
    return 0;
}

WIZ_DLL_EXPORT I32 WINAPI GetAvailableNetworkName(I32 adapter, I32 network, char* name, I32 size) {
    char text[302];
    std::memset(text, 'a' + network % 26, 300);
    text[300] = '\0';
    Copy(text, name, size);
    return adapter == 0 ? 0 : 0x7E000010;
}

WIZ_DLL_EXPORT I32 WINAPI GetAdapterIPInfo(I32 adapter, char* address, char* mask, char* gateway, I32* dhcp, I32 size) {
    if (adapter == 0) {
        Copy("192.168.1.20", address, size);
        Copy("255.255.255.0", mask, size);
        Copy("192.168.1.1", gateway, size);
        *dhcp = 1;
    } else {
        Copy("10.0.0.7", address, size);
        Copy("255.0.0.0", mask, size);
        Copy("10.0.0.1", gateway, size);
        *dhcp = 0;
    }
    return 0;
}

WIZ_DLL_EXPORT I32 WINAPI ConnectToNetwork(I32, const char* name) {
    Copy(name, g_current, sizeof(g_current));
    return static_cast<I32>(std::strlen(name));
}

WIZ_DLL_EXPORT I32 WINAPI GetCurrentNetworkName(I32, char* name, I32 size) {
    Copy(g_current, name, size);
    return 0;
}

WIZ_DLL_EXPORT I32 WINAPI SetStorageOptions(const char* path, I32) { return static_cast<I32>(std::strlen(path)); }

// Each export has the type the binding calls it with.
#define WIZ_CHECK(name) static_assert(std::is_same_v<decltype(&name), wiz::win32::wifiman::name##Fn>);
WIZ_CHECK(GetWIFIManagerVersion)
WIZ_CHECK(EnumerateAdapters)
WIZ_CHECK(GetAdapterName)
WIZ_CHECK(GetAvailableNetworkName)
WIZ_CHECK(GetAdapterIPInfo)
WIZ_CHECK(ConnectToNetwork)
WIZ_CHECK(GetCurrentNetworkName)
WIZ_CHECK(SetStorageOptions)
