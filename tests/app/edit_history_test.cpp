// The edit history alone: steps of changed byte runs, undo and redo back and forth to the exact
// bytes, the document a step replaces, changes folded into the newest step, and the bounds.
#include "app/edit_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/eeprom.h"
#include "support/image_bytes.h"

namespace {

constexpr int32_t kSize = 18224;

class EditHistoryTest : public testing::Test {
protected:
    EditHistoryTest() {
        m_image.SetSize(kSize);
        for (int32_t a = 0; a < kSize; ++a)
            m_image.SetByte(a, static_cast<uint8_t>(a * 7));
        m_history.Reset(m_image, Document("boat.icf"));
    }

    static std::shared_ptr<datHistoryDocument> Document(const std::string& path) {
        auto document = std::make_shared<datHistoryDocument>();
        document->path = path;
        return document;
    }

    // Writes value at each address and records one step named name.
    bool Step(const std::string& name, std::vector<int32_t> addresses, uint8_t value) {
        for (const int32_t a : addresses)
            m_image.SetByte(a, value);
        return m_history.Record(m_image, {name, std::nullopt});
    }

    cmcEeprom m_image;
    indEditHistory m_history;
};

TEST_F(EditHistoryTest, UndoAndRedoWalkThroughEveryStateExactly) {
    std::vector<std::vector<uint8_t>> states = {ImageBytes(m_image)};
    // Runs of one byte, of bytes close together, far apart, at both ends of the image.
    const std::vector<std::vector<int32_t>> changes = {
        {0x1000}, {0x1000, 0x1003, 0x1009}, {0, kSize - 1}, {5, 6, 7, 8, 9000}, {0x22E0}};
    for (size_t i = 0; i < changes.size(); ++i) {
        ASSERT_TRUE(Step("step " + std::to_string(i), changes[i], static_cast<uint8_t>(0xA0 + i)));
        states.push_back(ImageBytes(m_image));
    }
    for (size_t i = changes.size(); i > 0; --i) {
        EXPECT_EQ(m_history.UndoName(), "step " + std::to_string(i - 1));
        ASSERT_TRUE(m_history.Undo(m_image).has_value());
        EXPECT_EQ(ImageBytes(m_image), states[i - 1]) << "after undoing step " << i - 1;
    }
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_FALSE(m_history.Undo(m_image).has_value());
    for (size_t i = 1; i <= changes.size(); ++i) {
        ASSERT_TRUE(m_history.Redo(m_image).has_value());
        EXPECT_EQ(ImageBytes(m_image), states[i]) << "after redoing step " << i - 1;
    }
    EXPECT_FALSE(m_history.CanRedo());
}

TEST_F(EditHistoryTest, NothingChangedMakesNoStep) {
    EXPECT_FALSE(m_history.Record(m_image, {"nothing", std::nullopt}));
    // A byte written with the value it had.
    const uint8_t value = m_image.GetByte(0x1000);
    EXPECT_FALSE(Step("same value", {0x1000}, value));
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_EQ(m_history.StepCount(), 0u);
}

TEST_F(EditHistoryTest, ANewStepDropsTheStepsThatCouldBeRedone) {
    Step("a", {1}, 1);
    Step("b", {2}, 2);
    m_history.Undo(m_image);
    EXPECT_EQ(m_history.RedoName(), "b");
    Step("c", {3}, 3);
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.UndoName(), "c");
    m_history.Undo(m_image);
    EXPECT_EQ(m_history.UndoName(), "a");
    EXPECT_EQ(m_history.RedoName(), "c");
}

TEST_F(EditHistoryTest, TheTurnNamesThePlaceAndTheBytesItWrote) {
    datStepPlace place{"GI_Sheet_DscIndId", {8, 99, 0}};
    m_image.SetByte(0x0B98, 0x01);
    m_image.SetByte(0x0B99, 0x01);
    m_history.Record(m_image, {"groups", place});
    const std::optional<datStepTurn> turn = m_history.Undo(m_image);
    ASSERT_TRUE(turn.has_value());
    ASSERT_TRUE(turn->label.place.has_value());
    EXPECT_EQ(turn->label.place->sheet, "GI_Sheet_DscIndId");
    EXPECT_EQ(turn->label.place->cell.label, 99);
    EXPECT_TRUE(turn->Touches(0x0B98));
    EXPECT_FALSE(turn->Touches(0x0B00));
    EXPECT_EQ(turn->document, nullptr);
}

TEST_F(EditHistoryTest, AStepThatReplacedTheDocumentTurnsItBackAndForth) {
    const std::shared_ptr<datHistoryDocument> first = m_history.Document();
    Step("edit", {10}, 0x11);
    m_image.SetByte(20, 0x22);
    const std::shared_ptr<datHistoryDocument> second = Document("other.icf");
    ASSERT_TRUE(m_history.Record(m_image, {"Open other.icf", std::nullopt}, second));
    EXPECT_EQ(m_history.Document(), second);

    const std::optional<datStepTurn> back = m_history.Undo(m_image);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->document, first);
    EXPECT_EQ(m_history.Document(), first);
    // A plain step leaves the document alone.
    EXPECT_EQ(m_history.Undo(m_image)->document, nullptr);
    m_history.Redo(m_image);
    EXPECT_EQ(m_history.Redo(m_image)->document, second);
}

TEST_F(EditHistoryTest, ADocumentOfTheSameBytesIsStillAStep) {
    // Opening a file that holds what the window holds changes the file, not the bytes.
    EXPECT_TRUE(m_history.Record(m_image, {"Open copy.icf", std::nullopt}, Document("copy.icf")));
    EXPECT_EQ(m_history.Undo(m_image)->document->path, "boat.icf");
    // The same document again is nothing.
    EXPECT_FALSE(m_history.Record(m_image, {"Open boat.icf", std::nullopt}, Document("boat.icf")));
}

TEST_F(EditHistoryTest, ChangesFoldedIntoTheNewestStepGoWithIt) {
    const std::vector<uint8_t> before = ImageBytes(m_image);
    Step("edit", {0x0B92, 0x0B93}, 0x05);
    // Derived bytes, one of them inside the step's run and one outside.
    m_image.SetByte(0x0B93, 0x06);
    m_image.SetByte(0x0A60, 0x05);
    m_history.FoldIntoNewest(m_image);
    const std::vector<uint8_t> after = ImageBytes(m_image);
    EXPECT_FALSE(m_history.HasChanges(m_image));
    m_history.Undo(m_image);
    EXPECT_EQ(ImageBytes(m_image), before);
    m_history.Redo(m_image);
    EXPECT_EQ(ImageBytes(m_image), after);
}

TEST_F(EditHistoryTest, ChangesBeforeAnyStepBecomeWhereTheHistoryStarts) {
    m_image.SetByte(100, 0x01);
    m_history.FoldIntoNewest(m_image);
    EXPECT_FALSE(m_history.CanUndo());
    Step("edit", {200}, 0x02);
    m_history.Undo(m_image);
    EXPECT_EQ(m_image.GetByte(100), 0x01);
}

TEST_F(EditHistoryTest, UndoFirstFoldsChangesMadeOutsideAnyStep) {
    const std::vector<uint8_t> before = ImageBytes(m_image);
    Step("edit", {300}, 0x33);
    m_image.SetByte(301, 0x44);
    m_history.Undo(m_image);
    EXPECT_EQ(ImageBytes(m_image), before);
}

TEST_F(EditHistoryTest, TenThousandEditsKeepTheNewestFiveHundred) {
    std::vector<uint8_t> atEdit9500;
    for (int32_t i = 0; i < 10000; ++i) {
        // Every edit changes a cell of its own and a shared one, as channel edits do.
        Step("edit " + std::to_string(i), {0x0F10 + i % 4210, 0x2000}, static_cast<uint8_t>(i));
        if (i == 9499) atEdit9500 = ImageBytes(m_image);
    }
    EXPECT_EQ(m_history.StepCount(), indEditHistory::kMaxSteps);
    EXPECT_LE(m_history.ByteCount(), indEditHistory::kMaxBytes);
    for (size_t i = 0; i < indEditHistory::kMaxSteps; ++i)
        ASSERT_TRUE(m_history.Undo(m_image).has_value());
    EXPECT_FALSE(m_history.CanUndo());
    EXPECT_EQ(ImageBytes(m_image), atEdit9500);
}

TEST_F(EditHistoryTest, LargeStepsStayWithinTheMemoryBound) {
    // Every step rewrites the whole image: the memory runs out long before the count.
    for (int32_t i = 0; i < 1000; ++i) {
        m_image.Fill(static_cast<uint8_t>(i % 2 == 0 ? 0x00 : 0xFF));
        ASSERT_TRUE(m_history.Record(m_image, {"page", std::nullopt}));
        ASSERT_LE(m_history.ByteCount(), indEditHistory::kMaxBytes);
    }
    EXPECT_LT(m_history.StepCount(), indEditHistory::kMaxSteps);
    EXPECT_GT(m_history.ByteCount(), indEditHistory::kMaxBytes - 2 * kSize - 1024);
    // What is left still turns exactly.
    m_history.Undo(m_image);
    EXPECT_EQ(m_image.GetByte(0), 0x00);
    EXPECT_EQ(m_image.GetByte(kSize - 1), 0x00);
}

}  // namespace
