/*
 * Runs the selection list popup, a frameless dialog whose sheet grid, in selection-list mode,
 * lists entries for the cell it is open on. The constructor copies the cell rectangle into
 * m_cellRect and points m_owner at it, so the owner stays usable after the opening request ends.
 * It then builds the sheet inside a raised frame and calls SizeAndPlace. SizeAndPlace sizes the
 * list to the full sheet, or to the work area with scroll bars, and moves it next to the cell. The
 * list closes when editing ends, when the host is destroyed or when HideHost is called, and it
 * deletes itself once hidden.
 */
#include "dialogs/qt/f_lector.h"

#include <QFrame>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "base/event_manager.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/qt/cell_popup.h"
#include "dialogs/qt/dialog_sheet_grid.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/sheet_size.h"
#include "dialogs/window_placement.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "sheets/grid_geometry.h"
#include "sheets/qt/qt_grid.h"

namespace {

// The raised bevel around the list and the border inside it, on each side.
constexpr int kFrameInset = kListBevel + kListBorder;

}  // namespace

cuiFlector* cuiFlector::Open(const cmcCellCapsule& owner, QWidget* host,
                             const std::string& sheetKey, int32_t label, int32_t value,
                             const clsPopupSheetServices& services) {
    // Without a store there is no list, and the caller gets null.
    if (services.store == nullptr) return nullptr;
    auto* list = new cuiFlector(owner, host, sheetKey, label, value, services);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
    return list;
}

cuiFlector::cuiFlector(const cmcCellCapsule& owner, QWidget* host, const std::string& sheetKey,
                       int32_t label, int32_t value, const clsPopupSheetServices& services)
    : QDialog(host != nullptr ? host->window() : nullptr, kCellPopupFlags),
      m_owner(owner),
      m_host(host),
      m_events(services.events) {
    // The request's rectangle lives only for the request that opened the list.
    if (owner.rectangle != nullptr) m_cellRect = *owner.rectangle;
    // From here on, the sheet sees the dialog's own copy of the rectangle through &m_owner.
    m_owner.rectangle = &m_cellRect;
    const clsDialogTexts texts = ReadDialogTexts(*services.store);
    setWindowTitle(FromCoreText(texts.caption));
    BehaveAsCellPopup(*this);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(kListBevel);
    // The outer layout has no margins, so the frame fills the whole dialog.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    // Inside the frame's own bevel.
    inner->setContentsMargins(kListBorder, kListBorder, kListBorder, kListBorder);

    clsSheetServices sheetServices;
    sheetServices.events = services.events;
    sheetServices.timers = services.timers;
    // The sheet is told that this dialog is its host.
    sheetServices.host = this;
    cmcGTex& store = *services.store;
    const clsEngineEntry engine = services.engine;
    // The factory captures the constructor's locals by reference (store, sheetServices, engine),
    // so it may only run before the constructor returns.
    m_sheetGrid = std::make_unique<cuiDialogSheetGrid>(
        frame, services.timers, [&](cuiGrid& grid, const cmcTextMeasure& measure) {
            auto sheet = std::make_unique<cuiSheet>(grid, store, sheetKey, measure, sheetServices,
                                                    &m_owner, label, value);
            // Selection-list mode and the engine entry are both set before the sheet is handed to
            // the grid.
            sheet->SetSelectionList(true);
            sheet->SetEngineEntry(engine);
            return sheet;
        });
    // The grid joins the frame's layout before Build.
    inner->addWidget(&m_sheetGrid->Grid());
    m_sheetGrid->Build();
    // A screen reader hears the list by the cell it is open on, and its entries as a list's.
    const QString name = CellPopupName(owner, texts.cellName, texts.caption);
    setAccessibleName(name);
    m_sheetGrid->Grid().setAccessibleName(name);
    // Gives the grid the list role for screen readers.
    m_sheetGrid->Grid().SetListRole(true);

    if (host != nullptr) connect(host, &QObject::destroyed, this, &cuiFlector::HostGone);
    if (m_events != nullptr) m_events->AddListener(&cuiFlector::OnEvent, this);
    SizeAndPlace();
}

cuiFlector::~cuiFlector() {
    if (m_events != nullptr) m_events->RemoveListener(&cuiFlector::OnEvent, this);
}

cuiQtGrid& cuiFlector::Grid() {
    return m_sheetGrid->Grid();
}

cuiSheet& cuiFlector::Sheet() {
    return m_sheetGrid->Sheet();
}

void cuiFlector::SizeAndPlace() {
    cuiQtGrid& grid = Grid();
    const clsSheetSize sheet = FullSheetSize(grid);
    QPoint topLeft(m_cellRect.left, m_cellRect.top);
    if (m_host) topLeft = m_host->mapToGlobal(topLeft);
    const cmcRect workArea = WorkAreaAt(topLeft);
    const clsListWindowSize size =
        SizeSelectionList(sheet.width, sheet.height, 2 * kFrameInset, 2 * kFrameInset, workArea);
    m_scrollBars = size.scrollBars;
    const Qt::ScrollBarPolicy policy =
        m_scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    grid.setHorizontalScrollBarPolicy(policy);
    grid.setVerticalScrollBarPolicy(policy);
    setFixedSize(size.width, size.height);
    // Scrolls to the first cell after the fixed columns and rows.
    grid.SetTopLeft(grid.FixedCols(), grid.FixedRows());
    // Scrolled to the top left, the current entry is still shown when it lies further down.
    if (m_scrollBars && grid.IsEnabled()) grid.MoveCurrent(grid.Col(), grid.Row(), true);
    // The cell's rectangle on the desktop, used to place the list next to it.
    const cmcRect cell{topLeft.x(), topLeft.y(), topLeft.x() + m_cellRect.right - m_cellRect.left,
                       topLeft.y() + m_cellRect.bottom - m_cellRect.top};
    const clsWindowPlace place = PlaceNextToCell(cell, size.width, size.height, workArea);
    move(place.left, place.top);
}

void cuiFlector::HideHost() {
    // HideHost simply closes the list.
    close();
}

void cuiFlector::HostGone() {
    close();
}

void cuiFlector::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Grid().setFocus(Qt::OtherFocusReason);
}

void cuiFlector::hideEvent(QHideEvent* event) {
    // Hidden, the list is finished, as after a commit.
    QDialog::hideEvent(event);
    // A hidden list is deleted, whether it was closed or only hidden.
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void cuiFlector::wheelEvent(QWheelEvent* event) {
    // The grid scrolls a list with scroll bars; any other wheel stops here, not at the host.
    event->accept();
}

void cuiFlector::OnEvent(void* context, const cmcEvent& event) {
    // The same close path serves EndEditing, HideHost and HostGone.
    if (event.code == cmcEvCode::EndEditing) static_cast<cuiFlector*>(context)->close();
}
