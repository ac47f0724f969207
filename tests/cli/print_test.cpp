// print: the printed pages of a clone file as a PDF, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

// Each test gets its own temporary folder holding a copy of the reference clone file as radio.icf,
// so that every relative file name in a command line refers to a file in that folder and no test
// sees another's output.
class CliPrint : public testing::Test {
protected:
    CliPrint() {
        std::filesystem::copy_file(BinPath("initial/model_00.icf"), m_folder / "radio.icf");
    }
    // The test's folder is passed to RunCli with the arguments, so relative names such as
    // radio.icf and channels.pdf are found in the folder the fixture filled.
    datCliRun Run(const std::vector<std::string>& arguments) {
        return RunCli(arguments, m_folder.path());
    }
    TempFolder m_folder;
};

TEST_F(CliPrint, WritesThePagesOfOneSheetIntoAPdf) {
    const datCliRun run = Run({"print", "radio.icf", "--pdf", "channels.pdf", "--sheet", "IntCh"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("channels.pdf: "), std::string::npos);
    // Every PDF begins with the five bytes %PDF-, so this checks that a PDF was written, not what
    // its pages hold.
    EXPECT_EQ(ReadFile(m_folder.path() / "channels.pdf").substr(0, 5), "%PDF-");
}

TEST_F(CliPrint, RefusesAWrongCommandLineAndWritesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    // The three cases leave out --pdf, name the input clone file as the output, and ask for a
    // sheet that does not exist. Each must end with the usage status and name its reason on
    // standard error.
    const Case cases[] = {
        {{"print", "radio.icf"}, "--pdf"},
        {{"print", "radio.icf", "--pdf", "radio.icf"}, "clone file"},
        {{"print", "radio.icf", "--pdf", "out.pdf", "--sheet", "NoSuchPage"}, "NoSuchPage"},
    };
    for (const Case& c : cases) {
        const datCliRun run = Run(c.arguments);
        EXPECT_EQ(run.status, kUsageStatus) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Only the third case names out.pdf, so a single check after the loop covers all of them.
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "out.pdf"));
    // The clone file named as the output is left as it was.
    EXPECT_EQ(ReadFile(m_folder.path() / "radio.icf"), ReadFile(BinPath("initial/model_00.icf")));
}

TEST_F(CliPrint, AFileThatCannotBeOpenedGivesItsFileErrorAndNoPdf) {
    const datCliRun run = Run({"print", "missing.icf", "--pdf", "out.pdf"});
    // A file that cannot be opened must give a nonzero status below 10, the range this test
    // accepts for a file error, rather than succeed.
    EXPECT_GT(run.status, 0);
    EXPECT_LT(run.status, 10);
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "out.pdf"));
}

}  // namespace
