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

}  // namespace
