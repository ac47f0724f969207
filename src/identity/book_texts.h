#pragma once

#include <string>

#include "identity/address_book.h"
#include "identity/address_book_import.h"

class cmcGTex;

// What the program tells a user about an address book and its import, in the overlay's words.

// "added", "skipped: duplicate", ...
std::string BookVerdictText(cmcGTex& gtex, clsBookVerdict verdict);
// Where the line went and what the radio's rules changed, or why it was skipped: "row 5 as
// BOB; made upper case", "same MMSI as line 3".
std::string BookLineDetails(cmcGTex& gtex, const datBookLine& line);
// The whole verdict of a line: "Line 4: added, changed to fit the radio: row 5 as BOB; ...".
std::string BookLineText(cmcGTex& gtex, const datBookLine& line);
// How many lines got each verdict, and how many entries a replace removed.
std::string BookCountText(cmcGTex& gtex, const datBookImport& import);
// Why a book cannot be read at all.
std::string BookFaultText(cmcGTex& gtex, const dst_BookRead& read);
// That the file was not UTF-8 and was read as Latin-1.
std::string BookLatin1Text(cmcGTex& gtex);
