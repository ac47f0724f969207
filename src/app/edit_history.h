#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sheet_view.h"

class cmcEeprom;

// The document a step leaves the program in, beside the image: its file, the model type it is
// edited under, and what counts as unchanged. Steps that replace the document (New, Open, a clone
// read, a model change) hold the one before and the one after; the steps between two of them
// share the document object, so a save changes it for all of them.
struct datHistoryDocument {
    std::string path;  // "" for an untitled document
    int32_t modelType = 0;
    // No file holds the document (a clone read, a backup opened as untitled, a restored copy):
    // it counts as changed whatever the image.
    bool unsaved = false;
    std::vector<uint8_t> saved;  // the image as last saved, opened or made new
};

// Where a step's change was made: the page (its full sheet name) and the cell the cursor goes
// back to when the step is undone or redone.
struct datStepPlace {
    std::string sheet;
    datCellBinding cell;
};

// What a step is called in the Edit menu and where it was made.
struct datStepLabel {
    std::string name;
    std::optional<datStepPlace> place;
};

// What undoing or redoing a step changed, for the controller to follow.
struct datStepTurn {
    datStepLabel label;
    // The document the program is in now, when the step replaced the document; else none.
    std::shared_ptr<datHistoryDocument> document;
    // The address ranges whose bytes were written, each first and last address.
    std::vector<std::pair<int32_t, int32_t>> ranges;

    bool Touches(int32_t address) const;
};

// The edit history of the working image: undo and redo, one step per user action.
//
// A step keeps only the byte runs the action changed, each with its bytes before and after, so
// that a step of one cell holds a few bytes and a pasted page some kilobytes. The history keeps a
// copy of the image as the newest step left it (the baseline); Record compares the image with it
// and makes a step of what differs, so every path that changes the image is caught whole, however
// it got there. It holds at most kMaxSteps steps and kMaxBytes of memory; the oldest go first.
//
// The history knows nothing of cells, pages or files: the main controller names the steps, says
// when a step replaced the document, and follows what Undo and Redo answer (main_controller.h).
class indEditHistory {
public:
    static constexpr size_t kMaxSteps = 500;
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    indEditHistory() = default;
    indEditHistory(const indEditHistory&) = delete;
    indEditHistory& operator=(const indEditHistory&) = delete;

    // Forgets every step: the history starts at image, in document.
    void Reset(const cmcEeprom& image, std::shared_ptr<datHistoryDocument> document);

    // Whether image differs from the state the newest step left.
    bool HasChanges(const cmcEeprom& image) const;
    // Makes a step of what image changed since the newest step, named by label, and drops the
    // steps that could be redone. With document, the step replaced the document by that one: a
    // step is made when the bytes or the document changed. Answers whether a step was made.
    bool Record(const cmcEeprom& image, datStepLabel label,
                std::shared_ptr<datHistoryDocument> document = nullptr);
    // What image changed since the newest step is no user action of its own (the normalisation
    // before a save or a write, which derives bytes from others): it becomes part of that step,
    // so undoing it goes back to before both. Without a step the history simply starts there.
    void FoldIntoNewest(const cmcEeprom& image);

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_steps.size(); }
    // The name of the step Undo or Redo would turn; "" when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    // Turns image back to how it was before the newest step, or forward by the next one; changes
    // made since the newest step are folded into it first. None when there is no such step.
    std::optional<datStepTurn> Undo(cmcEeprom& image);
    std::optional<datStepTurn> Redo(cmcEeprom& image);

    // The document at the present step. A save changes it in place.
    const std::shared_ptr<datHistoryDocument>& Document() const { return m_document; }

    // The steps held, undoable and redoable, and the memory they take.
    size_t StepCount() const { return m_steps.size(); }
    size_t ByteCount() const { return m_bytes; }

private:
    struct clsRun {
        int32_t address;
        int32_t length;
    };
    struct datStep {
        datStepLabel label;
        std::vector<clsRun> runs;
        // For each run in order: its bytes before the step, then its bytes after.
        std::vector<uint8_t> bytes;
        std::shared_ptr<datHistoryDocument> documentBefore;  // both set for a step that
        std::shared_ptr<datHistoryDocument> documentAfter;   // replaced the document
        size_t cost = 0;
    };

    // The runs in which image differs from the baseline, with their bytes, appended to step.
    void CollectChanges(const cmcEeprom& image, datStep& step) const;
    // Writes the step's bytes (after, or before when back) into image and the baseline.
    datStepTurn Turn(const datStep& step, bool back, cmcEeprom& image);
    static size_t CostOf(const datStep& step);
    void DropRedoSteps();
    void KeepWithinBounds();

    std::vector<uint8_t> m_baseline;
    std::deque<datStep> m_steps;
    size_t m_position = 0;  // steps before it are done, from it on they can be redone
    size_t m_bytes = 0;
    std::shared_ptr<datHistoryDocument> m_document = std::make_shared<datHistoryDocument>();
};
