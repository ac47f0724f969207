#include "identity/address_book_import.h"

#include <algorithm>
#include <map>
#include <optional>

#include "identity/identity_class.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/channel_record.h"
#include "model/choice_list.h"
#include "model/engine_host.h"
#include "model/id_codec.h"
#include "overlay/bound_cell.h"
#include "platform/text_pieces.h"
#include "platform/utf8_text.h"

namespace {

// Choice cells take their choice from the list's sub-list 1, whose cells carry the label Flex0.
constexpr int32_t kChoiceSubList = Flex0;
constexpr int32_t kNameLength = 10;
// A character beyond Latin-1 reaches the name cell as a byte it cannot store, which it blanks as
// it blanks every character the radio cannot show.
constexpr char kUnstorable = 0x7F;

void Request(cmcCellCapsule& capsule) {
    indActiveCell context;
    EvaluateCell(context, capsule, false);
}

// The text committed into a DSC ID cell as the in-place editor commits what the user typed.
void CommitTyped(int32_t label, int32_t row, const std::string& text) {
    cmcCellObj cell = BoundCell(CT_DscIndId, label, row);
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.mode = clsMode::kTyped;
    capsule.inputText = text;
    Request(capsule);
}

// The value chosen for a DSC ID choice cell as its selection list hands it back.
void CommitChoice(int32_t label, int32_t row, int32_t value) {
    cmcCellObj cell = BoundCell(CT_DscIndId, label, row);
    cmcCellObj item = BoundCell(CT_None, kChoiceSubList, value);
    cmcCellCapsule chosen;
    chosen.cell = &item;
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.ownerCapsule = &chosen;
    capsule.mode = clsMode::kCommitted;
    Request(capsule);
}

std::string CellText(int32_t label, int32_t row) {
    cmcCellObj cell = BoundCell(CT_DscIndId, label, row);
    return GetCellText(cell, clsKey::kNone);
}

datCh LoadRow(int32_t row) {
    datCh record(&EngineHost().WorkingImage());
    record.LoadRecord(clsRecordGroup::DscIndId, row);
    return record;
}

// The type list's value whose text is the book's type, letter case aside.
std::optional<int32_t> TypeValue(const std::string& type) {
    const cmcChoiceList& list =
        EngineHost().ChoiceLists().List(kAddressTypeListKey, kChoiceSubList);
    const std::string wanted = LowerAscii(Latin1FromUtf8(type));
    for (const int32_t value : list.ScreenOrder()) {
        if (LowerAscii(*list.Text(value)) == wanted) return value;
    }
    return std::nullopt;
}

// The name as the user would type it: its characters, each beyond Latin-1 as one the radio cannot
// store.
std::string TypedName(const std::u32string& name) {
    std::string typed;
    for (const char32_t c : name)
        typed += c <= 0xFF ? static_cast<char>(c) : kUnstorable;
    return typed;
}

// What the radio's rules did to the name: compared character by character with what it holds.
void NoteNameChanges(const std::u32string& given, const uint8_t* held, datBookLine& line) {
    const size_t kept = std::min(given.size(), static_cast<size_t>(kNameLength));
    for (size_t i = 0; i < kept; ++i) {
        const char32_t c = given[i];
        if (c == held[i]) continue;
        if (c < 0x80 && static_cast<char32_t>(std::toupper(static_cast<int>(c))) == held[i]) {
            line.upperCased = true;
        } else if (line.replaced.find(c) == std::u32string::npos) {
            line.replaced += c;
        }
    }
    line.cutCharacters = static_cast<int32_t>(given.size() - kept);
}

// The name of the entry as characters, without the blanks at its ends.
std::u32string NameCharacters(const std::string& name) {
    return CodePointsOfUtf8(TrimSpacesAndTabs(name));
}

// The rows the import fills: the empty ones, and the MMSIs already in the others.
struct Rows {
    std::vector<int32_t> empty;
    std::map<std::string, int32_t> held;
    size_t nextEmpty = 0;
};

Rows ReadRows() {
    Rows rows;
    for (int32_t row = 0; row < kDscIdRows; ++row) {
        const datCh record = LoadRow(row);
        if (record.IsInUse()) {
            rows.held.emplace(IdText(record.id, kMmsiDigits), row);
        } else {
            rows.empty.push_back(row);
        }
    }
    return rows;
}

// Checks one entry; true when it can be stored.
bool Judge(datBookLine& line, const std::optional<int32_t>& typeValue) {
    const datBookEntry& entry = line.entry;
    if (!entry.hasMmsi || TrimSpacesAndTabs(entry.mmsi).empty()) {
        line.problem = clsBookProblem::kNoMmsi;
    } else if (const std::optional<std::string> digits = IdentityDigits(entry.mmsi, kMmsiDigits)) {
        line.mmsi = *digits;
    } else {
        line.problem = clsBookProblem::kBadMmsi;
    }
    if (line.problem == clsBookProblem::kNone && NameCharacters(entry.name).empty())
        line.problem = clsBookProblem::kNoName;
    if (line.problem == clsBookProblem::kNone && !entry.type.empty() && !typeValue)
        line.problem = clsBookProblem::kUnknownType;
    return line.problem == clsBookProblem::kNone;
}

void Store(datBookLine& line, int32_t row, const std::optional<int32_t>& typeValue) {
    line.row = row;
    CommitTyped(CL_DscIndId_Id, row, line.mmsi);
    const std::u32string name = NameCharacters(line.entry.name);
    CommitTyped(CL_DscIndId_Comment, row, TypedName(name));
    datCh record = LoadRow(row);
    if (typeValue) {
        if ((record.derived & datCh::kTypeFromId) == 0) {
            CommitChoice(CL_DscIndId_Atr, row, *typeValue);
        } else if (record.addressType != *typeValue) {
            line.typeFollowsMmsi = true;
        }
    }
    record = LoadRow(row);
    NoteNameChanges(name, record.name, line);
    line.name = CellText(CL_DscIndId_Comment, row);
    line.type = CellText(CL_DscIndId_Atr, row);
    const bool changed =
        line.upperCased || !line.replaced.empty() || line.cutCharacters > 0 || line.typeFollowsMmsi;
    line.verdict = changed ? clsBookVerdict::kChanged : clsBookVerdict::kAdded;
}

}  // namespace

int32_t datBookImport::Count(clsBookVerdict verdict) const {
    return static_cast<int32_t>(
        std::count_if(lines.begin(), lines.end(),
                      [verdict](const datBookLine& line) { return line.verdict == verdict; }));
}

datBookImport ImportAddressBook(const std::vector<datBookEntry>& entries, clsBookMode mode) {
    datBookImport result;
    if (mode == clsBookMode::kReplaceAll) {
        for (int32_t row = 0; row < kDscIdRows; ++row) {
            if (!LoadRow(row).IsInUse()) continue;
            // An ID of no digits empties the row, as deleting the typed MMSI does.
            CommitTyped(CL_DscIndId_Id, row, "");
            ++result.removed;
        }
    }
    Rows rows = ReadRows();
    std::map<std::string, int32_t> seen;  // MMSI -> the book's line that gave it first
    result.lines.reserve(entries.size());
    for (const datBookEntry& entry : entries) {
        datBookLine& line = result.lines.emplace_back();
        line.entry = entry;
        const std::optional<int32_t> typeValue =
            entry.type.empty() ? std::nullopt : TypeValue(entry.type);
        if (!Judge(line, typeValue)) {
            line.verdict = clsBookVerdict::kInvalid;
        } else if (const auto earlier = seen.find(line.mmsi); earlier != seen.end()) {
            line.verdict = clsBookVerdict::kDuplicate;
            line.duplicateLine = earlier->second;
        } else if (const auto held = rows.held.find(line.mmsi); held != rows.held.end()) {
            line.verdict = clsBookVerdict::kDuplicate;
            line.duplicateRow = held->second;
        } else if (rows.nextEmpty >= rows.empty.size()) {
            seen.emplace(line.mmsi, entry.line);
            line.verdict = clsBookVerdict::kNoRoom;
        } else {
            seen.emplace(line.mmsi, entry.line);
            Store(line, rows.empty[rows.nextEmpty++], typeValue);
        }
    }
    return result;
}

std::vector<datBookRow> AddressBookRows() {
    std::vector<datBookRow> rows;
    for (int32_t row = 0; row < kDscIdRows; ++row) {
        if (!LoadRow(row).IsInUse()) continue;
        rows.push_back({Utf8FromLatin1(CellText(CL_DscIndId_Comment, row)),
                        CellText(CL_DscIndId_Id, row),
                        Utf8FromLatin1(CellText(CL_DscIndId_Atr, row))});
    }
    return rows;
}
