// A JumpStart COM server of our own: the WPS push-button stack's API object
// and profile store (win32/platform/jumpstart_abi.h) over the simulated stack
// of a world file, so that the real client (and the program above it) can be
// run under Wine with a box whose button gets pressed.
//
// The world file is named by the environment variable JUMPSTART_WORLD (a
// UTF-8 path) and read when the first object is made; its "wifi", "wps" and
// "faults" keys are used (the server counts as registered: it is). Time is
// GetTickCount; the engines' timers run on a hidden window of the thread that
// made the first object, through that thread's message pump. Without a usable
// world every creation fails with E_FAIL, and one line on standard error says
// why.
//
// DllRegisterServer writes both classes under HKEY_CLASSES_ROOT\CLSID with
// this file as their in-process server (ThreadingModel Apartment);
// DllUnregisterServer removes them.
#include "win32/platform/jumpstart_com.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "base/text.h"
#include "standin_world/standin_world.h"
#include "server_objects.h"
#include "sim/sim_wps_world.h"
#include "window_loop.h"

using namespace wiz::win32::jumpstart;

namespace {

HINSTANCE g_module = nullptr;
std::atomic<long> g_locks{0};

void Complain(const std::string& line) { wiz::standin::Complain("JumpStart", line); }

std::unique_ptr<wiz::sim::SimWpsCom> OpenWorld() {
    std::string path;
    const std::optional<std::string> text =
        wiz::standin::ReadWorld(L"JUMPSTART_WORLD", "JumpStart", "no stack, every creation fails", &path);
    if (!text) return nullptr;
    try {
        auto stack = wiz::sim::MakeWpsServer(*text, [] { return static_cast<std::uint32_t>(GetTickCount()); });
        stack->registered = true;
        return stack;
    } catch (const std::exception& e) {
        Complain("the world " + path + " cannot be used (" + e.what() + "): no stack, every creation fails");
    } catch (...) {
        Complain("the world " + path + " cannot be used: no stack, every creation fails");
    }
    return nullptr;
}

// The stack on its loop, made on the first creation; null when there is none.
// Both are kept until the process ends (objects of clients may outlive any
// unloading order).
wiz::sim::SimWpsCom* Stack() {
    static bool tried = false;
    static wiz::sim::SimWpsCom* stack = nullptr;
    if (!tried) {
        tried = true;
        auto* loop = new wiz::jumpstart_standin::WindowLoop(g_module);
        if (!loop->Ready()) {
            Complain("the server's window cannot be made: no stack, every creation fails");
            return nullptr;
        }
        stack = OpenWorld().release();
        if (stack) stack->SetLoop(loop);
    }
    return stack;
}

// One factory for each class, static (no reference counting of their own).
class Factory : public IClassFactory {
public:
    explicit Factory(bool api) : api_(api) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        try {
            wiz::sim::SimWpsCom* stack = Stack();
            if (!stack) return E_FAIL;
            return api_ ? wiz::jumpstart_standin::NewApiObject(*stack, iid, out)
                        : wiz::jumpstart_standin::NewProfileStoreObject(*stack, iid, out);
        } catch (...) {
            return E_UNEXPECTED;
        }
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock) ++g_locks;
        else --g_locks;
        return S_OK;
    }

private:
    bool api_;
};

Factory g_api_factory(true);
Factory g_store_factory(false);

std::wstring ClsidText(const CLSID& clsid) {
    wchar_t text[40] = {};
    StringFromGUID2(clsid, text, 40);
    return text;
}

LONG SetText(HKEY key, const wchar_t* name, const std::wstring& value) {
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

HRESULT Register(const CLSID& clsid, const wchar_t* title, const std::wstring& file) {
    std::wstring path = L"CLSID\\" + ClsidText(clsid);
    HKEY key = nullptr;
    LONG e = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (e != ERROR_SUCCESS) return HRESULT_FROM_WIN32(e);
    e = SetText(key, nullptr, title);
    RegCloseKey(key);
    if (e != ERROR_SUCCESS) return HRESULT_FROM_WIN32(e);
    path += L"\\InprocServer32";
    e = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (e != ERROR_SUCCESS) return HRESULT_FROM_WIN32(e);
    e = SetText(key, nullptr, file);
    if (e == ERROR_SUCCESS) e = SetText(key, L"ThreadingModel", L"Apartment");
    RegCloseKey(key);
    return HRESULT_FROM_WIN32(e);
}

HRESULT Unregister(const CLSID& clsid) {
    std::wstring path = L"CLSID\\" + ClsidText(clsid);
    LONG inner = RegDeleteKeyW(HKEY_CLASSES_ROOT, (path + L"\\InprocServer32").c_str());
    LONG outer = RegDeleteKeyW(HKEY_CLASSES_ROOT, path.c_str());
    for (LONG e : {inner, outer})
        if (e != ERROR_SUCCESS && e != ERROR_FILE_NOT_FOUND) return HRESULT_FROM_WIN32(e);
    return S_OK;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = module;
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualCLSID(clsid, kClsidJswApi)) return g_api_factory.QueryInterface(iid, out);
    if (IsEqualCLSID(clsid, kClsidJswProfileStore)) return g_store_factory.QueryInterface(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    // The stack and its window stay for the process once made.
    bool made = ComObjectsAlive() > 0 || g_locks > 0;
    return made ? S_FALSE : S_OK;
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
    wchar_t file[MAX_PATH] = {};
    DWORD n = GetModuleFileNameW(g_module, file, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return E_FAIL;
    HRESULT hr = Register(kClsidJswApi, L"JumpStart JswApi (stand-in)", file);
    if (SUCCEEDED(hr)) hr = Register(kClsidJswProfileStore, L"JumpStart WZC Profile Store (stand-in)", file);
    return hr;
}

__declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
    HRESULT api = Unregister(kClsidJswApi);
    HRESULT store = Unregister(kClsidJswProfileStore);
    return FAILED(api) ? api : store;
}

}  // extern "C"
