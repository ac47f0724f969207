/*
 * Works out which of the radio's own identities a clone write would change, and turns each change
 * into a warning text from the overlay. OwnIdentityChanges reads the digits at each identity's
 * address in the radio's image and in the image to be written, and compares them.
 * OwnIdentityWarnings then fills one overlay line for each change. It appends the reason last,
 * with a backup sentence when the radio's side came from a backup.
 */
#include "app/own_identity_change.h"

#include "app/image_identity.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

// Line 0 the MMSI changes, 1 the ATIS identity changes, 2 why that matters, 3 the backup.
constexpr const char* kChangeKey = "GI_Mess_Identity_Change";
constexpr int32_t kWhyLine = 2;
constexpr int32_t kBackupLine = 3;
constexpr const char* kNotSetKey = "GI_Ident_NotSet";

}  // namespace

std::vector<datOwnIdentityChange> OwnIdentityChanges(const cmcEeprom& radio,
                                                     const cmcEeprom& written, bool withAtis) {
    std::vector<datOwnIdentityChange> changes;
    // Both images are read at the same address and digit count, so any text difference is a
    // change. An identity set for the first time (before is empty) counts, and so does one that is
    // cleared (after is empty).
    const auto compare = [&](clsIdentityPlace place, int32_t address, int32_t count) {
        datOwnIdentityChange change{place, IdTextAt(radio, address, count),
                                    IdTextAt(written, address, count)};
        if (change.before != change.after) changes.push_back(std::move(change));
    };
    compare(clsIdentityPlace::kSelfId, kSelfIdAddress, kSelfIdDigits);
    // A model without ATIS never reports an ATIS change, even when the bytes at kAtisIdAddress
    // differ.
    if (withAtis) compare(clsIdentityPlace::kAtisId, kAtisIdAddress, kAtisIdDigits);
    return changes;
}

std::vector<std::string> OwnIdentityWarnings(cmcGTex& gtex,
                                             const std::vector<datOwnIdentityChange>& changes,
                                             const std::string& backupTime) {
    std::vector<std::string> warnings;
    // No changes give no warnings at all, not even the reason paragraph, so a caller can test the
    // result for empty.
    if (changes.empty()) return warnings;
    const std::string notSet = gtex.GetFirstLine(kNotSetKey);
    // An empty side is shown as the overlay's not-set text, so a first-time identity reads as a
    // change from not set to the digits.
    const auto shown = [&notSet](const std::string& digits) {
        return digits.empty() ? notSet : digits;
    };
    for (const datOwnIdentityChange& change : changes) {
        const int32_t line = change.place == clsIdentityPlace::kAtisId ? 1 : 0;
        warnings.push_back(FillPlaceholders(
            gtex.GetLine(kChangeKey, line),
            {{"{before}", shown(change.before)}, {"{after}", shown(change.after)}}));
    }
    std::string why = gtex.GetLine(kChangeKey, kWhyLine);
    // The backup sentence is joined to the reason with a space, so both form one paragraph. With
    // no backup time the reason stands alone.
    if (!backupTime.empty()) {
        why +=
            " " + FillPlaceholders(gtex.GetLine(kChangeKey, kBackupLine), {{"{time}", backupTime}});
    }
    warnings.push_back(why);
    return warnings;
}
