#pragma once
// A picture made of a grid of equal frames, played one frame every Interval
// milliseconds (0 = still), forwards or in reverse, on the event loop.
#include "base/loop_scope.h"
#include "ui/control.h"

namespace wiz::ui {

class AnimatedBitmap : public Control {
public:
    AnimatedBitmap(Control* parent, std::string name);
    ~AnimatedBitmap() override;

    const BitmapPtr& GetBitmap() const { return bitmap_; }
    void SetBitmap(BitmapPtr bmp);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    void SetColumns(int n);
    void SetRows(int n);
    int FrameCount() const { return columns_ * rows_; }
    int ActivePicture() const { return active_; }
    void SetActivePicture(int index);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t ms);
    bool ReversePlay() const { return reverse_; }
    void SetReversePlay(bool on) { reverse_ = on; }
    bool Transpartent() const { return transparent_bmp_; }
    void SetTranspartent(bool on);
    bool Playing() const { return timer_.Active(); }

    // The frame to draw and its rectangle in the bitmap (the paint rule:
    // forward play wraps an index at or past the frame count to 0).
    int FrameToPaint();
    Rect FrameRect(int index) const;
    // One timer tick.
    void Tick();

private:
    BitmapPtr bitmap_;
    int columns_ = 1, rows_ = 1;
    int active_ = 0;
    std::uint32_t interval_ = 0;
    bool reverse_ = false;
    bool transparent_bmp_ = false;
    ScopedTimer timer_;  // stops with the control
};

}  // namespace wiz::ui
