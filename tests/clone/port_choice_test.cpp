/*
 * Checks how a port number is taken from what the user types or picks, and how a port list is
 * rebuilt from a fake port source while the chosen port is kept. AcceptTypedPort and
 * AcceptChosenPort turn text into an optional port from 1 to 256. RefillPortList takes the source,
 * a flag that gives descriptions when true and bare numbers when false, the items now shown and
 * the chosen port. It returns the new items, whether they differ from those shown, and the index
 * to select.
 */
#include "clone/port_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fake_port_source.h"
#include "support/test_paths.h"

namespace {

using Texts = std::vector<std::string>;

// Blank, signed or lettered text is rejected, and so is a digit run too large to hold, rather than
// being reduced to a small port.
TEST(PortChoice, TypedAnswersAreTrimmedNumbersFromOneTo256) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"0", std::nullopt},
        {"257", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-5", std::nullopt},
        {" 12 ", 12},
        {"1", 1},
        {"256", 256},
        {"12abc", 12},  // read as a number is read: up to the first
                        // non-digit
        {"\t17\n", 17},
        {"COM5", std::nullopt},  // a typed answer is a number alone
        {"99999999999999999999", std::nullopt},
        {"4294967297", std::nullopt},  // 2^32 + 1 must not wrap round to port 1
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(AcceptTypedPort(text), port) << '"' << text << '"';
}

// A description is read by its number before the colon and a bare COM name by the digits after
// COM; a lead outside 1 to 256, or one that overflows, gives nullopt.
TEST(PortChoice, ChosenDescriptionsGiveTheirLeadingNumber) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"3: USB Serial Port (COM3)", 3},
        {"17: FT232R USB UART, FTDI (ttyUSB0)", 17},
        {"COM7", 7},
        {"", std::nullopt},
        {"257: Too high (COM257)", std::nullopt},
        {"4294967305: Wraps (COM9)", std::nullopt},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(AcceptChosenPort(text), port) << '"' << text << '"';
}

// The lists read the virtual port folder too: an empty one keeps a running simulator out.
class PortListRefill : public testing::Test {
protected:
    // Each test gets its own empty folder, and TearDown removes the variable so that no later test
    // reads a deleted folder.
    void SetUp() override { setenv("KTV818X_PORT_DIR", m_folder.path().c_str(), 1); }
    void TearDown() override { unsetenv("KTV818X_PORT_DIR"); }

    FakePortSource source;

private:
    TempFolder m_folder;
};

TEST_F(PortListRefill, ReplacesOnlyAChangedListAndKeepsTheChoiceByNumber) {
    source.ports = {{"COM3", "USB Serial Port", "FTDI", "\\\\.\\COM3"},
                    {"COM7", "Prolific USB-to-Serial Comm Port", "Prolific", "\\\\.\\COM7"}};
    // With nothing shown yet the list is replaced; port 7 is the second port by number, so index 1
    // is selected.
    datPortListRefill refill = RefillPortList(source, true, {}, 7);
    EXPECT_TRUE(refill.replaced);
    EXPECT_EQ(refill.items,
              (Texts{"3: USB Serial Port (COM3)", "7: Prolific USB-to-Serial Comm Port (COM7)"}));
    EXPECT_EQ(refill.selected, 1);

    const Texts shown = refill.items;
    // Passing back exactly the items shown leaves replaced false, so an unchanged list is not
    // rebuilt.
    refill = RefillPortList(source, true, shown, 7);
    EXPECT_FALSE(refill.replaced);
    EXPECT_EQ(refill.items, shown);
    EXPECT_EQ(refill.selected, 1);

    // A cable plugged in ahead of the chosen port moves it down; the choice follows it.
    source.ports.insert(source.ports.begin(), {"COM1", "Communications Port", "", "\\\\.\\COM1"});
    refill = RefillPortList(source, true, shown, 7);
    EXPECT_TRUE(refill.replaced);
    EXPECT_EQ(refill.selected, 2);
    EXPECT_EQ(refill.items[2], "7: Prolific USB-to-Serial Comm Port (COM7)");

    // The chosen port was unplugged: nothing is chosen.
    source.ports.pop_back();
    // refill.items now holds the three-port list, so the only change seen here is the loss of port
    // 7.
    refill = RefillPortList(source, true, refill.items, 7);
    EXPECT_TRUE(refill.replaced);
    EXPECT_EQ(refill.selected, -1);
}

TEST_F(PortListRefill, TheNumberListHoldsEveryPortAndAnEmptySystemAnEmptyList) {
    source.ports = {{"ttyUSB0", "FT232R USB UART", "FTDI", "/dev/ttyUSB0"},
                    {"ttyS0", "", "", "/dev/ttyS0"}};
    // With false the items are bare numbers sorted by value: ttyS0 is 1 and ttyUSB0 is 17, so 17
    // sits at index 1.
    datPortListRefill refill = RefillPortList(source, false, {}, 17);
    EXPECT_EQ(refill.items, (Texts{"1", "17"}));
    EXPECT_EQ(refill.selected, 1);

    source.ports.clear();
    // An empty system still counts as a change from the two numbers shown, and nothing can be
    // selected.
    refill = RefillPortList(source, false, refill.items, 17);
    EXPECT_TRUE(refill.replaced);
    EXPECT_TRUE(refill.items.empty());
    EXPECT_EQ(refill.selected, -1);
}

TEST_F(PortListRefill, OneWindowsPortWithAFriendlyNameIsTheOneItem) {
    source.ports = {{"COM7", "USB Serial Port", "FTDI", "\\\\.\\COM7"}};
    // Chosen port 1 is absent, so selected is -1; the single item must still parse back to port 7.
    const datPortListRefill refill = RefillPortList(source, true, {}, 1);
    EXPECT_EQ(refill.items, (Texts{"7: USB Serial Port (COM7)"}));
    EXPECT_EQ(refill.selected, -1);
    EXPECT_EQ(AcceptChosenPort(refill.items[0]), 7);
}

}  // namespace
