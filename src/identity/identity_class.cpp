/*
 * Classifies identities from their digits alone. ClassifyMmsi and ClassifyAtis first require
 * exactly the right number of ASCII digits and otherwise leave kMalformed. For an MMSI, FormOf
 * maps its leading digits to a kind and the offset of its MID, and SetMid looks that MID up in the
 * cmcMidTable. IdentityDigits strips the blanks and dashes a user writes, so its result can be
 * handed to the classifiers.
 */
#include "identity/identity_class.h"

#include <algorithm>

#include "platform/text_pieces.h"

namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// Reads three digits from at as a number: "211234560" at 0 gives 211. The caller must make sure at
// + 2 is inside digits.
int32_t MidAt(std::string_view digits, size_t at) {
    return (digits[at] - '0') * 100 + (digits[at + 1] - '0') * 10 + (digits[at + 2] - '0');
}

// The kind an MMSI's first digits give, and where its MID starts (npos for none).
struct Form {
    clsIdentityKind kind;
    size_t midAt;
};

// Expects nine digits. "00" is tested before a single "0", so coast stations are not taken for
// groups. For example, "002111234" gives kCoast with MID 211 at offset 2, and "021112345" gives
// kGroup with MID 211 at offset 1. First digits 2 to 7 fall to kShip with the MID at offset 0.
Form FormOf(std::string_view d) {
    constexpr size_t kNoMid = std::string_view::npos;
    switch (d[0]) {
        case '0':
            return d[1] == '0' ? Form{clsIdentityKind::kCoast, 2}
                               : Form{clsIdentityKind::kGroup, 1};
        case '1':
            if (d[1] == '1' && d[2] == '1') return {clsIdentityKind::kSarAircraft, 3};
            return {clsIdentityKind::kUnknownForm, kNoMid};
        case '8':
            return {clsIdentityKind::kHandheld, 1};
        case '9':
            if (d[1] == '8') return {clsIdentityKind::kParentShipCraft, 2};
            if (d[1] == '9') return {clsIdentityKind::kAidToNavigation, 2};
            if (d[1] == '7' && d[2] == '0') return {clsIdentityKind::kAisSart, kNoMid};
            if (d[1] == '7' && d[2] == '2') return {clsIdentityKind::kManOverboard, kNoMid};
            if (d[1] == '7' && d[2] == '4') return {clsIdentityKind::kEpirbAis, kNoMid};
            return {clsIdentityKind::kUnknownForm, kNoMid};
        default:
            return {clsIdentityKind::kShip, 0};
    }
}

// countriesKnown turns false for an empty table, so a MID without a country is then not called
// unallocated.
void SetMid(dst_IdentityClass& result, int32_t mid, const cmcMidTable& mids) {
    result.mid = mid;
    result.country = mids.Find(mid);
    result.countriesKnown = !mids.IsEmpty();
}

}  // namespace

bool dst_IdentityClass::IsDscStation() const {
    switch (kind) {
        case clsIdentityKind::kShip:
        case clsIdentityKind::kGroup:
        case clsIdentityKind::kCoast:
        case clsIdentityKind::kSarAircraft:
        case clsIdentityKind::kHandheld:
        case clsIdentityKind::kParentShipCraft:
        case clsIdentityKind::kManOverboard:  // a MOB device may send a DSC alert
            return true;
        default:
            return false;
    }
}

bool dst_IdentityClass::IsOwnMmsiKind() const {
    return kind == clsIdentityKind::kShip || kind == clsIdentityKind::kHandheld;
}

dst_IdentityClass ClassifyMmsi(std::string_view digits, const cmcMidTable& mids) {
    dst_IdentityClass result;
    // Any other length, or any non-digit, leaves kMalformed with no MID.
    if (digits.size() != static_cast<size_t>(kMmsiDigits) || !AllDigits(digits)) return result;
    const Form form = FormOf(digits);
    result.kind = form.kind;
    if (form.midAt != std::string_view::npos) SetMid(result, MidAt(digits, form.midAt), mids);
    return result;
}

dst_IdentityClass ClassifyAtis(std::string_view digits, std::string_view selfMmsi,
                               const cmcMidTable& mids) {
    dst_IdentityClass result;
    if (digits.size() != static_cast<size_t>(kAtisDigits) || !AllDigits(digits)) return result;
    // Ten digits not beginning with 9 get kNotAtis and no MID.
    if (digits[0] != '9') {
        result.kind = clsIdentityKind::kNotAtis;
        return result;
    }
    result.kind = clsIdentityKind::kAtis;
    // The MID of an ATIS identity is digits 1 to 3: "9211234560" gives 211.
    SetMid(result, MidAt(digits, 1), mids);
    // True for self "211234560" and digits "9211234560". An empty or short selfMmsi never matches.
    result.atisFromSelfMmsi =
        selfMmsi.size() == static_cast<size_t>(kMmsiDigits) && digits.substr(1) == selfMmsi;
    return result;
}

// " 211-234 560 " gives "211234560". Blanks and dashes are dropped wherever they stand, even
// repeated, and the count is checked afterwards, so eight digits with count 9 give nothing.
std::optional<std::string> IdentityDigits(std::string_view text, int32_t count) {
    std::string digits;
    for (const char c : TrimSpacesAndTabs(text)) {
        if (IsAsciiDigit(c)) {
            digits += c;
        } else if (c != ' ' && c != '-') {
            return std::nullopt;
        }
    }
    if (digits.size() != static_cast<size_t>(count)) return std::nullopt;
    return digits;
}
