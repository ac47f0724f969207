#pragma once

#include <cstdint>
#include <string>

class cuiWindowlessHost;
class cuiSheetListing;

// Giving a cell of a page a value as a user would, without a window: the command line's set and
// import, and the window's change of many rows at once and its paste of spreadsheet text, all
// edit cells this way, so that every rule and refusal of the engine holds for each cell.

enum class clsCellEdit {
    kApplied,        // the engine took the text (it may have clamped or changed it)
    kChosenByValue,  // a choice cell took the raw value of a "#n" text
    kNotEditable,    // the cell opens no editor, list or dialog: the user cannot change it
    kRefused,        // the entry dialog would not send the text, or the list has no value n
    kUnknownChoice,  // a choice cell whose list has no entry with the text
    kMalformedValue  // a choice cell given "#" and no whole number that fits 32 bits
};

// The entry dialog takes letters in upper case and sends its text with every blank turned into
// "0".
std::string EntrySendText(std::string text);

// The text a cell's value is edited as: the in-place editor's or the entry dialog's text as it
// sends it, or for a choice cell its display text.
std::string EditText(cuiSheetListing& listing, int32_t col, int32_t row, cuiWindowlessHost& host);

// Gives a page cell a new value as a user would: Enter on the cell, then the text typed into the
// in-place editor, the entry of the selection list whose text is text ("#n" for the raw value n),
// or the text typed into the entry dialog. For kUnknownChoice (and kRefused of a "#n"), problem
// lists the choices, each quoted: "'a', 'b'".
clsCellEdit EditCell(cuiSheetListing& listing, int32_t col, int32_t row, const std::string& text,
                     cuiWindowlessHost& host, std::string& problem);

// Whether a cell shows what was given: the same text but for blanks around it, or the same
// number in another format ("120" shown as "120.000").
bool ShowsGiven(const std::string& shown, const std::string& given);

// What giving a cell a text came to.
enum class clsCellApply {
    kTaken,        // the cell now holds the text as given
    kOther,        // the engine took the text but holds another value (clamped, cut, rounded)
    kRefused,      // the entry dialog would not send the text, or the list has no value n
    kNotEditable,  // the user cannot change the cell
    kNoChoice,     // the cell's list has no entry with the text
    kMalformed,    // a choice given "#" and no whole number that fits 32 bits
};

struct datCellApply {
    clsCellApply result = clsCellApply::kTaken;
    std::string shown;    // what the cell shows afterwards
    std::string edited;   // the text its value is edited as (positions differ from shown)
    std::string problem;  // kNoChoice: the choices, each quoted: "'a', 'b'"
};

// EditCell, and what came of it: a cell holds the text as given when it shows it (ShowsGiven),
// when its editor would send it back unchanged, or when a "#n" chose the raw value n. A cell
// that is not selectable or has no label cannot be changed and is not asked.
datCellApply ApplyCellText(cuiSheetListing& listing, int32_t col, int32_t row,
                           const std::string& text, cuiWindowlessHost& host);
