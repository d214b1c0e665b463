/*
 * Wraps the platform objects of a WPS stack in COM objects, each wrapper owning its platform
 * object through a unique_ptr. A client starts from the API object or the profile store made at
 * the end; the API object then leads to adapter infos, adapters and engines, and an adapter to
 * scan lists and their entries. When a client passes such an object back as an argument, a
 * dynamic_cast recovers the wrapper and so the platform object inside. Results travel back as the
 * platform's own HRESULT, and out parameters are filled only when it reports success. Engine
 * events run the other way, through a bridge to the client's listener.
 */
#include "server_objects.h"

#include "win32/platform/jumpstart_com.h"

#include <memory>
#include <string>
#include <utility>

namespace wiz::jumpstart_standin {

using namespace win32::jumpstart;
using platform::HResult;

namespace {

// `text` is a reference so that it is read here, after the platform call has filled it, in
// whatever order the caller's arguments were evaluated. On failure `out` is left alone, so callers
// set it to null first. The client owns the BSTR it receives.
HRESULT GiveText(HResult result, const std::string& text, BSTR* out) {
    if (SUCCEEDED(result)) *out = NewBstr(text);
    return result;
}

// Same contract as GiveText: the list is read only after the platform call beside it has run, and
// the caller has already cleared `out`.
HRESULT GiveList(HResult result, const platform::JswAttrList& list, IJswAttrList** out) {
    if (SUCCEEDED(result)) *out = NewAttrList(list);
    return result;
}

// Hands a new object of ours to an out parameter (null when there is none).
// `made` by reference: the call that fills it is the argument before it.
template <class Object, class Interface, class Platform>
HRESULT Give(HResult result, std::unique_ptr<Platform>& made, Interface** out) {
    // Success without an object is passed on as it is: the client sees the success code with the
    // null its caller stored beforehand. Ownership moves into the wrapper only on this path.
    if (SUCCEEDED(result) && made) *out = new Object(std::move(made));
    return result;
}

class AdapterInfoObject : public ComObject<IJswAdapterInfo> {
public:
    explicit AdapterInfoObject(std::unique_ptr<platform::JswAdapterInfo> info) : info_(std::move(info)) {}
    // For ApiObject::CreateAdapter, which needs the platform object behind the interface a client
    // hands back.
    platform::JswAdapterInfo& Info() { return *info_; }

    HRESULT STDMETHODCALLTYPE GetName(BSTR* name) override {
        if (!name) return E_POINTER;
        *name = nullptr;
        std::string text;
        return GiveText(info_->GetName(&text), text, name);
    }
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR* description) override {
        if (!description) return E_POINTER;
        *description = nullptr;
        std::string text;
        return GiveText(info_->GetDescription(&text), text, description);
    }
    HRESULT STDMETHODCALLTYPE GetSymbolicName(BSTR* name) override {
        if (!name) return E_POINTER;
        *name = nullptr;
        std::string text;
        return GiveText(info_->GetSymbolicName(&text), text, name);
    }

private:
    std::unique_ptr<platform::JswAdapterInfo> info_;
};

class AdapterInfoEnumObject : public ComObject<IJswAdapterInfoEnum> {
public:
    explicit AdapterInfoEnumObject(std::unique_ptr<platform::JswAdapterInfoEnum> infos) : infos_(std::move(infos)) {}
    HRESULT STDMETHODCALLTYPE GetNext(IJswAdapterInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        std::unique_ptr<platform::JswAdapterInfo> next;
        return Give<AdapterInfoObject>(infos_->GetNext(&next), next, info);
    }

private:
    std::unique_ptr<platform::JswAdapterInfoEnum> infos_;
};

class ScanEntryObject : public ComObject<IJswScanEntry> {
public:
    explicit ScanEntryObject(std::unique_ptr<platform::JswScanEntry> entry) : entry_(std::move(entry)) {}
    // For EngineObject::SetTarget, which passes the platform entry on to the engine.
    platform::JswScanEntry& Entry() { return *entry_; }
    HRESULT STDMETHODCALLTYPE GetAttributes(IJswAttrList** attributes) override {
        if (!attributes) return E_POINTER;
        *attributes = nullptr;
        platform::JswAttrList list;
        return GiveList(entry_->GetAttributes(&list), list, attributes);
    }

private:
    std::unique_ptr<platform::JswScanEntry> entry_;
};

class ScanListObject : public ComObject<IJswScanList> {
public:
    explicit ScanListObject(std::unique_ptr<platform::JswScanList> list) : list_(std::move(list)) {}
    HRESULT STDMETHODCALLTYPE GetCount(ULONG* count) override {
        if (!count) return E_POINTER;
        // A local is needed because ULONG and std::uint32_t are distinct types on Windows, so
        // `count` cannot be passed down directly. It also leaves the client's variable untouched
        // when the call fails.
        std::uint32_t n = 0;
        HResult r = list_->GetCount(&n);
        if (SUCCEEDED(r)) *count = n;
        return r;
    }
    HRESULT STDMETHODCALLTYPE GetNext(IJswScanEntry** entry) override {
        if (!entry) return E_POINTER;
        *entry = nullptr;
        std::unique_ptr<platform::JswScanEntry> next;
        return Give<ScanEntryObject>(list_->GetNext(&next), next, entry);
    }

private:
    std::unique_ptr<platform::JswScanList> list_;
};

class AdapterObject : public ComObject<IJswAdapter> {
public:
    explicit AdapterObject(std::unique_ptr<platform::JswAdapter> adapter) : adapter_(std::move(adapter)) {}
    platform::JswAdapter& Adapter() { return *adapter_; }
    HRESULT STDMETHODCALLTYPE GetCapabilities(IJswAttrList** capabilities) override {
        if (!capabilities) return E_POINTER;
        *capabilities = nullptr;
        platform::JswAttrList list;
        return GiveList(adapter_->GetCapabilities(&list), list, capabilities);
    }
    HRESULT STDMETHODCALLTYPE RefreshScanList() override { return adapter_->RefreshScanList(); }
    HRESULT STDMETHODCALLTYPE GetScanList(VARIANT_BOOL only_wps, IJswScanList** list) override {
        if (!list) return E_POINTER;
        *list = nullptr;
        std::unique_ptr<platform::JswScanList> got;
        // Compared with VARIANT_FALSE, not VARIANT_TRUE, because VARIANT_TRUE is -1: a client that
        // passes 1 still gets the WPS-only list.
        return Give<ScanListObject>(adapter_->GetScanList(only_wps != VARIANT_FALSE, &got), got, list);
    }
    // Forwards to the platform adapter's own Release, which is not the COM reference count. The
    // wrapper keeps owning adapter_ until it is destroyed itself.
    HRESULT STDMETHODCALLTYPE ReleaseAdapter() override { return adapter_->Release(); }

private:
    std::unique_ptr<platform::JswAdapter> adapter_;
};

// Hands the stack's engine events to the client's listener object.
class EngineEventBridge : public platform::JswEngineListener {
public:
    ComRef<IJswEngineListener> sink;
    void OnJswEngineEvent(std::uint32_t code, const std::string& text) override {
        // Held here: the client may release the engine, and this bridge, while it listens.
        ComRef<IJswEngineListener> listener = sink;
        // The text belongs to this method and is freed once the listener returns, so a listener
        // that wants to keep it must copy it. After the callback only locals are used, since the
        // bridge may be gone by then.
        BSTR b = NewBstr(text);
        if (listener) listener->OnJswEngineEvent(code, b);
        SysFreeString(b);
    }
};

class EngineObject : public ComObject<IJswEngine> {
public:
    explicit EngineObject(std::unique_ptr<platform::JswEngine> engine) : engine_(std::move(engine)) {}
    HRESULT STDMETHODCALLTYPE SetListener(IJswEngineListener* listener) override {
        // The platform engine never sees the client's listener, only the bridge, or null when the
        // client passes null. The sink changes only if the engine accepts the call; after a
        // failure the earlier one stays in place.
        HResult r = engine_->SetListener(listener ? &bridge_ : nullptr);
        if (SUCCEEDED(r)) bridge_.sink = ComRef<IJswEngineListener>::Share(listener);
        return r;
    }
    HRESULT STDMETHODCALLTYPE SetTarget(IJswScanEntry* network) override {
        auto* ours = dynamic_cast<ScanEntryObject*>(network);
        // A null network ends here too, as dynamic_cast turns null into null. Only entries wrapped
        // by ScanEntryObject carry a platform entry to pass on.
        if (!ours) return E_INVALIDARG;
        return engine_->SetTarget(ours->Entry());
    }
    HRESULT STDMETHODCALLTYPE Start() override { return engine_->Start(); }
    HRESULT STDMETHODCALLTYPE Stop() override { return engine_->Stop(); }
    HRESULT STDMETHODCALLTYPE GetProtocolAp(IJswAttrList** network) override {
        if (!network) return E_POINTER;
        *network = nullptr;
        platform::JswAttrList list;
        return GiveList(engine_->GetProtocolAp(&list), list, network);
    }
    HRESULT STDMETHODCALLTYPE GetProtocolCredentials(IJswAttrList** credentials) override {
        if (!credentials) return E_POINTER;
        *credentials = nullptr;
        platform::JswAttrList list;
        return GiveList(engine_->GetProtocolCredentials(&list), list, credentials);
    }

private:
    EngineEventBridge bridge_;  // before the engine: goes after it
    std::unique_ptr<platform::JswEngine> engine_;
};

class ApiObject : public ComObject<IJswApi> {
public:
    explicit ApiObject(std::unique_ptr<platform::JswApi> api) : api_(std::move(api)) {}
    HRESULT STDMETHODCALLTYPE Initialize() override { return api_->Initialize(); }
    HRESULT STDMETHODCALLTYPE GetModuleVersion(ULONG module, ULONG* v1, ULONG* v2, ULONG* v3, ULONG* v4) override {
        // All four pointers are checked before the stack is asked, so a version is never delivered
        // in part.
        if (!v1 || !v2 || !v3 || !v4) return E_POINTER;
        platform::JswVersion v{};
        HResult r = api_->GetModuleVersion(static_cast<platform::JswModule>(module), &v);
        // The commas make the four assignments one statement, all of them under the `if`. Split
        // into separate statements without braces, the last three would run after a failure as
        // well.
        if (SUCCEEDED(r)) *v1 = v[0], *v2 = v[1], *v3 = v[2], *v4 = v[3];
        return r;
    }
    HRESULT STDMETHODCALLTYPE SetListener(IJswApiListener* listener) override {
        // The stack has nothing to tell the API listener: it is only kept.
        HResult r = api_->SetListener(nullptr);
        // Replaced only after the stack has agreed, so a failed call keeps the listener that was
        // held before.
        if (SUCCEEDED(r)) listener_ = ComRef<IJswApiListener>::Share(listener);
        return r;
    }
    HRESULT STDMETHODCALLTYPE EnumAdapters(IJswAdapterInfoEnum** adapters) override {
        if (!adapters) return E_POINTER;
        *adapters = nullptr;
        std::unique_ptr<platform::JswAdapterInfoEnum> infos;
        return Give<AdapterInfoEnumObject>(api_->EnumAdapters(&infos), infos, adapters);
    }
    HRESULT STDMETHODCALLTYPE CreateAdapter(IJswAdapterInfo* info, IJswAdapter** adapter) override {
        if (!adapter) return E_POINTER;
        *adapter = nullptr;
        auto* ours = dynamic_cast<AdapterInfoObject*>(info);
        if (!ours) return E_INVALIDARG;
        std::unique_ptr<platform::JswAdapter> made;
        // The info is passed by reference and stays with its wrapper; only the new adapter in
        // `made` changes owner.
        return Give<AdapterObject>(api_->CreateAdapter(ours->Info(), &made), made, adapter);
    }
    HRESULT STDMETHODCALLTYPE CreateEngine(ULONG mode, IJswAdapter* adapter, ULONG reserved,
                                           IJswEngine** engine) override {
        if (!engine) return E_POINTER;
        *engine = nullptr;
        auto* ours = dynamic_cast<AdapterObject*>(adapter);
        // Rejects null and objects of another class before the stack is called; `engine` is
        // already null by then.
        if (!ours) return E_INVALIDARG;
        std::unique_ptr<platform::JswEngine> made;
        return Give<EngineObject>(api_->CreateEngine(mode, ours->Adapter(), reserved, &made), made,
                                  engine);
    }

private:
    std::unique_ptr<platform::JswApi> api_;
    ComRef<IJswApiListener> listener_;
};

class ProfileStoreObject : public ComObject<IJswProfileStore> {
public:
    explicit ProfileStoreObject(std::unique_ptr<platform::JswProfileStore> store) : store_(std::move(store)) {}
    HRESULT STDMETHODCALLTYPE GetBuildVersion(ULONG* v1, ULONG* v2, ULONG* v3, ULONG* v4) override {
        if (!v1 || !v2 || !v3 || !v4) return E_POINTER;
        platform::JswVersion v{};
        HResult r = store_->GetBuildVersion(&v);
        if (SUCCEEDED(r)) *v1 = v[0], *v2 = v[1], *v3 = v[2], *v4 = v[3];
        return r;
    }
    HRESULT STDMETHODCALLTYPE SetTraceLevel(ULONG level) override { return store_->SetTraceLevel(level); }
    HRESULT STDMETHODCALLTYPE GetStoreName(BSTR* name) override {
        if (!name) return E_POINTER;
        *name = nullptr;
        std::string text;
        return GiveText(store_->GetStoreName(&text), text, name);
    }
    HRESULT STDMETHODCALLTYPE CreateProfile(BSTR adapter, IJswAttrList* credentials) override {
        platform::JswAttrList list;
        // Credentials that cannot be read end the call with the reader's error, before the store
        // is touched.
        if (HRESULT hr = ReadAttrList(credentials, &list); FAILED(hr)) return hr;
        return store_->CreateProfile(ReadBstr(adapter), list);
    }
    HRESULT STDMETHODCALLTYPE IsControllingAdapter(BSTR adapter, VARIANT_BOOL* controlling) override {
        if (!controlling) return E_POINTER;
        bool flag = false;
        HResult r = store_->IsControllingAdapter(ReadBstr(adapter), &flag);
        // The platform's bool is turned into COM's -1 or 0, because a plain 1 would not equal
        // VARIANT_TRUE in a client's comparison. On failure the client's variable keeps its value.
        if (SUCCEEDED(r)) *controlling = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return r;
    }

private:
    std::unique_ptr<platform::JswProfileStore> store_;
};

// Last step of both creation functions. Unlike Give, it treats success without an object as
// E_UNEXPECTED, since a creation must yield something to query. The local reference keeps the
// wrapper alive during QueryInterface; if `iid` is not supported, nobody else holds it, and
// wrapper and platform object go when the reference does. The early returns do not write `out`,
// which the class factory has already set to null.
template <class Object, class Platform>
HRESULT Hand(HResult result, std::unique_ptr<Platform> made, REFIID iid, void** out) {
    if (FAILED(result)) return result;
    if (!made) return E_UNEXPECTED;
    ComRef<Object> object(new Object(std::move(made)));
    return object->QueryInterface(iid, out);
}

}  // namespace

HRESULT NewApiObject(platform::WpsCom& stack, REFIID iid, void** out) {
    std::unique_ptr<platform::JswApi> api;
    // A statement of its own, because Hand takes the pointer by value: as arguments of one call,
    // `api` could be moved from before CreateApi had filled it.
    HResult r = stack.CreateApi(&api);
    return Hand<ApiObject>(r, std::move(api), iid, out);
}

HRESULT NewProfileStoreObject(platform::WpsCom& stack, REFIID iid, void** out) {
    std::unique_ptr<platform::JswProfileStore> store;
    // Kept apart from the Hand call for the same reason as in NewApiObject.
    HResult r = stack.CreateProfileStore(&store);
    return Hand<ProfileStoreObject>(r, std::move(store), iid, out);
}

}  // namespace wiz::jumpstart_standin
