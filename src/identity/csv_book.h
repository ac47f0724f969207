#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "identity/address_book.h"

// The address book as a CSV table, as spreadsheets and other programs write it: a header row that
// names the columns (name, MMSI and optionally type, in any order and letter case; other columns
// are left alone), then a row per entry. Fields are separated by commas, or by semicolons when the
// header has more of those; a field in double quotes may hold separators, line breaks and doubled
// quotes; blanks around an unquoted field are not part of it; lines end with LF or CR LF; empty
// rows are skipped.

// Reads the book's text (UTF-8). Every row after the header becomes an entry, however wrong its
// fields; only a missing header or a quote left open makes the book unreadable.
dst_BookRead ReadCsvBook(std::string_view text, std::vector<datBookEntry>& entries);

// The book as CSV: the header "Name,MMSI,Type", then one row per entry; lines end with CR LF.
std::string CsvOfBook(const std::vector<datBookRow>& rows);
