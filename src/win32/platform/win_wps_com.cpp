#include "win32/platform/win_wps_com.h"

#include "win32/platform/jumpstart_com.h"

#include <string>
#include <utility>

#include "base/loop_scope.h"

namespace wiz::win32 {

using namespace jumpstart;
using platform::HResult;

namespace {

// A text out of a call that gives a BSTR; nothing given on failure.
template <class Call>
HResult GetText(std::string* out, Call&& call) {
    if (!out) return platform::kEPointer;
    BSTR text = nullptr;
    HRESULT hr = call(&text);
    std::string utf8 = TakeBstr(text);
    if (SUCCEEDED(hr)) *out = std::move(utf8);
    return hr;
}

// An attribute list out of a call that gives an IJswAttrList.
template <class Call>
HResult GetList(platform::JswAttrList* out, Call&& call) {
    if (!out) return platform::kEPointer;
    ComRef<IJswAttrList> object;
    HRESULT hr = call(object.Out());
    if (FAILED(hr)) return hr;
    if (!object) return E_POINTER;
    return ReadAttrList(object.get(), out);
}

// Where a listener object's events go: the program's listener, on the loop.
// The object the server keeps may outlive its owner, which then detaches it.
template <class ProgramListener>
struct EventRoute {
    EventLoop* loop = nullptr;
    ProgramListener* listener = nullptr;
    LoopToken token;

    void Hand(ULONG code, std::string text) {
        if (!listener) return;
        token.Post(*loop, [this, code, text = std::move(text)] {
            if (listener) Deliver(listener, code, text);
        });
    }
    static void Deliver(platform::JswEngineListener* l, ULONG code, const std::string& text) {
        l->OnJswEngineEvent(code, text);
    }
    static void Deliver(platform::JswApiListener* l, ULONG code, const std::string& text) {
        l->OnJswApiEvent(code, text);
    }
};

class EngineSink : public ComObject<IJswEngineListener> {
public:
    explicit EngineSink(EventRoute<platform::JswEngineListener>* route) : route_(route) {}
    void Detach() { route_ = nullptr; }
    HRESULT STDMETHODCALLTYPE OnJswEngineEvent(ULONG code, BSTR text) override {
        if (route_) route_->Hand(code, ReadBstr(text));
        return S_OK;
    }

private:
    EventRoute<platform::JswEngineListener>* route_;
};

class ApiSink : public ComObject<IJswApiListener> {
public:
    explicit ApiSink(EventRoute<platform::JswApiListener>* route) : route_(route) {}
    void Detach() { route_ = nullptr; }
    HRESULT STDMETHODCALLTYPE OnJswApiEvent(ULONG code, BSTR text) override {
        if (route_) route_->Hand(code, ReadBstr(text));
        return S_OK;
    }

private:
    EventRoute<platform::JswApiListener>* route_;
};

class WinAdapterInfo : public platform::JswAdapterInfo {
public:
    explicit WinAdapterInfo(ComRef<IJswAdapterInfo> info) : info_(std::move(info)) {}
    IJswAdapterInfo* Com() const { return info_.get(); }

    HResult GetName(std::string* name) override {
        return GetText(name, [&](BSTR* b) { return info_->GetName(b); });
    }
    HResult GetDescription(std::string* description) override {
        return GetText(description, [&](BSTR* b) { return info_->GetDescription(b); });
    }
    HResult GetSymbolicName(std::string* name) override {
        return GetText(name, [&](BSTR* b) { return info_->GetSymbolicName(b); });
    }

private:
    ComRef<IJswAdapterInfo> info_;
};

class WinAdapterInfoEnum : public platform::JswAdapterInfoEnum {
public:
    explicit WinAdapterInfoEnum(ComRef<IJswAdapterInfoEnum> infos) : infos_(std::move(infos)) {}

    HResult GetNext(std::unique_ptr<platform::JswAdapterInfo>* info) override {
        if (!info) return platform::kEPointer;
        ComRef<IJswAdapterInfo> next;
        HRESULT hr = infos_->GetNext(next.Out());
        if (FAILED(hr)) return hr;
        if (hr == S_FALSE || !next) {
            info->reset();
            return platform::kSFalse;
        }
        *info = std::make_unique<WinAdapterInfo>(std::move(next));
        return hr;
    }

private:
    ComRef<IJswAdapterInfoEnum> infos_;
};

class WinScanEntry : public platform::JswScanEntry {
public:
    explicit WinScanEntry(ComRef<IJswScanEntry> entry) : entry_(std::move(entry)) {}
    IJswScanEntry* Com() const { return entry_.get(); }

    HResult GetAttributes(platform::JswAttrList* attributes) override {
        return GetList(attributes, [&](IJswAttrList** out) { return entry_->GetAttributes(out); });
    }

private:
    ComRef<IJswScanEntry> entry_;
};

class WinScanList : public platform::JswScanList {
public:
    explicit WinScanList(ComRef<IJswScanList> list) : list_(std::move(list)) {}

    HResult GetCount(std::uint32_t* count) override {
        if (!count) return platform::kEPointer;
        ULONG n = 0;
        HRESULT hr = list_->GetCount(&n);
        if (SUCCEEDED(hr)) *count = n;
        return hr;
    }
    HResult GetNext(std::unique_ptr<platform::JswScanEntry>* entry) override {
        if (!entry) return platform::kEPointer;
        ComRef<IJswScanEntry> next;
        HRESULT hr = list_->GetNext(next.Out());
        if (FAILED(hr)) return hr;
        if (hr == S_FALSE || !next) {
            entry->reset();
            return platform::kSFalse;
        }
        *entry = std::make_unique<WinScanEntry>(std::move(next));
        return hr;
    }

private:
    ComRef<IJswScanList> list_;
};

class WinAdapter : public platform::JswAdapter {
public:
    explicit WinAdapter(ComRef<IJswAdapter> adapter) : adapter_(std::move(adapter)) {}
    IJswAdapter* Com() const { return adapter_.get(); }

    HResult GetCapabilities(platform::JswAttrList* capabilities) override {
        return GetList(capabilities, [&](IJswAttrList** out) { return adapter_->GetCapabilities(out); });
    }
    HResult RefreshScanList() override { return adapter_->RefreshScanList(); }
    HResult GetScanList(bool only_wps, std::unique_ptr<platform::JswScanList>* list) override {
        if (!list) return platform::kEPointer;
        ComRef<IJswScanList> got;
        HRESULT hr = adapter_->GetScanList(only_wps ? VARIANT_TRUE : VARIANT_FALSE, got.Out());
        if (FAILED(hr)) return hr;
        if (!got) return E_POINTER;
        *list = std::make_unique<WinScanList>(std::move(got));
        return hr;
    }
    HResult Release() override { return adapter_->ReleaseAdapter(); }

private:
    ComRef<IJswAdapter> adapter_;
};

class WinEngine : public platform::JswEngine {
public:
    WinEngine(EventLoop& loop, ComRef<IJswEngine> engine) : engine_(std::move(engine)) { route_.loop = &loop; }
    ~WinEngine() override {
        route_.listener = nullptr;
        if (sink_) {
            engine_->SetListener(nullptr);
            sink_->Detach();
        }
    }

    HResult SetListener(platform::JswEngineListener* listener) override {
        if (!sink_) sink_ = ComRef<EngineSink>(new EngineSink(&route_));
        HRESULT hr = engine_->SetListener(listener ? sink_.get() : nullptr);
        if (FAILED(hr)) return hr;
        // What the previous listener was due to hear goes nowhere.
        route_.token.Revoke();
        route_.listener = listener;
        return hr;
    }
    HResult SetTarget(platform::JswScanEntry& network) override {
        auto* ours = dynamic_cast<WinScanEntry*>(&network);
        if (!ours) return platform::kEInvalidArg;
        return engine_->SetTarget(ours->Com());
    }
    HResult Start() override { return engine_->Start(); }
    HResult Stop() override {
        HRESULT hr = engine_->Stop();
        route_.token.Revoke();
        return hr;
    }
    HResult GetProtocolAp(platform::JswAttrList* network) override {
        return GetList(network, [&](IJswAttrList** out) { return engine_->GetProtocolAp(out); });
    }
    HResult GetProtocolCredentials(platform::JswAttrList* credentials) override {
        return GetList(credentials, [&](IJswAttrList** out) { return engine_->GetProtocolCredentials(out); });
    }

private:
    ComRef<IJswEngine> engine_;
    EventRoute<platform::JswEngineListener> route_;
    ComRef<EngineSink> sink_;
};

class WinApi : public platform::JswApi {
public:
    WinApi(EventLoop& loop, ComRef<IJswApi> api) : loop_(loop), api_(std::move(api)) { route_.loop = &loop; }
    ~WinApi() override {
        route_.listener = nullptr;
        if (sink_) {
            api_->SetListener(nullptr);
            sink_->Detach();
        }
    }

    HResult Initialize() override { return api_->Initialize(); }
    HResult GetModuleVersion(platform::JswModule module, platform::JswVersion* version) override {
        if (!version) return platform::kEPointer;
        ULONG v[4] = {};
        HRESULT hr = api_->GetModuleVersion(static_cast<ULONG>(module), &v[0], &v[1], &v[2], &v[3]);
        if (SUCCEEDED(hr)) *version = {v[0], v[1], v[2], v[3]};
        return hr;
    }
    HResult SetListener(platform::JswApiListener* listener) override {
        if (!sink_) sink_ = ComRef<ApiSink>(new ApiSink(&route_));
        HRESULT hr = api_->SetListener(listener ? sink_.get() : nullptr);
        if (FAILED(hr)) return hr;
        route_.token.Revoke();
        route_.listener = listener;
        return hr;
    }
    HResult EnumAdapters(std::unique_ptr<platform::JswAdapterInfoEnum>* adapters) override {
        if (!adapters) return platform::kEPointer;
        ComRef<IJswAdapterInfoEnum> infos;
        HRESULT hr = api_->EnumAdapters(infos.Out());
        if (FAILED(hr)) return hr;
        if (!infos) return E_POINTER;
        *adapters = std::make_unique<WinAdapterInfoEnum>(std::move(infos));
        return hr;
    }
    HResult CreateAdapter(platform::JswAdapterInfo& info, std::unique_ptr<platform::JswAdapter>* adapter) override {
        if (!adapter) return platform::kEPointer;
        auto* ours = dynamic_cast<WinAdapterInfo*>(&info);
        if (!ours) return platform::kEInvalidArg;
        ComRef<IJswAdapter> made;
        HRESULT hr = api_->CreateAdapter(ours->Com(), made.Out());
        if (FAILED(hr)) return hr;
        if (!made) return E_POINTER;
        *adapter = std::make_unique<WinAdapter>(std::move(made));
        return hr;
    }
    HResult CreateEngine(std::uint32_t mode, platform::JswAdapter& adapter, std::uint32_t reserved,
                         std::unique_ptr<platform::JswEngine>* engine) override {
        if (!engine) return platform::kEPointer;
        auto* ours = dynamic_cast<WinAdapter*>(&adapter);
        if (!ours) return platform::kEInvalidArg;
        ComRef<IJswEngine> made;
        HRESULT hr = api_->CreateEngine(mode, ours->Com(), reserved, made.Out());
        if (FAILED(hr)) return hr;
        if (!made) return E_POINTER;
        *engine = std::make_unique<WinEngine>(loop_, std::move(made));
        return hr;
    }

private:
    EventLoop& loop_;
    ComRef<IJswApi> api_;
    EventRoute<platform::JswApiListener> route_;
    ComRef<ApiSink> sink_;
};

class WinProfileStore : public platform::JswProfileStore {
public:
    explicit WinProfileStore(ComRef<IJswProfileStore> store) : store_(std::move(store)) {}

    HResult GetBuildVersion(platform::JswVersion* version) override {
        if (!version) return platform::kEPointer;
        ULONG v[4] = {};
        HRESULT hr = store_->GetBuildVersion(&v[0], &v[1], &v[2], &v[3]);
        if (SUCCEEDED(hr)) *version = {v[0], v[1], v[2], v[3]};
        return hr;
    }
    HResult SetTraceLevel(std::uint32_t level) override { return store_->SetTraceLevel(level); }
    HResult GetStoreName(std::string* name) override {
        return GetText(name, [&](BSTR* b) { return store_->GetStoreName(b); });
    }
    HResult CreateProfile(const std::string& adapter_name, const platform::JswAttrList& credentials) override {
        ComRef<IJswAttrList> list(NewAttrList(credentials));
        BSTR adapter = NewBstr(adapter_name);
        HRESULT hr = store_->CreateProfile(adapter, list.get());
        SysFreeString(adapter);
        return hr;
    }
    HResult IsControllingAdapter(const std::string& adapter_name, bool* controlling) override {
        if (!controlling) return platform::kEPointer;
        BSTR adapter = NewBstr(adapter_name);
        VARIANT_BOOL flag = VARIANT_FALSE;
        HRESULT hr = store_->IsControllingAdapter(adapter, &flag);
        SysFreeString(adapter);
        if (SUCCEEDED(hr)) *controlling = flag != VARIANT_FALSE;
        return hr;
    }

private:
    ComRef<IJswProfileStore> store_;
};

}  // namespace

WinWpsCom::~WinWpsCom() {
    if (uninitialize_) CoUninitialize();
}

void WinWpsCom::JoinApartment() {
    if (joined_) return;
    joined_ = true;
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE: joined already (still one more to undo); RPC_E_CHANGED_MODE:
    // the thread is in the multi-threaded apartment, which serves as well.
    uninitialize_ = SUCCEEDED(hr);
}

HResult WinWpsCom::CreateApi(std::unique_ptr<platform::JswApi>* api) {
    if (!api) return platform::kEPointer;
    JoinApartment();
    ComRef<IJswApi> made;
    HRESULT hr = CoCreateInstance(kClsidJswApi, nullptr, CLSCTX_INPROC_SERVER, IJswApi::Iid(),
                                  reinterpret_cast<void**>(made.Out()));
    if (FAILED(hr)) return hr;
    *api = std::make_unique<WinApi>(loop_, std::move(made));
    return hr;
}

HResult WinWpsCom::CreateProfileStore(std::unique_ptr<platform::JswProfileStore>* store) {
    if (!store) return platform::kEPointer;
    JoinApartment();
    ComRef<IJswProfileStore> made;
    HRESULT hr = CoCreateInstance(kClsidJswProfileStore, nullptr, CLSCTX_INPROC_SERVER, IJswProfileStore::Iid(),
                                  reinterpret_cast<void**>(made.Out()));
    if (FAILED(hr)) return hr;
    *store = std::make_unique<WinProfileStore>(std::move(made));
    return hr;
}

}  // namespace wiz::win32
