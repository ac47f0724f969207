// The toolbar built from the overlay: buttons in line order, gaps, a second row after "/", and
// the button states on event 20.
#include "app/tool_bar.h"

#include <gtest/gtest.h>

#include "app/environ.h"
#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "app/recording_surfaces.h"
#include "base/event_manager.h"
#include "overlay/gtex.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

// Members are built in declaration order, which this order relies on: m_serial takes the
// scheduler, and m_rig takes both.
class ToolBarTest : public testing::Test {
protected:
    // Runs before every test, so the rig's main object has a frame and the ktv818x model before a
    // toolbar is built.
    void SetUp() override { m_rig.Main().Setup(&m_frame, {"ktv818x"}); }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    RecordingToolBar m_surface;
};

TEST_F(ToolBarTest, ButtonsAfterASlashGoOnTheSecondRow) {
    cmcGTex store;
    // The body under "#Bar_Body" describes the buttons. "-" is a gap and "/" starts the second
    // row. The key "Bar" passed below matches these "#Bar_..." headings.
    const std::vector<std::string> lines = {"#Bar_BasicCell",
                                            "{(%CT_Null.CL_Null)}",
                                            "#",
                                            "#Bar_Body",
                                            "New{(%CL_Menu_File_New)(ImageIndex=0)}",
                                            "-",
                                            "Open{(%CL_Menu_File_Open)(ImageIndex=1)}",
                                            "/",
                                            "Read{(%CL_Menu_Clone_Read)(ImageIndex=7)}",
                                            "#",
                                            "#End_Of_Ovl"};
    store.SetSourceLines(lines);
    cuiToolBar bar(store, m_rig.Events(), "Bar", m_surface);
    bar.Build();
    // Neither "-" nor "/" yields a button. Each hint is the text before "{", and the image number
    // comes from ImageIndex.
    ASSERT_EQ(m_surface.buttons.size(), 3u);
    EXPECT_EQ(m_surface.buttons[0].hint, "New");
    EXPECT_EQ(m_surface.buttons[0].row, 0);
    EXPECT_EQ(m_surface.buttons[1].hint, "Open");
    EXPECT_EQ(m_surface.buttons[1].row, 0);
    EXPECT_EQ(m_surface.buttons[2].hint, "Read");
    EXPECT_EQ(m_surface.buttons[2].row, 1);
    EXPECT_EQ(m_surface.buttons[2].image, 7);
    // Only the "-" records a separator; the "/" records none.
    EXPECT_EQ(m_surface.separators, (std::vector<int32_t>{cuiToolBar::kSeparatorWidth}));
    // 1 and 3 are the positions, counting from 0, of the "-" and "/" entries in the body; the test
    // expects no cell at either.
    EXPECT_EQ(bar.CellOf(1), nullptr);
    EXPECT_EQ(bar.CellOf(3), nullptr);
}

TEST_F(ToolBarTest, ThePortButtonsFollowTheSettingOnEventTwenty) {
    cuiToolBar bar(m_rig.GTex(), m_rig.Events(), "GI_ToolBar_Main", m_surface);
    bar.Build();
    EXPECT_EQ(m_surface.buttons.size(), 12u);
    m_rig.Environ().Settings().comPort = 3;
    // The setting is changed directly. The buttons only follow it once the event is sent, which
    // makes the bar check the matching port button.
    m_rig.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    EXPECT_TRUE(m_surface.Find("Clone through COM3")->checked);
    EXPECT_FALSE(m_surface.Find("Clone through COM1")->checked);
    EXPECT_FALSE(m_surface.Find("New document")->checked);
    EXPECT_TRUE(m_surface.Find("New document")->enabled);

    m_rig.Environ().Settings().comPort = 1;
    // RefreshToolbar updates the checked states just as SettingsChanged does.
    m_rig.Events().Send(cmcEvCode::RefreshToolbar, 0, 0);
    EXPECT_TRUE(m_surface.Find("Clone through COM1")->checked);
    EXPECT_FALSE(m_surface.Find("Clone through COM3")->checked);
}

TEST_F(ToolBarTest, AClickPerformsTheButtonsLabel) {
    cuiToolBar bar(m_rig.GTex(), m_rig.Events(), "GI_ToolBar_Main", m_surface);
    bar.Build();
    // The click alone sets comPort to 4 and checks the button; the test sends no event here.
    bar.Click(m_surface.Find("Clone through COM4")->button);
    EXPECT_EQ(m_rig.Environ().Settings().comPort, 4);
    EXPECT_TRUE(m_surface.Find("Clone through COM4")->checked);
}

}  // namespace
