#include "fleet/fleet_merge.h"

#include "app/clone_info.h"
#include "app/image_identity.h"
#include "model/eeprom.h"
#include "model/id_codec.h"

namespace {

// The radio keeps each identity in a block of this many bytes: the five identity bytes, the check
// byte, a zero, and bytes the program never changes.
constexpr int32_t kIdentityBlock = 16;

}  // namespace

void MergeFleetImage(const cmcEeprom& radio, const cmcEeprom& templ, const AddressRange* ranges,
                     const datFleetIdentities& identities, cmcEeprom& merged) {
    merged.Assign(radio);
    CopyRanges(templ, merged, ranges);
    PutImageIdentity(merged, kSelfIdAddress, identities.mmsi, kSelfIdDigits);
    if (!identities.atis.empty()) {
        PutImageIdentity(merged, kAtisIdAddress, identities.atis, kAtisIdDigits);
    } else {
        const AddressRange block[] = {{kAtisIdAddress, kAtisIdAddress + kIdentityBlock - 1},
                                      {1, 0}};
        CopyRanges(radio, merged, block);
    }
}

std::string ImageIdentity(const cmcEeprom& image, int32_t address, int32_t digits) {
    uint8_t id[kIdBytes];
    image.ReadBlock(address, id, kIdBytes);
    return IdText(id, digits);
}

void PutImageIdentity(cmcEeprom& image, int32_t address, const std::string& digits, int32_t count) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, count);
    image.WriteBlock(address, id, kIdBytes);
    image.SetByte(address + kIdBytes, IdCheckByte(id));
    image.SetByte(address + kIdBytes + 1, 0);
}
