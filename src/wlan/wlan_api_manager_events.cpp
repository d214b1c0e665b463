// After each refresh of a list: its changes told to the handlers, then the
// list's own change event; the list becomes the snapshot the next refresh is
// compared with. A handler may destroy the manager: the telling stops there.
#include "wlan/wlan_api_manager.h"

namespace wiz::wlan {

namespace {

// Tells each change to the handler of its kind; false once the manager is gone.
template <class Record, class Event, class Handler, class KindOf>
bool Tell(TWLANAPIManager& sender, const std::vector<TEntryChange<Record>>& changes, TKeptEvent<Record, Event>& kept,
          const Liveness& alive, KindOf kind_of) {
    for (const TEntryChange<Record>& c : changes) {
        Event type{};
        const Handler* handler = kind_of(c.Kind, &type);
        if (!handler || !*handler) continue;
        kept = {c.Value, type, c.LastValue};
        Handler call = *handler;  // the handler may replace itself
        call(sender, c.Value, type, c.LastValue);
        if (alive.Gone()) return false;
    }
    return true;
}

}  // namespace

void TWLANAPIManager::CompareAdapters() {
    Liveness alive = token_.Watch();
    const TWLANAdapterNotifyEvent* handlers[] = {&OnWLANAdapterConnected, &OnWLANAdapterDisconnected,
                                                 &OnWLANAdapterAppeared,  &OnWLANAdapterDisappeared,
                                                 &OnWLANAdapterRefreshed, &OnWLANAdapterIndexChange};
    bool any = false;
    for (const TWLANAdapterNotifyEvent* h : handlers) any = any || *h;
    if (any) {
        auto changes = CompareLists(LastAdapters_, Adapters_, !AdaptersCompared_);
        auto kind_of = [this](TListChange kind, TWLANAdapterEvent* type) -> const TWLANAdapterNotifyEvent* {
            switch (kind) {
                case TListChange::Appeared: *type = TWLANAdapterEvent::AdapterAppeared; return &OnWLANAdapterAppeared;
                case TListChange::Disappeared:
                    *type = TWLANAdapterEvent::AdapterDisappeared;
                    return &OnWLANAdapterDisappeared;
                case TListChange::Refreshed:
                    *type = TWLANAdapterEvent::AdapterRefreshed;
                    return &OnWLANAdapterRefreshed;
                case TListChange::IndexChange:
                    *type = TWLANAdapterEvent::AdapterIndexChange;
                    return &OnWLANAdapterIndexChange;
                case TListChange::Connected:
                    *type = TWLANAdapterEvent::AdapterConnected;
                    return &OnWLANAdapterConnected;
                case TListChange::Disconnected:
                    *type = TWLANAdapterEvent::AdapterDisconnected;
                    return &OnWLANAdapterDisconnected;
            }
            return nullptr;
        };
        if (!Tell<TWLANAdapter, TWLANAdapterEvent, TWLANAdapterNotifyEvent>(*this, changes, LastAdapterEvent_, alive,
                                                                            kind_of))
            return;
    }
    AdaptersCompared_ = true;
    LastAdapters_ = Adapters_;
    if (TNotifyEvent changed = OnWLANAdaptersListChange) changed(*this);
}

void TWLANAPIManager::CompareNetworks() {
    Liveness alive = token_.Watch();
    const TWLANNetworkNotifyEvent* handlers[] = {&OnWLANNetworkRefreshed, &OnWLANNetworkAppeared,
                                                 &OnWLANNetworkDisappeared, &OnWLANNetworkIndexChange};
    bool any = false;
    for (const TWLANNetworkNotifyEvent* h : handlers) any = any || *h;
    if (any) {
        auto changes = CompareLists(LastNetworks_, Networks_, !NetworksCompared_);
        auto kind_of = [this](TListChange kind, TWLANNetworkEvent* type) -> const TWLANNetworkNotifyEvent* {
            switch (kind) {
                case TListChange::Appeared: *type = TWLANNetworkEvent::NetworkAppeared; return &OnWLANNetworkAppeared;
                case TListChange::Disappeared:
                    *type = TWLANNetworkEvent::NetworkDisappeared;
                    return &OnWLANNetworkDisappeared;
                case TListChange::Refreshed:
                    *type = TWLANNetworkEvent::NetworkRefreshed;
                    return &OnWLANNetworkRefreshed;
                case TListChange::IndexChange:
                    *type = TWLANNetworkEvent::NetworkIndexChange;
                    return &OnWLANNetworkIndexChange;
                default: return nullptr;
            }
        };
        if (!Tell<TWLANNetwork, TWLANNetworkEvent, TWLANNetworkNotifyEvent>(*this, changes, LastNetworkEvent_, alive,
                                                                            kind_of))
            return;
    }
    NetworksCompared_ = true;
    LastNetworks_ = Networks_;
    if (TNotifyEvent changed = OnWLANNetworksListChange) changed(*this);
}

void TWLANAPIManager::CompareProfiles() {
    Liveness alive = token_.Watch();
    const TWLANProfileNotifyEvent* handlers[] = {&OnWLANProfileAdded, &OnWLANProfileDeleted, &OnWLANProfileRefreshed,
                                                 &OnWLANProfileIndexChange};
    bool any = false;
    for (const TWLANProfileNotifyEvent* h : handlers) any = any || *h;
    if (any) {
        auto changes = CompareLists(LastProfiles_, Profiles_, !ProfilesCompared_);
        auto kind_of = [this](TListChange kind, TWLANProfileEvent* type) -> const TWLANProfileNotifyEvent* {
            switch (kind) {
                case TListChange::Appeared: *type = TWLANProfileEvent::ProfileAdded; return &OnWLANProfileAdded;
                case TListChange::Disappeared: *type = TWLANProfileEvent::ProfileDeleted; return &OnWLANProfileDeleted;
                case TListChange::Refreshed:
                    *type = TWLANProfileEvent::ProfileRefreshed;
                    return &OnWLANProfileRefreshed;
                case TListChange::IndexChange:
                    *type = TWLANProfileEvent::ProfileIndexChange;
                    return &OnWLANProfileIndexChange;
                default: return nullptr;
            }
        };
        if (!Tell<TWLANProfile, TWLANProfileEvent, TWLANProfileNotifyEvent>(*this, changes, LastProfileEvent_, alive,
                                                                            kind_of))
            return;
    }
    ProfilesCompared_ = true;
    LastProfiles_ = Profiles_;
    if (TNotifyEvent changed = OnWLANProfilesListChange) changed(*this);
}

}  // namespace wiz::wlan
