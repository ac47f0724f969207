// The comparison of two images by the cells of the pages: what it names, and that its shortcut
// (only the cells that read a differing byte are evaluated again) gives what evaluating every
// cell of every page gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/environ.h"
#include "app/fake_frame.h"
#include "app/image_diff.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "app/tree_pages.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "overlay/cell_ids.h"
#include "sheets/radio_sheet.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"
#include "support/model_clone_file.h"
#include "support/test_paths.h"

namespace {

// Compares ImageDiff().Compare against an oracle that evaluates every cell of every page through
// the same sheet listings.
class ImageDiffTest : public testing::Test {
protected:
    ImageDiffTest() { Main().Setup(&m_frame, {"ktv818x"}); }
    indMain& Main() { return m_rig.Main(); }

    // Builds a two-digit file name: type 3 gives "model_03.icf" and type 12 "model_12.icf".
    // ASSERT_EQ here only returns from this helper, so a failed load is reported but the calling
    // test goes on.
    void LoadInitial(int32_t modelType, cmcEeprom& image) {
        const std::string name =
            "model_" + std::string(modelType < 10 ? "0" : "") + std::to_string(modelType) + ".icf";
        ASSERT_EQ(LoadModelCloneFile((BinPath("initial") / name).string(), image),
                  CloneFileResult::kOk);
    }

    // Every cell text of every page over image, evaluated the slow way: the oracle.
    std::vector<std::string> AllTexts(const cmcEeprom& image) {
        // The listings read the working image, so the image under test is put there. The kept copy
        // and the model type are restored afterwards, so the caller's document is unchanged.
        cmcEeprom kept;
        kept.Assign(Main().WorkingImage());
        datSettings& settings = m_rig.Environ().Settings();
        const int32_t keptType = settings.modelType;
        Main().WorkingImage().Assign(image);
        // A model-type byte out of range, as in a random image, leaves the current model type in
        // force.
        if (image.GetByte(kModelTypeAddress) < kModelTypeCount)
            settings.modelType = image.GetByte(kModelTypeAddress);
        std::vector<std::string> texts;
        for (auto& listing : Listings()) {
            // The listing's position in Listings() indexes the parallel m_places list of that
            // page's cells.
            for (const auto& [col, row] : m_places[&listing - Listings().data()])
                texts.push_back(listing->Text(col, row));
        }
        Main().WorkingImage().Assign(kept);
        settings.modelType = keptType;
        return texts;
    }

    // The listings of the pages and, per page, the cells the comparison takes (built once).
    std::vector<std::unique_ptr<cuiSheetListing>>& Listings() {
        // Built on the first call only, so every later call yields the same cells in the same
        // order. This lets two text vectors be compared index by index.
        if (m_listings.empty()) {
            std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
            for (const datTreePage& page : ReadTreePages(m_rig.GTex())) {
                // Maker-only pages are not taken.
                if (page.makerOnly) continue;
                m_listings.push_back(std::make_unique<cuiSheetListing>(m_rig.GTex(), page.sheetKey,
                                                                       RadioSheetState(Main())));
                cuiSheetListing& listing = *m_listings.back();
                m_places.emplace_back();
                for (int32_t row = listing.Sheet().FixedRows(); row < listing.RowCount(); ++row) {
                    for (int32_t col = listing.Sheet().FixedCols(); col < listing.ColCount();
                         ++col) {
                        const cmcCellObj& cell = listing.Cell(col, row);
                        // Fixed rows and columns, unlabeled cells and cells that cannot be
                        // selected are skipped.
                        if (cell.GetLabel() == CL_None || !cell.IsSelectable()) continue;
                        // Only the first cell with a given category, label and index across all
                        // pages is kept. A value shown on several pages is therefore evaluated
                        // once.
                        if (seen.emplace(cell.GetCategory(), cell.GetLabel(), cell.GetIndex())
                                .second)
                            m_places.back().emplace_back(col, row);
                    }
                }
            }
        }
        return m_listings;
    }

    // The pairs of texts that differ between the oracle's evaluations of a and b.
    std::vector<std::pair<std::string, std::string>> OracleChanges(const cmcEeprom& a,
                                                                   const cmcEeprom& b) {
        const std::vector<std::string> before = AllTexts(a);
        const std::vector<std::string> after = AllTexts(b);
        std::vector<std::pair<std::string, std::string>> changes;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) changes.emplace_back(before[i], after[i]);
        return changes;
    }

    // Drops the names so the comparison's cells can be matched against the oracle's bare text
    // pairs.
    static std::vector<std::pair<std::string, std::string>> Pairs(
        const datImageDifferences& differences) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const datCellDifference& cell : differences.cells)
            pairs.emplace_back(cell.before, cell.after);
        return pairs;
    }

    // The comparison's claims checked against the oracle: the same changed cells in the same
    // order, every differing byte either shown by a cell or listed, and a listed byte put alone
    // into a changes no text (sampled, the oracle is slow).
    void CheckAgainstOracle(const cmcEeprom& a, const cmcEeprom& b) {
        // The comparison must list the same changed texts, in the same order, as the oracle.
        const datImageDifferences differences = Main().ImageDiff().Compare(a, b);
        EXPECT_EQ(Pairs(differences), OracleChanges(a, b));
        std::set<int32_t> listed;
        // Each listed byte must really differ, with before taken from a and after from b.
        for (const datByteDifference& byte : differences.bytes) {
            EXPECT_NE(byte.before, byte.after);
            EXPECT_EQ(byte.before, a.GetByte(byte.address));
            EXPECT_EQ(byte.after, b.GetByte(byte.address));
            listed.insert(byte.address);
        }
        std::vector<int32_t> shown;
        // Differing addresses that are not listed are the ones the comparison claims a cell shows.
        for (int32_t address = 0; address < kImageSize; ++address) {
            if (a.GetByte(address) != b.GetByte(address) && !listed.count(address))
                shown.push_back(address);
        }
        // A fixed seed keeps the sample the same on every run. At most six addresses of each kind
        // are tried, because each try runs the oracle twice.
        std::mt19937 random(23);
        std::vector<int32_t> listedSample(listed.begin(), listed.end());
        std::shuffle(listedSample.begin(), listedSample.end(), random);
        std::shuffle(shown.begin(), shown.end(), random);
        // Copies a with only this one byte taken from b, and tells whether the oracle then sees
        // any text change.
        const auto changesAlone = [&](int32_t address) {
            cmcEeprom one;
            one.Assign(a);
            one.SetByte(address, b.GetByte(address));
            return !OracleChanges(a, one).empty();
        };
        for (size_t i = 0; i < std::min<size_t>(listedSample.size(), 6); ++i)
            EXPECT_FALSE(changesAlone(listedSample[i])) << listedSample[i];
        for (size_t i = 0; i < std::min<size_t>(shown.size(), 6); ++i)
            EXPECT_TRUE(changesAlone(shown[i])) << shown[i];
    }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    std::vector<std::unique_ptr<cuiSheetListing>> m_listings;
    std::vector<std::vector<std::pair<int32_t, int32_t>>> m_places;
};

// Identical images give an empty result. The rest checks that Compare leaves the working image and
// the model type exactly as they were.
TEST_F(ImageDiffTest, IdenticalImagesDifferInNothingAndTheDocumentStaysAsItWas) {
    cmcEeprom image;
    image.Assign(Main().WorkingImage());
    cmcEeprom other;
    other.Assign(image);
    EXPECT_TRUE(Main().ImageDiff().Compare(image, other).IsEmpty());

    // Flipping every bit of byte 0x1000 makes other differ from image. The working image is
    // changed too, so its snapshot differs from image.
    other.SetByte(0x1000, static_cast<uint8_t>(~other.GetByte(0x1000)));
    Main().WorkingImage().SetByte(0x2000, 0x5A);
    cmcEeprom working;
    working.Assign(Main().WorkingImage());
    const int32_t modelType = m_rig.Environ().Settings().modelType;
    Main().ImageDiff().Compare(image, other);
    EXPECT_FALSE(Main().WorkingImage().Differs(working));
    // Either image may be the working image itself.
    const datImageDifferences differences =
        Main().ImageDiff().Compare(Main().WorkingImage(), other);
    EXPECT_FALSE(Main().WorkingImage().Differs(working));
    for (const datByteDifference& byte : differences.bytes) {
        EXPECT_EQ(byte.before, working.GetByte(byte.address));
        EXPECT_EQ(byte.after, other.GetByte(byte.address));
    }
    EXPECT_EQ(m_rig.Environ().Settings().modelType, modelType);
}

TEST_F(ImageDiffTest, OneChannelCommentIsNamedByPageRowAndColumnOnEveryPageThatShowsIt) {
    cmcEeprom before;
    before.Assign(Main().WorkingImage());
    cmcEeprom after;
    after.Assign(before);
    // Only the name of International channel 15 is changed. The result must therefore name cells
    // and list no byte.
    datCh record(&after);
    record.LoadRecord(clsRecordGroup::IntCh, 15);
    std::memcpy(record.name, "CALLING   ", sizeof record.name);
    record.StoreRecord();
    const datImageDifferences differences = Main().ImageDiff().Compare(before, after);
    ASSERT_FALSE(differences.cells.empty());
    EXPECT_TRUE(differences.bytes.empty());
    // The first is the International page's; the comment is shared by the banks that list the
    // channel, each page naming it by the same row.
    const std::string& first = differences.cells.front().name;
    ASSERT_EQ(first.rfind("International channels, ", 0), 0u) << first;
    // The row part starts at the first ", ", so a name "page, row, Comment" gives ", row,
    // Comment". Each page showing the channel must contain that same part.
    const std::string row = first.substr(first.find(", "));
    EXPECT_EQ(row.substr(row.size() - 9), ", Comment") << first;
    for (const datCellDifference& cell : differences.cells) {
        EXPECT_NE(cell.name.find(row), std::string::npos) << cell.name;
        EXPECT_EQ(cell.after.substr(0, 7), "CALLING") << cell.name;
        EXPECT_NE(cell.before, cell.after);
        // The parts a list shows in columns make up the name.
        EXPECT_EQ(cell.name, cell.page + ", " + cell.row + ", " + cell.column);
        EXPECT_EQ(cell.column, "Comment");
    }
    EXPECT_EQ(differences.cells.front().page, "International channels");
}

// Two initial files of different model types differ in many places, including the model-type byte.
TEST_F(ImageDiffTest, InitialFilesOfTwoModelsGiveWhatEvaluatingEveryCellGives) {
    cmcEeprom a;
    cmcEeprom b;
    LoadInitial(0, a);
    LoadInitial(3, b);
    CheckAgainstOracle(a, b);
}

// Seed 5 fills every byte at random, and then only the layout byte is set to kMapRevision, the
// value the templates carry.
TEST_F(ImageDiffTest, ARandomImageAgainstAnInitialFileNamesEveryDifferingByte) {
    cmcEeprom a;
    LoadInitial(0, a);
    cmcEeprom b;
    b.SetSize(kImageSize);
    std::mt19937 random(5);
    for (int32_t address = 0; address < kImageSize; ++address)
        b.SetByte(address, static_cast<uint8_t>(random()));
    b.SetByte(kLayoutAddress, kMapRevision);
    CheckAgainstOracle(a, b);
}

}  // namespace
