#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/bulk_edit.h"

class cmcGTex;
class cmcHost;
class cuiMain;
class cuiSheetListing;

// The page in view as the window hands it to a command on many cells: its sheet name, its
// current cell and the rows selected.
struct datPageSpot {
    std::string nameSpec;
    int32_t col = 0;
    int32_t row = 0;
    std::vector<int32_t> rows;  // top to bottom; none selected: the command takes the current row
};

// The window's commands on many cells of the page in view: setting a column for the selected
// rows, copying cells as text and pasting text. Each works on the page built again without a
// window in the state the page in view was built in (the same rows), through the engine as the
// user would, and tells the user its outcome: in the status bar when everything went as asked,
// else in a message box. The window only gathers what it gets from the user (the value, the
// clipboard's text) and hands it on.
class indSheetEdits {
public:
    indSheetEdits(cuiMain& main, cmcGTex& store, cmcHost& host);

    // The rows a command acts on: the selected ones, or the current row.
    static std::vector<int32_t> RowsOf(const datPageSpot& spot);

    // What the current cell's column offers for the rows; after telling the user why it cannot
    // be set (kind other than kSettable).
    datBulkColumn AskableColumn(const datPageSpot& spot);
    // The prompt of the dialog that asks for the value.
    std::string Prompt(const datBulkColumn& column, const datPageSpot& spot);
    // Sets the column of the current cell to value for the rows.
    void SetForRows(const datPageSpot& spot, const std::string& value);

    // The selected rows whole, their column captions first; without a selection (and without
    // wholeRows) the current cell alone. Tab-separated display texts.
    std::string CopyText(const datPageSpot& spot, bool wholeRows);
    // Applies tab-separated text from the current cell on.
    void Paste(const datPageSpot& spot, std::string_view text);
    // The clipboard holds no text.
    void TellNoText();

private:
    void Tell(const std::string& text, bool box);

    cuiMain& m_main;
    cmcGTex& m_store;
    cmcHost& m_host;
};
