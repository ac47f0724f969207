/*
 * Builds one page of the sheet panel: a framed grid, an optional title panel above it, and the
 * sheet that drives the grid. The constructor sizes the grid, creates the sheet on it, configures
 * the sheet, wires the handlers and only then builds it, adding font and title afterwards.
 * ConnectGrid takes the common sheet wiring and then replaces drawCell, keyDown and contextMenu
 * with page-level versions. The remaining methods answer cuiSheetView calls by reading the grid or
 * forwarding to the sheet, and the destructor clears the grid's handlers.
 */
#include "sheets/qt/sheet_page.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "overlay/cell_ids.h"
#include "sheets/grid_geometry.h"
#include "sheets/qt/cell_painter.h"
#include "sheets/qt/qt_cell_style.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_handlers.h"
#include "sheets/qt/title_panel.h"
#include "sheets/sheet_keys.h"

namespace {

// Height of the desktop style's marks used when the setup brings no images.
constexpr int kMarkHeight = 16;

}  // namespace

cuiSheetPage::cuiSheetPage(QWidget* parent, const datSheetOpening& opening,
                           const datSheetPageSetup& setup)
    : QWidget(parent),
      m_styleImages(MarkImageList(*QApplication::style(), kMarkHeight)),
      m_images(setup.images != nullptr ? setup.images : &m_styleImages),
      m_showPopupMenu(setup.showPopupMenu),
      m_gridPanel(new QFrame(this)),
      m_grid(new cuiQtGrid(m_gridPanel, setup.services.timers)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* gridLayout = new QVBoxLayout(m_gridPanel);
    // A selection list gets a raised bevel plus an extra border inside it; an ordinary grid gets a
    // sunken bevel only.
    if (setup.selectionList) {
        m_gridPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_gridPanel->setLineWidth(kListBevel);
        gridLayout->setContentsMargins(kListBevel + kListBorder, kListBevel + kListBorder,
                                       kListBevel + kListBorder, kListBevel + kListBorder);
    } else {
        m_gridPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_gridPanel->setLineWidth(kGridBevel);
        gridLayout->setContentsMargins(kGridBevel, kGridBevel, kGridBevel, kGridBevel);
    }
    gridLayout->addWidget(m_grid);
    layout->addWidget(m_gridPanel, 1);
    // The sheet clamps its column widths to the grid's width, and a hidden page lays out its
    // children only once shown: give the grid the sheet panel's size before it is built.
    if (parent != nullptr) {
        resize(parent->contentsRect().size());
        m_gridPanel->resize(size());
        const QMargins margins = gridLayout->contentsMargins();
        // The grid gets the panel's size less the layout margins, for example a 400x300 panel with
        // margins of 2 on each side gives a 396x296 grid.
        m_grid->resize(m_gridPanel->size().shrunkBy(margins));
    }

    // m_sheet is declared last, so it is destroyed first, before the QWidget base deletes the grid
    // it refers to.
    m_sheet = std::make_unique<iuiSheet>(*m_grid, setup.store, opening.name, m_measure,
                                         setup.services, setup.radio);
    m_sheet->SetSelectionList(setup.selectionList);
    m_sheet->SetImageList(m_images, m_images->Height());
    m_sheet->SetSystemColours(SystemColoursOf(palette()));
    // The saved position and the width reset are set before Build so that building already starts
    // from them.
    if (opening.place) {
        const datGridPlace& place = *opening.place;
        m_sheet->SetSavedPosition(place.column, place.row, place.leftColumn, place.topRow);
    }
    if (opening.fontChanged) m_sheet->RequestWidthReset();
    // Handlers are wired before Build so that whatever the grid reports while the sheet builds
    // already reaches the sheet.
    ConnectGrid();
    m_sheet->Build();

    const cmcCellObj& basic = m_sheet->BasicCell();
    // Without a font on the basic cell the grid keeps the font it inherits.
    if (basic.GetFont()) m_grid->setFont(QtCellFont(*basic.GetFont()));
    if (m_sheet->HasTitle()) {
        m_title = new cuiTitlePanel(this, m_sheet->Title(), m_sheet->TitleFont(),
                                    m_sheet->TitleColour(), SystemColoursOf(palette()));
        // Index 0 places the title above the grid panel.
        layout->insertWidget(0, m_title);
        m_grid->setAccessibleName(m_title->Text());
    }
}

cuiSheetPage::~cuiSheetPage() {
    // The grid goes after the sheet: nothing it still reports may reach the sheet.
    m_grid->Handlers() = clsGridHandlers();
}

void cuiSheetPage::ConnectGrid() {
    // The common wiring comes first; the assignments below overwrite some of its handlers.
    ConnectSheetToGrid(*m_grid, *m_sheet);
    clsGridHandlers& on = m_grid->Handlers();
    iuiSheet* sheet = m_sheet.get();
    on.drawCell = [this](QPainter& painter, int32_t column, int32_t row, const clsCellRect& rect) {
        DrawCell(painter, column, row, rect);
    };
    on.keyDown = [sheet](int32_t key, uint8_t modifiers) {
        // F1 asks for the current cell's help, as the popup menu's help item does.
        if (key == clsSheetKey::kF1 && modifiers == 0) {
            sheet->PopupCommand(CL_PMenu_Help);
            return;
        }
        // Any other key goes to the sheet unchanged.
        sheet->KeyDown(key, modifiers);
    };
    on.contextMenu = [this, sheet](const QPoint& global) {
        // The menu opens only when the sheet has a popup menu key and the setup gave a way to show
        // it.
        if (!sheet->PopupMenuKey().empty() && m_showPopupMenu) m_showPopupMenu(global);
    };
}

void cuiSheetPage::DrawCell(QPainter& painter, int32_t column, int32_t row,
                            const clsCellRect& rect) {
    const clsCellPaint paint = m_sheet->Paint(column, row);
    DrawCellPaint(painter, paint, rect, m_images, false);
    // A "T" cell to the right shows the state of this one: it is painted again with it.
    if (paint.repaintRight && !m_grid->IsBeingPainted(column + 1, row))
        m_grid->InvalidateCell(column + 1, row);
}

void cuiSheetPage::FollowPalette() {
    const clsSystemColours system = SystemColoursOf(palette());
    m_sheet->SetSystemColours(system);
    // The grid's background follows the basic cell's colour as resolved against the new system
    // colours.
    m_grid->SetBackground(system.Resolve(m_sheet->BasicCell().GetColour()));
    if (m_title != nullptr) m_title->SetSystemColours(system);
    m_grid->InvalidateAll();
}

void cuiSheetPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // m_sheet is empty until the constructor creates it, so a palette change arriving before then
    // is skipped.
    if (event->type() == QEvent::PaletteChange && m_sheet) FollowPalette();
}

void cuiSheetPage::Show() {
    show();
}

bool cuiSheetPage::IsGridShowing() {
    return isVisible() && m_grid->isVisible();
}

datGridPlace cuiSheetPage::GridPlace() {
    return {m_grid->Col(), m_grid->Row(), m_grid->LeftCol(), m_grid->TopRow()};
}

bool cuiSheetPage::IsGridEnabled() {
    return m_grid->IsEnabled();
}

void cuiSheetPage::FocusGrid() {
    m_grid->setFocus(Qt::OtherFocusReason);
}

std::optional<datCellBinding> cuiSheetPage::CursorCell() {
    const cmcCellObj& cell = m_sheet->Cell(m_grid->Col(), m_grid->Row());
    // A cell whose label is CL_None is bound to nothing, so there is no binding to report.
    if (cell.GetLabel() == CL_None) return std::nullopt;
    return datCellBinding{cell.GetCategory(), cell.GetLabel(), cell.GetIndex()};
}

void cuiSheetPage::MoveCursorTo(const datCellBinding& cell) {
    m_sheet->SelectBinding(cell.category, cell.label, cell.index);
}

void cuiSheetPage::ShowCell(int32_t column, int32_t row) {
    m_sheet->SelectNear(column, row);
}

bool cuiSheetPage::CanPrint() {
    return m_sheet->IsPrintable();
}

std::optional<datCellWords> cuiSheetPage::CellWords(const datCellBinding& cell) {
    return CellWordsOf(*m_sheet, cell.category, cell.label, cell.index);
}

std::unique_ptr<cuiSheetView> CreateSheetPage(QWidget* parent, const datSheetOpening& opening,
                                              const datSheetPageSetup& setup) {
    // The page is built but not shown; the caller shows it.
    return std::make_unique<cuiSheetPage>(parent, opening, setup);
}
