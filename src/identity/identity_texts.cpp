/*
 * Turns a dst_IdentityClass into the overlay's words. The kind text takes a line of GI_Ident_Kind
 * by the kind's index. The country text takes a line of GI_Ident_Country by the case that applies.
 * IdentityDescription fills both, with the digits, into a line of GI_Ident_Describe.
 */
#include "identity/identity_texts.h"

#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/string_format.h"

namespace {

constexpr const char* kKindKey = "GI_Ident_Kind";  // one line per kind, then ATIS from the self ID
constexpr const char* kCountryKey = "GI_Ident_Country";
// Line indexes within GI_Ident_Country, one per case IdentityCountryText distinguishes.
constexpr int32_t kCountryNamed = 0;
constexpr int32_t kCountryNotAllocated = 1;
constexpr int32_t kCountryNone = 2;
constexpr int32_t kCountriesUnknown = 3;
constexpr const char* kDescribeKey = "GI_Ident_Describe";  // with a country, without one

bool CarriesNoMid(clsIdentityKind kind) {
    return kind == clsIdentityKind::kAisSart || kind == clsIdentityKind::kManOverboard ||
           kind == clsIdentityKind::kEpirbAis;
}

}  // namespace

std::string IdentityKindText(cmcGTex& gtex, const dst_IdentityClass& identity) {
    // The ATIS-from-self line sits just after the last kind line, at index kIdentityKindCount, and
    // it takes precedence over the kind.
    const int32_t line =
        identity.atisFromSelfMmsi ? kIdentityKindCount : static_cast<int32_t>(identity.kind);
    return gtex.GetLine(kKindKey, line);
}

std::string IdentityCountryText(cmcGTex& gtex, const dst_IdentityClass& identity) {
    // Tested before HasMid because these kinds have no MID yet still get a line saying they carry
    // none.
    if (CarriesNoMid(identity.kind)) return gtex.GetLine(kCountryKey, kCountryNone);
    if (!identity.HasMid()) return {};
    if (!identity.countriesKnown) return gtex.GetLine(kCountryKey, kCountriesUnknown);
    if (identity.IsMidAllocated()) {
        return FillPlaceholders(gtex.GetLine(kCountryKey, kCountryNamed),
                                {{"{country}", identity.country->country}});
    }
    // The MID is padded to three digits for the text.
    return FillPlaceholders(gtex.GetLine(kCountryKey, kCountryNotAllocated),
                            {{"{mid}", StringPrintf("%03d", identity.mid)}});
}

std::string IdentityDescription(cmcGTex& gtex, std::string_view digits,
                                const dst_IdentityClass& identity) {
    const std::string country = IdentityCountryText(gtex, identity);
    return FillPlaceholders(gtex.GetLine(kDescribeKey, country.empty() ? 1 : 0),
                            {{"{id}", std::string(digits)},
                             {"{kind}", IdentityKindText(gtex, identity)},
                             {"{country}", country}});
}
