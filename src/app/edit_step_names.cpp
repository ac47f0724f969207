#include "app/edit_step_names.h"

#include "overlay/cell_ids.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

constexpr const char* kStepKey = "GI_Edit_Step";
constexpr const char* kRowNamesKey = "GI_Edit_RowNames";
constexpr const char* kRowCommandsKey = "GI_Edit_Step_RowCommand";

// Lines of GI_Edit_Step besides the document steps.
constexpr int32_t kCellLine = 0;      // {place}, {column}
constexpr int32_t kNamedRowLine = 1;  // {noun} {row}
constexpr int32_t kPageRowLine = 2;   // {page}, {row}
constexpr int32_t kOneRowLine = 3;    // {page}, {command} 1 row
constexpr int32_t kRowsLine = 4;      // {page}, {command} {count} rows
constexpr int32_t kUnplacedLine = 11;
constexpr int32_t kBookImportLine = 12;
constexpr int32_t kBulkSetOneLine = 13;  // {page}, {column}
constexpr int32_t kBulkSetLine = 14;     // {page}, {column}, {count}
constexpr int32_t kPasteOneLine = 15;    // {page}
constexpr int32_t kPasteLine = 16;       // {page}, {count}

// A line that starts with '#' ends the section. An empty line does not.
bool IsSectionEnd(const std::string& line) {
    return !line.empty() && line[0] == '#';
}

// The name GI_Edit_RowNames gives the rows of the page of sheetKey; "" when it gives none.
std::string RowNoun(cmcGTex& gtex, const std::string& sheetKey) {
    // The colon keeps key "A" from matching a line for key "AB".
    const std::string prefix = sheetKey + ":";
    for (int32_t i = 0;; ++i) {
        const std::string line = gtex.GetLine(kRowNamesKey, i);
        if (IsSectionEnd(line)) return {};
        if (line.compare(0, prefix.size(), prefix) == 0) return line.substr(prefix.size());
    }
}

}  // namespace

std::string CellStepName(cmcGTex& gtex, const datCellWords& words) {
    const std::string noun = RowNoun(gtex, words.sheetKey);
    std::string place;
    // A row with a noun uses the noun line, and a row without one uses the page line. Without a
    // row, the place is the noun if there is one, else the page.
    if (!noun.empty() && !words.row.empty()) {
        place = FillPlaceholders(gtex.GetLine(kStepKey, kNamedRowLine),
                                 {{"{noun}", noun}, {"{row}", words.row}});
    } else if (!words.row.empty()) {
        place = FillPlaceholders(gtex.GetLine(kStepKey, kPageRowLine),
                                 {{"{page}", words.page}, {"{row}", words.row}});
    } else {
        place = noun.empty() ? words.page : noun;
    }
    // Without a column, the place alone is the name.
    if (words.column.empty()) return place;
    return FillPlaceholders(gtex.GetLine(kStepKey, kCellLine),
                            {{"{place}", place}, {"{column}", words.column}});
}

std::string RowCommandStepName(cmcGTex& gtex, const datCellWords& words, int32_t command,
                               int32_t rows) {
    const std::string verb = gtex.GetLine(kRowCommandsKey, command - CL_PMenu_Paste);
    return FillPlaceholders(
        gtex.GetLine(kStepKey, rows == 1 ? kOneRowLine : kRowsLine),
        {{"{page}", words.page}, {"{command}", verb}, {"{count}", std::to_string(rows)}});
}

std::string DocumentStepName(cmcGTex& gtex, clsDocumentStep step, const std::string& argument) {
    // Both placeholders get the same argument, and each line uses whichever one it names.
    return FillPlaceholders(gtex.GetLine(kStepKey, static_cast<int32_t>(step)),
                            {{"{file}", argument}, {"{model}", argument}});
}

std::string UnplacedStepName(cmcGTex& gtex) {
    return gtex.GetLine(kStepKey, kUnplacedLine);
}

std::string BookImportStepName(cmcGTex& gtex) {
    return gtex.GetLine(kStepKey, kBookImportLine);
}

std::string BulkSetStepName(cmcGTex& gtex, const std::string& page, const std::string& column,
                            int32_t rows) {
    // One row takes the line without a count, and any other count takes kBulkSetLine.
    return FillPlaceholders(
        gtex.GetLine(kStepKey, rows == 1 ? kBulkSetOneLine : kBulkSetLine),
        {{"{page}", page}, {"{column}", column}, {"{count}", std::to_string(rows)}});
}

std::string PasteStepName(cmcGTex& gtex, const std::string& page, int32_t cells) {
    return FillPlaceholders(gtex.GetLine(kStepKey, cells == 1 ? kPasteOneLine : kPasteLine),
                            {{"{page}", page}, {"{count}", std::to_string(cells)}});
}
