#pragma once

#include <cstdint>
#include <string>

#include "app/write_safety.h"
#include "identity/address_book.h"
#include "identity/address_book_import.h"

class cmcGTex;

// The window's look at an address book import before it is done: what each line of the book
// will do, grouped by verdict, with the choice between adding to the empty rows and replacing
// every row, and the buttons Import and Cancel.

// The import mode of each choice of the list: 0 adds to the empty rows, 1 replaces every row.
clsBookMode BookModeOf(int32_t choice);

// file: the book's file name; import: what importing it in mode does.
datChangeList BookImportList(cmcGTex& gtex, const std::string& file, const datAddressBook& book,
                             const datBookImport& import, clsBookMode mode);
