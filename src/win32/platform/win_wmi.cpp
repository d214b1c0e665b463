#include "win32/platform/win_wmi.h"

#include "win32/platform/windows_api.h"

#include <objbase.h>
#include <wbemidl.h>

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "win32/loop_gate.h"
#include "win32/platform/off_loop_call.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Releases a COM interface when it goes.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** out() { return &p_; }
    void** out_void() { return reinterpret_cast<void**>(&p_); }

private:
    T* p_ = nullptr;
};

class Bstr {
public:
    explicit Bstr(const std::string& text) : b_(text.empty() ? nullptr : SysAllocString(Wide(text).c_str())) {}
    ~Bstr() {
        if (b_) SysFreeString(b_);
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return b_; }
    // Overwrites the text before it is freed (a password).
    void Wipe() {
        if (b_) SecureZeroMemory(b_, SysStringByteLen(b_));
    }

private:
    BSTR b_;
};

// The COM apartment of the worker thread, for the query's time.
class Apartment {
public:
    Apartment() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~Apartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

std::string BoundedText(const wchar_t* text, UINT chars) {
    if (!text) return {};
    return Utf8(text, std::min<std::size_t>(chars, WinWmi::kMaxTextChars));
}

std::string BstrText(BSTR b) { return b ? BoundedText(b, SysStringLen(b)) : std::string(); }

// One scalar of a variant as text; `cim` tells unsigned 32-bit numbers,
// which WMI hands over in a signed variant.
std::string Scalar(VARTYPE vt, const void* value, CIMTYPE cim) {
    switch (vt) {
        case VT_EMPTY:
        case VT_NULL: return {};
        case VT_BSTR: return BstrText(*static_cast<const BSTR*>(value));
        case VT_BOOL: return *static_cast<const VARIANT_BOOL*>(value) != VARIANT_FALSE ? "true" : "false";
        case VT_I1: return std::to_string(*static_cast<const signed char*>(value));
        case VT_UI1: return std::to_string(*static_cast<const unsigned char*>(value));
        case VT_I2: return std::to_string(*static_cast<const short*>(value));
        case VT_UI2: return std::to_string(*static_cast<const unsigned short*>(value));
        case VT_I4:
        case VT_INT: {
            LONG v = *static_cast<const LONG*>(value);
            if ((cim & ~CIM_FLAG_ARRAY) == CIM_UINT32) return std::to_string(static_cast<ULONG>(v));
            return std::to_string(v);
        }
        case VT_UI4:
        case VT_UINT: return std::to_string(*static_cast<const ULONG*>(value));
        case VT_I8: return std::to_string(*static_cast<const LONGLONG*>(value));
        case VT_UI8: return std::to_string(*static_cast<const ULONGLONG*>(value));
        case VT_R4: return std::to_string(*static_cast<const float*>(value));
        case VT_R8: return std::to_string(*static_cast<const double*>(value));
        default: return {};
    }
}

std::string ValueText(const VARIANT& v, CIMTYPE cim) {
    if (!(v.vt & VT_ARRAY)) return Scalar(v.vt, &v.bVal, cim);
    // A one-dimensional array: its items joined by ",".
    SAFEARRAY* array = v.parray;
    if (!array || SafeArrayGetDim(array) != 1) return {};
    LONG low = 0;
    LONG high = -1;
    if (FAILED(SafeArrayGetLBound(array, 1, &low)) || FAILED(SafeArrayGetUBound(array, 1, &high))) return {};
    VARTYPE item = static_cast<VARTYPE>(v.vt & ~VT_ARRAY);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data))) return {};
    std::string text;
    UINT size = SafeArrayGetElemsize(array);
    for (LONG i = 0; i <= high - low && static_cast<std::size_t>(i) < WinWmi::kMaxArrayItems; ++i) {
        if (i > 0) text += ',';
        text += Scalar(item, static_cast<const unsigned char*>(data) + static_cast<std::size_t>(i) * size, cim);
        if (text.size() >= WinWmi::kMaxTextChars) break;
    }
    SafeArrayUnaccessData(array);
    return text;
}

std::string Named(IWbemClassObject* object, const std::string& name) {
    VARIANT v;
    VariantInit(&v);
    CIMTYPE cim = 0;
    std::string text;
    if (SUCCEEDED(object->Get(Wide(name).c_str(), 0, &v, &cim, nullptr))) text = ValueText(v, cim);
    VariantClear(&v);
    return text;
}

WmiInstance ReadInstance(IWbemClassObject* object, const std::vector<std::string>& names) {
    WmiInstance instance;
    if (!names.empty()) {
        for (const std::string& name : names) instance.values.emplace_back(name, Named(object, name));
        return instance;
    }
    // Every value of its own, in the class's order.
    if (FAILED(object->BeginEnumeration(WBEM_FLAG_NONSYSTEM_ONLY))) return instance;
    while (instance.values.size() < WinWmi::kMaxValues) {
        BSTR name = nullptr;
        VARIANT v;
        VariantInit(&v);
        CIMTYPE cim = 0;
        if (object->Next(0, &name, &v, &cim, nullptr) != WBEM_S_NO_ERROR) break;
        instance.values.emplace_back(BstrText(name), ValueText(v, cim));
        SysFreeString(name);
        VariantClear(&v);
    }
    object->EndEnumeration();
    return instance;
}

void SetBlanket(IUnknown* proxy) {
    // Not every system needs it (nor knows it, for an object of its own process).
    CoSetProxyBlanket(proxy, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                      RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
}

WmiAnswer RunQuery(const WmiQuery& query, std::string* password) {
    Apartment apartment;
    if (FAILED(apartment.Result()) && apartment.Result() != RPC_E_CHANGED_MODE) return {apartment.Result(), {}};
    ComPtr<IWbemLocator> locator;
    HRESULT hr = CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                  locator.out_void());
    if (FAILED(hr)) return {hr, {}};

    std::string computer = query.computer.empty() ? "." : query.computer;
    Bstr path("\\\\" + computer + "\\" + query.name_space);
    Bstr user(query.user);
    Bstr secret(*password);
    std::fill(password->begin(), password->end(), '\0');
    ComPtr<IWbemServices> services;
    hr = locator->ConnectServer(path.get(), user.get(), secret.get(), nullptr, 0, nullptr, nullptr, services.out());
    secret.Wipe();
    if (FAILED(hr)) return {hr, {}};
    SetBlanket(services.get());

    Bstr language("WQL");
    Bstr wql(query.wql);
    ComPtr<IEnumWbemClassObject> found;
    hr = services->ExecQuery(language.get(), wql.get(), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                             nullptr, found.out());
    if (FAILED(hr)) return {hr, {}};
    SetBlanket(found.get());

    std::vector<std::string> names = SelectedNames(query.wql);
    if (names.size() > WinWmi::kMaxValues) names.resize(WinWmi::kMaxValues);
    WmiAnswer answer;
    while (answer.instances.size() < WinWmi::kMaxInstances) {
        ComPtr<IWbemClassObject> object;
        ULONG returned = 0;
        hr = found->Next(static_cast<LONG>(WinWmi::kNextTimeoutMs), 1, object.out(), &returned);
        if (hr == WBEM_S_TIMEDOUT) return {static_cast<WinError>(WBEM_S_TIMEDOUT), std::move(answer.instances)};
        if (FAILED(hr)) return {hr, std::move(answer.instances)};
        if (returned == 0 || !object.get()) break;  // WBEM_S_FALSE: the end
        answer.instances.push_back(ReadInstance(object.get(), names));
    }
    return answer;
}

}  // namespace

std::vector<std::string> SelectedNames(const std::string& wql) {
    std::string upper = UpperCase(wql);
    std::size_t start = 0;
    while (start < upper.size() && IsBlank(upper[start])) ++start;
    if (upper.compare(start, 6, "SELECT") != 0 || start + 6 >= upper.size() || !IsBlank(upper[start + 6])) return {};
    start += 6;
    // The first FROM that stands as a word.
    std::size_t from = start;
    for (;;) {
        from = upper.find("FROM", from);
        if (from == std::string::npos) return {};
        bool before = IsBlank(upper[from - 1]);
        bool after = from + 4 < upper.size() && IsBlank(upper[from + 4]);
        if (before && after) break;
        from += 4;
    }
    std::vector<std::string> names;
    std::string_view list = std::string_view(wql).substr(start, from - start);
    std::size_t pos = 0;
    while (pos <= list.size()) {
        std::size_t comma = std::min(list.find(',', pos), list.size());
        std::string name = Trim(list.substr(pos, comma - pos));
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar)) return {};
        names.push_back(std::move(name));
        pos = comma + 1;
    }
    return names;
}

WinWmi::WinWmi(EventLoop& loop) : gate_(std::make_shared<LoopGate>(loop)) {}

WinWmi::~WinWmi() { gate_->Close(); }

CallHandle WinWmi::Query(const WmiQuery& query, std::function<void(WmiAnswer)> done) {
    WmiQuery q = query;
    std::string password = std::move(q.password);
    q.password.clear();
    auto work = [q = std::move(q), password = std::move(password)]() mutable {
        WmiAnswer answer = RunQuery(q, &password);
        std::fill(password.begin(), password.end(), '\0');
        return answer;
    };
    return RunOffLoop<WmiAnswer>(gate_, std::move(work), std::move(done),
                                 {static_cast<WinError>(E_OUTOFMEMORY), {}});
}

}  // namespace wiz::win32
