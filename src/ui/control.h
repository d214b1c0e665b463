#pragma once
// The UI model: forms and controls named as the system names them, with
// their geometry, texts, colours, visibility, state and events. Page and
// window code reads and writes controls only through this model; a UiHost
// renders it (real windows, or a headless transcript).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/bitmap.h"

namespace wiz::ui {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

using Color = std::uint32_t;  // 0xRRGGBB
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kGray = 0x808080;
inline constexpr Color kButtonFace = 0xF0F0F0;

struct Font {
    std::string name = "Tahoma";
    int size = 11;  // pixels
    bool bold = false;
    bool underline = false;
    Color color = kBlack;
    bool operator==(const Font&) const = default;
};

enum class Kind {
    Form,
    Panel,
    Frame,
    Label,
    HtmlLabel,
    Picture,
    AnimatedBitmap,
    Edit,
    ListBox,
    GlassButton,
    GroupBox,
    ProgressBar,
    PageControl,
    TabSheet,
    Bevel,
};
const char* KindName(Kind kind);

enum class Align { None, Client, Top, Bottom, Left, Right };
enum class TextAlign { Left, Center, Right };

// What changed, for the renderers.
enum class Prop {
    Bounds,
    Caption,
    Visible,
    Enabled,
    Font,
    Color,
    Picture,
    Items,
    ItemIndex,
    Position,
    ActivePage,
    MaxLength,
    Frame,
    Shape,
    Topmost,
    Selection,
};

class Form;

class Control {
public:
    Control(Kind kind, Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Control* Parent() const { return parent_; }
    Form* OwnerForm();
    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
    // The first control of that name below this one (case ignored), or null.
    Control* Find(const std::string& name);
    template <class T>
    T* FindAs(const std::string& name) {
        return dynamic_cast<T*>(Find(name));
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& ref = *child;
        AdoptChild(std::move(child));
        return ref;
    }

    // Stable number of the control within its form (the window's control id).
    int ControlId() const { return control_id_; }

    const Rect& Bounds() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    // The plain text a screen reader sees (HTML labels give the text of their
    // markup, ui/html_text.h).
    virtual std::string PlainText() const { return caption_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and every parent up to the form.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontColor(Color color);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    Align GetAlign() const { return align_; }
    // The host places the control again: an aligned control takes its place in its parent.
    void SetAlign(Align a);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool on) { tab_stop_ = on; }
    bool HandCursor() const { return hand_cursor_; }
    void SetHandCursor(bool on) { hand_cursor_ = on; }
    bool DoubleBuffered() const { return double_buffered_; }
    void SetDoubleBuffered(bool on) { double_buffered_ = on; }

    std::function<void(Control&)> OnClick;
    // A click by program (the VCL's Click): runs OnClick.
    void Click();
    // A click by the user: only on an operable control.
    bool UserClick();
    // Showing, and enabled with every parent: the user can reach it.
    bool Operable() const;

    void Repaint();
    void Refresh() { Repaint(); }
    void SetFocus();

    // Moves this control under another parent (a page put on its tab).
    void SetParent(Control* parent);
    // Takes a control that has no parent yet as the last child.
    Control& Adopt(std::unique_ptr<Control> child);

protected:
    void Changed(Prop what);
    void DestroyChildren() {
        while (!children_.empty()) children_.pop_back();
    }
    void AdoptChild(std::unique_ptr<Control> child);

private:
    friend class Form;
    Kind kind_;
    Control* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> children_;
    int control_id_ = 0;
    Rect bounds_;
    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    Font font_;
    Color color_ = kWhite;
    bool transparent_ = true;
    Align align_ = Align::None;
    int tag_ = 0;
    bool tab_stop_ = false;
    bool hand_cursor_ = false;
    bool double_buffered_ = false;
};

class Panel : public Control {
public:
    Panel(Control* parent, std::string name, Kind kind = Kind::Panel) : Control(kind, parent, std::move(name)) {}
};

class Bevel : public Control {
public:
    Bevel(Control* parent, std::string name) : Control(Kind::Bevel, parent, std::move(name)) {}
};

class Label : public Control {
public:
    Label(Control* parent, std::string name, std::string caption = {});
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign a) { alignment_ = a; }
    bool WordWrap() const { return word_wrap_; }
    void SetWordWrap(bool on) { word_wrap_ = on; }

private:
    TextAlign alignment_ = TextAlign::Left;
    bool word_wrap_ = false;
};

class HtmlLabel : public Control {
public:
    HtmlLabel(Control* parent, std::string name, std::string html = {});
    std::string PlainText() const override;
    // HTML_Text.Clear / Add, as the pages use them.
    void Clear() { SetCaption(""); }
    void AddLine(const std::string& html);
};

class Picture : public Control {
public:
    Picture(Control* parent, std::string name) : Control(Kind::Picture, parent, std::move(name)) {}
    const BitmapPtr& GetPicture() const { return picture_; }
    void SetPicture(BitmapPtr bmp);
    bool Center() const { return center_; }
    void SetCenter(bool on) { center_ = on; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on) { stretch_ = on; }

private:
    BitmapPtr picture_;
    bool center_ = false;
    bool stretch_ = false;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, std::string name, std::string caption = {});
};

class GlassButton : public Control {
public:
    GlassButton(Control* parent, std::string name, std::string caption = {});
    int Radius() const { return 10; }
};

class ProgressBar : public Control {
public:
    ProgressBar(Control* parent, std::string name) : Control(Kind::ProgressBar, parent, std::move(name)) {}
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetPosition(int v);
    void StepIt() { SetPosition(position_ + 1); }

private:
    int min_ = 0, max_ = 100, position_ = 0;
};

class TabSheet : public Control {
public:
    TabSheet(Control* parent, std::string name) : Control(Kind::TabSheet, parent, std::move(name)) {}
    bool TabVisible() const { return tab_visible_; }
    void SetTabVisible(bool on) { tab_visible_ = on; }

private:
    bool tab_visible_ = true;
};

class PageControl : public Control {
public:
    PageControl(Control* parent, std::string name) : Control(Kind::PageControl, parent, std::move(name)) {}
    TabSheet& AddSheet(const std::string& name);
    int PageCount() const;
    TabSheet* Page(int index) const;
    int ActivePageIndex() const { return active_; }
    TabSheet* ActivePage() const { return Page(active_); }
    void SetActivePageIndex(int index);
    void SetActivePage(const std::string& name);

private:
    int active_ = -1;
};

}  // namespace wiz::ui
