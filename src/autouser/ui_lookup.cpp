#include "autouser/ui_lookup.h"

#include "base/text.h"

namespace wiz::autouser {

namespace {

void Collect(ui::Control& c, const std::string& name, ui::Control** showing, ui::Control** any) {
    for (auto& child : c.Children()) {
        if (*showing) return;
        if (SameText(child->Name(), name)) {
            if (!*any) *any = child.get();
            if (child->Showing()) {
                *showing = child.get();
                return;
            }
        }
        Collect(*child, name, showing, any);
    }
}

void CollectKind(ui::Control& c, ui::Kind kind, std::vector<ui::Control*>* out) {
    for (auto& child : c.Children()) {
        if (!child->Visible()) continue;
        if (child->GetKind() == kind) out->push_back(child.get());
        CollectKind(*child, kind, out);
    }
}

}  // namespace

ui::Control* FindControl(ui::Control& root, const std::string& name) {
    ui::Control* showing = nullptr;
    ui::Control* any = nullptr;
    Collect(root, name, &showing, &any);
    return showing ? showing : any;
}

std::vector<ui::Control*> ShowingOfKind(ui::Control& root, ui::Kind kind) {
    std::vector<ui::Control*> out;
    if (root.Showing()) CollectKind(root, kind, &out);
    return out;
}

bool Usable(const ui::Control& control) {
    if (!control.Showing()) return false;
    for (const ui::Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

}  // namespace wiz::autouser
