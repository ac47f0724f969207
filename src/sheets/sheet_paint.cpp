/*
 * Works out how one cell of a sheet is drawn, as a clsCellPaint holding area, background, rules,
 * font, text lines and mark, without drawing anything itself. Paint runs the steps in a fixed
 * order and hands their findings on through a PaintState. The run of continuing cells fixes the
 * area and which cell's content is shown. The background step decides whether that cell counts as
 * plain or selected, the engine may replace its text and colour, and the right edge of the placed
 * text positions the mark. The two tints are derived from the system colours each time those are
 * set.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/cell_call.h"
#include "platform/text_measure.h"
#include "sheets/sheet.h"
#include "sheets/text_contrast.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kPrintedColourCell = 0x606060;
constexpr uint32_t kScreenRule = 0x808080;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr int32_t kTextInset = 4;  // pixels left and right of the text, scaled when printing
constexpr int32_t kTextRise = 1;   // pixels above and below the text

// (weight * a + b + round) / (weight + 1) per channel.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight, uint32_t round) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xFF;
        const uint32_t cb = (b >> shift) & 0xFF;
        out |= ((weight * ca + cb + round) / (weight + 1)) << shift;
    }
    return out;
}

}  // namespace

uint32_t clsSystemColours::Resolve(uint32_t colour) const {
    // A colour without the system flag is a plain RGB value that loses any bits above the low 24;
    // a flagged colour not listed below falls back to the window text colour.
    if ((colour & kSystemColourFlag) == 0) return colour & 0xFFFFFF;
    switch (colour) {
        case kClWindow:
            return window;
        case kClWindowText:
            return windowText;
        case kClHighlight:
            return highlight;
        case kClHighlightText:
            return highlightText;
        case kClBtnFace:
            return buttonFace;
        case kClGrayText:
            return greyText;
        default:
            return windowText;
    }
}

void cuiSheet::SetSystemColours(const clsSystemColours& colours) {
    m_system = colours;
    // Both tints depend on the window and text colours, so they are derived again whenever the
    // system colours change.
    ComputeTints();
}

void cuiSheet::ComputeTints() {
    // With a white window and black text, a channel becomes (3 * 255 + 2) / 4 = 191 here and (7 *
    // 255 + 4) / 8 = 223 for the row tint, so the row tint is the paler of the two.
    m_selectionTint = Blend(m_system.window, m_system.windowText, 3, 2);
    m_rowTint = Blend(m_system.window, m_system.windowText, 7, 4);
}

// A cell counts as selected if it is in the selection, is the grid's current cell, or lies on the
// current row after a selectable cell that it follows.
bool cuiSheet::CountsAsSelected(int32_t col, int32_t row) const {
    if (IsSelected(col, row)) return true;
    if (col == m_grid.Col() && row == m_grid.Row()) return true;
    if (row != m_grid.Row()) return false;
    // A "T" cell on the current row goes with the selectable cell it follows.
    auto cell = [this, row](int32_t c) -> const cmcCellObj& {
        return m_slots[static_cast<size_t>(row) * static_cast<size_t>(m_cols) +
                       static_cast<size_t>(c)]
            .cell;
    };
    int32_t c = col;
    // Walks left only through cells flagged kFollowsLeft and returns true at the first selectable
    // cell it reaches. Example: columns 5 and 4 follow left and column 3 is selectable, so col 5
    // steps to 4, then to 3, and counts as selected. The walk ends unselected at column 0 or at a
    // cell that has neither flag.
    while (c > 0 && (cell(c).GetRuleFlags() & clsCellRule::kFollowsLeft)) {
        --c;
        if (cell(c).IsSelectable()) return c != col;
    }
    return false;
}

// What the steps of Paint hand on to each other.
struct cuiSheet::PaintState {
    int32_t first = 0;   // the cell whose content the run of continuing cells shows
    bool plain = false;  // the cell's colour is the window's or white
    bool selected = false;
    bool onHighlight = false;  // selected in a focused grid or a selection list
    bool onTint = false;       // selected in a grid without focus
    std::string text;
    uint8_t marks = 0;  // clsCellState warning and error bits
    int32_t markPosition = 0;
    std::optional<uint32_t> engineColour;
};

clsCellPaint cuiSheet::Paint(int32_t col, int32_t row) {
    clsCellPaint paint;
    // While building, or before the sheet is built, the returned paint keeps draw false.
    if (m_building || !m_built) return paint;
    const cmcCellObj& own = Slot(col, row).cell;
    // A hidden column or row (width or height 0) is not drawn.
    if (m_grid.ColWidth(col) == 0 || m_grid.RowHeight(row) == 0) return paint;
    paint.draw = true;

    PaintState state;
    // This step must come first, because it sets paint.area and the first cell of the run, and
    // every later step uses them.
    state.first = SpanContinuingCells(col, row, paint);
    cmcCellObj& cell = Cell(state.first, row);
    PaintBackground(cell, col, row, state, paint);
    // The rules come from this cell's own flags, but their colour depends on whether the run's
    // first cell is plain, so this step follows PaintBackground.
    PaintRules(own, col, row, state.plain, paint);
    // The font is the shown cell's own, else the sheet's basic cell's, else a default datCellFont.
    paint.font = cell.GetFont()      ? *cell.GetFont()
                 : m_basic.GetFont() ? *m_basic.GetFont()
                                     : datCellFont();
    // The engine can change the text and the colour, so TextColour and PlaceText must run after
    // it.
    AskEngine(cell, state, paint);
    paint.textColour = TextColour(state, paint);
    const int32_t textRight = PlaceText(cell, state.text, paint);
    PlaceMark(cell, state, textRight, paint);
    // A cell to the right that follows this one is flagged so the caller redraws it as well, since
    // whether it counts as selected depends on the cells it follows.
    paint.repaintRight =
        col + 1 < m_cols && (Cell(col + 1, row).GetRuleFlags() & clsCellRule::kFollowsLeft);
    return paint;
}

// Example: columns 2 and 3 continue and column 1 does not. Painting column 3 gives first = 1, and
// the area grows left from column 3's rect by the widths of columns 2 and 1, and right through any
// continuing columns after 3.
int32_t cuiSheet::SpanContinuingCells(int32_t col, int32_t row, clsCellPaint& paint) {
    // A run of continuing cells shows the content of the cell it starts from over its whole width.
    int32_t first = col;
    while (first > 0 && (Cell(first, row).GetLayoutFlags() & clsCellLayout::kContinues))
        --first;
    int32_t last = col;
    while (last + 1 < m_cols && (Cell(last + 1, row).GetLayoutFlags() & clsCellLayout::kContinues))
        ++last;
    paint.area = m_grid.CellRect(col, row);
    for (int32_t c = col - 1; c >= first; --c)
        paint.area.left -= m_grid.ColWidth(c);
    for (int32_t c = col + 1; c <= last; ++c)
        paint.area.right += m_grid.ColWidth(c);
    return first;
}

void cuiSheet::PaintBackground(const cmcCellObj& cell, int32_t col, int32_t row, PaintState& state,
                               clsCellPaint& paint) const {
    // A cell under the shown editor is never drawn selected.
    const bool editing = m_grid.IsEditorShown() && state.first == m_editorCol && row == m_editorRow;
    state.selected = !editing && CountsAsSelected(state.first, row);
    const uint32_t colour = m_system.Resolve(cell.GetColour());
    // Plain means the resolved colour equals the window colour or white. It decides the printed
    // background, the rule colour and the text colour.
    state.plain = colour == m_system.window || colour == kWhite;
    // Printing ignores selection: a plain cell prints white, and any other colour prints as
    // kPrintedColourCell with fill set.
    if (m_printing) {
        paint.background = state.plain ? kWhite : kPrintedColourCell;
        paint.fill = !state.plain;
    } else if (!state.selected) {
        paint.background = colour;
        // The current-row tint applies only to non-fixed columns and never in a selection list.
        if (HasFlag(kColorSelectLine) && row == m_grid.Row() && col >= m_fixedCols &&
            !IsSelectionList()) {
            paint.background = m_rowTint;
        }
    } else if (m_grid.HasFocus() || IsSelectionList()) {
        paint.background = m_system.highlight;
        state.onHighlight = true;
    } else {
        paint.background = m_selectionTint;
        state.onTint = true;
    }
}

void cuiSheet::PaintRules(const cmcCellObj& own, int32_t col, int32_t row, bool plain,
                          clsCellPaint& paint) {
    // The cell's own rect is used, not the run's area, so the rule sits at this column's right
    // edge.
    const clsCellRect rect = m_grid.CellRect(col, row);
    const uint8_t rules = own.GetRuleFlags();
    const bool rightContinues =
        col + 1 < m_cols && (Cell(col + 1, row).GetLayoutFlags() & clsCellLayout::kContinues);
    paint.bottomRule = (own.GetLayoutFlags() & clsCellLayout::kBottomRule) != 0;
    // No right rule is drawn between columns inside a run of continuing cells.
    if (!rightContinues) {
        const uint8_t right = rules & clsCellRule::kRightRuleMask;
        paint.rightRuleArea = {rect.right - 1, rect.top, rect.right, rect.bottom};
        if (right == clsCellRule::kRightRuleFull) {
            paint.rightRule = clsCellPaint::Rule::Full;
        } else if (right == clsCellRule::kRightRuleLower) {
            paint.rightRule = clsCellPaint::Rule::Lower;
            // A lower rule covers the bottom 30 percent: for a rect with top 0 and bottom 20 it
            // starts at 0 + 20 * 7 / 10 = 14.
            paint.rightRuleArea.top = rect.top + (rect.bottom - rect.top) * 7 / 10;
        }
    }
    // Over a plain cell, rules are black in print and kScreenRule on screen; over any other cell
    // they are white.
    paint.ruleColour = m_printing ? (plain ? kBlack : kWhite) : (plain ? kScreenRule : kWhite);
}

void cuiSheet::AskEngine(cmcCellObj& cell, PaintState& state, clsCellPaint& paint) {
    state.text = cell.GetCaption();
    // A cell labelled CL_None is never sent to the engine and shows its caption.
    if (cell.GetLabel() == CL_None) return;
    // The capsule holds only a pointer to the rectangle, so this local copy keeps it in place for
    // the engine call.
    const clsCellRect area = paint.area;
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.painting = true;
    capsule.rectangle = &area;
    capsule.imageList = m_imageList;
    capsule.ownerCapsule = m_ownerCapsule.get();
    capsule.sheet = this;
    // kCurrent is set for any cell drawn as selected, not only for the grid's current cell.
    if (state.selected) capsule.stateFlags |= clsCellState::kCurrent;
    if (m_printing) capsule.stateFlags |= clsCellState::kPrinting;
    // Unlike Request, this call passes false, and only what the engine leaves in the capsule is
    // read back.
    m_engine(m_context, capsule, false);
    state.text = capsule.displayText;
    // Only the warning and error bits are kept, for the mark.
    state.marks = capsule.stateFlags & (clsCellState::kWarning | clsCellState::kError);
    state.markPosition = capsule.markPosition;
    // An empty optional leaves the font colour in use in TextColour.
    state.engineColour = capsule.fontColour;
    paint.decoration = capsule.decoration;
}

uint32_t cuiSheet::TextColour(const PaintState& state, const clsCellPaint& paint) const {
    // The engine's colour, when it gives one, takes the place of the font colour before system
    // colours are resolved.
    const uint32_t colour = m_system.Resolve(state.engineColour.value_or(paint.font.colour));
    // The checks run in order of precedence: a coloured cell in print, the highlight, pale text on
    // the unfocused tint, an engine tint, and finally the plain colour.
    if (m_printing && !state.plain) return kWhite;
    if (state.onHighlight) return m_system.highlightText;
    // Pale text would vanish on the tint of a selection without focus.
    if (state.onTint && (colour == m_system.buttonFace || colour == m_selectionTint ||
                         colour == kSilver || colour == m_system.greyText)) {
        return m_system.window;
    }
    // The engine's tint of a value that cannot be changed is chosen for a white cell; on another
    // palette (a dark one) or background it is moved towards the text colour until it reads. The
    // silver of a value whose setting is off stays pale on purpose.
    if (!m_printing && state.engineColour && *state.engineColour != kGreyedTextColour) {
        // Whichever of window text and window contrasts more with the background becomes the
        // direction in which the tint is moved.
        const uint32_t text = ContrastRatio(m_system.windowText, paint.background) >=
                                      ContrastRatio(m_system.window, paint.background)
                                  ? m_system.windowText
                                  : m_system.window;
        return ReadableTint(colour, paint.background, text);
    }
    return colour;
}

int32_t cuiSheet::PlaceText(const cmcCellObj& cell, const std::string& text,
                            clsCellPaint& paint) const {
    // Text lines, placed by the cell's alignment; never left of the cell.
    std::vector<std::pair<std::string, cmcTextSize>> lines;
    int32_t textHeight = 0;
    // Splits at '\n' and measures each line with the cell's font: "a\nb" gives two lines, an empty
    // text gives one empty line, and a trailing '\n' adds an empty line.
    for (size_t start = 0;;) {
        const size_t brk = text.find('\n', start);
        std::string line = text.substr(start, brk == std::string::npos ? brk : brk - start);
        const cmcTextSize size = m_measure.Measure(paint.font, line);
        textHeight += size.height;
        lines.emplace_back(std::move(line), size);
        if (brk == std::string::npos) break;
        start = brk + 1;
    }
    const clsCellRect& area = paint.area;
    const uint8_t vertical = cell.GetLayoutFlags() & clsCellLayout::kVAlignMask;
    const uint8_t horizontal = cell.GetLayoutFlags() & clsCellLayout::kAlignMask;
    // Top alignment is the default: with m_scale 1.5 the first line starts at top + (int)(1.5 +
    // 0.5) = top + 2.
    int32_t y = static_cast<int32_t>(area.top + kTextRise * m_scale + 0.5);
    if (vertical == clsCellLayout::kVAlignCentre) {
        // Centring uses the summed height of all lines, so a multi-line block is centred as a
        // whole.
        y = area.top + (area.bottom - area.top - textHeight) / 2;
    } else if (vertical == clsCellLayout::kVAlignBottom) {
        y = static_cast<int32_t>(area.bottom - kTextRise * m_scale - 1 + 0.5) - textHeight;
    }
    int32_t textRight = area.left;
    for (auto& [line, size] : lines) {
        // Each line is aligned on its own: left alignment at scale 1.5 starts at left + (int)(6 +
        // 0.5) = left + 6.
        int32_t x = static_cast<int32_t>(area.left + kTextInset * m_scale + 0.5);
        if (horizontal == clsCellLayout::kAlignCentre) {
            x = area.left + (area.right - area.left - size.width) / 2;
        } else if (horizontal == clsCellLayout::kAlignRight) {
            x = static_cast<int32_t>(area.right - kTextInset * m_scale + 0.5) - size.width;
        }
        // A line wider than the area starts at the area's left edge and is marked clipped on the
        // right.
        x = std::max(x, area.left);
        clsCellPaint::TextLine placed;
        placed.x = x;
        placed.y = y;
        placed.clipped = x + size.width > area.right || y + size.height > area.bottom;
        placed.text = std::move(line);
        // textRight starts at area.left and becomes the rightmost end of any line; PlaceMark puts
        // an after-text mark there.
        textRight = std::max(textRight, x + size.width);
        paint.lines.push_back(std::move(placed));
        y += size.height;
    }
    return textRight;
}

void cuiSheet::PlaceMark(const cmcCellObj& cell, const PaintState& state, int32_t textRight,
                         clsCellPaint& paint) const {
    // On screen a mark needs the image list; printing draws one without it.
    if (state.marks == 0 || (m_imageList == nullptr && !m_printing)) return;
    const clsCellRect& area = paint.area;
    // An error outranks a warning when both bits are set.
    paint.mark = (state.marks & clsCellState::kError) ? clsCellPaint::Mark::Error
                                                      : clsCellPaint::Mark::Warning;
    // In print the mark is half the area's height; on screen it takes the image list's height.
    paint.markSize = m_printing ? (area.bottom - area.top) / 2 : m_imageHeight;
    const int32_t size = paint.markSize;
    int32_t markPosition = state.markPosition;
    // Position 0 means the engine chose none: right-aligned text puts the mark at the left, and
    // any other alignment puts it after the text.
    if (markPosition == 0) {
        const uint8_t horizontal = cell.GetLayoutFlags() & clsCellLayout::kAlignMask;
        markPosition = horizontal == clsCellLayout::kAlignRight ? 1 : kMarkAfterText;
    }
    if (markPosition == 1) {
        // Example: a 16-pixel mark at position 1, in an area starting at 100, sits at x = 100 + 16
        // / 8 = 102.
        paint.markX = area.left + size / 8;
    } else if (markPosition == 2) {
        paint.markX = area.right - size - 1;
    } else {
        // After the text, but never past the point where the mark would cross the area's right
        // edge.
        paint.markX = std::min(textRight, area.right - size - 1);
    }
    // The mark's bottom sits one pixel above the area's bottom.
    paint.markY = area.bottom - 1 - size;
}
