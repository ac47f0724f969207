#pragma once

#include <string>
#include <string_view>

#include "identity/identity_class.h"

class cmcGTex;

// What the program tells a user about an identity, in the overlay's words.

// "ship station", "ATIS identity", ...; an ATIS identity made from the self ID says so.
std::string IdentityKindText(cmcGTex& gtex, const dst_IdentityClass& identity);
// The country or area of its MID, that its MID is not allocated, that the countries are not
// known, that the form carries none (AIS-SART, MOB, EPIRB-AIS), or "" for a form that cannot
// have one.
std::string IdentityCountryText(cmcGTex& gtex, const dst_IdentityClass& identity);
// "211234560: ship station, Germany".
std::string IdentityDescription(cmcGTex& gtex, std::string_view digits,
                                const dst_IdentityClass& identity);
