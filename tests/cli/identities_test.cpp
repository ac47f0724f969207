// ids and addressbook: the identity check of a clone file, and the DSC address book from and to
// CSV and vCard books, with their exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

// The status ids gives when its worst finding is a warning. Notes alone give 0, as the first check
// shows.
constexpr int kIdentityWarningsStatus = 24;
constexpr int kBookUnreadableStatus = 65;

// These tests start from model_02.icf, copied as radio.icf into a fresh folder for each test.
class CliIdentities : public testing::Test {
protected:
    CliIdentities() {
        std::filesystem::copy_file(BinPath("initial/model_02.icf"), m_folder / "radio.icf");
    }
    datCliRun Run(const std::vector<std::string>& arguments) {
        return RunCli(arguments, m_folder.path());
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }
    TempFolder m_folder;
};

TEST_F(CliIdentities, IdsListsTheIdentitiesAndExitsByTheWorstFinding) {
    datCliRun run = Run({"ids", "radio.icf"});
    EXPECT_EQ(run.status, 0) << run.err;  // notes alone: no self ID, no ATIS identity
    EXPECT_NE(run.out.find("Note: "), std::string::npos) << run.out;

    // Gives the radio a self MMSI and an ATIS identity, so the ids check below has a self entry to
    // report with its country.
    ASSERT_EQ(
        Run({"set", "radio.icf", "CL_ComDsc_SelfId=211234560", "CL_ComAtis_AtisId=9211234560"})
            .status,
        0);
    // Two entries, each meant to draw a warning: COAST holds a coast station's MMSI but is typed
    // Group, and Nowhere has MID 299. The import is expected to exit 22, yet the ids output below
    // lists COAST at row 1.
    Write("book.csv", "Name,MMSI,Type\nCoast,002111240,Group\nNowhere,299123456,\n");
    ASSERT_EQ(Run({"addressbook", "import", "radio.icf", "book.csv"}).status, 22);
    run = Run({"ids", "radio.icf"});
    EXPECT_EQ(run.status, kIdentityWarningsStatus) << run.err;
    EXPECT_NE(run.out.find("211234560   ship station, Germany\n"), std::string::npos) << run.out;
    // The warning is printed on the line right below the entry it concerns.
    EXPECT_NE(run.out.find(": COAST    002111240   coast station, Germany\n  Warning: "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("MID 299 is not allocated"), std::string::npos) << run.out;

    // JSON gives the same exit status. "warnings": 2 counts the type mismatch and the unallocated
    // MID.
    run = Run({"ids", "radio.icf", "--format", "json"});
    EXPECT_EQ(run.status, kIdentityWarningsStatus);
    for (const char* piece :
         {"\"self\": {\"place\": \"self\", \"id\": \"211234560\", \"kind\": \"ship\"",
          "\"mid\": 211, \"country\": \"Germany\", \"iso\": \"DE\"", "\"fromSelfId\": true",
          "\"row\": 1, \"name\": \"COAST\", \"type\": \"Group\"",
          "{\"severity\": \"warning\", \"finding\": \"type-mismatch\"",
          "\"finding\": \"mid-not-allocated\"", "\"warnings\": 2"}) {
        EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\n" << run.out;
    }
    EXPECT_EQ(Run({"ids", "radio.icf", "--format", "xml"}).status, kUsageStatus);
    // For a missing file, ids exits with status 1.
    EXPECT_EQ(Run({"ids", "missing.icf"}).status, 1);
}

TEST_F(CliIdentities, ImportSavesWhatItAddsAndTellsEveryLine) {
    // A semicolon book with CRLF lines. It has an MMSI written with spaces, a lower-case name, a
    // repeated MMSI and an eight-digit MMSI, so each kind of line report appears once.
    Write("book.csv",
          "\xEF\xBB\xBFName;MMSI\r\nALPHA;211 234 560\r\nbravo;211234561\r\nALPHA 2;211234560\r\n"
          "SHORT;21123456\r\n");
    // -o writes out.icf and leaves radio.icf byte-identical, as checked below. With two lines
    // skipped, the import is expected to exit 22.
    datCliRun run = Run({"addressbook", "import", "radio.icf", "book.csv", "-o", "out.icf"});
    EXPECT_EQ(run.status, 22) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Line 2: added: row 1");
    EXPECT_NE(run.out.find("Line 3: added, changed to fit the radio: row 2 as BRAVO; made upper "
                           "case\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Line 4: skipped: duplicate: the same MMSI as line 2\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("Line 5: skipped: invalid: not nine digits: 21123456\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(m_folder / "radio.icf"), ReadFile(BinPath("initial/model_02.icf")));

    // Export, and import it again into a replaced book: every line as given.
    run = Run({"addressbook", "export", "out.icf"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Export writes comma-separated CRLF lines. It fills in Type as Individual and keeps the names
    // as saved (BRAVO in upper case).
    EXPECT_EQ(run.out,
              "Name,MMSI,Type\r\nALPHA,211234560,Individual\r\nBRAVO,211234561,"
              "Individual\r\n");
    Write("again.csv", run.out);
    // --replace swaps out the whole book. Importing the book's own export must exit 0 because
    // every line fits as given.
    run = Run({"addressbook", "import", "out.icf", "again.csv", "--replace"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    run = Run({"addressbook", "export", "out.icf", "--format", "vcard"});
    EXPECT_EQ(run.status, 0);
    // The vCard export is imported back too, completing the round trip in the second format.
    EXPECT_NE(run.out.find("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:BRAVO\r\n"), std::string::npos);
    Write("again.vcf", run.out);
    EXPECT_EQ(Run({"addressbook", "import", "out.icf", "again.vcf", "--replace"}).status, 0);
}

TEST_F(CliIdentities, ABookThatCannotBeReadChangesNothing) {
    // Three malformed books: a quote that never closes, no Name or MMSI column, and a card with no
    // END line. With missing.csv added, each must exit with the unreadable-book status, name the
    // book on stderr, print nothing and leave radio.icf unchanged.
    Write("open.csv", "Name,MMSI\n\"ALPHA,211234560\n");
    Write("columns.csv", "Who,Number\nALPHA,211234560\n");
    Write("card.vcf", "BEGIN:VCARD\nFN:ALPHA\nX-MMSI:211234560\n");
    for (const char* book : {"open.csv", "columns.csv", "card.vcf", "missing.csv"}) {
        const datCliRun run = Run({"addressbook", "import", "radio.icf", book});
        EXPECT_EQ(run.status, kBookUnreadableStatus) << book << run.err;
        EXPECT_NE(run.err.find(book), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadFile(m_folder / "radio.icf"), ReadFile(BinPath("initial/model_02.icf")));
}

TEST_F(CliIdentities, AWrongAddressBookCommandLineDoesNothing) {
    Write("book.csv", "Name,MMSI\nALPHA,211234560\n");
    // An unknown subcommand, an import with no book, an export given a book operand, an export
    // format it lacks, --replace on export, and --format on import. Each must be a usage error.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"addressbook", "merge", "radio.icf", "book.csv"},
             {"addressbook", "import", "radio.icf"},
             {"addressbook", "export", "radio.icf", "book.csv"},
             {"addressbook", "export", "radio.icf", "--format", "json"},
             {"addressbook", "export", "radio.icf", "--replace"},
             {"addressbook", "import", "radio.icf", "book.csv", "--format", "csv"}}) {
        EXPECT_EQ(Run(arguments).status, kUsageStatus) << arguments[1];
    }
    // The radio file must be byte-identical after every one of these commands.
    EXPECT_EQ(ReadFile(m_folder / "radio.icf"), ReadFile(BinPath("initial/model_02.icf")));
}

}  // namespace
