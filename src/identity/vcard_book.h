#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "identity/address_book.h"

// The address book as vCards (3.0 or 4.0), as address books and phones exchange contacts. A card
// gives its name in FN (or, without one, in N as given and family name) and an MMSI in an X-MMSI
// property or a TEL whose value is "mmsi:" and the digits; X-DSC-TYPE gives the address type.
// Lines folded over several lines (a line that begins with a blank or tab continues the one
// before) are joined; property groups ("item1.TEL") and parameters are allowed; letter case
// does not matter.

// Reads the book's text (UTF-8): one entry per MMSI of each card (a card without any MMSI gives
// one entry without); text outside the cards is passed over. Only a card without END:VCARD makes
// the book unreadable.
dst_BookRead ReadVCardBook(std::string_view text, std::vector<datBookEntry>& entries);

// The book as vCards 3.0: FN and N with the name, X-MMSI with the MMSI and X-DSC-TYPE with the
// type; lines end with CR LF and are folded after 75 bytes.
std::string VCardsOfBook(const std::vector<datBookRow>& rows);
