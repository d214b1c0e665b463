#pragma once
// A list box of texts with one selected item (-1 = none). A sorted list
// keeps its items in ascending order, case ignored.
#include <string>
#include <vector>

#include "ui/control.h"

namespace wiz::ui {

class ListBox : public Control {
public:
    ListBox(Control* parent, std::string name);

    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    // Returns the index the item got.
    int AddItem(const std::string& text);
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);
    std::string SelectedText() const;
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);

    // A user's click on an item (or on an empty part of the list, index -1):
    // selects it and runs OnClick.
    bool UserSelect(int index);
    bool UserSelectText(const std::string& text);

private:
    std::vector<std::string> items_;
    int item_index_ = -1;
    bool sorted_ = false;
};

}  // namespace wiz::ui
