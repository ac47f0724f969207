// find: every page's display texts searched for a text, one hit a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

// Each test gets a fresh temporary folder holding its own copy of model_00.icf named radio.icf.
// Run hands that folder to RunCli with the arguments, so commands can name the copy simply as
// radio.icf.
class CliFind : public testing::Test {
protected:
    CliFind() {
        // gtest builds a new fixture for each test, so a set that rewrites radio.icf in one test
        // never reaches another.
        std::filesystem::copy_file(BinPath("initial/model_00.icf"), m_folder / "radio.icf");
    }
    datCliRun Run(const std::vector<std::string>& arguments) {
        return RunCli(arguments, m_folder.path());
    }
    // Keeps the text before the first newline. If there is no newline, find returns npos and
    // substr(0, npos) keeps the whole text, so one-line output still compares.
    std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
    TempFolder m_folder;
};

TEST_F(CliFind, FindsChannelNumbersNamesAndMmsisAcrossPages) {
    // Gives DSC individual ID slot 4 an MMSI and a comment for the MMSI and name searches to find.
    // Written at index 4, it is reported below as row 5 of GI_Sheet_DscIndId. ASSERT stops the
    // test if set fails, because every later expectation depends on these two values.
    ASSERT_EQ(Run({"set", "radio.icf", "CT_DscIndId.CL_DscIndId_Id[4]=366123456",
                   "CT_DscIndId.CL_DscIndId_Comment[4]=TENDER"})
                  .status,
              0);
    struct Case {
        const char* text;
        const char* first;  // the first line printed
    };
    // Each expected line is tab-separated: sheet, row, column, cell text. The padded " 366123456
    // ", the lower-case "distress" and the partial "tend" must still hit, so find is expected to
    // trim the text, ignore case and match inside a cell.
    const Case cases[] = {
        // A channel number typed whole comes before the channels that hold it (116, 1016).
        {"16", "GI_Sheet_IntCh\t16\tChannel\t16"},
        {"distress", "GI_Sheet_IntCh\t16\tComment\tDISTRESS"},
        {" 366123456 ", "GI_Sheet_DscIndId\t5\tMMSI\t366123456"},
        {"tend", "GI_Sheet_DscIndId\t5\tName\tTENDER"},
    };
    for (const Case& c : cases) {
        // Only the first line is compared here, because the order of hits is what each case pins
        // down.
        const datCliRun run = Run({"find", "radio.icf", c.text});
        EXPECT_EQ(run.status, 0) << c.text << run.err;
        EXPECT_EQ(FirstLine(run.out), c.first) << c.text;
    }
    // The comment is shared by the three banks and the DSC channels: each page lists it.
    const std::string distress = Run({"find", "radio.icf", "DISTRESS"}).out;
    for (const char* page :
         {"GI_Sheet_UsaCh\t16\tComment\tDISTRESS\n", "GI_Sheet_CanCh\t16\tComment\tDISTRESS\n",
          "GI_Sheet_DscCh\t16\tComment\tDISTRESS\n"}) {
        EXPECT_NE(distress.find(page), std::string::npos) << page;
    }
}

TEST_F(CliFind, NothingFoundAndNothingToFindHaveTheirOwnExits) {
    const datCliRun none = Run({"find", "radio.icf", "NO SUCH NAME"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    for (const char* blank : {"", "   "}) {
        const datCliRun run = Run({"find", "radio.icf", blank});
        EXPECT_EQ(run.status, kUsageStatus);
        EXPECT_EQ(run.out, "");
    }
    // Not a file error code, which would read as "nothing found".
    EXPECT_EQ(Run({"find", "missing.icf", "16"}).status, 66);
    EXPECT_EQ(Run({"find", "radio.icf", "16", "--format", "xml"}).status, kUsageStatus);
}

TEST_F(CliFind, JsonListsTheSameHits) {
    const datCliRun run = Run({"find", "radio.icf", "DISTRESS", "--format=json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 100),
              std::string("[\n  {\"sheet\": \"GI_Sheet_IntCh\", \"row\": \"16\", \"column\": "
                          "\"Comment\", \"text\": \"DISTRESS\", \"whole\": true},")
                  .substr(0, 100));
    const std::string lines = Run({"find", "radio.icf", "DISTRESS"}).out;
    size_t hits = 0;
    for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 1))
        ++hits;
    size_t objects = 0;
    for (size_t at = run.out.find("{\"sheet\""); at != std::string::npos;
         at = run.out.find("{\"sheet\"", at + 1))
        ++objects;
    EXPECT_EQ(objects, hits);
}

}  // namespace
