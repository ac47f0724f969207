#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "identity/mid_table.h"

// What an identity is, read from its digits alone: the kinds of nine-digit MMSI the maritime
// radio service assigns, each with the place its MID has (if it carries one), and the ten-digit
// ATIS identity of the inland waterways. Nothing here knows the radio's memory: the identity
// check of an image and the address book build on it.
//
//   ship station             MIDXXXXXX     MID 2xx-7xx
//   group of ships           0MIDXXXXX
//   coast station            00MIDXXXX
//   SAR aircraft             111MIDXXX
//   handheld, DSC and GNSS   8MIDXXXXX
//   craft of a parent ship   98MIDXXXX
//   AIS aid to navigation    99MIDXXXX
//   AIS-SART, MOB, EPIRB-AIS 970XXYYYY, 972XXYYYY, 974XXYYYY  (maker and serial: no MID)
//   ATIS                     9MIDXXXXXX    (9 and the MMSI, or a call sign's letter and digits)
enum class clsIdentityKind : int32_t {
    kShip,
    kGroup,
    kCoast,
    kSarAircraft,
    kHandheld,
    kParentShipCraft,
    kAidToNavigation,
    kAisSart,
    kManOverboard,
    kEpirbAis,
    kUnknownForm,  // nine digits whose first digits begin none of the forms above
    kAtis,         // ten digits beginning with 9
    kNotAtis,      // ten digits beginning with another digit
    kMalformed,    // not nine or ten digits
};
constexpr int32_t kIdentityKindCount = static_cast<int32_t>(clsIdentityKind::kMalformed) + 1;

constexpr int32_t kMmsiDigits = 9;
constexpr int32_t kAtisDigits = 10;

struct dst_IdentityClass {
    static constexpr int32_t kNoMid = -1;  // a form without MID

    clsIdentityKind kind = clsIdentityKind::kMalformed;
    int32_t mid = kNoMid;                    // the MID's three digits as a number
    const datMidCountry* country = nullptr;  // the MID's country; nullptr when not allocated
    // An ATIS identity that is 9 followed by the radio's own MMSI.
    bool atisFromSelfMmsi = false;
    // False when the table of MIDs was empty (its file could not be read): nothing is then said
    // about countries.
    bool countriesKnown = true;

    bool HasMid() const { return mid != kNoMid; }
    bool IsMidAllocated() const { return country != nullptr; }
    // A MID that is known not to be allocated.
    bool IsMidUnallocated() const { return HasMid() && countriesKnown && country == nullptr; }
    // A radio of this kind can be called by a DSC individual or group call.
    bool IsDscStation() const;
    // A radio's own MMSI: a ship station or a handheld with DSC and GNSS.
    bool IsOwnMmsiKind() const;
};

// The kind of a nine-digit MMSI given as its digits; anything but nine digits is kMalformed.
dst_IdentityClass ClassifyMmsi(std::string_view digits, const cmcMidTable& mids);
// The kind of a ten-digit ATIS identity; selfMmsi (the radio's own MMSI, or empty) decides
// atisFromSelfMmsi. Anything but ten digits is kMalformed.
dst_IdentityClass ClassifyAtis(std::string_view digits, std::string_view selfMmsi,
                               const cmcMidTable& mids);

// The digits of an identity as a user writes it: digits, optionally grouped by blanks or dashes
// ("211 234 560", "211-234-560"), with blanks at its ends. Nothing when anything else is in it or
// the digits are not count.
std::optional<std::string> IdentityDigits(std::string_view text, int32_t count);
