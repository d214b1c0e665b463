#include "netconfig_impl/adapter_combo.h"

namespace wiz::netconfig {

int TAdapterCombo::AddItem(std::string text, std::unique_ptr<TIndice> object) {
    items_.push_back({std::move(text), std::move(object)});
    return Count() - 1;
}

void TAdapterCombo::ClearCombo() {
    items_.clear();
    item_index_ = -1;
}

void TAdapterCombo::SetItemIndex(int index) { item_index_ = index >= 0 && index < Count() ? index : -1; }

const TIndice* TAdapterCombo::SelectedObject() const {
    return item_index_ >= 0 ? items_[static_cast<std::size_t>(item_index_)].object.get() : nullptr;
}

}  // namespace wiz::netconfig
