/*
 * Records each step as the byte runs in which the image differs from m_baseline, a copy of the
 * image as the newest step left it. Each run stores its old bytes, then its new ones. Record
 * diffs, appends the step, drops the redo steps and trims the oldest steps to the bounds. Undo and
 * Redo first fold pending changes into the newest step, then Turn writes one half of each run into
 * both the image and the baseline, so the baseline keeps matching the image. m_bytes is the sum of
 * the steps' costs, and every removal subtracts the removed step's cost.
 */
#include "app/edit_history.h"

#include <algorithm>
#include <cstring>

#include "model/eeprom.h"

namespace {

// Changed bytes closer than this are kept in one run: a run's own bookkeeping costs more than the
// few unchanged bytes between them.
constexpr size_t kJoinGap = 8;

// Compares every field, so Record makes no step when the document handed over equals the present
// one.
bool SameDocument(const datHistoryDocument& a, const datHistoryDocument& b) {
    return a.path == b.path && a.modelType == b.modelType && a.unsaved == b.unsaved &&
           a.saved == b.saved;
}

}  // namespace

// Both ends are inclusive.
bool datStepTurn::Touches(int32_t address) const {
    return std::any_of(ranges.begin(), ranges.end(), [address](const auto& range) {
        return address >= range.first && address <= range.second;
    });
}

void indEditHistory::Reset(const cmcEeprom& image, std::shared_ptr<datHistoryDocument> document) {
    m_steps.clear();
    m_position = 0;
    m_bytes = 0;
    m_baseline.assign(image.Bytes(), image.Bytes() + image.GetSize());
    m_document = std::move(document);
}

bool indEditHistory::HasChanges(const cmcEeprom& image) const {
    return m_baseline.size() != static_cast<size_t>(image.GetSize()) ||
           (!m_baseline.empty() &&
            std::memcmp(m_baseline.data(), image.Bytes(), m_baseline.size()) != 0);
}

// Assumes the image is the baseline's size; callers compare the sizes first.
void indEditHistory::CollectChanges(const cmcEeprom& image, datStep& step) const {
    const uint8_t* before = m_baseline.data();
    const uint8_t* after = image.Bytes();
    const size_t size = m_baseline.size();
    size_t at = 0;
    while (at < size) {
        if (before[at] == after[at]) {
            ++at;
            continue;
        }
        // A run ends where kJoinGap bytes in a row are unchanged, or at the image's end.
        size_t end = at + 1;
        size_t same = 0;
        // Unchanged bytes reset the count only when a change follows them. With changes at 10 and
        // 15: end becomes 16, then 8 unchanged bytes stop the scan, giving run {10, 6}. With
        // changes at 10 and 19, the 8-byte gap gives runs {10, 1} and {19, 1}.
        for (size_t i = end; i < size && same < kJoinGap; ++i) {
            if (before[i] == after[i]) {
                ++same;
            } else {
                same = 0;
                end = i + 1;
            }
        }
        // Old bytes first, then new ones; Turn and FoldIntoNewest step through runs by twice each
        // length.
        step.runs.push_back({static_cast<int32_t>(at), static_cast<int32_t>(end - at)});
        step.bytes.insert(step.bytes.end(), before + at, before + end);
        step.bytes.insert(step.bytes.end(), after + at, after + end);
        at = end;
    }
}

size_t indEditHistory::CostOf(const datStep& step) {
    size_t cost = sizeof(datStep) + step.label.name.size() + step.runs.size() * sizeof(clsRun) +
                  step.bytes.size();
    if (step.label.place) cost += step.label.place->sheet.size();
    // The document a step made is held for its sake: the steps after it share it.
    if (step.documentAfter) {
        cost += sizeof(datHistoryDocument) + step.documentAfter->path.size() +
                step.documentAfter->saved.size();
    }
    return cost;
}

bool indEditHistory::Record(const cmcEeprom& image, datStepLabel label,
                            std::shared_ptr<datHistoryDocument> document) {
    // Every step is lost here, and false is answered even though the history moved on.
    if (m_baseline.size() != static_cast<size_t>(image.GetSize())) {
        // An image of another size has nothing to compare with: the history starts there.
        Reset(image, document ? std::move(document) : m_document);
        return false;
    }
    datStep step;
    step.label = std::move(label);
    CollectChanges(image, step);
    const bool replaced = document && !SameDocument(*document, *m_document);
    // Unchanged bytes and an equal document make no step.
    if (step.runs.empty() && !replaced) return false;
    if (document) {
        step.documentBefore = m_document;
        step.documentAfter = document;
        m_document = std::move(document);
    }
    // The next Record diffs from here.
    std::memcpy(m_baseline.data(), image.Bytes(), m_baseline.size());
    // Redo steps go before the new step is counted, so their cost does not trim older steps.
    DropRedoSteps();
    step.cost = CostOf(step);
    m_bytes += step.cost;
    m_steps.push_back(std::move(step));
    m_position = m_steps.size();
    // A single step costing more than kMaxBytes is dropped at once, yet true is still answered.
    KeepWithinBounds();
    return true;
}

void indEditHistory::FoldIntoNewest(const cmcEeprom& image) {
    if (!HasChanges(image)) return;
    if (m_position == 0 || m_baseline.size() != static_cast<size_t>(image.GetSize())) {
        m_baseline.assign(image.Bytes(), image.Bytes() + image.GetSize());
        return;
    }
    datStep& newest = m_steps[m_position - 1];
    // The image before the newest step: the baseline with the step's old bytes put back. The
    // step becomes the whole difference between that and the image now.
    std::vector<uint8_t> before = m_baseline;
    size_t offset = 0;
    for (const clsRun& run : newest.runs) {
        std::memcpy(before.data() + run.address, newest.bytes.data() + offset, run.length);
        offset += 2 * static_cast<size_t>(run.length);
    }
    m_baseline.swap(before);
    newest.runs.clear();
    newest.bytes.clear();
    // The new diff, from the image before the step, covers both the step and the folded change;
    // bytes that the fold set back to their old values drop out of the step.
    CollectChanges(image, newest);
    std::memcpy(m_baseline.data(), image.Bytes(), m_baseline.size());
    // m_bytes is adjusted by the difference in cost, keeping it equal to the sum over the steps.
    m_bytes -= newest.cost;
    newest.cost = CostOf(newest);
    m_bytes += newest.cost;
}

std::string indEditHistory::UndoName() const {
    return CanUndo() ? m_steps[m_position - 1].label.name : std::string();
}

std::string indEditHistory::RedoName() const {
    return CanRedo() ? m_steps[m_position].label.name : std::string();
}

std::optional<datStepTurn> indEditHistory::Undo(cmcEeprom& image) {
    // Pending changes join the newest step, so they are undone along with it.
    FoldIntoNewest(image);
    if (!CanUndo()) return std::nullopt;
    const datStep& step = m_steps[--m_position];
    datStepTurn turn = Turn(step, true, image);
    // Only steps that replaced the document set documentBefore, so ordinary steps leave the
    // document as it is.
    if (step.documentBefore) {
        m_document = step.documentBefore;
        turn.document = m_document;
    }
    return turn;
}

std::optional<datStepTurn> indEditHistory::Redo(cmcEeprom& image) {
    FoldIntoNewest(image);
    if (!CanRedo()) return std::nullopt;
    const datStep& step = m_steps[m_position++];
    datStepTurn turn = Turn(step, false, image);
    if (step.documentAfter) {
        m_document = step.documentAfter;
        turn.document = m_document;
    }
    return turn;
}

datStepTurn indEditHistory::Turn(const datStep& step, bool back, cmcEeprom& image) {
    datStepTurn turn;
    turn.label = step.label;
    size_t offset = 0;
    for (const clsRun& run : step.runs) {
        const size_t length = static_cast<size_t>(run.length);
        // Before bytes sit at offset and after bytes at offset + length; a run of 3 at offset 0
        // uses [0,3) or [3,6), and the next run starts at 6.
        const uint8_t* bytes = step.bytes.data() + offset + (back ? 0 : length);
        image.WriteBlock(run.address, bytes, run.length);
        std::memcpy(m_baseline.data() + run.address, bytes, length);
        // Address 100 with length 3 is reported as (100, 102).
        turn.ranges.emplace_back(run.address, run.address + run.length - 1);
        offset += 2 * length;
    }
    return turn;
}

void indEditHistory::DropRedoSteps() {
    while (m_steps.size() > m_position) {
        m_bytes -= m_steps.back().cost;
        m_steps.pop_back();
    }
}

void indEditHistory::KeepWithinBounds() {
    // Popping from the front shifts every index down by one, so the position follows; at position
    // 0 the popped step was a redo step.
    while (!m_steps.empty() && (m_steps.size() > kMaxSteps || m_bytes > kMaxBytes)) {
        m_bytes -= m_steps.front().cost;
        m_steps.pop_front();
        if (m_position > 0) --m_position;
    }
}
