#pragma once
// Reads and writes single registry values by name, choosing the registry
// type from the value's own type, with a settable hive, access mode and base
// key. Every call opens the key (in the view ViewOfKey gives), does one thing
// and closes it again.
#include <stdexcept>
#include <string>
#include <vector>

#include "base/brk_apart.h"
#include "platform/registry.h"
#include "shell/variant.h"

namespace wiz::shell {

enum class TAccess { kAllAccess, kExecute, kRead, kWrite };
enum class TBinaryType { btNone };
enum class TLangType { ltFrench, ltEnglish };
enum class TRootKey {
    hkClassesRoot,
    hkCurrentConfig,
    hkCurrentUser,
    hkDynData,
    hkLocalMachine,
    hkPerformanceData,
    hkUsers
};

class ERegistryEnhanced : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A registry path as the helper uses it: a non-empty path other than "\"
// loses a trailing "\" and gains a leading one ("A\B\" -> "\A\B").
std::string NormalizeRegPath(const std::string& path);

class TRegistryEnhanced {
public:
    TAccess Access = TAccess::kAllAccess;
    TBinaryType BinaryType = TBinaryType::btNone;
    std::string Key;
    TLangType LangType = TLangType::ltEnglish;
    bool RaiseExceptions = false;
    TRootKey RootKey = TRootKey::hkCurrentUser;

    bool ValueExists(const std::string& name);
    // False when nothing was written: no key, a type it cannot store, the key
    // not opened (nor created), or the write refused.
    bool WriteValue(const std::string& name, const Variant& value);
    // Unassigned when the key is empty or cannot be opened, or the value is
    // missing or of a type read as nothing (binary).
    Variant ReadValue(const std::string& name);
    void GetValueNames(const std::string& path, std::vector<std::string>& list);
    void GetKeyNames(const std::string& path, std::vector<std::string>& list);
    bool DeleteValue(const std::string& name);

    // The key path (without the leading "\") and value name a name addresses.
    void Address(const std::string& name, std::string* key_path, std::string* value_name);
    const char* ErrorText(int which) const;  // 0 too many, 1 unknown type, 2 can't open

private:
    bool Open(const std::string& key_path, bool create, platform::RegKey* key);
    TBrkApart splitter_;
};

platform::Hive ToHive(TRootKey root);
platform::RegAccess ToRegAccess(TAccess access);

// The registry view the program uses for a key (docs/architecture.md,
// "Registry views"): the operator's own keys ("Software\Pellbox" and below,
// in HKLM and HKCU), which its 32-bit installer writes, in the 32-bit view;
// every other key (services, TCP/IP, COM classes, shell settings) in the
// program's native view.
platform::RegView ViewOfKey(platform::Hive hive, const std::string& path);

}  // namespace wiz::shell
