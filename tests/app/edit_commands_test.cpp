// The edit history as the main controller keeps it: every kind of user action is one step that
// Undo and Redo turn back and forth to the exact bytes, the document a step replaced comes back
// with it, the modified mark follows, and the page and cursor follow a turned step.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "app/edit_step.h"
#include "app/fake_frame.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/position_codec.h"
#include "overlay/cell_capsule.h"
#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "overlay/cell_registry.h"
#include "support/controller_rig.h"
#include "support/fake_grid.h"
#include "support/fake_serial.h"
#include "support/image_bytes.h"
#include "support/manual_scheduler.h"
#include "support/model_clone_file.h"

namespace {

// A request as a sheet makes it: on the cell of a binding, with a grid.
struct Request {
    // The constructor names only the cell; every other field keeps its default, so the request is
    // an ordinary one with no key, no text, no command argument, no chosen item and no row range.
    Request(int32_t category, int32_t label, int32_t index)
        : category(category), label(label), index(index) {}
    // Only the key code is set and the mode is left as it was, so Key can follow Typed or
    // Committed without undoing them.
    Request& Key(int32_t key) {
        code = key;
        return *this;
    }
    Request& Typed(std::string text) {
        mode = clsMode::kTyped;
        input = std::move(text);
        return *this;
    }
    // A dialog's result, or with Chosen a selection list's.
    Request& Committed(std::string text = "") {
        mode = clsMode::kCommitted;
        input = std::move(text);
        return *this;
    }
    // The item is stored first and Committed() then runs with empty text, so a selection always
    // arrives in committed mode with no input text, even after an earlier Typed.
    Request& Chosen(int32_t itemLabel, int32_t itemIndex) {
        chosen = std::make_pair(itemLabel, itemIndex);
        return Committed();
    }
    // The popup label travels in the request argument, and the mode stays ordinary unless another
    // builder changes it.
    Request& Command(int32_t popupLabel) {
        argument = popupLabel;
        return *this;
    }
    // Both ends are kept; Run turns them into the active-range flag and the range fields of the
    // capsule.
    Request& Rows(int32_t low, int32_t high) {
        rows = std::make_pair(low, high);
        return *this;
    }

    int32_t category;
    int32_t label;
    int32_t index;
    // kNone means no key was pressed, which Run passes on as the request code.
    int32_t code = clsKey::kNone;
    int32_t mode = clsMode::kOrdinary;
    std::string input;
    int32_t argument = 0;
    // When set, Run makes a CT_Null cell from this label and index and hangs it on an owner
    // capsule.
    std::optional<std::pair<int32_t, int32_t>> chosen;
    std::optional<std::pair<int32_t, int32_t>> rows;  // selected on the page
};

// Each test gets a new scheduler, serial backend, rig, frame and grid, so no history, scripted
// answer or saved file carries over between tests.
class EditCommandsTest : public testing::Test {
protected:
    // Setup binds the controller to m_frame before any test body runs, so the frame's sheet, tree
    // and historyChanges reflect what the controller does.
    EditCommandsTest() { Main().Setup(&m_frame, {"ktv818x"}); }

    indMain& Main() { return m_rig.Main(); }
    const indEditHistory& History() { return Main().EditHistory(); }

    // The text a cell shows now.
    static std::string Text(int32_t category, int32_t label, int32_t index) {
        cmcCellObj cell = CellOf(category, label, index);
        return GetCellText(cell, 0);
    }

    // The cell is parsed from text of the form "{(%Category.Label[index])}" built from the names
    // of the ids, with empty sheet variables.
    static cmcCellObj CellOf(int32_t category, int32_t label, int32_t index) {
        cmcCellObj cell;
        clsSheetVariables variables{};
        cell.ParseCell("{(%" + std::string(CategoryName(category)) + "." +
                           std::string(LabelName(label)) + "[" + std::to_string(index) + "])}",
                       &variables, nullptr);
        return cell;
    }

    // The capsule holds pointers to cell, chosen and owner, so these locals must live until
    // EvaluateCell returns; they are therefore declared in this frame and not inside the branches.
    void Run(const Request& request) {
        cmcCellObj cell = CellOf(request.category, request.label, request.index);
        cmcCellObj chosen;
        cmcCellCapsule owner;
        indActiveCell context;
        cmcCellCapsule capsule;
        capsule.grid = &m_grid;
        capsule.cell = &cell;
        capsule.requestCode = request.code;
        capsule.mode = request.mode;
        capsule.inputText = request.input;
        capsule.requestArgument = request.argument;
        if (request.chosen) {
            // The chosen item is always a CT_Null cell, whatever the category of the cell the
            // request is on.
            chosen = CellOf(CT_Null, request.chosen->first, request.chosen->second);
            owner.cell = &chosen;
            capsule.ownerCapsule = &owner;
        }
        if (request.rows) {
            capsule.sheetFlags = clsSheetFlag::kRangeActive;
            capsule.rangeLow = request.rows->first;
            capsule.rangeHigh = request.rows->second;
        }
        EvaluateCell(context, capsule, true);
    }

    // A clone file of the template of modelType with change applied.
    std::string WriteCloneFile(const std::string& name, int32_t modelType,
                               const std::function<void(cmcEeprom&)>& change = nullptr) {
        // The file goes into the rig's documents directory, and the returned path is what OpenPath
        // and OpenAsUntitled take; a null change keeps the template's bytes apart from the model
        // type.
        return SaveModelVariant(Main().TemplateImage(), (m_rig.documents / name).string(),
                                modelType, change);
    }

    // Members are built in declaration order, and m_serial and m_rig take references to
    // m_scheduler, so the scheduler must stay declared before them.
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    FakeGrid m_grid;
};

TEST_F(EditCommandsTest, EveryKindOfStepTurnsBackAndForthToTheExactBytes) {
    // The byte set at 0x0F10 makes boat.icf differ from the working image, so opening it passes
    // the ASSERT_NE on the bytes below.
    const std::string boat =
        WriteCloneFile("boat.icf", 0, [](cmcEeprom& image) { image.SetByte(0x0F10, 'B'); });
    const std::string other = WriteCloneFile("other.icf", 7);
    std::string backup =
        WriteCloneFile("backup.icf", 0, [](cmcEeprom& image) { image.SetByte(0x0F11, 'K'); });
    // The dialog text for 0 is parsed back into a value and 1234567 is added, so the latitude
    // committed below differs from that value.
    const int32_t latitude =
        *ParsePositionDialogText(PositionDialogText(0, clsAxis::Latitude), clsAxis::Latitude) +
        1234567;
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The cases run in order on one controller, so each starts from the state the one before it
    // left, after a save when that state was modified.
    const Case cases[] = {
        {"a typed MMSI", [&] { Run(Request(CT_DscIndId, CL_DscIndId_Id, 0).Typed("211234567")); }},
        {"a typed comment",
         [&] { Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("HARBOUR")); }},
        {"a choice stepped with Space",
         [&] { Run(Request(CT_IntCh, CL_ChList_Poc, 48).Key(clsKey::kSpace)); }},
        {"a choice stepped with Backspace",
         [&] { Run(Request(CT_Null, CL_RadioSet_ScanType, 0).Key(clsKey::kBackspace)); }},
        {"a choice from a selection list",
         [&] {
             // The item chosen is 1 when the byte at 0x0ACE is 0 and 0 otherwise, so it always
             // differs from what that byte holds and the choice is a change.
             const int32_t value = Main().WorkingImage().GetByte(0x0ACE) == 0 ? 1 : 0;
             Run(Request(CT_Null, CL_RadioSet_ScanType, 0).Chosen(Flex0, value));
         }},
        {"a position from the entry dialog",
         [&] {
             // A name is typed first, which is a step of its own, so this action takes two steps
             // to undo.
             Run(Request(CT_Waypoint, CL_Waypt_Name, 3).Typed("BUOY"));
             Run(Request(CT_Waypoint, CL_Waypt_Lat, 3)
                     .Committed(PositionDialogText(latitude, clsAxis::Latitude)));
         }},
        {"a row paste",
         [&] {
             Run(Request(CT_Waypoint, CL_Waypt_Name, 0).Typed("HOME"));
             Run(Request(CT_Waypoint, CL_Waypt_Name, 0).Command(CL_PMenu_Copy));
             // This answer is for the question the paste asks; without it the host would have no
             // scripted answer to give.
             m_rig.host.answers = {cmcMessageAnswer::Ok};
             Run(Request(CT_Waypoint, CL_Waypt_Name, 7).Command(CL_PMenu_Paste));
         }},
        {"a row delete",
         [&] {
             m_rig.host.answers = {cmcMessageAnswer::Ok};
             // Rows 0 to 1 are the selection, and the scripted Ok answers the delete's
             // confirmation.
             Run(Request(CT_Waypoint, CL_Waypt_Name, 0).Command(CL_PMenu_Delete).Rows(0, 1));
         }},
        {"New", [&] { Main().NewDocument(); }},
        {"Open", [&] { Main().OpenPath(boat); }},
        {"Open of another model type", [&] { Main().OpenPath(other); }},
        {"a backup opened as untitled", [&] { Main().OpenAsUntitled(backup); }},
        {"a model change",
         [&] {
             m_rig.host.answers = {cmcMessageAnswer::Ok};
             // The target is 12 when the model is already 13 and 13 otherwise, so the model always
             // changes.
             Main().ChangeModel(Main().ModelType() == 13 ? 12 : 13, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some steps need a changed document to ask about: it is saved first, so that they ask
        // nothing.
        if (Main().IsModified()) {
            // This path is the one the save asks for; a case with an unsaved document would
            // otherwise have to ask first whether to keep its changes.
            m_rig.host.savePaths = {(m_rig.documents / "saved.icf").string()};
            ASSERT_TRUE(Main().SaveDocument());
        }
        // An action of several requests (the waypoint ones) is several steps: all of them are
        // undone and redone.
        const std::vector<uint8_t> before = ImageBytes(Main().WorkingImage());
        const std::string pathBefore = Main().GetDocumentPath();
        const int32_t modelBefore = Main().ModelType();
        c.act();
        const std::vector<uint8_t> after = ImageBytes(Main().WorkingImage());
        const std::string pathAfter = Main().GetDocumentPath();
        const int32_t modelAfter = Main().ModelType();
        ASSERT_TRUE(History().CanUndo());
        // Each case must change the bytes, or undoing back to them below would prove nothing.
        ASSERT_NE(before, after);
        // The count is kept so the loops below can show that turning steps neither adds steps nor
        // drops them.
        const size_t steps = History().StepCount();
        // Undo back to before the action, however many steps it took.
        while (ImageBytes(Main().WorkingImage()) != before && History().CanUndo())
            Main().Undo();
        EXPECT_EQ(ImageBytes(Main().WorkingImage()), before);
        EXPECT_EQ(Main().GetDocumentPath(), pathBefore);
        EXPECT_EQ(Main().ModelType(), modelBefore);
        // The template's model-type byte must follow an undone model change as well as ModelType()
        // does.
        EXPECT_EQ(Main().TemplateImage().GetByte(kModelTypeAddress), modelBefore);
        while (History().CanRedo())
            Main().Redo();
        EXPECT_EQ(ImageBytes(Main().WorkingImage()), after);
        EXPECT_EQ(Main().GetDocumentPath(), pathAfter);
        EXPECT_EQ(Main().ModelType(), modelAfter);
        EXPECT_EQ(History().StepCount(), steps);
        // The count of unscripted questions must stay 0: no case may ask more questions than it
        // scripted answers for.
        EXPECT_EQ(m_rig.host.unscripted, 0);
        // Leftover answers are cleared, so an answer one case did not use cannot answer a question
        // in the next.
        m_rig.host.answers.clear();
    }
}

TEST_F(EditCommandsTest, EachRequestThatChangesNothingMakesNoStep) {
    // historyChanges is taken first, so the check at the end shows the frame heard of no change to
    // the history.
    const int32_t changes = m_frame.historyChanges;
    // A key on a cell that takes none, a value typed as it stands, a menu state.
    Run(Request(CT_IntCh, CL_ChList_No, 48).Key(clsKey::kSpace));
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed(Text(CT_IntCh, CL_ChList_Comment, 48)));
    // This is a request on the Undo menu item when there is nothing to undo.
    Run(Request(CT_Null, CL_Menu_Edit_Undo, 0));
    // A copy only reads rows, so the image is left as it was.
    Run(Request(CT_Waypoint, CL_Waypt_Name, 0).Command(CL_PMenu_Copy));
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(m_frame.historyChanges, changes);
}

TEST_F(EditCommandsTest, UndoAfterARowPasteRestoresEveryRow) {
    Main().OpenSheet("GI_Sheet_Waypoint");
    // Rows 0 to 9 and rows 20 to 29 get different words, so a paste over rows 20 to 29 is visible,
    // and so is an undo of it.
    for (int32_t i = 0; i < 10; ++i)
        Run(Request(CT_Waypoint, CL_Waypt_Name, i).Typed("MARK " + std::to_string(i)));
    for (int32_t i = 20; i < 30; ++i)
        Run(Request(CT_Waypoint, CL_Waypt_Name, i).Typed("KEEP " + std::to_string(i)));
    const std::vector<uint8_t> before = ImageBytes(Main().WorkingImage());
    // Rows 0 to 9 are copied, ten rows, and the paste at row 20 then covers rows 20 to 29.
    Run(Request(CT_Waypoint, CL_Waypt_Name, 0).Command(CL_PMenu_Copy).Rows(0, 9));
    m_rig.host.answers = {cmcMessageAnswer::Ok};
    Run(Request(CT_Waypoint, CL_Waypt_Name, 20).Command(CL_PMenu_Paste));
    EXPECT_EQ(Text(CT_Waypoint, CL_Waypt_Name, 29), Text(CT_Waypoint, CL_Waypt_Name, 9));
    EXPECT_EQ(Main().EditStepName(false).value_or(""), "Page, paste 10 rows");
    // One Undo is enough, because the paste of all ten rows is a single step.
    Main().Undo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), before);
    for (int32_t i = 20; i < 30; ++i)
        EXPECT_NE(Text(CT_Waypoint, CL_Waypt_Name, i).find("KEEP"), std::string::npos) << i;
}

TEST_F(EditCommandsTest, UndoNamesTheStepAndGoesBackToItsPageAndCell) {
    Main().OpenSheet("GI_Sheet_IntCh");
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("OFFSHORE"));
    // EditStepName(false) names the step Undo would turn and EditStepName(true) the one Redo would
    // turn; right after an edit there is nothing to redo.
    EXPECT_EQ(Main().EditStepName(false).value_or(""), "International channel 49, Column");
    EXPECT_FALSE(Main().EditStepName(true).has_value());
    Main().OpenSheet("GI_Sheet_Common");
    // Undo is issued from another page, to show that it opens the step's page again and moves the
    // cursor to the step's cell.
    Main().Undo();
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
    ASSERT_TRUE(m_frame.sheet->movedTo.has_value());
    EXPECT_EQ(m_frame.sheet->movedTo->label, CL_ChList_Comment);
    EXPECT_EQ(m_frame.sheet->movedTo->index, 48);
    EXPECT_EQ(Main().EditStepName(true).value_or(""), "International channel 49, Column");
    EXPECT_FALSE(Main().EditStepName(false).has_value());
    // The frame must have been told that the history changed.
    EXPECT_GT(m_frame.historyChanges, 0);
}

TEST_F(EditCommandsTest, TurningAStepThatChangedTheChannelBanksAdjustsThePages) {
    Main().OpenSheet("GI_Sheet_IntCh");
    const uint8_t groups = Main().WorkingImage().GetByte(kChannelGroupsAddress);
    {
        // The step records the change when it leaves scope at the closing brace.
        indEditStep step(Main(), "banks");
        Main().WorkingImage().SetByte(kChannelGroupsAddress,
                                      static_cast<uint8_t>(groups ^ kCanadaGroupBit));
    }
    // The event brings the pages up to date with the edit, so canadaAfter is whether that page
    // shows once the bit is flipped.
    m_rig.Events().Send(cmcEvCode::SheetsChanged, 0, 0);
    const bool canadaAfter = m_frame.tree->IndexOfSheet("GI_Sheet_CanCh") >= 0;
    // Undo and Redo alone must add or remove the page, with no event sent.
    Main().Undo();
    EXPECT_EQ(m_frame.tree->IndexOfSheet("GI_Sheet_CanCh") >= 0, !canadaAfter);
    Main().Redo();
    EXPECT_EQ(m_frame.tree->IndexOfSheet("GI_Sheet_CanCh") >= 0, canadaAfter);
}

TEST_F(EditCommandsTest, TheModifiedMarkFollowsTheHistoryAndTheSavedState) {
    EXPECT_FALSE(Main().IsModified());
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("ONE"));
    EXPECT_TRUE(Main().IsModified());
    Main().Undo();
    EXPECT_FALSE(Main().IsModified());
    Main().Redo();
    EXPECT_TRUE(Main().IsModified());

    // A save in the middle of the history moves the unmodified state there.
    m_rig.host.savePaths = {(m_rig.documents / "boat.icf").string()};
    // The save moves the unmodified state to the state after ONE. TWO then leaves it, one Undo
    // comes back to it, and a second Undo leaves it again, since the state before ONE differs from
    // what was saved.
    ASSERT_TRUE(Main().SaveDocument());
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("TWO"));
    EXPECT_TRUE(Main().IsModified());
    Main().Undo();
    EXPECT_FALSE(Main().IsModified());
    Main().Undo();
    EXPECT_TRUE(Main().IsModified());
    Main().Redo();
    EXPECT_FALSE(Main().IsModified());
    Main().Redo();
    EXPECT_TRUE(Main().IsModified());
}

TEST_F(EditCommandsTest, WhatSavingNormalisesGoesWithTheChangeItFollows) {
    const std::vector<uint8_t> before = ImageBytes(Main().WorkingImage());
    // Channel 20 becomes the International bank's P channel: saving copies its number into
    // bytes derived from it.
    constexpr int32_t kPWord = 0x0B94;
    // The ASSERT below shows that choosing the P channel writes this index, 60, into the byte at
    // kPWord.
    constexpr int32_t kChannel20 = 60;
    // The byte must start out different, so the choice is a change.
    ASSERT_NE(Main().WorkingImage().GetByte(kPWord), kChannel20);
    // The attribute list's first choice: make it the P channel.
    Run(Request(CT_IntCh, CL_ChList_Atr, kChannel20).Chosen(Flex0, 1));
    ASSERT_EQ(Main().WorkingImage().GetByte(kPWord), kChannel20);
    const std::vector<uint8_t> edited = ImageBytes(Main().WorkingImage());
    m_rig.host.savePaths = {(m_rig.documents / "boat.icf").string()};
    ASSERT_TRUE(Main().SaveDocument());
    const std::vector<uint8_t> saved = ImageBytes(Main().WorkingImage());
    // The save must itself change bytes, or this test would not exercise what saving normalises.
    ASSERT_NE(saved, edited);
    EXPECT_FALSE(Main().IsModified());
    while (History().CanUndo())
        Main().Undo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), before);
    // Redo of the one edit step has to bring back the saved bytes and not just the edited ones, so
    // the save's changes went into that step and no new step was made for them.
    while (History().CanRedo())
        Main().Redo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), saved);
    EXPECT_FALSE(Main().IsModified());
}

TEST_F(EditCommandsTest, UndoOfAnOpenBringsBackTheDocumentBefore) {
    const std::string boat = WriteCloneFile("boat.icf", 0);
    ASSERT_TRUE(Main().OpenPath(boat));
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("EDITED"));
    const std::vector<uint8_t> edited = ImageBytes(Main().WorkingImage());
    // Open asks about the changes; No gives them up, but Undo still brings them back.
    m_rig.host.answers = {cmcMessageAnswer::No};
    ASSERT_TRUE(Main().OpenPath(WriteCloneFile("other.icf", 7)));
    EXPECT_EQ(Main().EditStepName(false).value_or(""), "Open other.icf");
    EXPECT_FALSE(Main().IsModified());
    EXPECT_EQ(Main().ModelType(), 7);

    // The first Undo turns the Open back: the path, the model, the tree's first node, the edited
    // bytes and the modified mark all return.
    Main().Undo();
    EXPECT_EQ(Main().GetDocumentPath(), boat);
    EXPECT_EQ(Main().ModelType(), 0);
    EXPECT_EQ(m_frame.tree->firstNodeText, "KT-V818X " + m_rig.Line("GI_AppInd_Model", 0));
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), edited);
    EXPECT_TRUE(Main().IsModified());
    // The second Undo turns back the typed comment, which gives the unmodified state of boat.icf.
    Main().Undo();
    EXPECT_FALSE(Main().IsModified());
    EXPECT_EQ(Main().GetDocumentPath(), boat);
}

TEST_F(EditCommandsTest, TenThousandEditsKeepTheNewestFiveHundredSteps) {
    // The states after the newest steps (an inhibited channel's comment takes no edit).
    std::deque<std::vector<uint8_t>> states{ImageBytes(Main().WorkingImage())};
    for (int32_t i = 0; i < 10000; ++i) {
        // i % 421 cycles over channels 0 to 420; an edit that leaves the bytes as they were is
        // skipped below and adds no state.
        Run(Request(CT_IntCh, CL_ChList_Comment, i % 421).Typed("C" + std::to_string(i)));
        if (ImageBytes(Main().WorkingImage()) == states.back()) continue;
        states.push_back(ImageBytes(Main().WorkingImage()));
        // The oldest state is dropped once the deque grows past kMaxSteps + 1, just as the history
        // drops its oldest step.
        if (states.size() > indEditHistory::kMaxSteps + 1) states.pop_front();
    }
    ASSERT_EQ(states.size(), indEditHistory::kMaxSteps + 1);
    EXPECT_EQ(History().StepCount(), indEditHistory::kMaxSteps);
    for (size_t i = 0; i < indEditHistory::kMaxSteps; ++i)
        Main().Undo();
    EXPECT_FALSE(History().CanUndo());
    // The oldest step kept goes back to the state before it, and no further.
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), states.front());
}

TEST_F(EditCommandsTest, StepsMadeInsideAStepJoinIt) {
    {
        indEditStep outer(Main(), "three comments");
        // SetPlace gives the outer step a page and cell, which is why Undo opens GI_Sheet_IntCh
        // below.
        outer.SetPlace({"GI_Sheet_IntCh", {CT_IntCh, CL_ChList_Comment, 3}});
        for (int32_t i = 3; i < 6; ++i)
            Run(Request(CT_IntCh, CL_ChList_Comment, i).Typed("X"));
        {
            indEditStep inner(Main(), "inner");
            Main().WorkingImage().SetByte(0x2000, 0x5A);
        }
        // Inside the outer step nothing has been recorded yet, so there is no step for Undo to
        // name.
        EXPECT_FALSE(Main().EditStepName(false).has_value());
    }
    EXPECT_EQ(History().StepCount(), 1u);
    EXPECT_EQ(Main().EditStepName(false).value_or(""), "three comments");
    Main().Undo();
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(EditCommandsTest, AStepTakesNothingThatChangedBeforeItBegan) {
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("FIRST"));
    const std::vector<uint8_t> afterFirst = ImageBytes(Main().WorkingImage());
    // A change that is no step of its own (as what saving normalises) ...
    Main().WorkingImage().SetByte(0x2000, 0x5A);
    const std::vector<uint8_t> beforeSecond = ImageBytes(Main().WorkingImage());
    {
        indEditStep step(Main(), "second");
        Main().WorkingImage().SetByte(0x2001, 0x5B);
    }
    Main().Undo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), beforeSecond);
    // ... goes with the step before.
    Main().Undo();
    // Undoing FIRST also undoes the byte at 0x2000, so the image is no longer afterFirst; Redo
    // then brings back both changes together.
    EXPECT_NE(ImageBytes(Main().WorkingImage()), afterFirst);
    Main().Redo();
    EXPECT_EQ(ImageBytes(Main().WorkingImage()), beforeSecond);
}

TEST_F(EditCommandsTest, TheCommandLineKeepsNoHistory) {
    // With history off, edits make no steps at all, but the modified mark is still set.
    Main().KeepEditHistory(false);
    Run(Request(CT_IntCh, CL_ChList_Comment, 48).Typed("ONE"));
    EXPECT_FALSE(Main().EditStepName(false).has_value());
    EXPECT_EQ(History().StepCount(), 0u);
    EXPECT_TRUE(Main().IsModified());
}

}  // namespace
