#include "ui/list_box.h"

#include <algorithm>

#include "base/text.h"

namespace wiz::ui {

namespace {
bool LessText(const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); }
}  // namespace

ListBox::ListBox(Control* parent, std::string name) : Control(Kind::ListBox, parent, std::move(name)) {
    SetTabStop(true);
    SetTransparent(false);
}

void ListBox::Clear() {
    items_.clear();
    item_index_ = -1;
    Changed(Prop::Items);
}

int ListBox::AddItem(const std::string& text) {
    int index = static_cast<int>(items_.size());
    if (sorted_) {
        auto it = std::upper_bound(items_.begin(), items_.end(), text, LessText);
        index = static_cast<int>(it - items_.begin());
        items_.insert(it, text);
        if (item_index_ >= index) ++item_index_;
    } else {
        items_.push_back(text);
    }
    Changed(Prop::Items);
    return index;
}

void ListBox::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) index = -1;
    if (index == item_index_) return;
    item_index_ = index;
    Changed(Prop::ItemIndex);
}

std::string ListBox::SelectedText() const {
    return item_index_ >= 0 && item_index_ < Count() ? items_[static_cast<std::size_t>(item_index_)] : std::string();
}

void ListBox::SetSorted(bool on) {
    sorted_ = on;
    if (on) {
        std::string sel = SelectedText();
        std::stable_sort(items_.begin(), items_.end(), LessText);
        if (item_index_ >= 0) {
            auto it = std::find(items_.begin(), items_.end(), sel);
            item_index_ = static_cast<int>(it - items_.begin());
        }
        Changed(Prop::Items);
    }
}

bool ListBox::UserSelect(int index) {
    if (!Showing() || !Enabled()) return false;
    // A click below the last item leaves the selection as it is.
    if (index >= 0 && index < Count()) SetItemIndex(index);
    Click();
    return true;
}

bool ListBox::UserSelectText(const std::string& text) {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)] == text) return UserSelect(i);
    for (int i = 0; i < Count(); ++i)
        if (SameText(items_[static_cast<std::size_t>(i)], text)) return UserSelect(i);
    return false;
}

}  // namespace wiz::ui
