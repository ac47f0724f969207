/*
 * Tests cmcClnFile reading and writing clone files. Such a file has a header of model and sub
 * code, # lines for a comment and the map revision, and hex records of address, byte count and
 * data, such as 00100122 for one byte 0x22 at 0x0010. Loader sets up an object for loading, with a
 * revision check and a reporter. Saver fills a whole image with a pattern for writing. Loads are
 * checked both from a file and from the same text in memory, for the result, the report, the
 * damaged line and an image left untouched on failure. Saves are checked for record layout, range
 * handling, line ends and what happens to the target file on success and on failure.
 */
#include "model/clone_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/eeprom.h"
#include "support/test_paths.h"

namespace {

// These match the header 33380001 that the saver writes; fixtures with another model or sub code
// fail with kModel or kExtra.
constexpr int32_t kModelCode = 0x3338;
constexpr int32_t kSubCode = 0x0001;
// The last address the round trip expects in the file when saving with kCloneFileRanges.
constexpr int32_t kFileRangeEnd = 0x45CF;

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps every \r, so the counts of line ends stay exact.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, before the test goes
    // on.
    std::ofstream(path, std::ios::binary) << text;
}

// A clone file object set up as the Open command sets it up.
struct Loader {
    cmcEeprom image;
    cmcClnFile file;
    std::vector<CloneFileResult> reported;

    explicit Loader(uint8_t fill = 0x00) {
        image.SetSize(kImageSize);
        image.Fill(fill);
        file.SetImage(image);
        file.SetModelCode(kModelCode);
        file.SetSubCode(kSubCode);
        // Only revision 2 passes, so fixtures without it, with 3, or with it after the data fail
        // with kMapRev.
        file.SetMapRevisionCheck([](int32_t revision) { return revision == 2; });
        // Every result is collected, and the tests expect exactly one report per load.
        file.SetReporter([this](CloneFileResult result) { reported.push_back(result); });
    }
    // With ranges, a load also checks coverage and that every byte falls inside them. header_only
    // gives kOk without ranges and kCoverage with them, and byte_beyond_file_range gives kOk
    // without and kData with.
    CloneFileResult Load(const std::string& fixture, bool withRanges) {
        return file.Load(TestDataPath("clone/" + fixture).string(),
                         withRanges ? kCloneFileRanges : nullptr);
    }
};

struct LoadCase {
    const char* fixture;
    bool withRanges;
    CloneFileResult expected;
    // Left at 0 for every result that is not a damaged format.
    int32_t damagedLine = 0;  // the first line not in the format, counted from 1
};

class CloneFileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(CloneFileLoad, EndsWithTheExpectedResultAndReportsIt) {
    const LoadCase& c = GetParam();
    // A fill of 0xA5 makes bytes that a failed load wrote stand out from untouched ones.
    Loader loader(0xA5);
    cmcEeprom before;
    // The copy is taken before loading, as the baseline for the unchanged-image check.
    before.Assign(loader.image);

    EXPECT_EQ(loader.Load(c.fixture, c.withRanges), c.expected);
    EXPECT_EQ(loader.reported, std::vector<CloneFileResult>{c.expected});
    EXPECT_EQ(loader.file.DamagedLine(), c.damagedLine);
    if (c.expected != CloneFileResult::kOk) {
        EXPECT_TRUE(loader.image.Equals(before)) << "a failed load must leave the image as it was";
    }

    // The file's text in memory loads exactly as the file does (a file that does not open has
    // no text to compare).
    if (c.expected == CloneFileResult::kFileOpen) return;
    // The same fill as the first loader, so the two images can be compared byte for byte.
    Loader fromText(0xA5);
    const std::string text = ReadText(TestDataPath("clone/" + std::string(c.fixture)));
    EXPECT_EQ(fromText.file.LoadText(text, c.withRanges ? kCloneFileRanges : nullptr), c.expected);
    EXPECT_EQ(fromText.reported, std::vector<CloneFileResult>{c.expected});
    EXPECT_TRUE(fromText.image.Equals(loader.image));
    EXPECT_EQ(fromText.file.GetMapRevision(), loader.file.GetMapRevision());
    EXPECT_EQ(fromText.file.DamagedLine(), c.damagedLine);
}

// Some fixtures appear twice, once without ranges and once with them, to show what the range check
// adds on its own.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CloneFileLoad,
    testing::Values(LoadCase{"header_not_decimal.ktv", false, CloneFileResult::kFormat, 1},
                    LoadCase{"header_sub_code_2.ktv", false, CloneFileResult::kExtra},
                    LoadCase{"header_model_3339.ktv", false, CloneFileResult::kModel},
                    LoadCase{"header_without_newline.ktv", false, CloneFileResult::kFormat, 1},
                    LoadCase{"header_too_long.ktv", false, CloneFileResult::kFormat, 1},
                    LoadCase{"no_map_revision.ktv", false, CloneFileResult::kMapRev},
                    LoadCase{"map_revision_3.ktv", false, CloneFileResult::kMapRev},
                    LoadCase{"map_revision_after_data.ktv", false, CloneFileResult::kMapRev},
                    LoadCase{"header_only.ktv", false, CloneFileResult::kOk},
                    LoadCase{"header_only.ktv", true, CloneFileResult::kCoverage},
                    LoadCase{"blank_line_in_data.ktv", false, CloneFileResult::kFormat, 5},
                    LoadCase{"blank_line_before_map_revision.ktv", false, CloneFileResult::kFormat,
                             3},
                    LoadCase{"long_comment_line.ktv", false, CloneFileResult::kFormat, 2},
                    LoadCase{"last_line_without_newline.ktv", false, CloneFileResult::kFormat, 4},
                    LoadCase{"byte_beyond_file_range.ktv", false, CloneFileResult::kOk},
                    LoadCase{"byte_beyond_file_range.ktv", true, CloneFileResult::kData},
                    LoadCase{"record_beyond_image.ktv", false, CloneFileResult::kData},
                    LoadCase{"record_of_255_bytes.ktv", false, CloneFileResult::kOk},
                    LoadCase{"record_of_0_bytes.ktv", false, CloneFileResult::kFormat, 4},
                    LoadCase{"count_disagrees_with_length.ktv", false, CloneFileResult::kFormat, 4},
                    LoadCase{"non_hex_in_data.ktv", false, CloneFileResult::kFormat, 4},
                    LoadCase{"bad_line_after_good.ktv", false, CloneFileResult::kFormat, 5},
                    LoadCase{"does_not_exist.ktv", false, CloneFileResult::kFileOpen},
                    LoadCase{"", false, CloneFileResult::kFileOpen}));  // the fixture folder itself

// The fixture uses lower-case hex and bare LF line ends and still loads both bytes and the
// revision.
TEST(CloneFile, StoresRecordsOfEitherCaseAndEitherLineEnd) {
    Loader loader;
    ASSERT_EQ(loader.Load("lower_case_lf_only.ktv", false), CloneFileResult::kOk);
    EXPECT_EQ(loader.image.GetByte(0x20), 0x0A);
    EXPECT_EQ(loader.image.GetByte(0x21), 0xFF);
    EXPECT_EQ(loader.file.GetMapRevision(), 2);
}

// Both records write 0x0010; the value from the later one is what remains.
TEST(CloneFile, LaterRecordForTheSameAddressWins) {
    Loader loader;
    ASSERT_EQ(loader.Load("same_address_twice.ktv", false), CloneFileResult::kOk);
    EXPECT_EQ(loader.image.GetByte(0x10), 0x22);
}

// A count of 0xFF fills 0x0100 through 0x0100+255-1 = 0x01FE. 0x01FF keeps the Loader's zero fill.
TEST(CloneFile, AcceptsTheLongestRecord) {
    Loader loader;
    ASSERT_EQ(loader.Load("record_of_255_bytes.ktv", false), CloneFileResult::kOk);
    EXPECT_EQ(loader.image.GetByte(0x0100), 0x5A);
    EXPECT_EQ(loader.image.GetByte(0x01FE), 0x5A);
    EXPECT_EQ(loader.image.GetByte(0x01FF), 0x00);
}

TEST(CloneFile, ALineFitsTheReadBufferWithItsNewlineAndACrLfCountsAsOne) {
    // Lines are read into a 768-byte buffer: 767 characters, the newline included. A comment line
    // that needs more arrives in two pieces, and the second of them is a damaged line.
    struct Case {
        size_t length;  // of the comment line without its line end
        const char* lineEnd;
        CloneFileResult expected;
    };
    const Case cases[] = {
        {765, "\r\n", CloneFileResult::kOk},     {766, "\r\n", CloneFileResult::kOk},
        {767, "\r\n", CloneFileResult::kFormat}, {766, "\n", CloneFileResult::kOk},
        {767, "\n", CloneFileResult::kFormat},   {766, "\r\r\n", CloneFileResult::kFormat},
    };
    for (const Case& c : cases) {
        // "#Comment=" has 9 characters, so length-9 more of them make the line exactly length
        // long. For example, 766 plus CrLf counts as 767 and fits, while 767 plus CrLf counts as
        // 768 and splits.
        const std::string comment = "#Comment=" + std::string(c.length - 9, 'C');
        const std::string text = "33380001\r\n#MapRev=2\r\n" + comment + c.lineEnd + "00100122\r\n";
        Loader loader;
        EXPECT_EQ(loader.file.LoadText(text, nullptr), c.expected) << c.length;
        // The record after the comment lands only when the whole load succeeds; otherwise byte
        // 0x10 keeps the zero fill.
        EXPECT_EQ(loader.image.GetByte(0x10), c.expected == CloneFileResult::kOk ? 0x22 : 0x00)
            << c.length;
    }
}

// kCoverage comes back without ranges, after a load that stored no records, and from an object
// that was never given an image.
TEST(CloneFile, CoverageWithoutRangesOrBeforeBindingIsIncomplete) {
    Loader loader;
    ASSERT_EQ(loader.Load("header_only.ktv", false), CloneFileResult::kOk);
    EXPECT_EQ(loader.file.CheckCoverage(nullptr), CloneFileResult::kCoverage);
    EXPECT_EQ(loader.file.CheckCoverage(kCloneFileRanges), CloneFileResult::kCoverage);
    cmcClnFile unbound;
    EXPECT_EQ(unbound.CheckCoverage(kCloneFileRanges), CloneFileResult::kCoverage);
}

// A whole image in which every address holds a byte of its own.
void FillPattern(cmcEeprom& image) {
    for (int32_t address = 0; address < image.GetSize(); ++address) {
        image.SetByte(address, static_cast<uint8_t>(address * 7 + address / 256));
    }
}

struct Saver {
    cmcEeprom image;
    cmcClnFile file;

    Saver() {
        image.SetSize(kImageSize);
        FillPattern(image);
        file.SetImage(image);
        file.SetModelCode(kModelCode);
        file.SetSubCode(kSubCode);
        // Saving writes #MapRev=2, which the reader's revision check accepts.
        file.SetMapRevision(2);
    }
};

TEST(CloneFile, RoundTripReproducesTheFileRangeAndPassesCoverage) {
    TempFolder folder;
    Saver saver;
    saver.file.SetComment("MY BOAT");
    ASSERT_EQ(saver.file.Save((folder / "boat.ktv").string(), kCloneFileRanges),
              CloneFileResult::kOk);

    const std::string text = ReadText(folder / "boat.ktv");
    // The order is header, comment, map revision, then the first record: address 0000 with 0x10
    // bytes.
    EXPECT_EQ(text.rfind("33380001\r\n#Comment=MY BOAT\r\n#MapRev=2\r\n000010", 0), 0u);
    // 0x45D0 bytes, from 0 through kFileRangeEnd, in 16-byte records make 1117 lines, plus the 3
    // lines before them. Every line ends in CrLf, so both counts match.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 1117);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3 + 1117);

    cmcEeprom loaded;
    loaded.SetSize(kImageSize);
    cmcClnFile reader;
    reader.SetImage(loaded);
    reader.SetModelCode(kModelCode);
    reader.SetSubCode(kSubCode);
    reader.SetMapRevisionCheck([](int32_t revision) { return revision == 2; });
    ASSERT_EQ(reader.Load((folder / "boat.ktv").string(), kCloneFileRanges), CloneFileResult::kOk);
    for (int32_t address = 0; address < kImageSize; ++address) {
        // Nothing above kFileRangeEnd is saved, so those bytes keep the fresh image's zero.
        const uint8_t expected = address <= kFileRangeEnd ? saver.image.GetByte(address) : 0;
        ASSERT_EQ(loaded.GetByte(address), expected) << "address " << address;
    }
}

TEST(CloneFile, RecordsNeverCrossA16ByteBoundary) {
    TempFolder folder;
    Saver saver;
    // {1,0} ends the list, so the range at 0x40 is never written. 0x05–0x25 splits at 16-byte
    // boundaries into 0x05–0x0F (0x0B bytes), 0x10–0x1F (0x10 bytes) and 0x20–0x25 (6 bytes).
    const AddressRange ranges[] = {{0x0005, 0x0025}, {0x0030, 0x0030}, {1, 0}, {0x40, 0x4F}};
    ASSERT_EQ(saver.file.Save((folder / "part.ktv").string(), ranges), CloneFileResult::kOk);

    std::istringstream lines(ReadText(folder / "part.ktv"));
    std::vector<std::string> heads;
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // Lines starting with # carry the comment and revision. The first six characters of a
        // record are its address and count.
        if (line[0] != '#') heads.push_back(line.substr(0, 6));
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"00050B", "001010", "002006", "003001"}));
}

TEST(CloneFile, SaveStopsAtTheFirstRangeOutsideTheImage) {
    TempFolder folder;
    Saver saver;
    // Writing stops at the range at 0x4720, so the later range at 0x0010 is never reached.
    const AddressRange ranges[] = {{0x0000, 0x000F}, {0x4720, 0x4730}, {0x0010, 0x001F}, {1, 0}};
    ASSERT_EQ(saver.file.Save((folder / "cut.ktv").string(), ranges), CloneFileResult::kOk);
    const std::string text = ReadText(folder / "cut.ktv");
    EXPECT_NE(text.find("\r\n000010"), std::string::npos);
    EXPECT_EQ(text.find("\r\n001010"), std::string::npos);
}

TEST(CloneFile, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    Saver saver;
    std::vector<CloneFileResult> reported;
    saver.file.SetReporter([&](CloneFileResult result) { reported.push_back(result); });

    // A folder in the way of the target: it is never replaced.
    std::filesystem::create_directory(folder / "taken.ktv");
    // A file inside the folder shows that the folder was left alone.
    WriteText(folder / "taken.ktv" / "inside", "old");
    EXPECT_EQ(saver.file.Save((folder / "taken.ktv").string(), kCloneFileRanges),
              CloneFileResult::kFileOpen);
    // The fault says why the open failed: here the target is not a regular file.
    EXPECT_EQ(saver.file.LastFault().kind, datFileFault::Kind::kNotRegular);
    EXPECT_EQ(ReadText(folder / "taken.ktv" / "inside"), "old");

    EXPECT_EQ(saver.file.Save((folder / "missing" / "x.ktv").string(), kCloneFileRanges),
              CloneFileResult::kFileOpen);
    // The second save fails because the parent folder is missing, which shows up as ENOENT.
    EXPECT_EQ(saver.file.LastFault().error, ENOENT);
    EXPECT_EQ(reported, (std::vector<CloneFileResult>{CloneFileResult::kFileOpen,
                                                      CloneFileResult::kFileOpen}));
    // Only taken.ktv is left, so neither failed save leaves a temporary file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "only the folder that was in the way remains";
}

TEST(CloneFile, SaveReplacesTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const auto path = folder / "boat.ktv";
    WriteText(path, "old contents");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    Saver saver;
    ASSERT_EQ(saver.file.Save(path.string(), kCloneFileRanges), CloneFileResult::kOk);
    EXPECT_EQ(ReadText(path).rfind("33380001\r\n", 0), 0u);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The replaced file keeps the old file's mode, 0640, instead of taking a new one.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(CloneFile, SaveThroughALinkReplacesTheLinkedFile) {
    TempFolder folder;
    WriteText(folder / "real.ktv", "old");
    std::filesystem::create_symlink(folder / "real.ktv", folder / "link.ktv");
    Saver saver;
    ASSERT_EQ(saver.file.Save((folder / "link.ktv").string(), kCloneFileRanges),
              CloneFileResult::kOk);
    // The link itself is kept, and the file it points to gets the new contents.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ktv"));
    EXPECT_EQ(ReadText(folder / "real.ktv").rfind("33380001", 0), 0u);
}

TEST(CloneFile, ReadOnlyFileIsNotReplaced) {
    // Root passes permission checks, so the read-only mode would not stop the save.
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    TempFolder folder;
    const auto path = folder / "locked.ktv";
    WriteText(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    Saver saver;
    // A file with mode 0444 gives kFileOpen, and its contents stay as they were.
    EXPECT_EQ(saver.file.Save(path.string(), kCloneFileRanges), CloneFileResult::kFileOpen);
    EXPECT_EQ(ReadText(path), "old");
}

TEST(CloneFile, LineBreaksInTheCommentDoNotBreakTheFile) {
    TempFolder folder;
    Saver saver;
    saver.file.SetComment("TWO\r\nLINES");
    ASSERT_EQ(saver.file.Save((folder / "c.ktv").string(), kCloneFileRanges), CloneFileResult::kOk);
    // The \r and the \n each become a blank, so the comment stays on one line as "TWO  LINES".
    EXPECT_EQ(ReadText(folder / "c.ktv").rfind("33380001\r\n#Comment=TWO  LINES\r\n", 0), 0u);
}

}  // namespace
