#pragma once
// The simulated registry: a tree of keys per hive, names compared without
// regard to case, values typed as on Windows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "platform/registry.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimRegistry : public platform::Registry {
public:
    explicit SimRegistry(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 8> kFaultCalls = {
        "Registry.OpenKey",     "Registry.CreateKey", "Registry.QueryValue", "Registry.SetValue",
        "Registry.DeleteValue", "Registry.DeleteKey", "Registry.EnumKeys",   "Registry.EnumValues",
    };

    using platform::Registry::OpenKey;
    platform::WinError OpenKey(platform::Hive hive, const std::string& path, platform::RegAccess access, bool create,
                               platform::RegKey* key, platform::RegView view) override;
    platform::WinError CloseKey(platform::RegKey key) override;
    platform::WinError QueryValue(platform::RegKey key, const std::string& name, platform::RegValue* value) override;
    platform::WinError SetValue(platform::RegKey key, const std::string& name,
                                const platform::RegValue& value) override;
    platform::WinError DeleteValue(platform::RegKey key, const std::string& name) override;
    platform::WinError DeleteKey(platform::RegKey key, const std::string& subkey) override;
    platform::WinError EnumKeys(platform::RegKey key, std::vector<std::string>* names) override;
    platform::WinError EnumValues(platform::RegKey key, std::vector<std::string>* names) override;

    // The views of 64-bit Windows, as Windows 7 keeps them: the 32-bit view of
    // HKLM\Software\X is the key HKLM\Software\Wow6432Node\X; the COM
    // classes (CLSID, Interface, DirectShow, Media Type, MediaFoundation under
    // HKCR, HKLM\Software\Classes and HKCU\Software\Classes) have theirs under
    // a "Wow6432Node" beside them (HKCR\Wow6432Node\CLSID\X); every other key
    // (HKCU\Software, SYSTEM, the file types) is shared. Off (32-bit Windows):
    // one view, the choice is ignored.
    bool windows64 = false;
    // The program is a 32-bit one under WOW64: its native view is the 32-bit
    // view (else the 64-bit one).
    bool program32 = false;
    // The key a path stands for in a view, as stored ("Software\Wow6432Node\X").
    std::string StoredPath(platform::Hive hive, const std::string& path, platform::RegView view) const;

    // Direct access for world loading and for tests, by stored path
    // ("HKEY_LOCAL_MACHINE\Software\X"; "...\Software\Wow6432Node\X" for a
    // key of the 32-bit view of 64-bit Windows).
    void Seed(const std::string& full_path, const std::string& name, const platform::RegValue& value);
    bool Get(const std::string& full_path, const std::string& name, platform::RegValue* value) const;
    bool KeyExists(const std::string& full_path) const;
    // The names of a key's values, in the key's order (none when it is missing).
    std::vector<std::string> ValueNames(const std::string& full_path) const;
    // Read-only keys: opening them for writing fails with access denied.
    void SetReadOnly(const std::string& full_path) { read_only_.push_back(full_path); }
    // Notified after every successful write or deletion (transcripts).
    struct Change {
        std::string key;   // full path
        std::string name;  // value name ("" is the default value)
        bool deleted;
        platform::RegValue value;
        bool whole_key = false;  // the key itself was created or deleted
    };
    Signal<const Change&> OnChange;

    struct Node {
        std::string name;
        std::map<std::string, std::unique_ptr<Node>> keys;                         // by lower-case name
        std::map<std::string, std::pair<std::string, platform::RegValue>> values;  // lower -> (name, value)
    };

private:
    struct Handle {
        platform::Hive hive;
        std::vector<std::string> parts;
        platform::RegAccess access;
    };
    std::vector<std::string> StoredParts(platform::Hive hive, std::vector<std::string> parts,
                                         platform::RegView view) const;
    Node* Find(platform::Hive hive, const std::vector<std::string>& parts, bool create);
    const Node* FindConst(platform::Hive hive, const std::vector<std::string>& parts) const;
    Node* Resolve(platform::RegKey key, Handle** handle = nullptr);
    std::string FullPath(const Handle& h) const;
    bool IsReadOnly(const std::string& full) const;

    Faults& faults_;
    std::map<platform::Hive, Node> hives_;
    std::map<platform::RegKey, Handle> handles_;
    platform::RegKey next_ = 1;
    std::vector<std::string> read_only_;
};

// "HKEY_LOCAL_MACHINE\A\B" (or "HKLM\A\B") -> hive and path; false for an unknown hive.
bool SplitRegistryPath(const std::string& full, platform::Hive* hive, std::string* path);

}  // namespace wiz::sim
