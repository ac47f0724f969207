// Bindings with an index range: set and get do exactly what the bindings of each index written
// alone would do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

class CliIndexRange : public testing::Test {
protected:
    CliIndexRange() {
        std::filesystem::copy_file(BinPath("initial/model_00.icf"), m_folder / "radio.icf");
    }
    datCliRun Run(const std::vector<std::string>& arguments) {
        return RunCli(arguments, m_folder.path());
    }
    TempFolder m_folder;
};

// "CT_IntCh.CL_ChList_Poc[" with first and last written out one index at a time.
std::vector<std::string> Singles(const std::string& head, int first, int last,
                                 const std::string& tail) {
    std::vector<std::string> singles;
    for (int index = first; index <= last; ++index)
        singles.push_back(head + "[" + std::to_string(index) + "]" + tail);
    return singles;
}

struct RangeCase {
    const char* head;  // the binding before its index
    int first;
    int last;
    const char* text;  // what set gives every cell
    bool changes;      // whether any of the cells takes it
};

// Channels that a new document inhibits refuse (exit 22), names are cut to ten characters, empty
// DSC IDs take no name: each single binding's report is the range's.
const RangeCase kCases[] = {
    {"CT_IntCh.CL_ChList_Poc", 1, 28, "Low (1 W)", true},
    {"CT_IntCh.CL_ChList_Comment", 45, 52, "HARBOUR MASTER", true},
    {"CT_DscIndId.CL_DscIndId_Comment", 0, 3, "TENDER", false},
    {"CL_DscCall_Alarm_Min", 0, 5, "999", true},
    {"CT_Waypoint.CL_Waypt_Name", 48, 50, "MARINA", true},
};

TEST_F(CliIndexRange, SetWithARangeDoesWhatItsSingleBindingsDo) {
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.head);
        const std::string range = std::string(c.head) + "[" + std::to_string(c.first) + ".." +
                                  std::to_string(c.last) + "]=" + c.text;
        const datCliRun byRange = Run({"set", "radio.icf", range, "-o", "range.icf"});
        std::vector<std::string> arguments{"set", "radio.icf", "-o", "singles.icf"};
        for (const std::string& single :
             Singles(c.head, c.first, c.last, std::string("=") + c.text))
            arguments.push_back(single);
        const datCliRun bySingles = Run(arguments);
        EXPECT_EQ(byRange.status, bySingles.status);
        EXPECT_EQ(byRange.err, bySingles.err);
        const std::string saved = ReadFile(m_folder / "range.icf");
        EXPECT_TRUE(saved == ReadFile(m_folder / "singles.icf"));
        EXPECT_EQ(saved != ReadFile(m_folder / "radio.icf"), c.changes);

        std::vector<std::string> get{"get", "range.icf"};
        const std::vector<std::string> singles = Singles(c.head, c.first, c.last, "");
        get.insert(get.end(), singles.begin(), singles.end());
        const datCliRun single = Run(get);
        const datCliRun ranged = Run({"get", "range.icf",
                                      std::string(c.head) + "[" + std::to_string(c.first) + ".." +
                                          std::to_string(c.last) + "]"});
        ASSERT_EQ(ranged.status, 0) << ranged.err;
        EXPECT_EQ(ranged.out, single.out);
    }
}

TEST_F(CliIndexRange, ARangeWithSomeRowsRefusedSavesTheRestAndNamesEachRefusal) {
    const datCliRun run = Run({"set", "radio.icf", "CT_IntCh.CL_ChList_Poc[1..28]=Low (1 W)"});
    EXPECT_EQ(run.status, kNotAppliedStatus);
    // Index 1 is the first suffixed variant of channel 0, which a new document inhibits.
    EXPECT_NE(run.err.find("CT_IntCh.CL_ChList_Poc[1] cannot be changed; it shows '---'"),
              std::string::npos)
        << run.err;
    const datCliRun get = Run({"get", "radio.icf", "CT_IntCh.CL_ChList_Poc[3..6]"});
    EXPECT_NE(get.out.find("Low (1 W)"), std::string::npos) << get.out;
}

TEST_F(CliIndexRange, BadRangesAreUsageErrorsAndChangeNothing) {
    const std::string original = ReadFile(m_folder / "radio.icf");
    for (const char* binding :
         {"CT_IntCh.CL_ChList_Poc[28..1]", "CT_IntCh.CL_ChList_Poc[1..]",
          "CT_IntCh.CL_ChList_Poc[..3]", "CT_IntCh.CL_ChList_Poc[1..x]",
          "CT_IntCh.CL_ChList_Poc[0..2000000000]", "CT_IntCh.CL_ChList_Poc[-1..3]",
          "CT_IntCh.CL_NoSuchLabel[1..3]", "CT_IntCh.CL_ChList_Poc[420..421]"}) {
        const datCliRun set = Run({"set", "radio.icf", std::string(binding) + "=Normal"});
        EXPECT_EQ(set.status, kUsageStatus) << binding;
        EXPECT_EQ(ReadFile(m_folder / "radio.icf"), original) << binding;
        const datCliRun get = Run({"get", "radio.icf", binding});
        EXPECT_EQ(get.status, kUsageStatus) << binding;
        EXPECT_EQ(get.out, "") << binding;
    }
    // The one index beyond the page is named as if written alone.
    const datCliRun beyond = Run({"get", "radio.icf", "CT_IntCh.CL_ChList_Poc[420..421]"});
    EXPECT_NE(beyond.err.find("'CT_IntCh.CL_ChList_Poc[421]'"), std::string::npos) << beyond.err;
}

}  // namespace
