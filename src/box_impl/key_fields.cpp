#include "box_impl/key_fields.h"

#include "base/secrets.h"
#include "base/text.h"
#include "box_impl/xbthd_data.h"

namespace wiz::box {

namespace {

bool IsWiFiKey(const std::string& name) {
    for (const char* key : kWiFiKeyNames)
        if (SameText(name, key)) return true;
    return false;
}

// Shorter values of the other key-like names are indexes and switches
// ("iWifiKeyIndex = '1'"), not keys: hiding them would blank every digit.
constexpr std::size_t kShortestOtherKey = 3;

}  // namespace

bool IsKeyField(const std::string& name) {
    if (IsWiFiKey(name)) return true;
    for (const char* word : {"key", "pass", "pwd", "psk"})
        if (ContainsText(name, word)) return true;
    return false;
}

void RegisterKeyFields(const TNamedValueStore& store, const std::string& section) {
    for (const auto& [name, value] : store.Values(section)) {
        if (!IsKeyField(name)) continue;
        if (!IsWiFiKey(name) && Trim(value).size() < kShortestOtherKey) continue;
        // Trimmed too: that is how the value reaches the record.
        if (!value.empty()) Secrets::Register(value);
        std::string trimmed = Trim(value);
        if (!trimmed.empty() && trimmed != value) Secrets::Register(trimmed);
    }
}

}  // namespace wiz::box
