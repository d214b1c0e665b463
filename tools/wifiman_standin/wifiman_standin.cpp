// A WiFiMan.dll of our own: the library's exports over the simulated radio of
// a world file, so that the real binding (and the program above it) can be
// run under Wine with adapters and networks to talk to.
//
// The world file is named by the environment variable WIFIMAN_WORLD (a UTF-8
// path) and read on the first call; the radio's clock is GetTickCount. When
// the variable is missing or the world cannot be read, every call fails with
// kNoWorld, and one line says why on standard error (and to a debugger).
//
// Each export only converts: texts in code page 1252 on the library's side,
// UTF-8 on the radio's; out buffers filled up to their size, and only when
// the call succeeds; no exception ever leaves the library.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "win32/platform/wifiman_abi.h"

#include "base/text.h"
#include "standin_world/standin_world.h"
#include "platform/wifi_library.h"
#include "sim/sim_radio_world.h"

using wiz::win32::wifiman::Buffer;
using wiz::win32::wifiman::I32;
using wiz::win32::wifiman::Text;

namespace {

using wiz::platform::WiFiLibrary;

// Our error codes (the library's own are the radio's).
constexpr I32 kNoWorld = 0x7E000002;     // WIFIMAN_WORLD missing or the world unreadable
constexpr I32 kUnexpected = 0x7E000003;  // the radio failed in a way it does not report

void Complain(const std::string& line) { wiz::standin::Complain("WiFiMan", line); }

std::unique_ptr<WiFiLibrary> OpenWorld() {
    std::string path;
    const std::optional<std::string> text =
        wiz::standin::ReadWorld(L"WIFIMAN_WORLD", "WiFiMan", "no radio, every call fails", &path);
    if (!text) return nullptr;
    try {
        return wiz::sim::MakeRadioLibrary(*text, [] { return static_cast<std::uint32_t>(GetTickCount()); });
    } catch (const std::exception& e) {
        Complain("the world " + path + " cannot be used (" + e.what() + "): no radio, every call fails");
    } catch (...) {
        Complain("the world " + path + " cannot be used: no radio, every call fails");
    }
    return nullptr;
}

// The radio, made on the first call; null when there is none.
WiFiLibrary* Radio() {
    static bool tried = false;
    static std::unique_ptr<WiFiLibrary> radio;
    if (!tried) {
        tried = true;
        radio = OpenWorld();
    }
    return radio.get();
}

// Runs `call` on the radio; the library's answer for what goes wrong around it.
template <typename Call>
I32 Forward(Call&& call) {
    try {
        WiFiLibrary* radio = Radio();
        return radio ? call(*radio) : kNoWorld;
    } catch (...) {
        return kUnexpected;
    }
}

std::string In(Text text) { return text ? wiz::Cp1252ToUtf8(text) : std::string(); }

// A UTF-8 text into an 8-bit buffer of `size` bytes, cut to size - 1 and
// zero-terminated; nothing after a failed call.
void Out(I32 status, const std::string& utf8, Buffer buffer, I32 size) {
    if (wiz::platform::WiFiFailed(status) || !buffer || size <= 0) return;
    std::string bytes = wiz::Utf8ToCp1252(utf8);
    std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
}

// Text-returning calls: the radio writes a UTF-8 text, the buffer gets it.
template <typename Call>
I32 ForwardText(Buffer buffer, I32 size, Call&& call) {
    return Forward([&](WiFiLibrary& radio) {
        std::string text;
        I32 status = call(radio, &text);
        Out(status, text, buffer, size);
        return status;
    });
}

}  // namespace

#define WIZ_DLL_EXPORT extern "C" __declspec(dllexport)

WIZ_DLL_EXPORT I32 WINAPI SetLibraryOption(I32 option, I32 value) {
    return Forward([&](WiFiLibrary& r) { return r.SetLibraryOption(option, value); });
}

WIZ_DLL_EXPORT I32 WINAPI GetLibraryOption(I32 option) {
    return Forward([&](WiFiLibrary& r) { return r.GetLibraryOption(option); });
}

WIZ_DLL_EXPORT I32 WINAPI IsDirectWIFI() {
    return Forward([](WiFiLibrary& r) { return r.IsDirectWIFI(); });
}

WIZ_DLL_EXPORT I32 WINAPI IsNativeWIFI() {
    return Forward([](WiFiLibrary& r) { return r.IsNativeWIFI(); });
}

WIZ_DLL_EXPORT I32 WINAPI GetWIFIManagerVersion() {
    return Forward([](WiFiLibrary& r) { return r.GetWIFIManagerVersion(); });
}

WIZ_DLL_EXPORT I32 WINAPI InstallDriver(I32 flags) {
    return Forward([&](WiFiLibrary& r) { return r.InstallDriver(flags); });
}

WIZ_DLL_EXPORT I32 WINAPI GetWIFIServiceStatus() {
    return Forward([](WiFiLibrary& r) { return r.GetWIFIServiceStatus(); });
}

WIZ_DLL_EXPORT I32 WINAPI SetWIFIServiceStatus(I32 start) {
    return Forward([&](WiFiLibrary& r) { return r.SetWIFIServiceStatus(start); });
}

WIZ_DLL_EXPORT I32 WINAPI SetStorageOptions(Text path, I32 flags) {
    return Forward([&](WiFiLibrary& r) { return r.SetStorageOptions(In(path), flags); });
}

WIZ_DLL_EXPORT I32 WINAPI EnumerateAdapters() {
    return Forward([](WiFiLibrary& r) { return r.EnumerateAdapters(); });
}

WIZ_DLL_EXPORT I32 WINAPI GetAdapterName(I32 adapter, Buffer name, I32 size) {
    return ForwardText(name, size, [&](WiFiLibrary& r, std::string* t) { return r.GetAdapterName(adapter, t, size); });
}

WIZ_DLL_EXPORT I32 WINAPI GetAdapterGUID(I32 adapter, Buffer guid, I32 size) {
    return ForwardText(guid, size, [&](WiFiLibrary& r, std::string* t) { return r.GetAdapterGUID(adapter, t, size); });
}

WIZ_DLL_EXPORT I32 WINAPI GetAdapterIPInfo(I32 adapter, Buffer address, Buffer mask, Buffer gateway, I32* dhcp,
                                           I32 size) {
    return Forward([&](WiFiLibrary& r) {
        std::string a, m, g;
        I32 flag = 0;
        I32 status = r.GetAdapterIPInfo(adapter, &a, &m, &g, &flag, size);
        Out(status, a, address, size);
        Out(status, m, mask, size);
        Out(status, g, gateway, size);
        if (dhcp && !wiz::platform::WiFiFailed(status)) *dhcp = flag;
        return status;
    });
}

WIZ_DLL_EXPORT I32 WINAPI SetAdapterIPInfo(I32 adapter, Text address, Text mask, Text gateway, I32 dhcp) {
    return Forward(
        [&](WiFiLibrary& r) { return r.SetAdapterIPInfo(adapter, In(address), In(mask), In(gateway), dhcp); });
}

WIZ_DLL_EXPORT I32 WINAPI GetAdapterCurrentIPInfo(I32 adapter, Buffer address, Buffer mask, Buffer gateway, I32 size) {
    return Forward([&](WiFiLibrary& r) {
        std::string a, m, g;
        I32 status = r.GetAdapterCurrentIPInfo(adapter, &a, &m, &g, size);
        Out(status, a, address, size);
        Out(status, m, mask, size);
        Out(status, g, gateway, size);
        return status;
    });
}

WIZ_DLL_EXPORT I32 WINAPI EnumerateAvailableNetworks(I32 adapter, I32 scan) {
    return Forward([&](WiFiLibrary& r) { return r.EnumerateAvailableNetworks(adapter, scan); });
}

WIZ_DLL_EXPORT I32 WINAPI GetAvailableNetworkName(I32 adapter, I32 network, Buffer name, I32 size) {
    return ForwardText(name, size, [&](WiFiLibrary& r, std::string* t) {
        return r.GetAvailableNetworkName(adapter, network, t, size);
    });
}

WIZ_DLL_EXPORT I32 WINAPI GetCurrentNetworkName(I32 adapter, Buffer name, I32 size) {
    return ForwardText(name, size,
                       [&](WiFiLibrary& r, std::string* t) { return r.GetCurrentNetworkName(adapter, t, size); });
}

WIZ_DLL_EXPORT I32 WINAPI EnumerateProfiles(I32 adapter) {
    return Forward([&](WiFiLibrary& r) { return r.EnumerateProfiles(adapter); });
}

WIZ_DLL_EXPORT I32 WINAPI GetProfileName(I32 adapter, I32 profile, Buffer name, I32 size) {
    return ForwardText(name, size,
                       [&](WiFiLibrary& r, std::string* t) { return r.GetProfileName(adapter, profile, t, size); });
}

WIZ_DLL_EXPORT I32 WINAPI DeleteProfile(I32 adapter, I32 profile) {
    return Forward([&](WiFiLibrary& r) { return r.DeleteProfile(adapter, profile); });
}

WIZ_DLL_EXPORT I32 WINAPI LoadTmpProfileFromString(Text document) {
    return Forward([&](WiFiLibrary& r) { return r.LoadTmpProfileFromString(In(document)); });
}

WIZ_DLL_EXPORT I32 WINAPI SetTmpProfileOption(I32 handle, Text option, Text value) {
    return Forward([&](WiFiLibrary& r) { return r.SetTmpProfileOption(handle, In(option), In(value)); });
}

WIZ_DLL_EXPORT I32 WINAPI SetTmpProfileToAdapter(I32 handle, I32 adapter) {
    return Forward([&](WiFiLibrary& r) { return r.SetTmpProfileToAdapter(handle, adapter); });
}

WIZ_DLL_EXPORT I32 WINAPI FreeTmpProfile(I32 handle) {
    return Forward([&](WiFiLibrary& r) { return r.FreeTmpProfile(handle); });
}

WIZ_DLL_EXPORT I32 WINAPI ConnectToNetwork(I32 adapter, Text profile_name) {
    return Forward([&](WiFiLibrary& r) { return r.ConnectToNetwork(adapter, In(profile_name)); });
}

WIZ_DLL_EXPORT I32 WINAPI DisconnectFromNetwork(I32 adapter) {
    return Forward([&](WiFiLibrary& r) { return r.DisconnectFromNetwork(adapter); });
}

WIZ_DLL_EXPORT I32 WINAPI FreeAllResources() {
    return Forward([](WiFiLibrary& r) { return r.FreeAllResources(); });
}

// Every export of the library is here, with the type the binding calls it with.
#define WIZ_CHECK(name, shape) static_assert(std::is_same_v<decltype(&::name), wiz::win32::wifiman::name##Fn>, #name);
WIZ_WIFIMAN_EXPORTS(WIZ_CHECK)
#undef WIZ_CHECK
