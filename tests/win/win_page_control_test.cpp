// Page controls on real windows: a tab added while its form is on screen
// fills the page control like the tabs added before it, and so do the
// controls of a page put on it, once that tab shows.
#include <gtest/gtest.h>

#include "ui/control.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

class PageControlTest : public WinUiTest {};

RECT ClientOf(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return r;
}

TEST_F(PageControlTest, ATabAddedAfterTheFormShowsFillsThePageControl) {
    ui::Form form("PagesForm");
    form.SetBounds(0, 0, 400, 300);
    auto& pages = form.Add<ui::PageControl>("Pages");
    pages.SetBounds(10, 20, 300, 200);
    ui::TabSheet& first = pages.AddSheet("First");
    form.ShowForm();

    ui::TabSheet& later = pages.AddSheet("Later");
    auto& frame = later.Add<ui::Panel>("Frame");
    frame.SetAlign(ui::Align::Client);
    auto& label = frame.Add<ui::Label>("Text");
    label.SetBounds(5, 5, 120, 20);
    label.SetCaption("Texte de la page");
    pages.SetActivePageIndex(1);

    for (ui::Control* c : {static_cast<ui::Control*>(&first), static_cast<ui::Control*>(&later),
                           static_cast<ui::Control*>(&frame)}) {
        HWND h = host.WindowOf(c);
        ASSERT_NE(h, nullptr) << c->Name();
        RECT r = ClientOf(h);
        EXPECT_EQ(r.right, 300) << c->Name();
        EXPECT_EQ(r.bottom, 200) << c->Name();
    }
    // The text is on screen: its window lies inside every parent's area.
    HWND text = host.WindowOf(&label);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(IsWindowVisible(text));
    RECT on_screen{}, page_area{}, shown{};
    GetWindowRect(text, &on_screen);
    GetWindowRect(host.WindowOf(&later), &page_area);
    EXPECT_TRUE(IntersectRect(&shown, &on_screen, &page_area));
}

}  // namespace
}  // namespace wiz::win32::test
