#pragma once
// The combo box the adapter manager can fill with its visible adapters: one
// item per adapter, its display name as text and its position in the
// manager's list (a TIndice the combo owns) as object. Nothing in this
// program shows it; a holder reads its items.
#include <memory>
#include <string>
#include <vector>

#include "netconfig_impl/adapter.h"

namespace wiz::netconfig {

class TAdapterCombo {
public:
    struct Item {
        std::string text;
        std::unique_ptr<TIndice> object;
    };

    const std::vector<Item>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The index the item got.
    int AddItem(std::string text, std::unique_ptr<TIndice> object);
    // Empties the combo, freeing the items' objects.
    void ClearCombo();
    int ItemIndex() const { return item_index_; }
    // An index outside the items selects none (-1).
    void SetItemIndex(int index);
    // The object of the selected item, or null.
    const TIndice* SelectedObject() const;

private:
    std::vector<Item> items_;
    int item_index_ = -1;
};

}  // namespace wiz::netconfig
