// A small Native Wi-Fi library for the binding's tests (wlanapi_partial.dll):
// some of the library's exports with fixed answers, the others left out on
// purpose (WlanScan, WlanConnect, WlanGetNetworkBssList, WlanQueryInterface, ...).
//   - WlanOpenHandle: handle 0x5A, negotiated version 2.
//   - WlanEnumInterfaces: one interface, {0F3C2B1A-0000-4000-8000-0000000000AB},
//     "Carte réseau «Œuvre» 54 €", connected.
//   - WlanSetProfile: ERROR_INVALID_PARAMETER for the all-zero GUID; else the
//     reason code is the document's length in UTF-16 units and the result 0.
//   - WlanGetProfile: the document "<WLANProfile>é</WLANProfile>", the flags
//     it was given plus 0x100, access 0x70023 (each only when asked for).
//   - Every buffer it gives is counted until WlanFreeMemory takes it back
//     (PartialBuffersOut, an export of its own).
#include "win32/platform/wlanapi_api.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

const GUID kInterface = {0x0F3C2B1A, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAB}};
LONG g_out = 0;

void* Give(std::size_t bytes) {
    void* p = std::calloc(1, bytes);
    if (p) InterlockedIncrement(&g_out);
    return p;
}

bool IsZero(const GUID* g) {
    static const GUID zero = {};
    return !g || std::memcmp(g, &zero, sizeof zero) == 0;
}

}  // namespace

#define WIZ_DLL_EXPORT extern "C" __declspec(dllexport)

WIZ_DLL_EXPORT LONG WINAPI PartialBuffersOut() { return g_out; }

WIZ_DLL_EXPORT DWORD WINAPI WlanOpenHandle(DWORD, PVOID, PDWORD negotiated, PHANDLE handle) {
    *negotiated = 2;
    *handle = reinterpret_cast<HANDLE>(0x5A);
    return ERROR_SUCCESS;
}

WIZ_DLL_EXPORT DWORD WINAPI WlanCloseHandle(HANDLE handle, PVOID) {
    return handle == reinterpret_cast<HANDLE>(0x5A) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

WIZ_DLL_EXPORT VOID WINAPI WlanFreeMemory(PVOID memory) {
    if (!memory) return;
    std::free(memory);
    InterlockedDecrement(&g_out);
}

WIZ_DLL_EXPORT DWORD WINAPI WlanEnumInterfaces(HANDLE, PVOID, PWLAN_INTERFACE_INFO_LIST* list) {
    auto* l = static_cast<PWLAN_INTERFACE_INFO_LIST>(Give(sizeof(WLAN_INTERFACE_INFO_LIST) + sizeof(WLAN_INTERFACE_INFO)));
    l->dwNumberOfItems = 1;
    l->InterfaceInfo[0].InterfaceGuid = kInterface;
    std::wcscpy(l->InterfaceInfo[0].strInterfaceDescription, L"Carte r\u00E9seau \u00AB\u0152uvre\u00BB 54 \u20AC");
    l->InterfaceInfo[0].isState = wlan_interface_state_connected;
    *list = l;
    return ERROR_SUCCESS;
}

WIZ_DLL_EXPORT DWORD WINAPI WlanSetProfile(HANDLE, const GUID* guid, DWORD, LPCWSTR xml, LPCWSTR, WINBOOL, PVOID,
                                           DWORD* reason) {
    *reason = 0;
    if (IsZero(guid)) return ERROR_INVALID_PARAMETER;
    if (std::memcmp(guid, &kInterface, sizeof kInterface) != 0) return ERROR_NOT_FOUND;
    *reason = static_cast<DWORD>(std::wcslen(xml));
    return ERROR_SUCCESS;
}

WIZ_DLL_EXPORT DWORD WINAPI WlanGetProfile(HANDLE, const GUID* guid, LPCWSTR, PVOID, LPWSTR* xml, DWORD* flags,
                                           PDWORD access) {
    if (IsZero(guid)) return ERROR_INVALID_PARAMETER;
    static const wchar_t kDocument[] = L"<WLANProfile>\u00E9</WLANProfile>";
    *xml = static_cast<LPWSTR>(Give(sizeof kDocument));
    std::memcpy(*xml, kDocument, sizeof kDocument);
    if (flags) *flags |= 0x100;
    if (access) *access = 0x70023;
    return ERROR_SUCCESS;
}
