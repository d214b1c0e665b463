#pragma once
// The changes between two refreshes of one of TWLANAPIManager's lists:
// adapters are the same by GUID, networks by SSID and profile name, profiles
// by name and adapter GUID (letter case ignored).
//
// On the first comparison every entry appeared (and an adapter that is
// connected connected). Later: every entry gone disappeared (a connected
// adapter disconnected first, with the state "disconnected" and the index
// -1); every entry still there changed index when it moved, connected or
// disconnected when that changed, and was refreshed; every new entry
// appeared (and connected when connected).
#include <vector>

#include "wlan/wlan_api_manager_records.h"

namespace wiz::wlan {

enum class TListChange { Appeared, Disappeared, Refreshed, IndexChange, Connected, Disconnected };

template <class Record>
struct TEntryChange {
    TListChange Kind;
    Record Value;      // the new value
    Record LastValue;  // the previous one (empty for an entry that appeared)
};

bool SameEntry(const TWLANAdapter& a, const TWLANAdapter& b);
bool SameEntry(const TWLANNetwork& a, const TWLANNetwork& b);
bool SameEntry(const TWLANProfile& a, const TWLANProfile& b);

// Only adapters connect.
inline bool IsConnected(const TWLANAdapter& a) { return a.Connected(); }
inline bool IsConnected(const TWLANNetwork&) { return false; }
inline bool IsConnected(const TWLANProfile&) { return false; }

// The adapter as it is told gone: "disconnected", index -1.
TWLANAdapter AsDisconnected(const TWLANAdapter& a);
inline TWLANNetwork AsDisconnected(const TWLANNetwork& n) { return n; }
inline TWLANProfile AsDisconnected(const TWLANProfile& p) { return p; }

template <class Record>
std::vector<TEntryChange<Record>> CompareLists(const std::vector<Record>& previous, const std::vector<Record>& current,
                                               bool first) {
    std::vector<TEntryChange<Record>> changes;
    auto find = [](const std::vector<Record>& list, const Record& r) -> const Record* {
        for (const Record& e : list)
            if (SameEntry(e, r)) return &e;
        return nullptr;
    };
    auto appear = [&](const Record& r) {
        changes.push_back({TListChange::Appeared, r, Record{}});
        if (IsConnected(r)) changes.push_back({TListChange::Connected, r, Record{}});
    };
    if (first) {
        for (const Record& r : current) appear(r);
        return changes;
    }
    for (const Record& old : previous) {
        if (find(current, old)) continue;
        if (IsConnected(old)) changes.push_back({TListChange::Disconnected, AsDisconnected(old), old});
        changes.push_back({TListChange::Disappeared, old, old});
    }
    for (const Record& r : current) {
        const Record* old = find(previous, r);
        if (!old) continue;
        if (old->Index != r.Index) changes.push_back({TListChange::IndexChange, r, *old});
        if (IsConnected(r) != IsConnected(*old))
            changes.push_back({IsConnected(r) ? TListChange::Connected : TListChange::Disconnected, r, *old});
        changes.push_back({TListChange::Refreshed, r, *old});
    }
    for (const Record& r : current)
        if (!find(previous, r)) appear(r);
    return changes;
}

}  // namespace wiz::wlan
