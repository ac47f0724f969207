#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "identity/address_book.h"

// Importing an address book into the DSC individual IDs of the working image, and reading them
// out for export. Every value goes through the cell value engine exactly as the user's typing
// would: the MMSI into the ID cell (the ID codec), the name into the name cell (the radio's
// channel-name characters, ten of them), the type into the type cell as a choice from its list.
// Each line of the book gets a verdict; nothing is cut or dropped without one.

enum class clsBookMode {
    kFillEmpty,   // the entries go into the rows that are empty, in row order
    kReplaceAll,  // every row is emptied first
};

enum class clsBookVerdict {
    kAdded,      // stored as the book gives it
    kChanged,    // stored, but the radio's rules changed its name or its type
    kDuplicate,  // skipped: its MMSI is on an earlier line or already in a row
    kInvalid,    // skipped: see the problem
    kNoRoom,     // skipped: every row was in use
};
constexpr int32_t kBookVerdictCount = static_cast<int32_t>(clsBookVerdict::kNoRoom) + 1;

enum class clsBookProblem {
    kNone,
    kNoMmsi,       // the entry gives no MMSI
    kBadMmsi,      // not nine digits (blanks and dashes between them are allowed)
    kNoName,       // a station without a name cannot be told apart in the radio's call menu
    kUnknownType,  // the type is none of the type list's entries
};

struct datBookLine {
    datBookEntry entry;
    clsBookVerdict verdict = clsBookVerdict::kInvalid;
    clsBookProblem problem = clsBookProblem::kNone;
    std::string mmsi;  // the nine digits, once they were found
    int32_t row = -1;  // added or changed: the row it went into (0-99)
    std::string name;  // added or changed: the name the radio holds (Latin-1)
    std::string type;  // added or changed: the type the row shows (Latin-1)
    // changed: what the radio's rules did to the name
    bool upperCased = false;
    std::u32string replaced;  // the characters the radio cannot show, each once, in order
    int32_t cutCharacters = 0;
    // changed: the book's type was not taken, as the MMSI decides it
    bool typeFollowsMmsi = false;
    // duplicate: the earlier line of the book, or the row already holding the MMSI
    int32_t duplicateLine = 0;
    int32_t duplicateRow = -1;
};

struct datBookImport {
    std::vector<datBookLine> lines;
    int32_t removed = 0;  // kReplaceAll: the rows that were in use before

    int32_t Count(clsBookVerdict verdict) const;
    // Whether every line was stored as the book gives it.
    bool AllAsGiven() const {
        return Count(clsBookVerdict::kAdded) == static_cast<int32_t>(lines.size());
    }
};

// The overlay's list of address types the type cell chooses from.
constexpr const char* kAddressTypeListKey = "GI_Sheet_Sel_Misc_Dsc_AdrType";

// Imports the book into the engine host's working image, through the engine.
datBookImport ImportAddressBook(const std::vector<datBookEntry>& entries, clsBookMode mode);

// The rows of the working image's book that are in use, as the page shows them: name, MMSI and
// the type's text.
std::vector<datBookRow> AddressBookRows();
