/*
 * Runs the bit-field popup, a frameless dialog that edits a cell's bits in a sheet grid and
 * commits them back to the cell. Open builds it, marks it delete-on-close and shows it. The
 * constructor builds a cuiBitsSheet from the store (or from built-in lines when there is no sheet
 * key), draws a tick over each cell the sheet marks, sizes the dialog with LayOutBitsDialog and
 * places it at the cell. Each way out goes through one flag: accept, hide and close commit through
 * CommitOnce, while reject and HostGone set m_finished first, so the hide that follows commits
 * nothing.
 */
#include "dialogs/qt/f_bits_r.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "base/event_manager.h"
#include "dialogs/bits_dialog_layout.h"
#include "dialogs/bits_sheet.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/qt/cell_popup.h"
#include "dialogs/qt/dialog_font.h"
#include "dialogs/qt/dialog_sheet_grid.h"
#include "dialogs/qt/qt_rect.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/sheet_size.h"
#include "dialogs/window_placement.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"

namespace {

// The width of the raised frame around the whole dialog.
constexpr int kBitsFrameBevel = 2;

// A tick in the middle of the cell, in the cell's text colour.
void DrawCheckMark(QPainter& painter, const clsCellRect& cell, const QColor& colour) {
    // The tick is 3/5 of the cell's shorter side: a 20 x 15 cell gives 15 * 3 / 5 = 9, so half is
    // 4.5.
    const int size = std::min(cell.right - cell.left, cell.bottom - cell.top) * 3 / 5;
    const QPointF centre((cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0);
    const double half = size / 2.0;
    // Three points: left of centre, a little below centre, then up to the right.
    const QPointF tick[] = {centre + QPointF(-half, 0), centre + QPointF(-half / 3, half * 0.7),
                            centre + QPointF(half, -half * 0.7)};
    // Saved and restored so that the antialiasing and the pen do not carry over into the grid's
    // further painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(colour, std::max(2.0, size / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick, 3);
    painter.restore();
}

}  // namespace

cuiFBitsR* cuiFBitsR::Open(const cmcCellCapsule& owner, QWidget* host, uint32_t value,
                           const std::optional<std::string>& sheetKey,
                           const clsPopupSheetServices& services, clsBitMark mark) {
    // Without a store there is no dialog, and the caller gets null.
    if (services.store == nullptr) return nullptr;
    auto* dialog = new cuiFBitsR(owner, host, value, sheetKey, services, mark);
    // The dialog deletes itself once closed, and hideEvent also schedules its deletion.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

// Parented to the host's top-level window, so the popup is a dialog of the main window.
cuiFBitsR::cuiFBitsR(const cmcCellCapsule& owner, QWidget* host, uint32_t value,
                     const std::optional<std::string>& sheetKey,
                     const clsPopupSheetServices& services, clsBitMark mark)
    : QDialog(host != nullptr ? host->window() : nullptr, kCellPopupFlags),
      m_owner(owner, services.engine),
      m_host(host),
      m_events(services.events) {
    const clsDialogTexts texts = ReadDialogTexts(*services.store);
    setWindowTitle(FromCoreText(texts.caption));
    setFont(QtFontOf(texts.font));
    BehaveAsCellPopup(*this);
    setAccessibleName(CellPopupName(owner, texts.cellName, texts.caption));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(kBitsFrameBevel);
    // Without a sheet key the dialog reads its sheet from the built-in lines, loaded into
    // m_builtIn, under kBitsSheetKey.
    if (!sheetKey) m_builtIn.SetSourceLines(BitsSheetLines());
    cmcGTex& store = sheetKey ? *services.store : m_builtIn;
    const std::string key = sheetKey ? *sheetKey : std::string(kBitsSheetKey);
    clsSheetServices sheetServices;
    sheetServices.events = services.events;
    sheetServices.timers = services.timers;
    const clsEngineEntry engine = services.engine;
    // The request's rectangle lives only for the request that opened the dialog.
    cmcCellCapsule sheetOwner = owner;
    sheetOwner.rectangle = nullptr;
    // The factory captures the constructor's locals by reference (store, key, sheetServices,
    // sheetOwner), so it may only run before the constructor returns.
    m_sheetGrid = std::make_unique<cuiDialogSheetGrid>(
        this, services.timers, [&](cuiGrid& grid, const cmcTextMeasure& measure) {
            return std::make_unique<cuiBitsSheet>(grid, store, key, measure, sheetServices,
                                                  &sheetOwner, value, mark, engine);
        });
    m_sheetGrid->Build();
    cuiQtGrid& grid = m_sheetGrid->Grid();
    // The dialog is sized to the full sheet, so no scroll bars are needed.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sheetGrid->SetCellOverlay(
        [this](QPainter& painter, int32_t column, int32_t row, const clsCellRect& rect) {
            if (Sheet().ShowsCheckMark(column, row))
                DrawCheckMark(painter, rect, palette().color(QPalette::Text));
        });
    grid.installEventFilter(this);
    // Each bit is a check box to a screen reader, named by its column's caption.
    grid.setAccessibleName(accessibleName());
    // Only cells labelled CL_FBits report a checked state; for those it is the bit at the cell's
    // index, and every other cell gets nullopt.
    grid.Handlers().cellChecked = [this](int32_t column, int32_t row) -> std::optional<bool> {
        const cmcCellObj& cell = Sheet().Cell(column, row);
        if (cell.GetLabel() != CL_FBits) return std::nullopt;
        return Sheet().Bits().IsSet(cell.GetIndex());
    };

    m_ok = new QPushButton(FromCoreText(texts.ok), this);
    m_cancel = new QPushButton(FromCoreText(texts.cancel), this);
    m_ok->setDefault(true);
    // Enter from the grid goes through eventFilter, so OK stays the only default button.
    m_cancel->setAutoDefault(false);

    const QFontMetrics metrics(font());
    // The buttons are as wide as the sample text and two text lines high.
    const cmcTextSize button{metrics.horizontalAdvance(FromCoreText(texts.buttonSample)),
                             2 * metrics.height()};
    const clsSheetSize sheet = FullSheetSize(grid);
    const clsBitsDialogLayout layout = LayOutBitsDialog(sheet.width, sheet.height, button);
    grid.setGeometry(QRectOf(layout.sheet));
    m_ok->setGeometry(QRectOf(layout.ok));
    m_cancel->setGeometry(QRectOf(layout.cancel));
    frame->setGeometry(0, 0, layout.width, layout.height);
    setFixedSize(layout.width, layout.height);
    // Scrolled to the first column and row after the fixed ones.
    grid.SetTopLeft(grid.FixedCols(), grid.FixedRows());
    setTabOrder(&grid, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_ok, &QPushButton::clicked, this, &cuiFBitsR::accept);
    connect(m_cancel, &QPushButton::clicked, this, &cuiFBitsR::reject);
    // If the host is destroyed, HostGone closes the dialog without committing.
    if (host != nullptr) connect(host, &QObject::destroyed, this, &cuiFBitsR::HostGone);
    // Registered with this as the context and removed in the destructor, so OnEvent never sees a
    // deleted dialog.
    if (m_events != nullptr) m_events->AddListener(&cuiFBitsR::OnEvent, this);
    // Placed after setFixedSize, because the placement uses width() and height().
    PlaceNextToCell();
}

cuiFBitsR::~cuiFBitsR() {
    if (m_events != nullptr) m_events->RemoveListener(&cuiFBitsR::OnEvent, this);
}

cuiQtGrid& cuiFBitsR::Grid() {
    return m_sheetGrid->Grid();
}

cuiBitsSheet& cuiFBitsR::Sheet() {
    return static_cast<cuiBitsSheet&>(m_sheetGrid->Sheet());
}

// Maps the cell's rectangle from host coordinates to the desktop; with no host, the coordinates
// are used as they are.
void cuiFBitsR::PlaceNextToCell() {
    const clsCellRect& cell = m_owner.CellRect();
    QPoint topLeft(cell.left, cell.top);
    if (m_host) topLeft = m_host->mapToGlobal(topLeft);
    const cmcRect onDesktop{topLeft.x(), topLeft.y(), topLeft.x() + cell.right - cell.left,
                            topLeft.y() + cell.bottom - cell.top};
    const clsWindowPlace place =
        ::PlaceNextToCell(onDesktop, width(), height(), WorkAreaAt(topLeft));
    move(place.left, place.top);
}

void cuiFBitsR::accept() {
    // Commits before QDialog::accept hides the dialog, so the CommitOnce in hideEvent finds
    // m_finished set and does nothing.
    CommitOnce();
    QDialog::accept();
}

void cuiFBitsR::reject() {
    // Set before QDialog::reject hides the dialog, so that hideEvent does not commit.
    m_finished = true;
    QDialog::reject();
}

void cuiFBitsR::HostGone() {
    // Marked finished first: the close that follows then neither commits nor reaches a host that
    // is gone.
    m_finished = true;
    close();
}

bool cuiFBitsR::eventFilter(QObject* watched, QEvent* event) {
    // The grid takes every key; Enter and Escape are the dialog's.
    if (watched == &Grid() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void cuiFBitsR::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The grid takes the keyboard on every show, so keys and the Enter and Escape filter reach it.
    Grid().setFocus(Qt::OtherFocusReason);
}

void cuiFBitsR::hideEvent(QHideEvent* event) {
    // Clicking elsewhere closes the dialog: that commits, unless it was cancelled.
    CommitOnce();
    QDialog::hideEvent(event);
    // A dialog hidden in any way, not just closed, is deleted.
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void cuiFBitsR::closeEvent(QCloseEvent* event) {
    // Closing is a deactivation, not a cancel (the dialog's own close would reject).
    CommitOnce();
    QDialog::closeEvent(event);
}

void cuiFBitsR::OnEvent(void* context, const cmcEvent& event) {
    // EndEditing closes the dialog, and closeEvent then commits unless it was already finished.
    if (event.code == cmcEvCode::EndEditing) static_cast<cuiFBitsR*>(context)->close();
}

void cuiFBitsR::CommitOnce() {
    if (m_finished) return;
    // Set before committing, so any hide or close that the commit triggers does not commit a
    // second time.
    m_finished = true;
    m_owner.CommitText(Sheet().Bits().CommitText());
}
