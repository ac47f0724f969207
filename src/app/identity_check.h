#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "identity/identity_class.h"

class cmcEeprom;

// The identity check of an image: what the radio's own MMSI (the DSC self ID), its ATIS identity
// and each DSC individual ID of its address book are, and what about them is worth the user's
// attention. It only tells: nothing blocks a write, and the cell value engine's own marks and the
// warning check before a write stay as they are.

enum class clsFindingSeverity { kNote, kWarning };

// Where an identity lives in the image.
enum class clsIdentityPlace { kSelfId, kAtisId, kDscId };

enum class clsFinding {
    kSelfIdEmpty,      // note: the radio has no MMSI
    kSelfIdNotOwn,     // warning: a radio's own MMSI is a ship station's or a handheld's
    kMidNotAllocated,  // warning: no country has the MID
    kUnknownForm,      // warning: no MMSI form begins with these digits
    kAtisEmpty,        // note: a radio with ATIS has no ATIS identity
    kAtisNotNine,      // warning: an ATIS identity is 9, the MID and six digits
    kAtisOtherMid,     // note: the ATIS identity's MID is not the self ID's
    kTypeMismatch,     // warning: the row's address type is not the one the MMSI is called by
    kTypeUnknown,      // warning: the row's address type is none of the list's
    kNotDscStation,    // note: an AIS station, which DSC calls do not reach
    kDuplicate,        // warning: an earlier row holds the same MMSI; the radio calls only it
    kOwnMmsi,          // note: the row holds the radio's own MMSI
};

struct datIdentityFinding {
    clsFinding finding;
    clsFindingSeverity severity;
    int32_t otherRow = -1;  // kDuplicate: the earlier row
};

// One identity of the image with what it is and what was found.
struct datImageIdentity {
    clsIdentityPlace place = clsIdentityPlace::kSelfId;
    int32_t row = -1;    // kDscId: the row, 0-99
    std::string digits;  // empty when none is set
    dst_IdentityClass identity;
    std::string name;         // kDscId: the name the row holds (Latin-1, no trailing blanks)
    int32_t addressType = 0;  // kDscId: the row's type value
    std::vector<datIdentityFinding> findings;
};

struct datIdentityReport {
    datImageIdentity self;
    bool hasAtis = false;
    datImageIdentity atis;                 // when hasAtis
    std::vector<datImageIdentity> dscIds;  // the rows in use, in row order

    // Every identity of the report in order: the self ID, the ATIS identity, the DSC IDs.
    std::vector<const datImageIdentity*> Identities() const;
    int32_t Count(clsFindingSeverity severity) const;
};

// Whether radios of a model type have ATIS (those outside model class A).
bool ModelHasAtis(int32_t modelType);

// Checks the identities of image; withAtis for a model that has ATIS.
datIdentityReport CheckIdentities(const cmcEeprom& image, const cmcMidTable& mids, bool withAtis);
