// The help's contents window opens beside the main window where there is room, else over it, and
// a place the user gave it is kept on the work area.

#include "help/contents_placement.h"

#include <gtest/gtest.h>

namespace {

// Plain fields, so each case can give the expected place as a brace list.
struct Expected {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

void ExpectRect(const cmcRect& rect, const Expected& expected, const char* what) {
    EXPECT_EQ(rect.left, expected.left) << what;
    EXPECT_EQ(rect.top, expected.top) << what;
    EXPECT_EQ(rect.right, expected.right) << what;
    EXPECT_EQ(rect.bottom, expected.bottom) << what;
}

TEST(ContentsPlacement, BesideTheMainWindowWhereThereIsRoomElseOverIt) {
    struct Case {
        const char* what;
        cmcRect owner;
        Expected place;
    };
    const cmcRect screen{0, 0, 1920, 1040};
    // Each window is 800 by 600. Right: 900 + 800 = 1700 fits. Exactly: 1120 + 800 = 1920. Left:
    // 1000 - 800 = 200. Neither side: the right edges match at 1400, so the left is 600. Low: 700
    // + 600 passes 1040, so the top rises to 440. Above: the top is held at 0.
    const Case cases[] = {
        {"room on the right", {100, 50, 900, 650}, {900, 50, 1700, 650}},
        {"exactly the room on the right", {0, 50, 1120, 650}, {1120, 50, 1920, 650}},
        {"room on the left only", {1000, 50, 1800, 650}, {200, 50, 1000, 650}},
        {"room on neither side: over it, right edges together",
         {300, 50, 1400, 650},
         {600, 50, 1400, 650}},
        {"a maximised window: over it", {0, 0, 1920, 1040}, {1120, 0, 1920, 600}},
        {"a window reaching off the left edge: room on its right",
         {-300, 50, 500, 650},
         {500, 50, 1300, 650}},
        {"over a wide window reaching off both edges",
         {-300, 50, 2000, 650},
         {1120, 50, 1920, 650}},
        {"a main window low on the screen: the top moves up",
         {100, 700, 900, 1000},
         {900, 440, 1700, 1040}},
        {"a main window above the work area", {100, -80, 900, 400}, {900, 0, 1700, 600}},
    };
    for (const Case& c : cases)
        ExpectRect(PlaceContentsWindow(c.owner, 800, 600, screen), c.place, c.what);

    // A work area that does not start at 0 (a panel on the left and on top), and one smaller than
    // the window.
    ExpectRect(PlaceContentsWindow({20, 10, 900, 650}, 800, 600, {60, 30, 1024, 768}),
               {100, 30, 900, 630}, "over it, inside a shifted work area");
    ExpectRect(PlaceContentsWindow({20, 10, 900, 650}, 1000, 600, {60, 30, 1024, 768}),
               {60, 30, 1024, 630}, "wider than the work area");
    ExpectRect(PlaceContentsWindow({0, 0, 1024, 600}, 1200, 900, {0, 0, 1024, 600}),
               {0, 0, 1024, 600}, "larger than the work area");
}

TEST(ContentsPlacement, AKeptPlaceStaysWhereItWasUnlessItLeftTheWorkArea) {
    struct Case {
        const char* what;
        cmcRect kept;
        Expected shown;
    };
    const cmcRect screen{0, 0, 1280, 800};
    // A place off to the right is moved left until its right edge is 1280, keeping its width: 1280
    // - 800 = 480. One partly above moves down and keeps its height. One larger than the area is
    // cut to it.
    const Case cases[] = {
        {"inside", {300, 100, 1100, 700}, {300, 100, 1100, 700}},
        {"from a second screen on the right", {1900, 100, 2700, 700}, {480, 100, 1280, 700}},
        {"partly above the top", {300, -50, 1100, 550}, {300, 0, 1100, 600}},
        {"from a larger screen", {-100, -100, 2000, 1200}, {0, 0, 1280, 800}},
    };
    for (const Case& c : cases)
        ExpectRect(KeepInWorkArea(c.kept, screen), c.shown, c.what);
}

}  // namespace
