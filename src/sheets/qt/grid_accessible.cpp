/*
 * Exposes a self-drawn grid to screen readers through Qt's accessibility. cuiGridAccessible is the
 * table interface for a cuiQtGrid, and each cell is a small cuiGridCellAccessible made on first
 * request and registered with Qt. Every answer is read live from the grid and its handlers (text,
 * note, checked state); only the registered cell ids are kept. Children are numbered row by row,
 * as row × column count + column, the same numbering the grid uses when it announces focus.
 * InstallGridAccessibility adds the factory Qt consults for each grid.
 */
#include "sheets/qt/grid_accessible.h"

#include <optional>

#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"

namespace {

// One cell of the grid as a screen reader sees it.
class cuiGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Holds only a reference to its table and its coordinates; every answer is looked up through
    // the table's grid when asked.
    cuiGridCellAccessible(cuiGridAccessible& table, int row, int column)
        : m_table(table), m_row(row), m_column(column) {}

    bool isValid() const override {
        const cuiQtGrid* grid = m_table.Grid();
        // cellAt never makes a cell with negative coordinates; a grid that shrank after the cell
        // was made turns the cell invalid.
        return grid != nullptr && m_row < grid->RowCount() && m_column < grid->ColCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        // A check box is named by its column: its mark is its state, not its name.
        if (kind == QAccessible::Name && Checked()) return m_table.columnDescription(m_column);
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return m_table.CellText(m_row, m_column);
        if (kind == QAccessible::Description) {
            // The column's caption, then what the program tells about the cell (an ID's kind and
            // country), as its tooltip shows it.
            const QString note = m_table.CellNote(m_row, m_column);
            const QString column = m_table.columnDescription(m_column);
            // For a column captioned "Value" and a note "Hex" this gives "Value: Hex"; with no
            // note it gives only the caption.
            return note.isEmpty() ? column : column + QStringLiteral(": ") + note;
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const cuiQtGrid* grid = m_table.Grid();
        if (grid == nullptr) return QRect();
        const clsCellRect cell = grid->CellRect(m_column, m_row);
        // Cell rectangles are in viewport coordinates, with right and bottom just past the cell;
        // Qt wants screen coordinates, so the viewport's screen origin is added.
        const QPoint origin = grid->viewport()->mapToGlobal(QPoint(0, 0));
        return QRect(origin.x() + cell.left, origin.y() + cell.top, cell.right - cell.left,
                     cell.bottom - cell.top);
    }
    QAccessible::Role role() const override {
        if (Checked()) return QAccessible::CheckBox;
        const cuiQtGrid* grid = m_table.Grid();
        return grid != nullptr && grid->IsListRole() ? QAccessible::ListItem : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const cuiQtGrid* grid = m_table.Grid();
        // Only the grid's current cell is selected, and it is focused only while the grid or its
        // editor holds the focus; with no grid, current is false and HasFocus is never reached.
        const bool current = grid != nullptr && grid->Col() == m_column && grid->Row() == m_row;
        state.focusable = true;
        state.selectable = true;
        state.focused = current && grid->HasFocus();
        state.selected = current;
        if (const std::optional<bool> checked = Checked()) {
            state.checkable = true;
            state.checked = *checked;
        }
        // Only the cells in the grid's window show; the others are scrolled out of it, as a
        // table's are. A column of no width holds no cell at all.
        const clsCellRect cell = grid != nullptr ? grid->CellRect(m_column, m_row) : clsCellRect{};
        state.invisible = cell.right <= cell.left || cell.bottom <= cell.top;
        state.offscreen = grid == nullptr || cell.right <= 0 || cell.bottom <= 0 ||
                          cell.left >= grid->ClientWidth() || cell.top >= grid->ClientHeight();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        const cuiQtGrid* grid = m_table.Grid();
        // The loop stops at the cell's own row rather than skipping it. With two fixed rows, a
        // cell in row 1 gets only row 0 as a header, a cell in row 0 gets none, and a scrolling
        // cell gets both.
        for (int r = 0; grid != nullptr && r < grid->FixedRows() && r != m_row; ++r)
            headers.append(m_table.cellAt(r, m_column));
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        const cuiQtGrid* grid = m_table.Grid();
        // Same for the fixed columns to the left: the loop ends at the cell's own column.
        for (int c = 0; grid != nullptr && c < grid->FixedCols() && c != m_column; ++c)
            headers.append(m_table.cellAt(m_row, c));
        return headers;
    }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &m_table; }

private:
    std::optional<bool> Checked() const {
        const cuiQtGrid* grid = m_table.Grid();
        // nullopt means the grid has no check-box handler, so no cell is a check box; otherwise it
        // returns the handler's answer, which takes the column before the row.
        if (grid == nullptr || !grid->Handlers().cellChecked) return std::nullopt;
        return grid->Handlers().cellChecked(m_column, m_row);
    }

    cuiGridAccessible& m_table;
    int m_row;
    int m_column;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    // Qt asks each installed factory by class name. Anything other than a cuiQtGrid widget gets
    // nullptr, leaving it to other factories and Qt's defaults.
    if (className == QLatin1String("cuiQtGrid") && object != nullptr && object->isWidgetType())
        return new cuiGridAccessible(static_cast<cuiQtGrid*>(object));
    return nullptr;
}

}  // namespace

cuiGridAccessible::cuiGridAccessible(cuiQtGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

QAccessible::Role cuiGridAccessible::role() const {
    return Grid() != nullptr && Grid()->IsListRole() ? QAccessible::List : QAccessible::Table;
}

cuiGridAccessible::~cuiGridAccessible() {
    // The cell interfaces were registered with Qt, which holds them by id; deleting by id also
    // removes them from its registry.
    for (const auto& [index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

cuiQtGrid* cuiGridAccessible::Grid() const {
    return static_cast<cuiQtGrid*>(widget());
}

void* cuiGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the table interface is added here; every other interface type falls through to the
    // widget's.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int cuiGridAccessible::columnCount() const {
    return Grid() != nullptr ? Grid()->ColCount() : 0;
}

int cuiGridAccessible::rowCount() const {
    return Grid() != nullptr ? Grid()->RowCount() : 0;
}

int cuiGridAccessible::childCount() const {
    // For 5 columns and 10 rows there are 50 children, whether or not their interfaces have been
    // made yet.
    return columnCount() * rowCount();
}

QAccessibleInterface* cuiGridAccessible::cellAt(int row, int column) const {
    // Out-of-range coordinates give nullptr, which readers take as no cell.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    // With 5 columns, row 2 column 3 is index 13; the map is keyed by this index.
    const int index = row * columnCount() + column;
    auto found = m_cells.find(index);
    if (found == m_cells.end()) {
        // cellAt is const, but a cell needs the table by non-const reference because it hands the
        // table back through parent() and table().
        auto* cell = new cuiGridCellAccessible(const_cast<cuiGridAccessible&>(*this), row, column);
        // Qt takes ownership at registration; only the returned id is kept, and later calls look
        // the interface up by it. Each cell therefore gets one interface however often it is asked
        // for.
        found = m_cells.emplace(index, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* cuiGridAccessible::child(int index) const {
    if (index < 0 || columnCount() == 0) return nullptr;
    // Inverts the numbering in cellAt: index 13 with 5 columns gives row 2, column 3. A grid with
    // no columns has no children.
    return cellAt(index / columnCount(), index % columnCount());
}

int cuiGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    // Uses the same numbering as child(), so child(indexOfChild(c)) returns c.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* cuiGridAccessible::childAt(int x, int y) const {
    const cuiQtGrid* grid = Grid();
    if (grid == nullptr) return nullptr;
    // Qt gives x and y in screen coordinates while MouseCell works in viewport ones; a point on no
    // cell gives nullptr.
    const QPoint local = grid->viewport()->mapFromGlobal(QPoint(x, y));
    int32_t column = 0;
    int32_t row = 0;
    if (!grid->MouseCell(local.x(), local.y(), column, row)) return nullptr;
    return cellAt(row, column);
}

QAccessibleInterface* cuiGridAccessible::focusChild() const {
    const cuiQtGrid* grid = Grid();
    // HasFocus also counts the cell editor holding the focus, so the edited cell stays the focus
    // child.
    if (grid == nullptr || !grid->HasFocus()) return nullptr;
    return cellAt(grid->Row(), grid->Col());
}

QList<QAccessibleInterface*> cuiGridAccessible::selectedCells() const {
    const cuiQtGrid* grid = Grid();
    // The current cell is the only selection, and an empty grid has none.
    if (grid == nullptr || grid->RowCount() == 0) return {};
    return {cellAt(grid->Row(), grid->Col())};
}

QString cuiGridAccessible::columnDescription(int column) const {
    QStringList captions;
    const cuiQtGrid* grid = Grid();
    for (int r = 0; grid != nullptr && r < grid->FixedRows(); ++r)
        captions.append(CellText(r, column));
    // Fixed rows "Name" and "Unit" give "Name Unit"; an empty caption still adds a space.
    return captions.join(QLatin1Char(' '));
}

QString cuiGridAccessible::rowDescription(int row) const {
    QStringList captions;
    const cuiQtGrid* grid = Grid();
    for (int c = 0; grid != nullptr && c < grid->FixedCols(); ++c)
        captions.append(CellText(row, c));
    return captions.join(QLatin1Char(' '));
}

QString cuiGridAccessible::CellNote(int row, int column) const {
    const cuiQtGrid* grid = Grid();
    if (grid == nullptr || !grid->Handlers().cellNote) return QString();
    // The handlers take the column first; these wrappers take the row first, as Qt's table
    // interface does.
    return FromCoreText(grid->Handlers().cellNote(column, row));
}

QString cuiGridAccessible::CellText(int row, int column) const {
    const cuiQtGrid* grid = Grid();
    if (grid == nullptr || !grid->Handlers().cellText) return QString();
    return FromCoreText(grid->Handlers().cellText(column, row));
}

void InstallGridAccessibility() {
    // Each grid's constructor calls this; the function-local static makes the installation run
    // once, so the factory is not added again per grid.
    static const bool installed = [] {
        QAccessible::installFactory(&GridFactory);
        return true;
    }();
    (void)installed;
}
