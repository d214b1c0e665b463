#include "ui/control.h"

#include <algorithm>

#include "base/text.h"
#include "ui/form.h"
#include "ui/html_text.h"
#include "ui/ui_host.h"

namespace wiz::ui {

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Form: return "Form";
        case Kind::Panel: return "Panel";
        case Kind::Frame: return "Frame";
        case Kind::Label: return "Label";
        case Kind::HtmlLabel: return "HtmlLabel";
        case Kind::Picture: return "Picture";
        case Kind::AnimatedBitmap: return "AnimatedBitmap";
        case Kind::Edit: return "Edit";
        case Kind::ListBox: return "ListBox";
        case Kind::GlassButton: return "GlassButton";
        case Kind::GroupBox: return "GroupBox";
        case Kind::ProgressBar: return "ProgressBar";
        case Kind::PageControl: return "PageControl";
        case Kind::TabSheet: return "TabSheet";
        case Kind::Bevel: return "Bevel";
    }
    return "?";
}

Control::Control(Kind kind, Control* parent, std::string name) : kind_(kind), parent_(parent), name_(std::move(name)) {}

Control::~Control() {
    // Children go first, so that each is forgotten by its form while it still exists.
    DestroyChildren();
    if (kind_ != Kind::Form) {
        if (Form* f = OwnerForm()) f->ForgetControl(*this);
        Host().ControlDestroyed(*this);
    }
}

Form* Control::OwnerForm() {
    Control* c = this;
    while (c && c->kind_ != Kind::Form) c = c->parent_;
    return static_cast<Form*>(c);
}

Control* Control::Find(const std::string& name) {
    for (auto& child : children_) {
        if (SameText(child->name_, name)) return child.get();
        if (Control* hit = child->Find(name)) return hit;
    }
    return nullptr;
}

void Control::AdoptChild(std::unique_ptr<Control> child) {
    Control* c = child.get();
    children_.push_back(std::move(child));
    if (Form* f = OwnerForm()) f->AssignControlId(*c);
    Host().ControlAdded(*c);
}

Control& Control::Adopt(std::unique_ptr<Control> child) {
    Control& ref = *child;
    child->parent_ = this;
    AdoptChild(std::move(child));
    return ref;
}

void Control::SetParent(Control* parent) {
    if (parent == parent_ || !parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    std::unique_ptr<Control> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    if (Form* f = OwnerForm()) f->AssignControlId(*this);
    Changed(Prop::Bounds);
}

void Control::Changed(Prop what) { Host().ControlChanged(*this, what); }

void Control::SetBounds(int left, int top, int width, int height) {
    Rect r{left, top, width, height};
    if (r == bounds_) return;
    bounds_ = r;
    Changed(Prop::Bounds);
}

void Control::SetAlign(Align a) {
    if (a == align_) return;
    align_ = a;
    Changed(Prop::Bounds);
}

void Control::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    Changed(Prop::Caption);
}

void Control::SetVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    Changed(Prop::Visible);
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Changed(Prop::Enabled);
}

void Control::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    Changed(Prop::Font);
}

void Control::SetFontColor(Color color) {
    if (font_.color == color) return;
    font_.color = color;
    Changed(Prop::Font);
}

void Control::SetColor(Color color) {
    if (color_ == color && !transparent_) return;
    color_ = color;
    transparent_ = false;
    Changed(Prop::Color);
}

void Control::Click() {
    if (OnClick) OnClick(*this);
}

bool Control::Operable() const {
    if (!Showing()) return false;
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::UserClick() {
    if (!Operable()) return false;
    Click();
    return true;
}

void Control::Repaint() { Host().Repaint(*this); }

void Control::SetFocus() {
    if (Form* f = OwnerForm()) f->SetActiveControl(this);
    Host().SetFocus(*this);
}

Label::Label(Control* parent, std::string name, std::string caption) : Control(Kind::Label, parent, std::move(name)) {
    SetCaption(caption);
}

HtmlLabel::HtmlLabel(Control* parent, std::string name, std::string html)
    : Control(Kind::HtmlLabel, parent, std::move(name)) {
    SetCaption(html);
}

std::string HtmlLabel::PlainText() const { return HtmlToPlainText(Caption()); }

void HtmlLabel::AddLine(const std::string& html) { SetCaption(Caption().empty() ? html : Caption() + "\r\n" + html); }

void Picture::SetPicture(BitmapPtr bmp) {
    picture_ = std::move(bmp);
    Changed(Prop::Picture);
}

GroupBox::GroupBox(Control* parent, std::string name, std::string caption)
    : Control(Kind::GroupBox, parent, std::move(name)) {
    SetCaption(caption);
}

GlassButton::GlassButton(Control* parent, std::string name, std::string caption)
    : Control(Kind::GlassButton, parent, std::move(name)) {
    SetCaption(caption);
    SetHandCursor(true);
    SetTabStop(true);
    Font f;
    f.name = "Tahoma";
    f.size = 11;
    f.bold = true;
    SetFont(f);
}

void ProgressBar::SetMin(int v) {
    min_ = v;
    Changed(Prop::Position);
}

void ProgressBar::SetMax(int v) {
    max_ = v;
    if (position_ > max_) position_ = max_;
    Changed(Prop::Position);
}

void ProgressBar::SetPosition(int v) {
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    Changed(Prop::Position);
}

TabSheet& PageControl::AddSheet(const std::string& name) {
    TabSheet& sheet = Add<TabSheet>(name);
    sheet.SetAlign(Align::Client);
    sheet.SetVisible(false);
    if (active_ < 0) SetActivePageIndex(0);
    return sheet;
}

int PageControl::PageCount() const {
    int n = 0;
    for (auto& c : Children())
        if (c->GetKind() == Kind::TabSheet) ++n;
    return n;
}

TabSheet* PageControl::Page(int index) const {
    int n = 0;
    for (auto& c : Children()) {
        if (c->GetKind() != Kind::TabSheet) continue;
        if (n++ == index) return static_cast<TabSheet*>(c.get());
    }
    return nullptr;
}

void PageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= PageCount()) return;
    for (int i = 0; i < PageCount(); ++i) Page(i)->SetVisible(i == index);
    if (index == active_) return;
    active_ = index;
    Changed(Prop::ActivePage);
}

void PageControl::SetActivePage(const std::string& name) {
    for (int i = 0; i < PageCount(); ++i)
        if (SameText(Page(i)->Name(), name)) SetActivePageIndex(i);
}

}  // namespace wiz::ui
