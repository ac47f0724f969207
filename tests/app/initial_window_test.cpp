/*
 * Checks how a stored window place and tree-panel width become the first window and panel sizes.
 * Each placement case is traced through PlaceInitialWindow, which returns a rect whose right and
 * bottom are left plus width and top plus height. Width and height are clamped to between 0 and
 * 65536. Left is kept so at least 16 pixels lie on the work area: 2000 on a 1024-wide area becomes
 * 1008, and −900 with width 800 becomes 16 − 800 = −784. Top lies between the work area's top and
 * 16 pixels above its bottom. The panel cases are traced through InitialTreePanelWidth over an
 * 800-pixel window.
 */
#include "app/initial_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct PlacementCase {
    const char* what;
    cmcRect workArea;
    cmcRect stored;  // left, top, width, height as the store holds them
    cmcRect expected;
};

// The rect's right and bottom fields hold width and height in the stored column only. In the
// expected column they are the far edges.
const PlacementCase kPlacementCases[] = {
    {"on the desktop: unchanged", {0, 0, 1024, 768}, {112, 50, 800, 600}, {112, 50, 912, 650}},
    {"right of the desktop and above it",
     {0, 0, 1024, 768},
     {2000, -50, 800, 600},
     {1008, 0, 1808, 600}},
    {"left of the desktop and below it",
     {0, 0, 1024, 768},
     {-900, 900, 800, 600},
     {-784, 752, 16, 1352}},
    {"a desktop left of the primary one",
     {-1920, 0, 0, 1080},
     {100, 10, 800, 600},
     {-16, 10, 784, 610}},
    {"the largest numbers",
     {0, 0, 1024, 768},
     {kMax, kMax, kMax, kMax},
     {1008, 752, 1008 + 65536, 752 + 65536}},
    {"the smallest numbers", {0, 0, 1024, 768}, {kMin, kMin, kMin, kMin}, {16, 0, 16, 0}},
    {"far left, wide", {0, 0, 1024, 768}, {kMin, 0, kMax, 600}, {16 - 65536, 0, 16, 600}},
    {"a negative size", {0, 0, 1024, 768}, {200, 100, -300, -5}, {200, 100, 200, 100}},
};

class InitialWindow : public testing::TestWithParam<PlacementCase> {};

TEST_P(InitialWindow, StaysGrabbableOnTheWorkAreaWhateverTheStoreHolds) {
    const PlacementCase& c = GetParam();
    datSettings settings;
    // The stored rect's right and bottom are fed in as width and height.
    settings.left = c.stored.left;
    settings.top = c.stored.top;
    settings.width = c.stored.right;
    settings.height = c.stored.bottom;
    const cmcRect rect = PlaceInitialWindow(settings, c.workArea);
    EXPECT_EQ(rect.left, c.expected.left);
    EXPECT_EQ(rect.top, c.expected.top);
    EXPECT_EQ(rect.right, c.expected.right);
    EXPECT_EQ(rect.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, InitialWindow, testing::ValuesIn(kPlacementCases));

TEST(InitialTreePanel, TakesTheStoredWidthAndOnAFirstStartFitsTheNamesUpToTwoFifths) {
    struct Case {
        int32_t stored;
        bool fromDefaults;
        int32_t namesWidth;
        int32_t expected;
    };
    const Case cases[] = {
        {200, false, 260, 200},  // the user's width, narrower than the names, stays
        {3, false, 260, 8},      // at least 8 pixels
        {kMin, false, 0, 8},     // a damaged store
        {200, true, 260, 260},   // a first start fits the names
        {200, true, 150, 200},   // never narrower than the default
        {200, true, 400, 320},   // two fifths of the 800-pixel window at most
        {330, true, 400, 330},   // and never narrower than stored
        {200, true, kMax, 320},
    };
    for (const Case& c : cases) {
        // With fromDefaults false the result is the stored width, but at least 8. Otherwise it is
        // the larger of stored and the names' width capped at 800 × 2 / 5 = 320, so 400 gives 320
        // and stored 330 stays 330.
        EXPECT_EQ(InitialTreePanelWidth(c.stored, c.fromDefaults, c.namesWidth, 800), c.expected)
            << c.stored << " " << c.fromDefaults << " " << c.namesWidth;
    }
}

}  // namespace
