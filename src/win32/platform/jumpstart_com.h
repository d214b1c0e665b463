#pragma once
// What both sides of the WPS stack's COM interfaces need (jumpstart_abi.h):
// an interface reference, a reference-counted object of one interface, BSTR
// texts to and from UTF-8, and attribute lists as IJswAttrList objects.
#include "win32/platform/jumpstart_abi.h"

#include <atomic>
#include <string>

#include "platform/wps_com.h"

namespace wiz::win32::jumpstart {

// Holds one reference to an interface.
template <class T>
class ComRef {
public:
    ComRef() = default;
    // Takes a reference the caller already holds.
    explicit ComRef(T* p) : p_(p) {}
    ~ComRef() { Reset(); }
    ComRef(const ComRef& other) : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    ComRef& operator=(const ComRef& other) {
        if (other.p_) other.p_->AddRef();
        Reset();
        p_ = other.p_;
        return *this;
    }
    // A new reference to `p` (null allowed).
    static ComRef Share(T* p) {
        if (p) p->AddRef();
        return ComRef(p);
    }
    void Reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For an out parameter: the reference held is dropped first.
    T** Out() {
        Reset();
        return &p_;
    }
    // Gives the reference to the caller (an out parameter of ours).
    T* Detach() {
        T* p = p_;
        p_ = nullptr;
        return p;
    }

private:
    T* p_ = nullptr;
};

// The objects of this module alive now (a server's DllCanUnloadNow).
inline std::atomic<long>& ComObjectsAlive() {
    static std::atomic<long> alive{0};
    return alive;
}

// An object of one interface `I`, reference-counted; it deletes itself at zero.
template <class I>
class ComObject : public I {
public:
    ComObject() { ++ComObjectsAlive(); }
    virtual ~ComObject() { --ComObjectsAlive(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, I::Iid())) {
            *out = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs_); }
    ULONG STDMETHODCALLTYPE Release() override {
        long left = --refs_;
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

private:
    std::atomic<long> refs_{1};
};

// A new BSTR of a UTF-8 text (null for "").
BSTR NewBstr(const std::string& utf8);
// The UTF-8 text of a BSTR, which it frees (null reads as "").
std::string TakeBstr(BSTR text);
// The UTF-8 text of a BSTR the caller keeps.
std::string ReadBstr(BSTR text);

// A new IJswAttrList object holding the list (one reference for the caller).
IJswAttrList* NewAttrList(const platform::JswAttrList& list);
// Reads an attribute list object, nested lists included (at most 8 deep).
HRESULT ReadAttrList(IJswAttrList* object, platform::JswAttrList* list);

}  // namespace wiz::win32::jumpstart
