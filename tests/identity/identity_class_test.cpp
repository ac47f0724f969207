// The MMSI and ATIS classifier over the shipped table of MIDs: every kind, the edges of the MID
// range, the forms without MID, and what is not an identity at all.
#include <gtest/gtest.h>

#include "identity/identity_class.h"
#include "identity/mid_table.h"
#include "identity/shipped_mids.h"

namespace {

using K = clsIdentityKind;
// The MID the classifier gives for forms that carry none.
constexpr int32_t kNone = dst_IdentityClass::kNoMid;

struct MmsiCase {
    const char* digits;
    clsIdentityKind kind;
    int32_t mid;
    // Country of the MID in the shipped table.
    const char* country;  // nullptr: no allocated MID
};

// The MID is read at a place set by the form: digits 1–3 for a ship, 2–4 for a group or handheld,
// 3–5 for a coast station, parent-ship craft or aid to navigation, and 4–6 for a SAR aircraft. So
// "000123456" has MID 012, which is 12. The 97x forms carry no MID.
TEST(IdentityClass, EveryMmsiFormGivesItsKindMidAndCountry) {
    const MmsiCase cases[] = {
        {"211234560", K::kShip, 211, "Germany"},
        {"201000000", K::kShip, 201, "Albania"},    // the first allocated MID
        {"775999999", K::kShip, 775, "Venezuela"},  // the last
        {"200123456", K::kShip, 200, nullptr},      // just below the allocated range
        {"776123456", K::kShip, 776, nullptr},      // just above it
        {"217123456", K::kShip, 217, nullptr},      // a gap inside it
        {"021100000", K::kGroup, 211, "Germany"},
        {"023512345", K::kGroup, 235, "United Kingdom"},
        {"002111240", K::kCoast, 211, "Germany"},
        {"000123456", K::kCoast, 12, nullptr},
        {"111232001", K::kSarAircraft, 232, "United Kingdom"},
        {"823456789", K::kHandheld, 234, "United Kingdom"},
        {"800000000", K::kHandheld, 0, nullptr},  // MID 000 is a MID, and no country's
        {"982111234", K::kParentShipCraft, 211, "Germany"},
        {"992111234", K::kAidToNavigation, 211, "Germany"},
        {"970123456", K::kAisSart, kNone, nullptr},
        {"972123456", K::kManOverboard, kNone, nullptr},
        {"974123456", K::kEpirbAis, kNone, nullptr},
        {"123456789", K::kUnknownForm, kNone, nullptr},  // 1 begins only 111
        {"110123456", K::kUnknownForm, kNone, nullptr},
        {"971123456", K::kUnknownForm, kNone, nullptr},
        {"979123456", K::kUnknownForm, kNone, nullptr},
        {"912345678", K::kUnknownForm, kNone, nullptr},
        {"21123456", K::kMalformed, kNone, nullptr},
        {"2112345600", K::kMalformed, kNone, nullptr},
        {"21123456a", K::kMalformed, kNone, nullptr},
        {"", K::kMalformed, kNone, nullptr},
    };
    for (const MmsiCase& c : cases) {
        const dst_IdentityClass identity = ClassifyMmsi(c.digits, ShippedMids());
        EXPECT_EQ(identity.kind, c.kind) << c.digits;
        EXPECT_EQ(identity.mid, c.mid) << c.digits;
        EXPECT_FALSE(identity.atisFromSelfMmsi) << c.digits;
        // An assertion, so that country is only dereferenced where a MID was found in the table.
        ASSERT_EQ(identity.IsMidAllocated(), c.country != nullptr) << c.digits;
        if (c.country != nullptr) {
            EXPECT_EQ(identity.country->country, c.country) << c.digits;
        }
        // Unallocated means a MID is present but missing from the table. Forms without a MID are
        // neither allocated nor unallocated.
        EXPECT_EQ(identity.IsMidUnallocated(), c.mid != kNone && c.country == nullptr) << c.digits;
    }
}

// Only ships and handhelds count as kinds of an own MMSI. Man-overboard (972) answers DSC, while
// the other AIS-only forms do not.
TEST(IdentityClass, OwnMmsiKindsAndDscStationsFollowTheKind) {
    EXPECT_TRUE(ClassifyMmsi("211234560", ShippedMids()).IsOwnMmsiKind());
    EXPECT_TRUE(ClassifyMmsi("823456789", ShippedMids()).IsOwnMmsiKind());
    for (const char* notOwn : {"021100000", "002111240", "111232001", "982111234"})
        EXPECT_FALSE(ClassifyMmsi(notOwn, ShippedMids()).IsOwnMmsiKind()) << notOwn;
    // AIS stations have no DSC: a call never reaches them.
    for (const char* ais : {"992111234", "970123456", "974123456", "123456789"})
        EXPECT_FALSE(ClassifyMmsi(ais, ShippedMids()).IsDscStation()) << ais;
    for (const char* dsc : {"211234560", "021100000", "002111240", "972123456"})
        EXPECT_TRUE(ClassifyMmsi(dsc, ShippedMids()).IsDscStation()) << dsc;
}

struct AtisCase {
    const char* digits;
    const char* self;
    clsIdentityKind kind;
    int32_t mid;
    bool fromSelf;
};

// An ATIS number is ten digits starting with 9, and digits 2–4 are the MID. It is from the self
// MMSI only when the nine digits after the 9 equal the self ID exactly, so an empty self never
// matches. An unallocated MID is still ATIS.
TEST(IdentityClass, AtisFormsTellTheirMidAndWhetherTheyAreNineAndTheSelfId) {
    const AtisCase cases[] = {
        {"9211234560", "211234560", K::kAtis, 211, true},   // 9 and the MMSI
        {"9211234560", "211234561", K::kAtis, 211, false},  // 9 and another MMSI
        {"9211234560", "", K::kAtis, 211, false},           // no self ID to compare with
        {"9244038075", "244123456", K::kAtis, 244, false},  // call sign PC8075: C is 03
        {"9299123456", "211234560", K::kAtis, 299, false},  // a MID no country has
        {"1211234560", "211234560", K::kNotAtis, kNone, false},
        {"921123456", "", K::kMalformed, kNone, false},  // nine digits
        {"92112345600", "", K::kMalformed, kNone, false},
        {"92112345x0", "", K::kMalformed, kNone, false},
    };
    for (const AtisCase& c : cases) {
        const dst_IdentityClass identity = ClassifyAtis(c.digits, c.self, ShippedMids());
        EXPECT_EQ(identity.kind, c.kind) << c.digits;
        EXPECT_EQ(identity.mid, c.mid) << c.digits;
        EXPECT_EQ(identity.atisFromSelfMmsi, c.fromSelf) << c.digits << " " << c.self;
    }
    // The country comes from MID 244 of the ATIS number.
    EXPECT_EQ(ClassifyAtis("9244038075", "", ShippedMids()).country->country, "Netherlands");
}

// With an empty table the kind still follows the digits. No MID is reported as unallocated, since
// nothing is known about countries.
TEST(IdentityClass, WithoutTheTableNothingIsSaidAboutCountries) {
    const cmcMidTable empty;
    const dst_IdentityClass identity = ClassifyMmsi("299123456", empty);
    EXPECT_EQ(identity.kind, K::kShip);
    EXPECT_FALSE(identity.countriesKnown);
    EXPECT_FALSE(identity.IsMidUnallocated());
}

// Blanks, tabs and dashes are removed, and exactly count digits must remain. Dots, letters, a plus
// sign and empty text are refused.
TEST(IdentityClass, TypedDigitsMayBeGroupedByBlanksOrDashes) {
    const struct {
        const char* text;
        int32_t count;
        const char* digits;  // nullptr: refused
    } cases[] = {
        {"211234560", 9, "211234560"},       {"211 234 560", 9, "211234560"},
        {"211-234-560", 9, "211234560"},     {" 211 234 560\t", 9, "211234560"},
        {"9 211 234 560", 10, "9211234560"}, {"21123456", 9, nullptr},
        {"2112345600", 9, nullptr},          {"211.234.560", 9, nullptr},
        {"211234560x", 9, nullptr},          {"", 9, nullptr},
        {"+211234560", 9, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> digits = IdentityDigits(c.text, c.count);
        EXPECT_EQ(digits.has_value(), c.digits != nullptr) << c.text;
        // Both conditions must hold, so a mismatch already reported above does not also
        // dereference an empty optional.
        if (digits && c.digits) {
            EXPECT_EQ(*digits, c.digits) << c.text;
        }
    }
}

}  // namespace
