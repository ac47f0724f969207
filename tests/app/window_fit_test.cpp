// View > Fit Window to Page: the main window takes the size that shows the page in view whole,
// within the work area.

#include "app/window_fit.h"

#include <gtest/gtest.h>

namespace {

// The first window of an 800 x 600 start, and the room its page's cells have in it: everything
// else (frame, menus, toolbar, tree, title, status bar) is 280 pixels across and 180 down.
datWindowFit FirstWindow(int32_t pageWidth, int32_t pageHeight, const cmcRect& workArea) {
    datWindowFit fit;
    fit.frame = {240, 90, 1040, 690};
    fit.roomWidth = 520;
    fit.roomHeight = 420;
    fit.pageWidth = pageWidth;
    fit.pageHeight = pageHeight;
    fit.scrollBar = 15;
    fit.minimumWidth = 404;
    fit.minimumHeight = 230;
    fit.workArea = workArea;
    return fit;
}

TEST(WindowFit, TheWindowShowsThePageWholeWithinTheWorkArea) {
    struct Case {
        const char* what;
        cmcRect workArea;
        int32_t pageWidth;
        int32_t pageHeight;
        cmcRect fitted;
    };
    const cmcRect large{0, 0, 1280, 900};
    const cmcRect small{0, 0, 1024, 600};
    const Case cases[] = {
        {"a short, wide page grows across and shrinks down", large, 700, 240, {240, 90, 1220, 510}},
        {"a small page shrinks both ways", large, 400, 300, {240, 90, 920, 570}},
        {"a long page takes the work area's height and room for its scroll bar",
         large,
         600,
         8000,
         {240, 0, 1135, 900}},
        {"too wide and too long: the whole work area", large, 1150, 1200, {0, 0, 1280, 900}},
        {"moved left as far as its new width needs", large, 900, 240, {100, 90, 1280, 510}},
        {"a page wider than a small screen scrolls across: room for that bar below",
         small,
         900,
         300,
         {0, 90, 1024, 585}},
        {"a long page on a small screen", small, 600, 8000, {129, 0, 1024, 600}},
        {"a tiny page: the window's minimum", small, 20, 10, {240, 90, 644, 320}},
    };
    for (const Case& c : cases) {
        const cmcRect rect = FitWindowToPage(FirstWindow(c.pageWidth, c.pageHeight, c.workArea));
        EXPECT_EQ(rect.left, c.fitted.left) << c.what;
        EXPECT_EQ(rect.top, c.fitted.top) << c.what;
        EXPECT_EQ(rect.right, c.fitted.right) << c.what;
        EXPECT_EQ(rect.bottom, c.fitted.bottom) << c.what;
    }
}

TEST(WindowFit, AWorkAreaBesideAPanelKeepsTheWindowOffThePanel) {
    // A panel of 32 pixels on top and one of 48 on the left.
    const cmcRect area{48, 32, 1280, 900};
    datWindowFit fit = FirstWindow(900, 8000, area);
    fit.frame = {0, 0, 800, 600};
    const cmcRect rect = FitWindowToPage(fit);
    EXPECT_EQ(rect.left, 48);
    EXPECT_EQ(rect.top, 32);
    EXPECT_EQ(rect.right, 48 + 280 + 900 + 15);
    EXPECT_EQ(rect.bottom, 900);
}

}  // namespace
