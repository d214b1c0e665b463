#include "netconfig_impl/adapter_manager.h"

#include "base/text.h"
#include "netconfig_impl/adapter_names.h"
#include "platform/pc.h"

namespace wiz::netconfig {

namespace {

OsFlags RunningOs() {
    platform::OsInfo* os = ThePc().os;
    return os ? ClassifyOs(os->Version()) : OsFlags{};
}

bool NoGateway(const std::string& gateway) { return gateway.empty() || gateway == "0.0.0.0"; }

}  // namespace

TAdapterManager::TAdapterManager() : os_(RunningOs()), iphlp_(ThePc().ip_helper, CodeSite) {
    iphlp_.Load();
}

TAdapterManager::~TAdapterManager() {
    if (combo_trace_) combo_trace_->ClearCombo();
    adapters_.clear();
    iphlp_.Release();
}

RoutineTrace TAdapterManager::Routine(const char* name) {
    return RoutineTrace(CodeSite, life_.Watch(), std::string("AdapterManager - ") + name);
}

TAdapter* TAdapterManager::AdapterAt(int position) const {
    if (position < 0 || position >= ListCount()) return nullptr;
    return adapters_[static_cast<std::size_t>(position)].adapter.get();
}

int TAdapterManager::Count() const {
    int count = 0;
    for (const ListEntry& entry : adapters_)
        if (!entry.adapter->Excluded) ++count;
    return count;
}

TAdapter* TAdapterManager::GetObject(int i) {
    auto trace = Routine("GetObject");
    int visible = 0;
    for (int position = 0; position < ListCount(); ++position) {
        TAdapter* adapter = AdapterAt(position);
        if (adapter->Excluded) continue;
        if (visible++ == i) {
            marker_ = {position, adapter->GUID};
            return adapter;
        }
    }
    CodeSite.Warning("Not Found !");
    return nullptr;
}

void TAdapterManager::SetComboBox_trace(TAdapterCombo* combo) {
    combo_trace_ = combo;
    if (combo_trace_ && filled_) FillComboBox(combo_trace_, false);  // the list is there: nothing waits
}

void TAdapterManager::FillComboBox(TAdapterCombo* combo, bool only_connected) {
    try {
        FillComboBoxIn(combo, only_connected);
    } catch (const CallInterrupted&) {
        // The program ends (or the manager went) while the list was read.
    }
}

void TAdapterManager::FillComboBoxIn(TAdapterCombo* combo, bool only_connected) {
    auto trace = Routine("FillComboBox");
    if (!combo) {
        CodeSite.Warning("ListBox Not assigned");
        return;
    }
    if (!filled_) ListDevices(false, "", kStoredList, kStoredList);
    const TIndice* selected = combo->SelectedObject();
    const int remembered = selected ? selected->Position : -1;
    if (combo == combo_trace_) combo->ClearCombo();
    for (int position = 0; position < ListCount(); ++position) {
        const TAdapter& adapter = *AdapterAt(position);
        if (only_connected && !adapter.Connected) {
            CodeSite.Send("Not conected =>  not put in list : " + adapter.Description);
            continue;
        }
        if (adapter.Excluded) {
            CodeSite.Send(" excluded =>  not put in list : " + adapter.Description);
            continue;
        }
        combo->AddItem(adapter.Description, std::make_unique<TIndice>(TIndice{position, adapter.Description}));
    }
    int index = combo->Count() > 0 ? 0 : -1;
    for (int i = 0; i < combo->Count(); ++i)
        if (combo->Items()[static_cast<std::size_t>(i)].object->Position == remembered) index = i;
    combo->SetItemIndex(index);
}

void TAdapterManager::Rename_Adaptateur_in_stringList(const std::string& list) {
    auto trace = Routine("Rename_Adaptateur_in_stringList");
    for (ListEntry& entry : adapters_) entry.adapter->Description = entry.adapter->AdapterName;
    str_renome_adapters_ = list;
    if (!list.empty()) {
        const std::vector<RenamePair> pairs = ParseRenameList(list);
        for (ListEntry& entry : adapters_) {
            TAdapter& adapter = *entry.adapter;
            for (const RenamePair& pair : pairs) {
                if (!SameText(pair.old_name, adapter.Description)) continue;
                CodeSite.Send("Rename : " + adapter.Description + " => " + pair.new_name);
                adapter.Description = pair.new_name;
                if (NoGateway(adapter.IPDefaultGateway)) adapter.IPDefaultGateway = USB_Default_Gateway;
            }
        }
    }
    if (os_.IsMe()) {
        for (ListEntry& entry : adapters_)
            if (NoGateway(entry.adapter->IPDefaultGateway)) entry.adapter->IPDefaultGateway = USB_Default_Gateway;
    }
    // An adapter that found no registry entry searches again next time.
    for (ListEntry& entry : adapters_)
        if (entry.adapter->registry_index_ == TAdapter::kNoEntry) entry.adapter->registry_index_ = TAdapter::kNotSearched;
}

void TAdapterManager::Delete_Adaptateur_in_stringList(const std::string& list, bool refresh_combo) {
    try {
        Exclude(list, refresh_combo);
    } catch (const CallInterrupted&) {
        // The program ends (or the manager went) while the combo's list was read.
    }
}

void TAdapterManager::Exclude(const std::string& list, bool refresh_combo) {
    auto trace = Routine("Delete_Adaptateur_in_stringList");
    for (ListEntry& entry : adapters_) entry.adapter->Excluded = false;
    str_exclude_adapters_ = TerminatedExcludeList(list);
    const std::vector<std::string> filters = ChargeList(str_exclude_adapters_);
    for (ListEntry& entry : adapters_) {
        TAdapter& adapter = *entry.adapter;
        for (const std::string& filter : filters) {
            const std::string* matched = DeviceName_filtre(adapter.Description, filter) ? &adapter.Description
                                         : DeviceName_filtre(adapter.AdapterName, filter) ? &adapter.AdapterName
                                                                                          : nullptr;
            if (!matched) continue;
            adapter.Excluded = true;
            CodeSite.Send(*matched + " in Adapter filtre List => Marqued Excluded");
            break;
        }
    }
    if (refresh_combo && combo_trace_) FillComboBoxIn(combo_trace_, false);
}

}  // namespace wiz::netconfig
