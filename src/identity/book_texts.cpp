/*
 * Builds the report texts for an address-book import from line groups of the text table. There are
 * groups for verdicts, details, the line template, the counts, the read faults and the Latin-1
 * notice. A line's report fills the template with the book's line number, the verdict, and a
 * detail string chosen by the verdict. For a stored line, the details list what the radio's rules
 * changed, joined by "; ". Values taken from the book go through Shown, so they appear in Latin-1
 * and cut short.
 */
#include "identity/book_texts.h"

#include "model/cell_request.h"
#include "model/choice_list.h"
#include "model/engine_host.h"
#include "overlay/cell_ids.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/string_format.h"
#include "platform/utf8_text.h"

namespace {

// The line index is the verdict's enum value, so the table's lines follow the order of
// clsBookVerdict.
constexpr const char* kVerdictKey = "GI_Book_Verdict";  // one line per verdict
constexpr const char* kDetailKey = "GI_Book_Detail";
// The lines of kDetailKey.
enum Detail : int32_t {
    // Each enumerator's value is its line index in kDetailKey, so this order must match the table.
    kRow,
    kRowAs,
    kUpperCased,
    kReplaced,
    kCut,
    kTypeFollows,
    kSameAsLine,
    kAlreadyInRow,
    kNoMmsi,
    kBadMmsi,
    kNoName,
    kUnknownType,
    kNoRoom,
};
constexpr const char* kLineKey = "GI_Book_Line";
constexpr const char* kCountKey = "GI_Book_Count";  // the counts; then what a replace removed
constexpr const char* kFaultKey = "GI_Book_Fault";  // one line per fault, from kEmpty on
constexpr const char* kLatin1Key = "GI_Book_Latin1";
constexpr const char* kDetailSeparator = "; ";
// A field of the book shown in a report is cut to this many characters.
constexpr size_t kShownFieldLength = 40;

// Rows are counted from 0 but shown from 1: row 0 is shown as "1".
std::string Row(int32_t row) {
    return std::to_string(row + 1);
}

// A text of the book (UTF-8) as a report shows it: in Latin-1, a long one cut short.
std::string Shown(const std::string& utf8) {
    std::string text = Latin1FromUtf8(utf8);
    // The length is counted after conversion, one byte per character. A 50-character name shows as
    // its first 40 characters followed by "...".
    if (text.size() > kShownFieldLength) text = text.substr(0, kShownFieldLength) + "...";
    return text;
}

// The characters the radio could not show, each quoted when Latin-1 has it, else by its number.
std::string CharacterList(const std::u32string& characters) {
    std::string list;
    for (const char32_t c : characters) {
        if (!list.empty()) list += ", ";
        // Printable ASCII and the Latin-1 range from 0xA0 are quoted. Control characters, 0x7F to
        // 0x9F, and anything beyond 0xFF are shown by number with at least four hex digits, so
        // 0x20AC becomes "U+20AC" and 0x1F600 becomes "U+1F600".
        const bool printable = (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
        list += printable ? "'" + std::string(1, static_cast<char>(c)) + "'"
                          : StringPrintf("U+%04X", static_cast<unsigned>(c));
    }
    return list;
}

std::string TypeList() {
    // This is the same list and sub-list that the import matches types against, so the names
    // offered here are the ones it accepts.
    const cmcChoiceList& list = EngineHost().ChoiceLists().List(kAddressTypeListKey, Flex0);
    std::string types;
    for (const int32_t value : list.ScreenOrder())
        types += (types.empty() ? "" : ", ") + *list.Text(value);
    return types;
}

std::string DetailLine(cmcGTex& gtex, Detail detail,
                       std::initializer_list<datPlaceholder> placeholders = {}) {
    return FillPlaceholders(gtex.GetLine(kDetailKey, detail), placeholders);
}

void Add(std::string& details, const std::string& detail) {
    if (!details.empty()) details += kDetailSeparator;
    details += detail;
}

std::string StoredDetails(cmcGTex& gtex, const datBookLine& line) {
    // An added line reports only its row. A changed line also gets the name the radio holds and
    // one detail for each change.
    if (line.verdict == clsBookVerdict::kAdded)
        return DetailLine(gtex, kRow, {{"{row}", Row(line.row)}});
    std::string details =
        DetailLine(gtex, kRowAs, {{"{row}", Row(line.row)}, {"{name}", line.name}});
    if (line.upperCased) Add(details, DetailLine(gtex, kUpperCased));
    if (!line.replaced.empty()) {
        Add(details, DetailLine(gtex, kReplaced, {{"{characters}", CharacterList(line.replaced)}}));
    }
    if (line.cutCharacters > 0) {
        Add(details, DetailLine(gtex, kCut, {{"{count}", std::to_string(line.cutCharacters)}}));
    }
    if (line.typeFollowsMmsi) {
        Add(details, DetailLine(gtex, kTypeFollows,
                                {{"{given}", Shown(line.entry.type)}, {"{type}", line.type}}));
    }
    return details;
}

std::string ProblemDetails(cmcGTex& gtex, const datBookLine& line) {
    switch (line.problem) {
        case clsBookProblem::kNoMmsi:
            return DetailLine(gtex, kNoMmsi);
        case clsBookProblem::kBadMmsi:
            return DetailLine(gtex, kBadMmsi, {{"{mmsi}", Shown(line.entry.mmsi)}});
        case clsBookProblem::kNoName:
            return DetailLine(gtex, kNoName);
        case clsBookProblem::kUnknownType:
            return DetailLine(gtex, kUnknownType,
                              {{"{type}", Shown(line.entry.type)}, {"{types}", TypeList()}});
        case clsBookProblem::kNone:
            break;
    }
    return {};
}

}  // namespace

std::string BookVerdictText(cmcGTex& gtex, clsBookVerdict verdict) {
    return gtex.GetLine(kVerdictKey, static_cast<int32_t>(verdict));
}

std::string BookLineDetails(cmcGTex& gtex, const datBookLine& line) {
    switch (line.verdict) {
        case clsBookVerdict::kAdded:
        case clsBookVerdict::kChanged:
            return StoredDetails(gtex, line);
        case clsBookVerdict::kDuplicate:
            // A row of -1 means the duplicate is an earlier line of the book, not a row already in
            // the image.
            if (line.duplicateRow >= 0)
                return DetailLine(gtex, kAlreadyInRow, {{"{row}", Row(line.duplicateRow)}});
            return DetailLine(gtex, kSameAsLine, {{"{line}", std::to_string(line.duplicateLine)}});
        case clsBookVerdict::kInvalid:
            return ProblemDetails(gtex, line);
        case clsBookVerdict::kNoRoom:
            return DetailLine(gtex, kNoRoom);
    }
    // Reached only for a value outside the listed verdicts; it gives an empty detail.
    return {};
}

std::string BookLineText(cmcGTex& gtex, const datBookLine& line) {
    return FillPlaceholders(gtex.GetFirstLine(kLineKey),
                            {{"{line}", std::to_string(line.entry.line)},
                             {"{verdict}", BookVerdictText(gtex, line.verdict)},
                             {"{details}", BookLineDetails(gtex, line)}});
}

std::string BookCountText(cmcGTex& gtex, const datBookImport& import) {
    const auto count = [&import](clsBookVerdict verdict) {
        return std::to_string(import.Count(verdict));
    };
    std::string text = FillPlaceholders(gtex.GetLine(kCountKey, 0),
                                        {{"{added}", count(clsBookVerdict::kAdded)},
                                         {"{changed}", count(clsBookVerdict::kChanged)},
                                         {"{duplicate}", count(clsBookVerdict::kDuplicate)},
                                         {"{invalid}", count(clsBookVerdict::kInvalid)},
                                         {"{noroom}", count(clsBookVerdict::kNoRoom)}});
    // The removed-rows clause is added only when a replace actually emptied rows.
    if (import.removed > 0) {
        text += " " + FillPlaceholders(gtex.GetLine(kCountKey, 1),
                                       {{"{removed}", std::to_string(import.removed)}});
    }
    return text;
}

std::string BookFaultText(cmcGTex& gtex, const dst_BookRead& read) {
    if (read.Ok()) return {};
    const int32_t line =
        static_cast<int32_t>(read.fault) - static_cast<int32_t>(clsBookFault::kEmpty);
    return FillPlaceholders(gtex.GetLine(kFaultKey, line), {{"{line}", std::to_string(read.line)}});
}

std::string BookLatin1Text(cmcGTex& gtex) {
    return gtex.GetFirstLine(kLatin1Key);
}
