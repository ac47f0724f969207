/*
 * Builds the list shown before an address book import: caption and headline from kImportKey's
 * lines with the file name filled in, a Latin-1 warning when the book was read as Latin-1, the
 * column captions, one page per verdict that has lines, the icon, the count text and the mode
 * choices. BookModeOf and the choice set at the end share one numbering, 1 for replacing every row
 * and 0 for filling the empty ones, so the chosen index maps straight back to a mode.
 */
#include "app/book_import_list.h"

#include "identity/book_texts.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/utf8_text.h"

namespace {

// Line 0 the caption, 1 the headline, 2 and 3 the buttons.
constexpr const char* kImportKey = "GI_Book_Import";
constexpr const char* kModesKey = "GI_Book_Modes";  // one line per mode
constexpr const char* kColumnsKey = "GI_Book_Columns";
constexpr int32_t kModeCount = 2;

}  // namespace

// Any choice other than 1, including an out-of-range one, gives kFillEmpty.
clsBookMode BookModeOf(int32_t choice) {
    return choice == 1 ? clsBookMode::kReplaceAll : clsBookMode::kFillEmpty;
}

datChangeList BookImportList(cmcGTex& gtex, const std::string& file, const datAddressBook& book,
                             const datBookImport& import, clsBookMode mode) {
    datChangeList list;
    list.caption = gtex.GetLine(kImportKey, 0);
    list.headline = FillPlaceholders(gtex.GetLine(kImportKey, 1), {{"{file}", file}});
    if (book.readAsLatin1) list.warnings.push_back(BookLatin1Text(gtex));
    // Every slot of the fixed columns array is filled, column i from line i of kColumnsKey.
    for (size_t i = 0; i < list.columns.size(); ++i)
        list.columns[i] = gtex.GetLine(kColumnsKey, static_cast<int32_t>(i));
    // Verdicts are walked in numeric order, so pages follow that order; each pass scans all lines,
    // so rows keep the order of import.lines.
    for (int32_t verdict = 0; verdict < kBookVerdictCount; ++verdict) {
        datChangeGroup group;
        for (const datBookLine& line : import.lines) {
            if (static_cast<int32_t>(line.verdict) != verdict) continue;
            group.rows.push_back({std::to_string(line.entry.line), Latin1FromUtf8(line.entry.name),
                                  Latin1FromUtf8(line.entry.mmsi), BookLineDetails(gtex, line)});
        }
        // A verdict with no lines gets no page.
        if (group.rows.empty()) continue;
        // The page caption carries its row count: three lines of one verdict give the verdict text
        // followed by " (3)".
        group.page = BookVerdictText(gtex, static_cast<clsBookVerdict>(verdict)) + " (" +
                     std::to_string(group.rows.size()) + ")";
        list.groups.push_back(std::move(group));
    }
    list.acceptButton = gtex.GetLine(kImportKey, 2);
    list.rejectButton = gtex.GetLine(kImportKey, 3);
    // The Information icon appears only when AllAsGiven() holds; otherwise the list warns.
    list.icon = import.AllAsGiven() ? cmcMessageIcon::Information : cmcMessageIcon::Warning;
    list.countText = BookCountText(gtex, import);
    for (int32_t choice = 0; choice < kModeCount; ++choice)
        list.choices.push_back(gtex.GetLine(kModesKey, choice));
    list.choice = mode == clsBookMode::kReplaceAll ? 1 : 0;
    return list;
}
