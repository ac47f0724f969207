/*
 * A scrolling grid widget that paints no cells itself. It keeps fixed and scrolling columns and
 * rows in a layout object, paints each visible cell through the drawCell handler, and forwards
 * keys, mouse, wheel and focus to its handlers, falling back to simple moves when one is absent.
 * Its scroll bars count scrolling cells, and SyncScrollBars keeps them in step with the layout's
 * top-left cell; TopLeftMoved repaints and reports each top-left change. Column edges drag to
 * resize, and a held mouse past the edge scrolls on a timer. One lazily made editor is laid over a
 * cell while editing.
 */
#include "sheets/qt/qt_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QToolTip>

#include "dialogs/qt/qt_rect.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timer_service.h"
#include "platform/timer_service.h"
#include "sheets/grid_geometry.h"
#include "sheets/qt/grid_accessible.h"
#include "sheets/qt/grid_editor.h"
#include "sheets/qt/qt_cell_style.h"
#include "sheets/sheet_keys.h"

namespace {

// F1 to F12 are consecutive in both key sets, so F5 gives kF1 + 4. Any other key gives 0, which
// keyPressEvent takes as no sheet key.
int32_t SheetKeyCode(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return clsSheetKey::kEnter;
        case Qt::Key_Escape:
            return clsSheetKey::kEscape;
        case Qt::Key_PageUp:
            return clsSheetKey::kPageUp;
        case Qt::Key_PageDown:
            return clsSheetKey::kPageDown;
        case Qt::Key_End:
            return clsSheetKey::kEnd;
        case Qt::Key_Home:
            return clsSheetKey::kHome;
        case Qt::Key_Left:
            return clsSheetKey::kLeft;
        case Qt::Key_Up:
            return clsSheetKey::kUp;
        case Qt::Key_Right:
            return clsSheetKey::kRight;
        case Qt::Key_Down:
            return clsSheetKey::kDown;
        default:
            if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
                return clsSheetKey::kF1 + (key - Qt::Key_F1);
            return 0;
    }
}

// Meta is not passed on; only Shift, Ctrl and Alt reach the sheet.
uint8_t SheetModifiers(Qt::KeyboardModifiers modifiers) {
    uint8_t out = 0;
    if (modifiers & Qt::ShiftModifier) out |= clsKeyModifier::kShift;
    if (modifiers & Qt::ControlModifier) out |= clsKeyModifier::kCtrl;
    if (modifiers & Qt::AltModifier) out |= clsKeyModifier::kAlt;
    return out;
}

// The character a key typed for the sheet: printable Latin-1, Enter and Backspace; none (0) for
// shortcuts and for characters the core's texts cannot hold.
char TypedCharacter(const QKeyEvent& event) {
    // With Ctrl, Alt or Meta held, the key is a shortcut rather than typing; Shift alone still
    // types.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const char16_t code = text.at(0).unicode();
    if (code == u'\r' || code == u'\b') return static_cast<char>(code);
    // Tab (0x09) and the other controls, DEL, and anything past Latin-1 give 0. 'é' (0xE9) passes
    // as that byte; the euro sign (0x20AC) does not.
    if (code < 0x20 || code == 0x7F || code > 0xFF) return 0;
    return static_cast<char>(static_cast<unsigned char>(code));
}

// The fixed and then the scrolling indexes of spans.
std::vector<int32_t> Indexes(const clsGridSpans& spans) {
    // A span whose last index is below its first adds nothing, so an empty fixed or scrolling part
    // is skipped.
    std::vector<int32_t> indexes;
    for (const clsGridSpan& span : {spans.fixed, spans.scrolling}) {
        for (int32_t i = span.first; i <= span.last; ++i)
            indexes.push_back(i);
    }
    return indexes;
}

}  // namespace

cuiQtGrid::cuiQtGrid(QWidget* parent, cmcTimerService* timers)
    : QAbstractScrollArea(parent), m_timers(timers) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Grids given no timer service share one Qt-backed service that lives until the program ends.
    if (m_timers == nullptr) {
        static cmcQtTimerService qtTimers;
        m_timers = &qtTimers;
    }
    // The timer calls TimedScrollStep on each tick; only mouseMoveEvent starts it.
    m_scrollTimer = m_timers->CreateTimer([this] { TimedScrollStep(); });
    InstallGridAccessibility();
}

cuiQtGrid::~cuiQtGrid() = default;

void cuiQtGrid::SetSize(int32_t columns, int32_t rows) {
    // Every change to the layout's size or widths is followed by a scroll-bar sync, since the bar
    // ranges and the last possible top-left cell depend on it, and then by a full repaint.
    m_layout.SetSize(columns, rows);
    SyncScrollBars();
    InvalidateAll();
}

void cuiQtGrid::SetFixed(int32_t columns, int32_t rows) {
    m_layout.SetFixed(columns, rows);
    SyncScrollBars();
    InvalidateAll();
}

void cuiQtGrid::SetColWidth(int32_t column, int32_t width) {
    // Compared with the width clamped at 0, so an unchanged width does nothing; each mouse move in
    // a column drag that leaves the width as it was skips the resync and repaint.
    if (m_layout.ColWidth(column) == std::max(width, 0)) return;
    m_layout.SetColWidth(column, width);
    SyncScrollBars();
    InvalidateAll();
}

void cuiQtGrid::SetRowHeight(int32_t row, int32_t height) {
    if (m_layout.RowHeight(row) == std::max(height, 0)) return;
    m_layout.SetRowHeight(row, height);
    SyncScrollBars();
    InvalidateAll();
}

void cuiQtGrid::SetBackground(uint32_t colour) {
    m_background = colour;
    InvalidateAll();
}

void cuiQtGrid::MoveCurrent(int32_t column, int32_t row, bool show) {
    const int32_t oldLeft = LeftCol();
    const int32_t oldTop = TopRow();
    // Compared before the layout moves the current cell, so only a real move is announced.
    const bool moved = column != Col() || row != Row();
    m_layout.MoveCurrent(column, row, show);
    // Showing the cell may scroll it into view; TopLeftMoved reports that.
    TopLeftMoved(oldLeft, oldTop);
    if (moved) AnnounceCurrentCell();
}

void cuiQtGrid::AnnounceCurrentCell() {
    // A screen reader speaks the cell the user moved to.
    if (!QAccessible::isActive() || !HasFocus()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The child index uses cuiGridAccessible's row-by-row numbering, row × ColCount() + column.
    event.setChild(Row() * ColCount() + Col());
    QAccessible::updateAccessibility(&event);
}

void cuiQtGrid::SetTopLeft(int32_t column, int32_t row) {
    const int32_t oldLeft = LeftCol();
    const int32_t oldTop = TopRow();
    const QSize client = ClientSize();
    const int32_t width = client.width();
    const int32_t height = client.height();
    // Only the upper end is clamped here: a scroll past the end stops where the last cells fill
    // the view.
    m_layout.SetTopLeft(std::min(column, LastLeftColumn(m_layout, width)),
                        std::min(row, LastTopRow(m_layout, height)));
    TopLeftMoved(oldLeft, oldTop);
}

void cuiQtGrid::TopLeftMoved(int32_t oldLeft, int32_t oldTop) {
    // An unchanged top-left does nothing, so callers may call this after any possible scroll.
    if (LeftCol() == oldLeft && TopRow() == oldTop) return;
    SyncScrollBars();
    InvalidateAll();
    // The edited cell has moved away from under the editor: the edit ends as on leaving it.
    if (m_editorShown && m_handlers.editorLeft) m_handlers.editorLeft();
    if (m_handlers.topLeftChanged) m_handlers.topLeftChanged();
}

int32_t cuiQtGrid::ClientWidth() const {
    return ClientSize().width();
}

int32_t cuiQtGrid::ClientHeight() const {
    return ClientSize().height();
}

QSize cuiQtGrid::ClientSize() const {
    // Worked out from the grid's own size rather than read from the viewport, which a hidden
    // grid lays out only once shown: a page is built before it is shown, and its column widths
    // are clamped to this width.
    const QSize full = maximumViewportSize();
    int32_t width = 0;
    for (int32_t c = 0; c < ColCount(); ++c)
        width += ColWidth(c);
    int32_t height = 0;
    for (int32_t r = 0; r < RowCount(); ++r)
        height += RowHeight(r);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each scroll bar takes space from the other direction, so overflow is checked twice. For a
    // 200 by 100 area, 15-pixel bars, and cells 210 wide and 90 high: rows fit at first, columns
    // overflow, and with the horizontal bar the rows overflow too (90 > 85). The client is then
    // 185 by 85.
    bool rowsOverflow = height > full.height();
    const bool columnsOverflow = width > full.width() - (rowsOverflow ? bar : 0);
    rowsOverflow = height > full.height() - (columnsOverflow ? bar : 0);
    return QSize(std::max(full.width() - (rowsOverflow ? bar : 0), 0),
                 std::max(full.height() - (columnsOverflow ? bar : 0), 0));
}

bool cuiQtGrid::ScrollBarsShown() const {
    // True when either bar has anything to scroll.
    return horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
}

clsCellRect cuiQtGrid::CellRect(int32_t column, int32_t row) const {
    return m_layout.CellRect(column, row);
}

bool cuiQtGrid::MouseCell(int32_t x, int32_t y, int32_t& column, int32_t& row) const {
    return m_layout.MouseCell(x, y, column, row);
}

void cuiQtGrid::InvalidateCell(int32_t column, int32_t row) {
    const clsCellRect rect = CellRect(column, row);
    // A cell with no width or height (hidden, or a column of no width) asks for no repaint.
    if (rect.right > rect.left && rect.bottom > rect.top) viewport()->update(QRectOf(rect));
}

void cuiQtGrid::InvalidateAll() {
    viewport()->update();
}

bool cuiQtGrid::HasFocus() const {
    // Focus in the shown editor counts as the grid's own.
    return hasFocus() || (m_editor != nullptr && m_editorShown && m_editor->hasFocus());
}

void cuiQtGrid::SyncScrollBars() {
    // Setting the bars' values below makes Qt call scrollContentsBy, which would set the top-left
    // again mid-sync; the flag stops that and any nested sync.
    if (m_syncing) return;
    m_syncing = true;
    const QSize client = ClientSize();
    const int32_t width = client.width();
    const int32_t height = client.height();
    m_layout.SetClientSize(width, height);
    const int32_t lastLeft = LastLeftColumn(m_layout, width);
    const int32_t lastTop = LastTopRow(m_layout, height);
    // The layout grid lets the first scrolling cell go to the very last one; on screen it stops
    // where the last cells fill the view.
    if (LeftCol() > lastLeft || TopRow() > lastTop)
        m_layout.SetTopLeft(std::min(LeftCol(), lastLeft), std::min(TopRow(), lastTop));
    QScrollBar* horizontal = horizontalScrollBar();
    // The bars count scrolling cells: with 2 fixed columns and a left column of 5 the value is 3,
    // and scrollContentsBy adds the 2 back. The page step is the number of whole cells in view.
    horizontal->setRange(0, std::max(lastLeft - FixedCols(), 0));
    horizontal->setPageStep(WholeColumnsInView(m_layout, width));
    horizontal->setValue(LeftCol() - FixedCols());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(lastTop - FixedRows(), 0));
    vertical->setPageStep(WholeRowsInView(m_layout, height));
    vertical->setValue(TopRow() - FixedRows());
    m_syncing = false;
}

void cuiQtGrid::scrollContentsBy(int, int) {
    if (m_syncing) return;
    // A bar's value is the number of scrolling cells past the fixed ones, so the fixed count is
    // added back; this is how dragging or clicking the bars moves the grid.
    SetTopLeft(FixedCols() + horizontalScrollBar()->value(),
               FixedRows() + verticalScrollBar()->value());
}

void cuiQtGrid::ClientSizeChanged() {
    const QSize client = ClientSize();
    // SyncScrollBars may pull the top-left back when the view grows, and it moves it without
    // reporting. TopLeftMoved is therefore called here with the values from before the sync.
    m_layout.SetClientSize(client.width(), client.height());
    const int32_t oldLeft = LeftCol();
    const int32_t oldTop = TopRow();
    SyncScrollBars();
    TopLeftMoved(oldLeft, oldTop);
    InvalidateAll();
}

void cuiQtGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ClientSizeChanged();
}

void cuiQtGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    // The viewport is marked opaque, so Qt does not clear it. This fill covers the gaps where no
    // cell is drawn, and it is the only paint when there is no drawCell handler.
    painter.fillRect(exposed, QtColour(m_background));
    if (!m_handlers.drawCell) return;
    // Kept during the loop so that IsBeingPainted can answer from within drawCell.
    m_painting = exposed;
    const QSize client = ClientSize();
    const int32_t width = client.width();
    const int32_t height = client.height();
    const clsCellRect scrolling = ScrollingArea(m_layout, width, height);
    // A QRect's right and bottom are its last pixels while cell rectangles end one past, hence the
    // + 1.
    const clsCellRect area{exposed.left(), exposed.top(), exposed.right() + 1,
                           exposed.bottom() + 1};
    const std::vector<int32_t> columns = Indexes(m_layout.VisibleColumns(area));
    const std::vector<int32_t> rows = Indexes(m_layout.VisibleRows(area));
    for (int32_t row : rows) {
        for (int32_t column : columns) {
            clsCellRect rect = CellRect(column, row);
            // A scrolling cell never paints over the fixed ones.
            if (column >= FixedCols()) rect.left = std::max(rect.left, scrolling.left);
            if (row >= FixedRows()) rect.top = std::max(rect.top, scrolling.top);
            // Cells are cut at the client edge so they do not run under the scroll bars.
            rect.right = std::min(rect.right, width);
            rect.bottom = std::min(rect.bottom, height);
            if (rect.right <= rect.left || rect.bottom <= rect.top) continue;
            m_handlers.drawCell(painter, column, row, rect);
        }
    }
    m_painting = QRect();
}

bool cuiQtGrid::IsBeingPainted(int32_t column, int32_t row) const {
    // True only when the whole cell lies inside the area being painted; outside paintEvent the
    // area is empty and this is false.
    return m_painting.contains(QRectOf(CellRect(column, row)));
}

bool cuiQtGrid::AllowsSelect(int32_t column, int32_t row) {
    bool allow = true;
    // The handler may veto by clearing allow; with no handler every cell may be selected.
    if (m_handlers.selectCell) m_handlers.selectCell(column, row, allow);
    return allow;
}

void cuiQtGrid::BaseMove(int32_t dCol, int32_t dRow) {
    const int32_t column = Col() + dCol;
    const int32_t row = Row() + dRow;
    // Moves stay within the scrolling cells. From column 1 with one fixed column a step left is
    // ignored, as is a step past the last column or row.
    if (column < FixedCols() || column >= ColCount() || row < FixedRows() || row >= RowCount())
        return;
    if (AllowsSelect(column, row)) {
        // Both the old and the new current cell are repainted, so whatever marks the current cell
        // is redrawn in both.
        InvalidateCell(Col(), Row());
        MoveCurrent(column, row, true);
        InvalidateCell(column, row);
    }
}

bool cuiQtGrid::event(QEvent* event) {
    // F1 on a cell is the cell's help: the grid takes it before the Help menu's shortcut for the
    // contents does.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver F1 to the grid as a key press, which
        // keyPressEvent turns into kF1; with any modifier the shortcut still runs.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool cuiQtGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    int32_t column = 0;
    int32_t row = 0;
    QString note;
    // A tooltip shows only over a cell with a non-empty note.
    if (m_handlers.cellNote && MouseCell(help->pos().x(), help->pos().y(), column, row))
        note = FromCoreText(m_handlers.cellNote(column, row));
    if (note.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        const clsCellRect cell = CellRect(column, row);
        // The cell's rectangle is passed so the tooltip hides once the pointer leaves that cell.
        QToolTip::showText(
            help->globalPos(), note, viewport(),
            QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top));
    }
    // The tooltip event ends here in both cases rather than going on to the base.
    return true;
}

void cuiQtGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Tab and Backtab go to the base, which moves the focus to the next or previous control.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int32_t key = SheetKeyCode(event->key());
    // A key may be both a sheet key and a typed character: Enter sends kEnter to keyDown and then
    // '\r' to keyPress.
    if (key != 0) {
        // With a keyDown handler, that handler decides every sheet key; without one, only the
        // arrows act, moving one cell.
        if (m_handlers.keyDown) {
            m_handlers.keyDown(key, SheetModifiers(event->modifiers()));
        } else if (key == clsSheetKey::kLeft || key == clsSheetKey::kRight) {
            BaseMove(key == clsSheetKey::kRight ? 1 : -1, 0);
        } else if (key == clsSheetKey::kUp || key == clsSheetKey::kDown) {
            BaseMove(0, key == clsSheetKey::kDown ? 1 : -1);
        }
    }
    const char typed = TypedCharacter(*event);
    if (typed != 0 && m_handlers.keyPress) m_handlers.keyPress(typed);
    // Accepted even when nothing handled it, so the key does not reach the parent.
    event->accept();
}

void cuiQtGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    if (event->button() != Qt::LeftButton && !right) return;
    if (!right && m_layout.ColSizing()) {
        // A left press within kSizingSlack of a column edge starts a width drag instead of a
        // click: no handler sees it, and the mouse is not held for timed scrolling.
        const int32_t edge = SizingEdgeAt(m_layout, at.x(), at.y(), kSizingSlack);
        if (edge >= 0) {
            m_sizingCol = edge;
            m_sizingStartX = at.x();
            m_sizingStartWidth = ColWidth(edge);
            return;
        }
    }
    // Only the left button holds the mouse for timed scrolling; the right one still selects and
    // then opens the context menu.
    m_mouseHeld = !right;
    m_mousePoint = at;
    if (m_handlers.mouseDown) {
        m_handlers.mouseDown(at.x(), at.y(), right, SheetModifiers(event->modifiers()));
    } else {
        int32_t column = 0;
        int32_t row = 0;
        if (MouseCell(at.x(), at.y(), column, row) && AllowsSelect(column, row)) {
            InvalidateCell(Col(), Row());
            MoveCurrent(column, row, true);
            InvalidateCell(column, row);
        }
    }
    // The menu is placed at the press, in screen coordinates.
    if (right && m_handlers.contextMenu) m_handlers.contextMenu(viewport()->mapToGlobal(at));
}

void cuiQtGrid::UpdateSizingCursor(int32_t x, int32_t y) {
    const bool onEdge = m_layout.ColSizing() && SizingEdgeAt(m_layout, x, y, kSizingSlack) >= 0;
    viewport()->setCursor(onEdge || m_sizingCol >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void cuiQtGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    UpdateSizingCursor(at.x(), at.y());
    if (m_sizingCol >= 0) {
        // The width follows the pointer from where the drag began: a column 80 wide dragged from x
        // 300 to 320 becomes 100, and dragging left past its start stops at 0.
        SetColWidth(m_sizingCol, std::max(m_sizingStartWidth + at.x() - m_sizingStartX, 0));
        return;
    }
    m_mousePoint = at;
    if (m_handlers.mouseMove) m_handlers.mouseMove(at.x(), at.y());
    const clsCellRect area = ScrollingArea(m_layout, ClientSize().width(), ClientSize().height());
    // Holding the button past the scrolling area's edge starts the scroll timer; moving back
    // inside, or moving without the button, stops it.
    if (m_mouseHeld && TimedScrollDirections(area, at.x(), at.y()) != 0) {
        if (!m_scrollTimer->IsActive()) m_scrollTimer->Start(kTimedScrollMs);
    } else {
        StopTimedScroll();
    }
}

void cuiQtGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_sizingCol >= 0) {
        // The drag ends here, and only now are the handlers told the widths changed, once per drag
        // rather than once per move.
        m_sizingCol = -1;
        UpdateSizingCursor(at.x(), at.y());
        if (m_handlers.colWidthsChanged) m_handlers.colWidthsChanged();
        return;
    }
    m_mouseHeld = false;
    StopTimedScroll();
    // Sent for either button, with a flag telling whether it was the right one.
    if (m_handlers.mouseUp) m_handlers.mouseUp(at.x(), at.y(), event->button() == Qt::RightButton);
}

void cuiQtGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (m_handlers.doubleClick) m_handlers.doubleClick(at.x(), at.y());
}

void cuiQtGrid::wheelEvent(QWheelEvent* event) {
    // While the window is disabled (a clone transfer runs) the page stays where it is.
    if (!window()->isEnabled() || !isEnabled()) {
        event->ignore();
        return;
    }
    // angleDelta counts 120 per wheel notch; a delta too small to make a notch leaves the page
    // still.
    const QPoint notches = event->angleDelta() / 120;
    if (notches.isNull()) return;
    // Shift, or a purely horizontal wheel, scrolls columns one per notch; otherwise it scrolls
    // kWheelRows rows per notch. Rolling down gives a negative y, so one notch down moves the top
    // row down by kWheelRows.
    if (event->modifiers() & Qt::ShiftModifier || notches.y() == 0) {
        SetTopLeft(LeftCol() - (notches.y() != 0 ? notches.y() : notches.x()), TopRow());
    } else {
        SetTopLeft(LeftCol(), TopRow() - notches.y() * kWheelRows);
    }
    event->accept();
}

void cuiQtGrid::TimedScrollStep() {
    const clsCellRect area = ScrollingArea(m_layout, ClientSize().width(), ClientSize().height());
    // Uses the point kept from the last mouse move, so scrolling goes on while the pointer rests
    // outside the area; once it is back inside, the timer stops.
    const uint8_t directions = TimedScrollDirections(area, m_mousePoint.x(), m_mousePoint.y());
    if (directions == 0) {
        StopTimedScroll();
        return;
    }
    if (m_handlers.timedScroll) {
        // A timedScroll handler does the whole step itself; the default below only scrolls.
        m_handlers.timedScroll(directions);
        return;
    }
    int32_t dCol = 0;
    int32_t dRow = 0;
    if (directions & clsScrollDirection::kLeft) dCol = -1;
    if (directions & clsScrollDirection::kRight) dCol = 1;
    if (directions & clsScrollDirection::kUp) dRow = -1;
    if (directions & clsScrollDirection::kDown) dRow = 1;
    // Were opposite bits both set, right and down would win, as they are tested last.
    SetTopLeft(LeftCol() + dCol, TopRow() + dRow);
}

bool cuiQtGrid::IsTimedScrolling() const {
    return m_scrollTimer->IsActive();
}

void cuiQtGrid::StopTimedScroll() {
    if (m_scrollTimer->IsActive()) m_scrollTimer->Stop();
}

void cuiQtGrid::focusInEvent(QFocusEvent* event) {
    // Coming back from the grid's own editor, or from a popup menu (whose leaving kept the grid
    // in charge), is no new focus: the popup menu is still the one in place, and building it
    // again would delete it inside its own closing.
    const bool fromEditor = m_focusFromEditor || event->reason() == Qt::PopupFocusReason;
    // Cleared here as well as in HideEditor, so a flag set for one focus return never covers a
    // later one.
    m_focusFromEditor = false;
    if (!fromEditor && m_handlers.focusEnter) m_handlers.focusEnter();
    QAbstractScrollArea::focusInEvent(event);
    // A screen reader coming to the grid (a list just opened, a page after its list closed)
    // speaks the current cell, as it does after a move: after the grid's own focus, which the
    // desktop announces once this event is over.
    if (!fromEditor)
        QMetaObject::invokeMethod(
            this, [this] { AnnounceCurrentCell(); }, Qt::QueuedConnection);
}

void cuiQtGrid::focusOutEvent(QFocusEvent* event) {
    // The editor or a popup menu taking the focus leaves the grid in charge.
    const bool toEditor = m_editor != nullptr && QApplication::focusWidget() == m_editor;
    if (!toEditor && event->reason() != Qt::PopupFocusReason && m_handlers.focusLeave)
        m_handlers.focusLeave();
    QAbstractScrollArea::focusOutEvent(event);
}

void cuiQtGrid::ShowEditor(const clsCellRect& rectangle, uint8_t verticalAlignment,
                           const std::string& text, int32_t selectionStart,
                           int32_t selectionLength) {
    if (m_editor == nullptr) {
        m_editor = new cuiGridEditor(viewport());
        // The editor is made once, on first show, as a child of the viewport, so its geometry uses
        // the same coordinates as the cell rectangles.
        m_editor->onKey = [this](int32_t key) {
            if (m_handlers.editorKey) m_handlers.editorKey(key);
        };
        m_editor->onLeave = [this] {
            // Reports the end of an edit only while the editor is shown; HideEditor clears the
            // flag first, so a hide is not reported as leaving.
            if (m_editorShown && m_handlers.editorLeft) m_handlers.editorLeft();
            // The focus went from the editor to another control: the grid has lost it too.
            if (QApplication::focusWidget() != this && m_handlers.focusLeave)
                m_handlers.focusLeave();
        };
    }
    m_editor->setFont(font());
    // Text past kEditorMaxLength is cut before it is shown, and the selection below is clamped to
    // what is shown.
    const QString shown = FromCoreText(text.substr(0, kEditorMaxLength));
    m_editor->setPlainText(shown);
    // The editor is one font line high per line of text: a text with two newlines gets three
    // lines.
    const int32_t lines = static_cast<int32_t>(shown.count(QLatin1Char('\n'))) + 1;
    const clsCellRect placed =
        EditorRect(rectangle, verticalAlignment, QFontMetrics(font()).height() * lines);
    m_editor->setGeometry(QRectOf(placed));
    const int32_t length = static_cast<int32_t>(shown.size());
    const int32_t start = std::clamp(selectionStart, 0, length);
    // For a shown text of 5 characters, a start of 7 becomes 5 with an empty selection, and a
    // negative length selects nothing.
    const int32_t end = std::clamp(start + std::max(selectionLength, 0), start, length);
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editorShown = true;
    m_editor->show();
    // The editor takes the focus; focusOutEvent sees the editor is the new focus widget and does
    // not report focusLeave.
    m_editor->setFocus(Qt::OtherFocusReason);
}

void cuiQtGrid::HideEditor() {
    if (!m_editorShown) return;
    // Cleared before the focus moves, so if the editor's onLeave runs as it loses the focus, it
    // sees no edit in progress.
    m_editorShown = false;
    if (m_editor->hasFocus()) {
        // Marks the returning focus as coming from the editor, so focusInEvent neither reports
        // focusEnter nor announces the cell. The flag is reset afterwards in case setFocus
        // delivered no focus event.
        m_focusFromEditor = true;
        setFocus(Qt::OtherFocusReason);
        m_focusFromEditor = false;
    }
    m_editor->hide();
    // Repaints the cells the editor covered.
    InvalidateAll();
}

std::string cuiQtGrid::EditorText() const {
    return m_editor != nullptr ? ToCoreText(m_editor->toPlainText()) : std::string();
}
