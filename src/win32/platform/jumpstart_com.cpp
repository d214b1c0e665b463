#include "win32/platform/jumpstart_com.h"

#include <memory>
#include <utility>

#include "win32/platform/wide_text.h"

namespace wiz::win32::jumpstart {

namespace {

constexpr int kMaxDepth = 8;

class AttrListObject : public ComObject<IJswAttrList> {
public:
    explicit AttrListObject(platform::JswAttrList list) : list_(std::move(list)) {}

    HRESULT STDMETHODCALLTYPE GetCount(ULONG* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<ULONG>(list_.items.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetItem(ULONG index, ULONG* id, ULONG* kind, ULONG* number, BSTR* text,
                                      IJswAttrList** list) override {
        if (!id || !kind || !number || !text || !list) return E_POINTER;
        *text = nullptr;
        *list = nullptr;
        if (index >= list_.items.size()) return E_INVALIDARG;
        const platform::JswAttribute& item = list_.items[index];
        *id = item.id;
        *number = item.number;
        switch (item.kind) {
            case platform::JswAttribute::Kind::Number: *kind = kJswKindNumber; break;
            case platform::JswAttribute::Kind::Text:
                *kind = kJswKindText;
                *text = NewBstr(item.text);
                break;
            case platform::JswAttribute::Kind::List:
                *kind = kJswKindList;
                *list = NewAttrList(item.list ? *item.list : platform::JswAttrList{});
                break;
        }
        return S_OK;
    }

private:
    platform::JswAttrList list_;
};

HRESULT Read(IJswAttrList* object, platform::JswAttrList* list, int depth) {
    if (!object || !list) return E_POINTER;
    if (depth > kMaxDepth) return E_UNEXPECTED;
    ULONG count = 0;
    if (HRESULT hr = object->GetCount(&count); FAILED(hr)) return hr;
    platform::JswAttrList read;
    for (ULONG i = 0; i < count; ++i) {
        ULONG id = 0, kind = 0, number = 0;
        BSTR text = nullptr;
        ComRef<IJswAttrList> inner;
        HRESULT hr = object->GetItem(i, &id, &kind, &number, &text, inner.Out());
        std::string utf8 = TakeBstr(text);
        if (FAILED(hr)) return hr;
        platform::JswAttribute item;
        item.id = id;
        item.number = number;
        if (kind == kJswKindText) {
            item.kind = platform::JswAttribute::Kind::Text;
            item.text = std::move(utf8);
        } else if (kind == kJswKindList) {
            item.kind = platform::JswAttribute::Kind::List;
            auto nested = std::make_shared<platform::JswAttrList>();
            if (HRESULT r = Read(inner.get(), nested.get(), depth + 1); FAILED(r)) return r;
            item.list = std::move(nested);
        }
        read.items.push_back(std::move(item));
    }
    *list = std::move(read);
    return S_OK;
}

}  // namespace

BSTR NewBstr(const std::string& utf8) {
    if (utf8.empty()) return nullptr;
    std::wstring wide = Wide(utf8);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string ReadBstr(BSTR text) { return text ? Utf8(std::wstring_view(text, SysStringLen(text))) : std::string(); }

std::string TakeBstr(BSTR text) {
    if (!text) return {};
    std::string utf8 = Utf8(std::wstring_view(text, SysStringLen(text)));
    SecureZeroMemory(text, SysStringByteLen(text));  // it may hold a key
    SysFreeString(text);
    return utf8;
}

IJswAttrList* NewAttrList(const platform::JswAttrList& list) { return new AttrListObject(list); }

HRESULT ReadAttrList(IJswAttrList* object, platform::JswAttrList* list) { return Read(object, list, 0); }

}  // namespace wiz::win32::jumpstart
