#include "dialogs/qt/list_columns.h"

#include <QTreeWidget>

void FitColumns(QTreeWidget& list) {
    const int margin = 2 * list.fontMetrics().averageCharWidth();
    for (int column = 0; column < list.columnCount(); ++column) {
        list.resizeColumnToContents(column);
        list.setColumnWidth(column, list.columnWidth(column) + margin);
    }
}
