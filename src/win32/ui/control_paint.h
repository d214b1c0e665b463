#pragma once
// Drawing of the controls the program paints itself: labels, HTML labels,
// pictures, animations, glass buttons, group boxes, bevels, and the
// background that shows through transparent controls (the nearest opaque
// parent's colour, or the form's skin).
#include "win32/platform/windows_api.h"

#include <functional>

#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "ui/form.h"

namespace wiz::win32 {

class DibImage;
class GdiCache;

struct PaintContext {
    GdiCache& gdi;
    // The decoded skin of a form; null when it has none.
    std::function<const DibImage*(const ui::Form&)> skin;
};

struct ButtonState {
    bool pressed = false;
    bool hot = false;
    bool focused = false;
};

// Fills `area` (client coordinates of `c`) with the face of `c`: its colour
// when it is opaque, else what lies behind it (a form: its skin over its colour).
void PaintBackground(HDC dc, const PaintContext& ctx, const ui::Control& c, const RECT& area);

void PaintLabel(HDC dc, const PaintContext& ctx, const ui::Control& label, const RECT& client);
void PaintHtmlLabel(HDC dc, const PaintContext& ctx, const ui::Control& label, const RECT& client);
void PaintPicture(HDC dc, const PaintContext& ctx, const ui::Picture& picture, const DibImage* image,
                  const RECT& client);
void PaintAnimatedBitmap(HDC dc, const PaintContext& ctx, ui::AnimatedBitmap& anim, const DibImage* image,
                         const RECT& client);
void PaintGlassButton(HDC dc, const PaintContext& ctx, const ui::Control& button, const RECT& client,
                      ButtonState state);
void PaintGroupBox(HDC dc, const PaintContext& ctx, const ui::Control& box, const RECT& client);
void PaintBevel(HDC dc, const RECT& client);

// Runs `paint` on an off-screen copy of `area` and copies it to `dc` at once.
void PaintBuffered(HDC dc, const RECT& area, const std::function<void(HDC)>& paint);

}  // namespace wiz::win32
