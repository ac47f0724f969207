#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cuiSheetListing;
class cuiWindowlessHost;

// One column of a record page set to one value for many rows at once, each row through the
// engine exactly as if the user had set it there: every rule and refusal of the engine holds per
// row. The rows are the page's grid rows; the listing is the page built without a window, in the
// state the page in view was built in, so that its rows are the same.

// Whether a column can be set for many rows at once.
enum class clsBulkColumn {
    kSettable,
    kNoRowChanges,  // none of the rows' cells can be changed
    kCommands,      // the column's choices are commands, not values (the P/C column's make one
                    // channel the priority or call channel, or turn the view)
};

// What the column offers: the texts of its choice list in screen order, or a text to type.
struct datBulkColumn {
    clsBulkColumn kind = clsBulkColumn::kNoRowChanges;
    std::string caption;  // the column's caption ("Power")
    bool choices = false;
    std::vector<std::string> texts;  // the choices
    std::string current;             // what the first row that can be changed shows
};

// What the column offers, learnt from the first of rows whose cell can be changed (Enter there
// opens what the user would type or choose in; nothing changes until that commits).
datBulkColumn BulkColumnOf(cuiSheetListing& listing, int32_t col, const std::vector<int32_t>& rows,
                           cuiWindowlessHost& host);

// A row that did not take the value as given.
struct datBulkRow {
    int32_t row = 0;
    int32_t number = 0;   // the row among the page's rows below the captions, from 1
    std::string heading;  // the row's caption ("16"); "" when it has none
    std::string shown;    // what its cell shows afterwards
};

struct datBulkResult {
    int32_t changed = 0;              // rows that now hold the value
    int32_t unchanged = 0;            // rows that held it already
    std::vector<datBulkRow> refused;  // rows whose cell cannot take it: they are as they were
    std::vector<datBulkRow> clamped;  // rows that took it as another value (cut, clamped)
    // No row took the value as given (or held it): any change made was taken back, so the image
    // is as it was.
    bool noneTook = false;
};

// Gives the cell of column col of each of rows the text, in the order of rows. When no row takes
// it as given (every row refuses it or holds another value afterwards), the working image is
// put back as it was and a repaint is asked for.
datBulkResult SetForRows(cuiSheetListing& listing, int32_t col, const std::vector<int32_t>& rows,
                         const std::string& text, cuiWindowlessHost& host);
