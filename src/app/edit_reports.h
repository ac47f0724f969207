#pragma once

#include <cstdint>
#include <string>

#include "app/bulk_edit.h"
#include "app/spreadsheet_clipboard.h"

class cmcGTex;

// What the window tells the user after setting a column for many rows or pasting text: a line
// for the status bar when everything went as asked, else a message with every row or cell that
// did not (the first kMaxReportedCells of them). The texts are the overlay's.
struct datEditReport {
    std::string text;
    bool needsBox = false;  // something was refused, cut or changed otherwise: show it in a box
};

// The most rows or cells a report names one by one; the rest are counted.
constexpr int32_t kMaxReportedCells = 20;

// The bulk dialog's prompt: "Set Power of the selected rows (28) to:".
std::string BulkPrompt(cmcGTex& store, const std::string& column, int32_t rows);
// Why the column cannot be set for the rows: none of them can change it, or its values are
// commands (the column's choices make one channel the P or C channel or switch the view).
std::string BulkRefusal(cmcGTex& store, const std::string& column, bool commands);
datEditReport BulkReport(cmcGTex& store, const std::string& column, const std::string& value,
                         const datBulkResult& result);

// page: the page's name as the tree shows it.
datEditReport PasteReport(cmcGTex& store, const std::string& page, const datPasteResult& result);
// The clipboard holds no text (an image, files, nothing).
std::string NoTextToPaste(cmcGTex& store);
