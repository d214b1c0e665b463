#include "ui/animated_bitmap.h"

#include "base/installed_loop.h"

namespace wiz::ui {

AnimatedBitmap::AnimatedBitmap(Control* parent, std::string name)
    : Control(Kind::AnimatedBitmap, parent, std::move(name)) {
    SetBounds(0, 0, 30, 30);
}

AnimatedBitmap::~AnimatedBitmap() = default;

void AnimatedBitmap::SetBitmap(BitmapPtr bmp) {
    bitmap_ = std::move(bmp);
    Changed(Prop::Picture);
}

void AnimatedBitmap::SetColumns(int n) {
    columns_ = n < 1 ? 1 : n;
    Changed(Prop::Picture);
}

void AnimatedBitmap::SetRows(int n) {
    rows_ = n < 1 ? 1 : n;
    Changed(Prop::Picture);
}

void AnimatedBitmap::SetActivePicture(int index) {
    active_ = index;
    Changed(Prop::Picture);
    Repaint();
}

void AnimatedBitmap::SetTranspartent(bool on) {
    transparent_bmp_ = on;
    Changed(Prop::Picture);
}

void AnimatedBitmap::SetInterval(std::uint32_t ms) {
    timer_.Stop();
    interval_ = ms;
    if (EventLoop* loop = InstalledLoop(); ms != 0 && loop) timer_.Start(*loop, ms, true, [this] { Tick(); });
}

void AnimatedBitmap::Tick() {
    if (reverse_) {
        active_ = active_ <= 0 ? FrameCount() - 1 : active_ - 1;
    } else {
        ++active_;
    }
    Changed(Prop::Picture);
    Repaint();
}

int AnimatedBitmap::FrameToPaint() {
    if (!reverse_ && active_ >= FrameCount()) active_ = 0;
    return active_;
}

Rect AnimatedBitmap::FrameRect(int index) const {
    if (!bitmap_) return {};
    int w = bitmap_->width / columns_;
    int h = bitmap_->height / rows_;
    if (index < 0) index = 0;
    return Rect{(index % columns_) * w, (index / columns_) * h, w, h};
}

}  // namespace wiz::ui
