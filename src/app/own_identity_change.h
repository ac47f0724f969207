#pragma once

#include <string>
#include <vector>

#include "app/identity_check.h"

class cmcEeprom;
class cmcGTex;

// A clone write that changes the radio's own MMSI or ATIS identity: a legal identity that many
// radios accept only once. What the radio holds is known from the review read before the write,
// or else from the newest backup of the radio.
struct datOwnIdentityChange {
    clsIdentityPlace place = clsIdentityPlace::kSelfId;  // kSelfId or kAtisId
    std::string before;  // the digits the radio holds; empty when it holds none
    std::string after;   // the digits the write leaves; empty for none
};

// The own identities that differ between what the radio holds and what it will hold; the ATIS
// identity only withAtis (a model with ATIS).
std::vector<datOwnIdentityChange> OwnIdentityChanges(const cmcEeprom& radio,
                                                     const cmcEeprom& written, bool withAtis);

// The warnings, one paragraph each, and the reason last. backupTime, when not empty, names the
// backup the radio's identities were taken from.
std::vector<std::string> OwnIdentityWarnings(cmcGTex& gtex,
                                             const std::vector<datOwnIdentityChange>& changes,
                                             const std::string& backupTime);
