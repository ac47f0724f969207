/*
 * Tests LayOutProgressWindow: a 258-wide bar at (16, 8) and a cancel button 32 from the top,
 * right-aligned under the bar. A button wider than 258 widens the window instead and starts at
 * left 16; 16-pixel margins surround both.
 */
#include "dialogs/progress_window_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressWindowLayout, TheBarOnTopAndCancelBelowItAtTheRight) {
    const clsProgressWindowLayout layout = LayOutProgressWindow(80, 26);
    EXPECT_EQ(layout.panel, (clsBox{16, 8, 258, 16}));
    EXPECT_EQ(layout.cancel, (clsBox{16 + 258 - 80, 32, 80, 26}));
    EXPECT_EQ(layout.width, 16 + 258 + 16);
    EXPECT_EQ(layout.height, 32 + 26 + 8);
}

TEST(ProgressWindowLayout, AButtonWiderThanTheBarWidensTheWindow) {
    const clsProgressWindowLayout layout = LayOutProgressWindow(300, 40);
    EXPECT_EQ(layout.width, 16 + 300 + 16);
    EXPECT_EQ(layout.cancel, (clsBox{16, 32, 300, 40}));
    EXPECT_EQ(layout.panel.left, 16);
    EXPECT_EQ(layout.panel.width, 258);
    EXPECT_EQ(layout.height, 32 + 40 + 8);
}

}  // namespace
