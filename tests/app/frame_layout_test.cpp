// The frame's arithmetic: the status bar's panels, the About box's layout and place, and the file
// dialogs' filter.
#include <gtest/gtest.h>

#include "app/about_layout.h"
#include "app/dialog_filter.h"
#include "app/status_panels.h"

namespace {

using Kind = cuiStatusPanels::clsKind;

TEST(StatusPanelsTest, OneModeGivesThreePanelsBothModesFour) {
    cuiStatusPanels panels;
    panels.Resize(600);
    ASSERT_EQ(panels.Panels().size(), 2u);
    EXPECT_EQ(panels.Panels()[0].width, 600 - cuiStatusPanels::kMinPortWidth);
    EXPECT_EQ(panels.DrawnModePanel(), -1);
    EXPECT_EQ(panels.PortPanel(), 1);

    panels.AddModePanel(70);
    ASSERT_EQ(panels.Panels().size(), 3u);
    EXPECT_EQ(panels.Panels()[1].kind, Kind::Mode);
    EXPECT_EQ(panels.Panels()[1].width, 70);
    EXPECT_EQ(panels.Panels()[2].kind, Kind::Port);
    EXPECT_EQ(panels.DrawnModePanel(), 1);
    EXPECT_EQ(panels.PortPanel(), 2);
    EXPECT_EQ(panels.Panels()[0].width, 600 - 70 - cuiStatusPanels::kMinPortWidth);

    panels.SetPortWidth(180);
    panels.AddModePanel(150);
    ASSERT_EQ(panels.Panels().size(), 4u);
    EXPECT_EQ(panels.Panels()[1].width, 70);  // the first mode panel keeps the maker text's width
    EXPECT_EQ(panels.Panels()[2].width, 150);
    EXPECT_EQ(panels.DrawnModePanel(), 2);
    EXPECT_EQ(panels.Panels()[3].kind, Kind::Port);
    EXPECT_EQ(panels.Panels()[3].width, 180);  // the port panel keeps its text's width
    EXPECT_EQ(panels.Panels()[0].width, 600 - 70 - 150 - 180);
    EXPECT_EQ(panels.LeftOf(2), panels.Panels()[0].width + 70);
    EXPECT_EQ(panels.LeftOf(3) + 180, 600);
}

TEST(StatusPanelsTest, ThePortPanelGivesWaySoThatTheMessageKeepsAHundredPixels) {
    struct Case {
        int32_t bar;
        int32_t modeWidth;  // 0: no mode entered
        int32_t portText;   // the width the port text asks for
        int32_t port;       // the port panel's width
        int32_t message;
    };
    const Case cases[] = {
        {800, 0, 300, 300, 500},  // room for all
        {400, 0, 300, 300, 100},  // just room
        {350, 0, 300, 250, 100},  // the port text is cut
        {400, 150, 300, 150, 100},
        {200, 150, 300, 50, 100},  // the port keeps its least width, the message its own
        {600, 0, 10, 50, 550},     // a short text still gets the least width
    };
    for (const Case& c : cases) {
        cuiStatusPanels panels;
        if (c.modeWidth > 0) panels.AddModePanel(c.modeWidth);
        panels.SetPortWidth(c.portText);
        panels.Resize(c.bar);
        const auto& shown = panels.Panels();
        EXPECT_EQ(shown.back().width, c.port) << c.bar << " " << c.modeWidth << " " << c.portText;
        EXPECT_EQ(shown.front().width, c.message)
            << c.bar << " " << c.modeWidth << " " << c.portText;
    }
}

TEST(AboutLayoutTest, EverythingFollowsTheIconSize) {
    const datAboutLayout layout = AboutLayout(32, 32, 300, 150, 25);
    EXPECT_EQ(layout.icon.left, 16);
    EXPECT_EQ(layout.icon.top, 16);
    EXPECT_EQ(layout.labelLeft, 16 + 48);
    EXPECT_EQ(layout.labelTop, 0);
    EXPECT_EQ(layout.button.left, 64 + 300 + 64);
    EXPECT_EQ(layout.button.top, 8);
    EXPECT_EQ(layout.button.right - layout.button.left, 80);
    EXPECT_EQ(layout.button.bottom - layout.button.top, 25);
    EXPECT_EQ(layout.clientWidth, 428 + 80 + 8);
    EXPECT_EQ(layout.clientHeight, 150 + 16);
    // Odd sizes are cut to whole pixels.
    const datAboutLayout odd = AboutLayout(33, 33, 10, 10, 20);
    EXPECT_EQ(odd.labelLeft, 16 + 49);
    EXPECT_EQ(odd.button.right - odd.button.left, 82);
}

TEST(AboutLayoutTest, TheBoxIsCentredOverTheWindowAndKeptOnTheWorkArea) {
    const cmcRect area{0, 0, 1000, 700};
    const struct {
        cmcRect window;
        cmcRect expected;
    } cases[] = {
        {{100, 100, 500, 400}, {200, 200, 400, 300}},    // centred
        {{800, 600, 1200, 900}, {800, 600, 1000, 700}},  // sticks out right and below
        {{-400, -300, 100, 100}, {0, 0, 200, 100}},      // starts before the area
        {{0, 0, 100, 50}, {0, 0, 200, 100}},             // larger than the window
    };
    for (const auto& test : cases) {
        const cmcRect placed = CentreOver(test.window, 200, 100, area);
        EXPECT_EQ(placed.left, test.expected.left);
        EXPECT_EQ(placed.top, test.expected.top);
        EXPECT_EQ(placed.right, test.expected.right);
        EXPECT_EQ(placed.bottom, test.expected.bottom);
    }
}

TEST(DialogFilterTest, PlatformPairsBecomeToolkitEntries) {
    const struct {
        std::string filter;
        std::vector<std::string> entries;
    } cases[] = {
        {"Clone files (*.icf)|*.icf|All files (*.*)|*.*",
         {"Clone files (*.icf)", "All files (*.*)"}},
        {"Clone files|*.icf;*.ICF", {"Clone files (*.icf *.ICF)"}},
        {"Text|*.txt|Dangling", {"Text (*.txt)"}},
        {"Nothing|", {}},
        {"", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.filter);
        EXPECT_EQ(DialogFilterEntries(test.filter), test.entries);
    }
}

}  // namespace
