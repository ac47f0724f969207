// The texts of a first start: the hint bar with the USB adapters plugged in, and the dialog that
// starts a simulated radio.
#include "app/start_hint.h"

#include <gtest/gtest.h>

#include "app/simulated_radio_choice.h"
#include "overlay/gtex.h"
#include "support/fake_port_source.h"
#include "support/test_paths.h"

namespace {

// SetUp loads the overlay texts from KTV818X.OVL. The test stops if the file cannot be set as the
// source. m_ports is refilled for every case and read by ComposeStartHint.
class FirstStartTexts : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_store.SetSourceFile(BinPath("KTV818X.OVL").string())); }
    // Returns text number `line` of the overlay entry named by `key`.
    std::string Line(const std::string& key, int32_t line) { return m_store.GetLine(key, line); }

    cmcGTex m_store;
    FakePortSource m_ports;
};

TEST_F(FirstStartTexts, TheHintNamesThePortOfEachUsbAdapterPluggedIn) {
    const datPortInfo onboard{"ttyS0", "", "", "/dev/ttyS0", false};
    const datPortInfo ftdi{"ttyUSB0", "FT232R USB UART", "FTDI", "/dev/ttyUSB0", true};
    const datPortInfo modem{"ttyACM1", "", "", "/dev/ttyACM1", true};
    const datPortInfo windows{"COM7", "USB Serial Port", "", "\\\\.\\COM7", true};
    struct Case {
        std::vector<datPortInfo> ports;
        int32_t line;
        std::string portsText;
    };
    // Ports whose last flag is false, like the onboard one, are not listed. With none listed, text
    // 4 is used, text 2 for one adapter and text 3 for two. Each adapter appears as a COM name
    // followed by its description in parentheses, or by its first field when the description is
    // empty.
    const Case cases[] = {
        {{}, 4, ""},
        {{onboard}, 4, ""},
        {{onboard, ftdi}, 2, "COM17 (FT232R USB UART)"},
        {{ftdi, modem}, 3, "COM17 (FT232R USB UART), COM34 (ttyACM1)"},
        {{windows}, 2, "COM7 (USB Serial Port)"},
    };
    for (const Case& c : cases) {
        m_ports.ports = c.ports;
        std::string adapters = Line(kStartHintKey, c.line);
        // Only the first "{ports}" is replaced; 7 is the length of that placeholder. A text
        // without the placeholder is used as it is.
        if (const size_t at = adapters.find("{ports}"); at != std::string::npos)
            adapters.replace(at, 7, c.portsText);
        const datStartHint hint = ComposeStartHint(m_store, m_ports);
        // Expected layout: text 1, a blank, the adapter text, a line break, then text 5.
        EXPECT_EQ(hint.text,
                  Line(kStartHintKey, 1) + " " + adapters + "\n" + Line(kStartHintKey, 5))
            << c.portsText;
        EXPECT_EQ(hint.name, Line(kStartHintKey, 0));
        EXPECT_EQ(hint.tryButton, Line(kStartHintButtonsKey, 0));
        EXPECT_EQ(hint.dismissButton, Line(kStartHintButtonsKey, 1));
    }
}

TEST_F(FirstStartTexts, TheDialogOffersStopOnlyWhileARadioRuns) {
    // A last argument of 0 gives empty running and stop-button texts. The 5 appears in the notice
    // as COM5, and the 3 picks model text 3 for the initial-memory wording.
    const datSimulatedRadioChoice idle = ComposeSimulatedRadioChoice(m_store, 3, 5, 0);
    EXPECT_EQ(idle.running, "");
    EXPECT_EQ(idle.stopButton, "");
    EXPECT_NE(idle.notice.find("COM5"), std::string::npos) << idle.notice;
    EXPECT_NE(idle.initialMemory.find(Line("GI_AppInd_Model", 3)), std::string::npos)
        << idle.initialMemory;
    EXPECT_FALSE(idle.startButton.empty());

    // With 9 in the last place, the running text names COM9 and a stop button is offered.
    const datSimulatedRadioChoice running = ComposeSimulatedRadioChoice(m_store, 3, 5, 9);
    EXPECT_NE(running.running.find("COM9"), std::string::npos) << running.running;
    EXPECT_FALSE(running.stopButton.empty());
}

TEST_F(FirstStartTexts, StartNeedsTheInitialMemoryOrAFileNamed) {
    // With the first argument false the file name does not matter. With it true, a name is needed,
    // and a name of blanks only counts as none.
    EXPECT_TRUE(CanStartSimulatedRadio(false, ""));
    EXPECT_TRUE(CanStartSimulatedRadio(true, "/home/skipper/boat.icf"));
    EXPECT_FALSE(CanStartSimulatedRadio(true, ""));
    EXPECT_FALSE(CanStartSimulatedRadio(true, "  "));
}

}  // namespace
