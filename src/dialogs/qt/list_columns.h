#pragma once

class QTreeWidget;

// Makes every column of a list as wide as its widest text (its caption included) plus a margin of
// two average characters, so that neighbouring texts never touch.
void FitColumns(QTreeWidget& list);
