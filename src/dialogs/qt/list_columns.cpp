#include "dialogs/qt/list_columns.h"

#include <QHeaderView>
#include <QTreeWidget>

void FitColumns(QTreeWidget& list) {
    const int margin = 2 * list.fontMetrics().averageCharWidth();
    // A stretched last column is as wide as the list, never as its texts: measured so, it would
    // grow by the margin on every call and push a scroll bar under the list. It stretches again
    // once its texts are measured.
    QHeaderView& header = *list.header();
    const bool stretch = header.stretchLastSection();
    header.setStretchLastSection(false);
    for (int column = 0; column < list.columnCount(); ++column) {
        list.resizeColumnToContents(column);
        list.setColumnWidth(column, list.columnWidth(column) + margin);
    }
    header.setStretchLastSection(stretch);
}
