// The status bar's port panel: which line of the overlay says where the port number leads, and
// what the number leads to on this system.
#include "app/port_status.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/settings.h"
#include "overlay/gtex.h"
#include "platform/port_names.h"
#include "support/test_paths.h"

namespace {

class PortStatus : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.SetSourceFile(BinPath("KTV818X.OVL").string()));
        setenv("KTV818X_PORT_DIR", m_folder.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("KTV818X_PORT_DIR"); }

    cmcGTex m_store;
    TempFolder m_folder;
};

TEST_F(PortStatus, TheTextSaysWhereTheNumberLeadsAndAtWhichSpeed) {
    struct Case {
        int32_t port;
        bool high;
        datPortTarget target;
        const char* text;
    };
    const Case cases[] = {
        {17, false, {"ttyUSB0", "", true}, "Port COM17: ttyUSB0, 9600 bps"},
        {17, true, {"ttyUSB0", "", false}, "Port COM17: ttyUSB0 (not connected), 38400 bps"},
        {9,
         false,
         {"pts/3", "ktv818x radio simulator", true},
         "Port COM9: ktv818x radio simulator (pts/3), 9600 bps"},
        {5, true, {"", "", false}, "Port COM5, 38400 bps"},
        // A registration's words are shown as they are, never read as placeholders.
        {9, false, {"pts/3", "line {speed}", true}, "Port COM9: line {speed} (pts/3), 9600 bps"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposePortStatus(m_store, c.port, c.high, c.target), c.text) << c.text;
}

TEST_F(PortStatus, TheSimulatedRadiosPortSaysSoWhileItIsRegistered) {
    const datPortTarget registered{"pts/3", "ktv818x radio simulator", true};
    EXPECT_EQ(ComposePortStatus(m_store, 9, false, registered, true),
              "Simulated radio on COM9, 9600 bps");
    // Once the simulator is gone the number leads where it leads without it.
    EXPECT_EQ(ComposePortStatus(m_store, 9, true, {"ttyS8", "", false}, true),
              "Port COM9: ttyS8 (not connected), 38400 bps");
}

// The panel follows the port a clone opens, and its tooltip says that the stored port stays.
TEST_F(PortStatus, TheSimulatedRadiosPortIsShownInPlaceOfTheStoredOne) {
    std::string error;
    ASSERT_TRUE(RegisterVirtualPort(9, "/dev/null", "ktv818x radio simulator", error)) << error;
    datSettings settings;
    settings.comPort = 3;
    settings.simulatedPort = 9;
    EXPECT_EQ(CurrentPortStatus(m_store, settings), "Simulated radio on COM9, 9600 bps");
    const std::string hint = CurrentPortHint(m_store, settings);
    EXPECT_NE(hint.find("COM3"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("{port}"), std::string::npos) << hint;

    settings.simulatedPort = 0;
    EXPECT_EQ(CurrentPortHint(m_store, settings), m_store.GetFirstLine(kPortStatusHintKey));
    EXPECT_EQ(CurrentPortStatus(m_store, settings).rfind("Port COM3", 0), 0u);
    UnregisterVirtualPort(9);
}

TEST_F(PortStatus, ARegisteredPortShowsItsRegistrationElseTheTableDevice) {
    std::string error;
    ASSERT_TRUE(RegisterVirtualPort(12, "/dev/null", "test line", error)) << error;
    datPortTarget target = PortTargetOf(12);
    EXPECT_EQ(target.device, "null");
    EXPECT_EQ(target.name, "test line");
    EXPECT_TRUE(target.present);
    datSettings settings;
    settings.comPort = 12;
    settings.comSpeedHigh = 1;
    EXPECT_EQ(CurrentPortStatus(m_store, settings), "Port COM12: test line (null), 38400 bps");

    UnregisterVirtualPort(12);
    target = PortTargetOf(12);
    EXPECT_EQ(target.device, "ttyS11");
    EXPECT_EQ(target.name, "");
    EXPECT_EQ(target.present, std::filesystem::exists("/dev/ttyS11"));

    target = PortTargetOf(17);
    EXPECT_EQ(target.device, "ttyUSB0");
    EXPECT_EQ(target.present, std::filesystem::exists("/dev/ttyUSB0"));

    // Above the table a number leads nowhere: only the number is shown.
    target = PortTargetOf(200);
    EXPECT_EQ(target.device, "");
    settings.comPort = 200;
    settings.comSpeedHigh = 0;
    EXPECT_EQ(CurrentPortStatus(m_store, settings), "Port COM200, 9600 bps");
}

}  // namespace
