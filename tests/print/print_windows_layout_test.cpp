// The arithmetic of the preview, the printing window and the Setting dialog, and the texts they
// compose, without a window.
#include <gtest/gtest.h>

#include "print/preview_layout.h"
#include "print/printing_window_layout.h"
#include "print/setting_dialog_layout.h"

namespace {

// The bitmap is the page scaled by screen ppi / printer ppi, truncated. For example, 4960 × 96 /
// 600 = 793.6 gives 793, and 7015 gives 1122. The same paper at 300 ppi lands on the same size,
// and a zero page is held at one pixel each way.
TEST(PreviewLayout, TheBitmapIsThePrintersPageAtTheScreensResolution) {
    struct Case {
        int32_t width, height, screen, printer;
        clsPixelSize bitmap;
    };
    const Case cases[] = {
        {4960, 7015, 96, 600, {793, 1122}},  // A4 at 600 dpi
        {2480, 3507, 96, 300, {793, 1122}},  // the same paper at 300 dpi
        {4960, 7015, 120, 600, {992, 1403}},
        {0, 0, 96, 600, {1, 1}},  // a page of nothing still draws
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewBitmapSize(c.width, c.height, c.screen, c.printer), c.bitmap)
            << c.width << "x" << c.height << " at " << c.printer;
}

TEST(PreviewLayout, TheWindowHoldsTheBitmapWithRoomAndStaysInsideTheWorkArea) {
    struct Case {
        const char* what;
        clsPixelSize bitmap;
        cmcRect workArea;
        cmcRect window;
    };
    // The window is bitmap plus chrome plus 50 pixels of room. For example, 400 + 16 + 50 = 466 by
    // 300 + 90 + 50 = 440, centred at (1280 - 466) / 2 = 407 and (1024 - 440) / 2 = 292. A side
    // longer than the work area takes the work area's length and starts at its edge. The centring
    // is measured from the work area's own origin, so 100 + 210 = 310.
    const clsPixelSize chrome{16, 90};
    const Case cases[] = {
        {"fits: centred", {400, 300}, {0, 0, 1280, 1024}, {407, 292, 407 + 466, 292 + 440}},
        {"too high: the work area's height, at its top",
         {793, 1122},
         {0, 0, 1280, 800},
         {210, 0, 210 + 859, 800}},
        {"work area away from the origin",
         {793, 1122},
         {100, 40, 1380, 840},
         {310, 40, 310 + 859, 840}},
        {"larger both ways: the whole work area", {3000, 3000}, {0, 0, 800, 600}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        const cmcRect got = PlacePreviewWindow(c.bitmap, chrome, c.workArea);
        EXPECT_EQ(got.left, c.window.left) << c.what;
        EXPECT_EQ(got.top, c.window.top) << c.what;
        EXPECT_EQ(got.right, c.window.right) << c.what;
        EXPECT_EQ(got.bottom, c.window.bottom) << c.what;
        // Neither case may place the window left of or above the work area.
        EXPECT_GE(got.left, c.workArea.left) << c.what;
        EXPECT_GE(got.top, c.workArea.top) << c.what;
    }
}

TEST(PreviewLayout, ThePageTextsCountFromOne) {
    // Each text begins with a space, and the current page is counted from 1.
    EXPECT_EQ(PreviewTotalText(1), " / 1");
    EXPECT_EQ(PreviewTotalText(43), " / 43");
    EXPECT_EQ(PreviewStatusText(1, 1), " 1 / 1");
    EXPECT_EQ(PreviewStatusText(7, 43), " 7 / 43");
}

TEST(PrintingWindowLayout, TheWindowGrowsWithItsTextAndCentresLabelAndButton) {
    // A 120 x 15 label and a 25-pixel button.
    const clsPrintingWindowLayout layout = LayOutPrintingWindow(120, 15, 25);
    // The window is twice the label's width, 240, so the label centres at (240 - 120) / 2 = 60.
    // With a 15-pixel label the window is 120 high and the label spans rows 30 to 45.
    EXPECT_EQ(layout.width, 240);
    EXPECT_EQ(layout.height, 120);
    EXPECT_EQ(layout.label.left, 60);
    EXPECT_EQ(layout.label.top, 30);
    EXPECT_EQ(layout.label.right, 180);
    EXPECT_EQ(layout.label.bottom, 45);
    EXPECT_EQ(layout.button.right - layout.button.left, 144);  // 1.2 × the label
    // The 144-pixel button centres at (240 - 144) / 2 = 48, and its bottom is 82 + 25 = 107.
    EXPECT_EQ(layout.button.left, 48);
    EXPECT_EQ(layout.button.top, 82);  // 120 - 1.5 × 25, truncated
    EXPECT_EQ(layout.button.bottom, 107);
    // The button never reaches the label nor the window's edge.
    EXPECT_GT(layout.button.top, layout.label.bottom);
    EXPECT_LT(layout.button.bottom, layout.height);
}

TEST(PrintingWindowLayout, NothingMeasuredGivesAnEmptyWindowNotANegativeOne) {
    // Negative or zero measures are held at zero, so the window has no negative size and the
    // button no inverted rectangle.
    const clsPrintingWindowLayout layout = LayOutPrintingWindow(-5, 0, -3);
    EXPECT_EQ(layout.width, 0);
    EXPECT_EQ(layout.height, 0);
    EXPECT_GE(layout.button.right, layout.button.left);
}

TEST(SettingDialogLayout, LabelListAndButtonsKeepTenPixelsApartAndFromTheEdges) {
    clsSettingDialogMeasures m;
    m.labelWidth = 60;
    m.labelHeight = 14;
    m.listSampleWidth = 30;
    m.listHeight = 22;
    m.buttonWidth = 90;
    m.textHeight = 14;
    const clsSettingDialogLayout layout = LayOutSettingDialog(m);
    // The list is the taller item at 22 pixels, so the 14-pixel label sits at 10 + (22 - 14) / 2 =
    // 14. The list starts at 10 + 60 + 10 = 80.
    EXPECT_EQ(layout.label.left, 10);
    EXPECT_EQ(layout.label.top, 14);                      // centred on the taller list
    EXPECT_EQ(layout.list.left, 80);                      // 10 right of the label
    EXPECT_EQ(layout.list.right - layout.list.left, 60);  // twice "WWW"
    EXPECT_EQ(layout.list.top, 10);
    EXPECT_EQ(layout.ok.left, 10);
    // 42 = the row's top 10 + the list's 22 + 10.
    EXPECT_EQ(layout.ok.top, 42);                     // 10 below the row
    EXPECT_EQ(layout.ok.bottom - layout.ok.top, 28);  // twice the text height
    EXPECT_EQ(layout.ok.right - layout.ok.left, 90);
    EXPECT_EQ(layout.cancel.left, layout.ok.right + 10);
    EXPECT_EQ(layout.cancel.top, layout.ok.top);
    EXPECT_EQ(layout.width, layout.cancel.right + 10);
    EXPECT_EQ(layout.height, layout.ok.bottom + 10);

    // A long label and narrow buttons: the row decides the width.
    m.labelWidth = 400;
    m.buttonWidth = 20;
    const clsSettingDialogLayout wide = LayOutSettingDialog(m);
    EXPECT_EQ(wide.width, wide.list.right + 10);
}

}  // namespace
