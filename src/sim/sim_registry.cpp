/*
 * Keeps each hive as a tree of nodes and serves registry calls on it. A handle holds a hive, a
 * path and an access right instead of a node pointer, and the calls that use one look the path up
 * afresh, so a key deleted under an open handle is noticed. Those calls check the handle first,
 * then the fault rules, then whether the key still exists. The 32-bit and 64-bit views are settled
 * once, in OpenKey, and handles carry the stored path from there on. Seed, Get, KeyExists and
 * ValueNames take stored paths directly, past handles, fault rules and OnChange.
 */
#include "sim/sim_registry.h"

#include "base/text.h"

namespace wiz::sim {

using namespace platform;

// Cuts at the first backslash: "HKLM\A\B" gives the root HKLM and the path "A\B". Without a
// backslash the whole text is the root and the path is empty, meaning the hive itself. For an
// unknown hive the path has been written already, but the hive is left unset.
bool SplitRegistryPath(const std::string& full, Hive* hive, std::string* path) {
    std::size_t sep = full.find('\\');
    std::string root = UpperCase(full.substr(0, sep));
    *path = sep == std::string::npos ? std::string() : full.substr(sep + 1);
    if (root == "HKEY_CLASSES_ROOT" || root == "HKCR") *hive = Hive::ClassesRoot;
    else if (root == "HKEY_CURRENT_USER" || root == "HKCU") *hive = Hive::CurrentUser;
    else if (root == "HKEY_LOCAL_MACHINE" || root == "HKLM") *hive = Hive::LocalMachine;
    else if (root == "HKEY_USERS" || root == "HKU") *hive = Hive::Users;
    else if (root == "HKEY_CURRENT_CONFIG" || root == "HKCC") *hive = Hive::CurrentConfig;
    else return false;
    return true;
}

// Walks down from the hive's root one component at a time; no components means the root, which the
// map creates on first use. With create set, each missing level on the way is made too.
SimRegistry::Node* SimRegistry::Find(Hive hive, const std::vector<std::string>& parts, bool create) {
    Node* node = &hives_[hive];
    for (const std::string& p : parts) {
        std::string k = LowerCase(p);
        auto it = node->keys.find(k);
        if (it == node->keys.end()) {
            if (!create) return nullptr;
            auto child = std::make_unique<Node>();
            // The map key is lower case for lookup, so the spelling first used is kept here for
            // EnumKeys to show.
            child->name = p;
            it = node->keys.emplace(k, std::move(child)).first;
        }
        node = it->second.get();
    }
    return node;
}

// The counterpart for const callers. It uses find throughout, as the map's [] would insert a
// missing hive.
const SimRegistry::Node* SimRegistry::FindConst(Hive hive, const std::vector<std::string>& parts) const {
    auto h = hives_.find(hive);
    if (h == hives_.end()) return parts.empty() ? nullptr : nullptr;
    const Node* node = &h->second;
    for (const std::string& p : parts) {
        auto it = node->keys.find(LowerCase(p));
        if (it == node->keys.end()) return nullptr;
        node = it->second.get();
    }
    return node;
}

// Built from the stored parts, so for a redirected key the fault rules and OnChange see a path
// with "Wow6432Node" in it.
std::string SimRegistry::FullPath(const Handle& h) const {
    std::string s = HiveName(h.hive);
    for (const std::string& p : h.parts) s += "\\" + p;
    return s;
}

// Covers the listed key and everything below it. The added backslash keeps a rule for "...\App"
// from also catching "...\Apple". This compares text, so a listed path must name its hive the way
// HiveName does.
bool SimRegistry::IsReadOnly(const std::string& full) const {
    for (const std::string& ro : read_only_)
        if (SameText(ro, full) || StartsWith(LowerCase(full), LowerCase(ro) + "\\")) return true;
    return false;
}

// Separates two failures for its callers: an unknown handle leaves *handle as it was, null in
// their case, while a known handle whose key is gone sets *handle and returns null. They turn
// these into kErrorInvalidHandle and kErrorKeyDeleted.
SimRegistry::Node* SimRegistry::Resolve(RegKey key, Handle** handle) {
    auto it = handles_.find(key);
    if (it == handles_.end()) return nullptr;
    if (handle) *handle = &it->second;
    return Find(it->second.hive, it->second.parts, false);
}

namespace {

constexpr const char* kWow6432Node = "Wow6432Node";

// The keys of the classes that have a 32-bit view of their own; the other
// classes (file types, programs' verbs) are shared.
bool RedirectedClass(const std::string& name) {
    for (const char* c : {"CLSID", "DirectShow", "Interface", "Media Type", "MediaFoundation"})
        if (SameText(name, c)) return true;
    return false;
}

// Where "Wow6432Node" goes into a path of the 32-bit view; npos when the key is shared.
std::size_t RedirectionPoint(Hive hive, const std::vector<std::string>& parts) {
    auto classes_at = [&](std::size_t at) {
        return parts.size() > at && RedirectedClass(parts[at]) ? at : std::string::npos;
    };
    bool software = !parts.empty() && SameText(parts[0], "Software");
    bool software_classes = software && parts.size() > 1 && SameText(parts[1], "Classes");
    switch (hive) {
        case Hive::ClassesRoot: return classes_at(0);
        case Hive::LocalMachine:
            // Tested before plain Software, or the shared classes would be redirected too.
            // Software\Classes\CLSID gives 2, Software\Classes\.txt gives npos, and
            // Software\Vendor gives 1.
            if (software_classes) return classes_at(2);
            return software ? 1 : std::string::npos;
        case Hive::CurrentUser: return software_classes ? classes_at(2) : std::string::npos;
        default: return std::string::npos;
    }
}

}  // namespace

std::vector<std::string> SimRegistry::StoredParts(Hive hive, std::vector<std::string> parts, RegView view) const {
    // Native follows the program's own width; the other views are taken as asked. On 32-bit
    // Windows the parts come back unchanged whatever the view.
    bool view32 = view == RegView::Bits32 || (view == RegView::Native && program32);
    if (!windows64 || !view32) return parts;
    std::size_t at = RedirectionPoint(hive, parts);
    if (at == std::string::npos) return parts;
    if (parts.size() > at && SameText(parts[at], kWow6432Node)) return parts;  // named already
    // With the point at 1, Software\X becomes Software\Wow6432Node\X. For Software alone the point
    // equals the number of parts, and the name goes at the end.
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), kWow6432Node);
    return parts;
}

std::string SimRegistry::StoredPath(Hive hive, const std::string& path, RegView view) const {
    std::string out;
    for (const std::string& p : StoredParts(hive, PathComponents(path), view)) out += (out.empty() ? "" : "\\") + p;
    return out;
}

// Opens or creates a key and gives out a handle; *key is zero unless the call succeeds. The checks
// run in a fixed order: fault rule, leading backslash, read-only list, then the lookup.
WinError SimRegistry::OpenKey(Hive hive, const std::string& path, RegAccess access, bool create, RegKey* key,
                              RegView view) {
    *key = 0;
    std::vector<std::string> parts = PathComponents(path);
    std::vector<std::string> stored = StoredParts(hive, parts, view);
    std::string full = std::string(HiveName(hive));
    // A redirected path is rebuilt from its stored parts and those parts replace the asked ones;
    // otherwise the text keeps the caller's spelling.
    if (stored != parts) {
        for (const std::string& p : stored) full += "\\" + p;
        parts = std::move(stored);
    } else if (!path.empty()) {
        full += "\\" + path;
    }
    // The create flag picks the call's name, so opening an existing key with create set still
    // falls under a rule for Registry.CreateKey.
    if (WinError e = faults_.Check(create ? "Registry.CreateKey" : "Registry.OpenKey", full)) return e;
    if (StartsWith(path, "\\")) return kErrorBadPathname;
    bool writing = access == RegAccess::AllAccess || access == RegAccess::Write;
    // Comes before the lookup, so asking to write below a read-only key is denied even when the
    // key does not exist.
    if (writing && IsReadOnly(full)) return kErrorAccessDenied;
    Node* node = Find(hive, parts, false);
    if (!node) {
        if (!create) return kErrorFileNotFound;
        // The first lookup does not create, which is how a new key is told from an existing one:
        // only a new key is reported. One report names the full path, even if several levels were
        // made.
        node = Find(hive, parts, true);
        if (OnChange) OnChange(Change{full, "", false, {}, true});
    }
    RegKey k = next_++;
    handles_[k] = Handle{hive, parts, access};
    *key = k;
    return kErrorSuccess;
}

// Erasing yields the number of entries removed, so closing a handle twice gives
// kErrorInvalidHandle the second time. The key itself is not touched.
WinError SimRegistry::CloseKey(RegKey key) { return handles_.erase(key) ? kErrorSuccess : kErrorInvalidHandle; }

WinError SimRegistry::QueryValue(RegKey key, const std::string& name, RegValue* value) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    // Asked before the key's existence and the access right, so a rule decides the error even for
    // a deleted key.
    if (WinError e = faults_.Check("Registry.QueryValue", FullPath(*h) + "\\" + name)) return e;
    if (!node) return kErrorKeyDeleted;
    if (h->access == RegAccess::Write) return kErrorAccessDenied;
    auto it = node->values.find(LowerCase(name));
    if (it == node->values.end()) return kErrorFileNotFound;
    *value = it->second.second;
    return kErrorSuccess;
}

WinError SimRegistry::SetValue(RegKey key, const std::string& name, const RegValue& value) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    if (WinError e = faults_.Check("Registry.SetValue", FullPath(*h) + "\\" + name)) return e;
    if (!node) return kErrorKeyDeleted;
    // Only the handle's right counts here. The read-only list is consulted in OpenKey alone, when
    // the handle is given out.
    if (h->access == RegAccess::Read || h->access == RegAccess::Execute) return kErrorAccessDenied;
    // Replaces the spelling along with the data: writing "PATH" over "Path" leaves one value,
    // listed as "PATH".
    node->values[LowerCase(name)] = {name, value};
    if (OnChange) OnChange(Change{FullPath(*h), name, false, value});
    return kErrorSuccess;
}

WinError SimRegistry::DeleteValue(RegKey key, const std::string& name) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    if (WinError e = faults_.Check("Registry.DeleteValue", FullPath(*h) + "\\" + name)) return e;
    if (!node) return kErrorKeyDeleted;
    if (h->access == RegAccess::Read || h->access == RegAccess::Execute) return kErrorAccessDenied;
    auto it = node->values.find(LowerCase(name));
    if (it == node->values.end()) return kErrorFileNotFound;
    // Copied before the erase destroys it, so that the report carries the stored spelling and not
    // the caller's.
    std::string shown = it->second.first;
    node->values.erase(it);
    if (OnChange) OnChange(Change{FullPath(*h), shown, true, {}});
    return kErrorSuccess;
}

// Deletes a key below the handle's key, at any depth. An empty subkey would mean the handle's own
// key and is refused.
WinError SimRegistry::DeleteKey(RegKey key, const std::string& subkey) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    if (WinError e = faults_.Check("Registry.DeleteKey", FullPath(*h) + "\\" + subkey)) return e;
    if (!node) return kErrorKeyDeleted;
    std::vector<std::string> parts = PathComponents(subkey);
    if (parts.empty()) return kErrorInvalidParameter;
    Node* parent = node;
    // Stops one short of the end, because the erase needs the parent whose map owns the key: for
    // "A\B\C" the walk ends at B.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto it = parent->keys.find(LowerCase(parts[i]));
        if (it == parent->keys.end()) return kErrorFileNotFound;
        parent = it->second.get();
    }
    auto it = parent->keys.find(LowerCase(parts.back()));
    if (it == parent->keys.end()) return kErrorFileNotFound;
    // A key with subkeys is refused, so a tree has to be deleted from the leaves up. Values do not
    // hinder it and go with the key.
    if (!it->second->keys.empty()) return kErrorAccessDenied;
    parent->keys.erase(it);
    if (OnChange) OnChange(Change{FullPath(*h) + "\\" + subkey, "", true, {}, true});
    return kErrorSuccess;
}

WinError SimRegistry::EnumKeys(RegKey key, std::vector<std::string>* names) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    if (WinError e = faults_.Check("Registry.EnumKeys", FullPath(*h))) return e;
    if (!node) return kErrorKeyDeleted;
    // Cleared only after the checks, so a failed call leaves the caller's list alone. The names
    // follow in the order of their lower-case forms.
    names->clear();
    for (auto& [k, child] : node->keys) names->push_back(child->name);
    return kErrorSuccess;
}

WinError SimRegistry::EnumValues(RegKey key, std::vector<std::string>* names) {
    Handle* h = nullptr;
    Node* node = Resolve(key, &h);
    if (!h) return kErrorInvalidHandle;
    if (WinError e = faults_.Check("Registry.EnumValues", FullPath(*h))) return e;
    if (!node) return kErrorKeyDeleted;
    names->clear();
    // The default value, if set, comes first as an empty name, since the empty key sorts before
    // the others.
    for (auto& [k, v] : node->values) names->push_back(v.first);
    return kErrorSuccess;
}

// Creates the key with its missing parents, replaces a value of the same name, and ignores a path
// with an unknown hive. An empty name with a value of type None makes just the key.
void SimRegistry::Seed(const std::string& full_path, const std::string& name, const RegValue& value) {
    Hive hive;
    std::string path;
    if (!SplitRegistryPath(full_path, &hive, &path)) return;
    Node* node = Find(hive, PathComponents(path), true);
    if (!name.empty() || value.type != RegType::None) node->values[LowerCase(name)] = {name, value};
}

// An unknown hive, a missing key and a missing value all give false, and *value is written only on
// success.
bool SimRegistry::Get(const std::string& full_path, const std::string& name, RegValue* value) const {
    Hive hive;
    std::string path;
    if (!SplitRegistryPath(full_path, &hive, &path)) return false;
    const Node* node = FindConst(hive, PathComponents(path));
    if (!node) return false;
    auto it = node->values.find(LowerCase(name));
    if (it == node->values.end()) return false;
    *value = it->second.second;
    return true;
}

bool SimRegistry::KeyExists(const std::string& full_path) const {
    Hive hive;
    std::string path;
    if (!SplitRegistryPath(full_path, &hive, &path)) return false;
    return FindConst(hive, PathComponents(path)) != nullptr;
}

std::vector<std::string> SimRegistry::ValueNames(const std::string& full_path) const {
    std::vector<std::string> names;
    Hive hive;
    std::string path;
    if (!SplitRegistryPath(full_path, &hive, &path)) return names;
    const Node* node = FindConst(hive, PathComponents(path));
    if (!node) return names;
    for (const auto& [lower, named] : node->values) names.push_back(named.first);
    return names;
}

}  // namespace wiz::sim
