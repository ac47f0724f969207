/*
 * Builds the texts the window shows after a bulk column set or a paste, and the bulk dialog's own
 * prompt and refusal. Each text is a line of an overlay section read through cmcGTex, with its
 * placeholders filled by FillPlaceholders. BulkReport and PasteReport start from a summary line
 * and then append one line for each row or cell that did not take the value as given. No more than
 * kMaxReportedCells of those are named, and the rest are counted. needsBox is set only when such
 * lines, or a total failure, make the report more than a summary.
 */
#include "app/edit_reports.h"

#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

// Overlay section keys. Each enum below gives a line's index inside its section, so the
// enumerators must stay in the overlay's line order.
constexpr char kBulkDialogKey[] = "GI_Bulk_Dialog";
constexpr char kBulkResultKey[] = "GI_Bulk_Result";
constexpr char kPasteResultKey[] = "GI_Paste_Result";

// The lines of GI_Bulk_Dialog.
enum BulkDialogLine : int32_t { kPromptRows = 1, kPromptRow, kNoRowChanges, kCommands };
// The lines of GI_Bulk_Result.
enum BulkResultLine : int32_t {
    // Starts at 0, so each enumerator is its own line index. Inserting or moving one shifts every
    // line read after it.
    kSetRows,
    kSetRow,
    kHeldRows,
    kHeldRow,
    kNoneTook,
    kRefusedHead,
    kOtherHead,
    kRowShows,
    kMore,
};
// The lines of GI_Paste_Result.
enum PasteResultLine : int32_t {
    // Line indices of GI_Paste_Result, counted from 0 like the ones above.
    kPastedCells,
    kPastedCell,
    kNothingPasted,
    kNoText,
    kRowsCut,
    kColumnsCut,
    kCannotChange,
    kNoChoice,
    kShowsOther,
    kMoreCells,
};

constexpr char kRowNumberKey[] = "GI_Edit_RowNumber";

// A row without a caption of its own (a free channel without a name) by its number.
std::string RowName(cmcGTex& store, const std::string& heading, int32_t number) {
    // A row's own heading wins. Only an unnamed row falls back to GI_Edit_RowNumber's first line,
    // so row 7 without a heading gets that line with {number} set to 7.
    if (!heading.empty()) return heading;
    return FillPlaceholders(store.GetFirstLine(kRowNumberKey),
                            {{"{number}", std::to_string(number)}});
}

// Skips empty parts so no stray ", " appears: Joined("", "Power") gives "Power", and Joined("A",
// "") gives "A".
std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + ", " + b;
}

// The rows' lines under a heading, at most kMaxReportedCells, then how many more there are.
void AddRows(cmcGTex& store, std::string& text, int32_t headLine,
             const std::vector<datBulkRow>& rows) {
    // With no rows, nothing is appended, not even the heading.
    if (rows.empty()) return;
    text += "\n\n" + store.GetLine(kBulkResultKey, headLine);
    // Names at most kMaxReportedCells rows. With 23 rows, 20 are named and the kMore line below
    // carries {count} 3.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxReportedCells); ++i) {
        text += "\n" + FillPlaceholders(store.GetLine(kBulkResultKey, kRowShows),
                                        {{"{row}", RowName(store, rows[i].heading, rows[i].number)},
                                         {"{shown}", rows[i].shown}});
    }
    if (rows.size() > static_cast<size_t>(kMaxReportedCells)) {
        text +=
            "\n" + FillPlaceholders(store.GetLine(kBulkResultKey, kMore),
                                    {{"{count}", std::to_string(rows.size() - kMaxReportedCells)}});
    }
}

std::string CellLine(cmcGTex& store, const std::string& page, const datPasteCell& cell) {
    // Nested joins give "page, row, column", and any empty part is dropped along with its comma.
    const std::string name =
        Joined(Joined(page, RowName(store, cell.heading, cell.number)), cell.column);
    // Only kNotEditable and kNoChoice have lines of their own. Every other result falls through to
    // kShowsOther, which shows what was given next to what the cell now shows.
    switch (cell.result) {
        case clsCellApply::kNotEditable:
            return FillPlaceholders(store.GetLine(kPasteResultKey, kCannotChange),
                                    {{"{cell}", name}, {"{shown}", cell.shown}});
        case clsCellApply::kNoChoice:
            return FillPlaceholders(
                store.GetLine(kPasteResultKey, kNoChoice),
                {{"{cell}", name}, {"{given}", cell.given}, {"{choices}", cell.choices}});
        case clsCellApply::kTaken:
        case clsCellApply::kOther:
        case clsCellApply::kRefused:
        case clsCellApply::kMalformed:
            break;
    }
    return FillPlaceholders(store.GetLine(kPasteResultKey, kShowsOther),
                            {{"{cell}", name}, {"{given}", cell.given}, {"{shown}", cell.shown}});
}

}  // namespace

std::string BulkPrompt(cmcGTex& store, const std::string& column, int32_t rows) {
    // Exactly 1 picks the singular line. 0 and anything above 1 take the plural one.
    return FillPlaceholders(store.GetLine(kBulkDialogKey, rows == 1 ? kPromptRow : kPromptRows),
                            {{"{column}", column}, {"{count}", std::to_string(rows)}});
}

std::string BulkRefusal(cmcGTex& store, const std::string& column, bool commands) {
    return FillPlaceholders(store.GetLine(kBulkDialogKey, commands ? kCommands : kNoRowChanges),
                            {{"{column}", column}});
}

datEditReport BulkReport(cmcGTex& store, const std::string& column, const std::string& value,
                         const datBulkResult& result) {
    datEditReport report;
    // When nothing took, a single line replaces the whole summary. The held-rows count is added,
    // after a space, only in the else branch.
    if (result.noneTook) {
        report.text = FillPlaceholders(store.GetLine(kBulkResultKey, kNoneTook),
                                       {{"{column}", column}, {"{value}", value}});
    } else {
        report.text = FillPlaceholders(
            store.GetLine(kBulkResultKey, result.changed == 1 ? kSetRow : kSetRows),
            {{"{column}", column},
             {"{value}", value},
             {"{count}", std::to_string(result.changed)}});
        if (result.unchanged > 0) {
            report.text +=
                " " + FillPlaceholders(store.GetLine(kBulkResultKey,
                                                     result.unchanged == 1 ? kHeldRow : kHeldRows),
                                       {{"{count}", std::to_string(result.unchanged)}});
        }
    }
    // Refused and clamped rows are listed in both branches, each under its own heading and each
    // skipped when empty.
    AddRows(store, report.text, kRefusedHead, result.refused);
    AddRows(store, report.text, kOtherHead, result.clamped);
    // Only a plain success with no listed rows stays out of the box.
    report.needsBox = result.noneTook || !result.refused.empty() || !result.clamped.empty();
    return report;
}

datEditReport PasteReport(cmcGTex& store, const std::string& page, const datPasteResult& result) {
    datEditReport report;
    // Zero changed cells gets a line with no count instead of "0 cells".
    if (result.changed == 0) {
        report.text = store.GetLine(kPasteResultKey, kNothingPasted);
    } else {
        report.text = FillPlaceholders(
            store.GetLine(kPasteResultKey, result.changed == 1 ? kPastedCell : kPastedCells),
            {{"{count}", std::to_string(result.changed)}});
    }
    // Details are gathered apart so that whether any exist decides the box. Each detail begins
    // with "\n", so the extra "\n" added at the end leaves a blank line after the summary.
    std::string details;
    if (result.rowsCut > 0) {
        details += "\n" + FillPlaceholders(store.GetLine(kPasteResultKey, kRowsCut),
                                           {{"{row}", std::to_string(result.firstRowCut)},
                                            {"{count}", std::to_string(result.rowsCut)}});
    }
    if (result.columnsCut > 0) {
        details += "\n" + FillPlaceholders(store.GetLine(kPasteResultKey, kColumnsCut),
                                           {{"{count}", std::to_string(result.columnsCut)}});
    }
    // At most kMaxReportedCells cell lines. With 25 reports, 20 are named and kMoreCells counts 5.
    for (size_t i = 0; i < result.reports.size() && i < static_cast<size_t>(kMaxReportedCells);
         ++i) {
        details += "\n" + CellLine(store, page, result.reports[i]);
    }
    if (result.reports.size() > static_cast<size_t>(kMaxReportedCells)) {
        details +=
            "\n" + FillPlaceholders(
                       store.GetLine(kPasteResultKey, kMoreCells),
                       {{"{count}", std::to_string(result.reports.size() - kMaxReportedCells)}});
    }
    if (!details.empty()) report.text += "\n" + details;
    // With no cut rows or columns and no cell reports, the summary stands alone and no box is
    // asked for.
    report.needsBox = !details.empty();
    return report;
}

std::string NoTextToPaste(cmcGTex& store) {
    // A fixed line of GI_Paste_Result with no placeholders.
    return store.GetLine(kPasteResultKey, kNoText);
}
