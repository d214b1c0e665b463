#pragma once
// The WPS push-button stack's COM server ("JumpStart") as the program and our
// stand-in server (tools/jumpstart_standin/) both see it: the classes, the
// interfaces with their IIDs, and the shapes of their calls.
//
// IJswApi's IID and the API class are the server's; the other IIDs and the
// profile store's class are ours. Conventions:
// - texts are BSTRs (UTF-16); an out BSTR is allocated by the callee and
//   freed by the caller;
// - an out interface is AddRef'ed for the caller; GetNext gives S_FALSE and
//   null at the end of a list;
// - attribute lists are IJswAttrList objects: GetItem gives the item's number
//   and kind (kJswKind*) with, by kind, its number, its text or its list;
// - listeners are the caller's objects; the server keeps a reference and
//   calls them on the thread that made the server's objects, from its window
//   messages (an apartment-threaded in-process server), never after Stop or
//   SetListener(null).
#include "win32/platform/windows_api.h"

#include <oleauto.h>

namespace wiz::win32::jumpstart {

// {77594188-FA62-45EE-A6D6-77FEBAE0AA77}: the API object.
inline constexpr CLSID kClsidJswApi = {0x77594188, 0xFA62, 0x45EE, {0xA6, 0xD6, 0x77, 0xFE, 0xBA, 0xE0, 0xAA, 0x77}};
// {3B0F9E1C-5D2A-4C7E-8F61-2A4D9C7B1E05}: the zero-configuration profile store.
inline constexpr CLSID kClsidJswProfileStore = {0x3B0F9E1C, 0x5D2A, 0x4C7E, {0x8F, 0x61, 0x2A, 0x4D, 0x9C, 0x7B, 0x1E, 0x05}};

inline constexpr ULONG kJswKindNumber = 0;
inline constexpr ULONG kJswKindText = 1;
inline constexpr ULONG kJswKindList = 2;

// Each interface names its IID (Iid()), for QueryInterface and the objects.
#define WIZ_JSW_INTERFACE(name, base, d1, w2, w3, b0, b1, b2, b3, b4, b5, b6, b7)            \
    struct name;                                                                             \
    inline constexpr IID kIid##name = {d1, w2, w3, {b0, b1, b2, b3, b4, b5, b6, b7}};        \
    struct name : base

WIZ_JSW_INTERFACE(IJswAttrList, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47, 0x01) {
    static const IID& Iid() { return kIidIJswAttrList; }
    virtual HRESULT STDMETHODCALLTYPE GetCount(ULONG* count) = 0;
    // `list` is AddRef'ed (null unless the kind is kJswKindList); `text` null unless kJswKindText.
    virtual HRESULT STDMETHODCALLTYPE GetItem(ULONG index, ULONG* id, ULONG* kind, ULONG* number, BSTR* text,
                                              IJswAttrList** list) = 0;
};

WIZ_JSW_INTERFACE(IJswApiListener, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x02) {
    static const IID& Iid() { return kIidIJswApiListener; }
    virtual HRESULT STDMETHODCALLTYPE OnJswApiEvent(ULONG code, BSTR text) = 0;
};

WIZ_JSW_INTERFACE(IJswEngineListener, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x03) {
    static const IID& Iid() { return kIidIJswEngineListener; }
    virtual HRESULT STDMETHODCALLTYPE OnJswEngineEvent(ULONG code, BSTR text) = 0;
};

WIZ_JSW_INTERFACE(IJswAdapterInfo, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x04) {
    static const IID& Iid() { return kIidIJswAdapterInfo; }
    virtual HRESULT STDMETHODCALLTYPE GetName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR* description) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSymbolicName(BSTR* name) = 0;
};

WIZ_JSW_INTERFACE(IJswAdapterInfoEnum, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x05) {
    static const IID& Iid() { return kIidIJswAdapterInfoEnum; }
    virtual HRESULT STDMETHODCALLTYPE GetNext(IJswAdapterInfo** info) = 0;
};

WIZ_JSW_INTERFACE(IJswScanEntry, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x06) {
    static const IID& Iid() { return kIidIJswScanEntry; }
    virtual HRESULT STDMETHODCALLTYPE GetAttributes(IJswAttrList** attributes) = 0;
};

WIZ_JSW_INTERFACE(IJswScanList, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x07) {
    static const IID& Iid() { return kIidIJswScanList; }
    virtual HRESULT STDMETHODCALLTYPE GetCount(ULONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNext(IJswScanEntry** entry) = 0;
};

WIZ_JSW_INTERFACE(IJswAdapter, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47, 0x08) {
    static const IID& Iid() { return kIidIJswAdapter; }
    virtual HRESULT STDMETHODCALLTYPE GetCapabilities(IJswAttrList** capabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE RefreshScanList() = 0;
    // `only_wps`: VARIANT_TRUE (-1) for the networks offering WPS only.
    virtual HRESULT STDMETHODCALLTYPE GetScanList(VARIANT_BOOL only_wps, IJswScanList** list) = 0;
    // Gives the adapter back to the system (IUnknown's Release is the object's).
    virtual HRESULT STDMETHODCALLTYPE ReleaseAdapter() = 0;
};

WIZ_JSW_INTERFACE(IJswEngine, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47, 0x09) {
    static const IID& Iid() { return kIidIJswEngine; }
    virtual HRESULT STDMETHODCALLTYPE SetListener(IJswEngineListener* listener) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTarget(IJswScanEntry* network) = 0;
    virtual HRESULT STDMETHODCALLTYPE Start() = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProtocolAp(IJswAttrList** network) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProtocolCredentials(IJswAttrList** credentials) = 0;
};

// {6C2216B4-6018-42B9-866B-2F795BD61B66}
WIZ_JSW_INTERFACE(IJswApi, IUnknown, 0x6C2216B4, 0x6018, 0x42B9, 0x86, 0x6B, 0x2F, 0x79, 0x5B, 0xD6, 0x1B, 0x66) {
    static const IID& Iid() { return kIidIJswApi; }
    virtual HRESULT STDMETHODCALLTYPE Initialize() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetModuleVersion(ULONG module, ULONG* v1, ULONG* v2, ULONG* v3, ULONG* v4) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetListener(IJswApiListener* listener) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumAdapters(IJswAdapterInfoEnum** adapters) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAdapter(IJswAdapterInfo* info, IJswAdapter** adapter) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateEngine(ULONG mode, IJswAdapter* adapter, ULONG reserved,
                                                   IJswEngine** engine) = 0;
};

WIZ_JSW_INTERFACE(IJswProfileStore, IUnknown, 0x5E8C1A20, 0x7B34, 0x4F61, 0x9D, 0x02, 0x6C, 0x11, 0xA8, 0x3E, 0x47,
                  0x0A) {
    static const IID& Iid() { return kIidIJswProfileStore; }
    virtual HRESULT STDMETHODCALLTYPE GetBuildVersion(ULONG* v1, ULONG* v2, ULONG* v3, ULONG* v4) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetTraceLevel(ULONG level) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetStoreName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateProfile(BSTR adapter, IJswAttrList* credentials) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsControllingAdapter(BSTR adapter, VARIANT_BOOL* controlling) = 0;
};

#undef WIZ_JSW_INTERFACE

}  // namespace wiz::win32::jumpstart
