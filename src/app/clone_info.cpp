#include "app/clone_info.h"

#include <algorithm>
#include <cstring>

#include "app/image_identity.h"
#include "model/address_range.h"
#include "model/eeprom.h"
#include "model/model_class.h"

namespace {

// The parts of the clone information record the commands read.
constexpr size_t kInfoMinimumLength = 34;  // below this the info block is malformed
constexpr size_t kInfoLayoutByte = 6;      // holds kMapRevision
constexpr size_t kInfoFlagsByte = 23;
constexpr uint8_t kInfoNoCloneRead = 0x01;  // the radio's memory may not be read
constexpr uint8_t kInfoClassB = 0x02;       // the radio is of model class B
constexpr size_t kInfoModelTypeByte = 25;
// The radio's memory revision: four decimal characters (the byte between the first two is not).
constexpr size_t kInfoRevisionBytes[] = {26, 28, 29, 30};

int32_t DigitValue(uint8_t character) {
    return static_cast<int32_t>(character) - '0';
}

}  // namespace

CloneResult JudgeModelReply(const dst_CDrv_Result& result, int32_t modelCode, int32_t subCode,
                            datCloneInfo& info) {
    if (result.modelWord1 != modelCode || result.modelWord2 != subCode) return CloneResult::kModel;
    const size_t length = static_cast<size_t>(result.info.Size());
    if (length < kInfoMinimumLength || result.info.Data()[0] != length) return CloneResult::kModel;
    // A shorter block leaves the rest of the record zero.
    info.fill(0);
    std::memcpy(info.data(), result.info.Data(), std::min(length, info.size()));
    return info[kInfoLayoutByte] == kMapRevision ? CloneResult::kOk : CloneResult::kInfoLayout;
}

int32_t RadioModelType(const datCloneInfo& info) {
    return info[kInfoModelTypeByte];
}

bool RadioAllowsRead(const datCloneInfo& info) {
    return (info[kInfoFlagsByte] & kInfoNoCloneRead) == 0;
}

bool RadioFitsModelType(const datCloneInfo& info, int32_t modelType) {
    const bool radioClassB = (info[kInfoFlagsByte] & kInfoClassB) != 0;
    const bool radioIsTarget = RadioModelType(info) == kConvertTargetModelType;
    return radioClassB == IsModelClassB(modelType) &&
           radioIsTarget == (modelType == kConvertTargetModelType);
}

int32_t RadioMemoryRevision(const datCloneInfo& info) {
    int32_t revision = 0;
    for (const size_t at : kInfoRevisionBytes) {
        if (info[at] < '0' || info[at] > '9') return 0;
        revision = revision * 10 + DigitValue(info[at]);
    }
    return revision;
}

int32_t ImageMemoryRevision(const cmcEeprom& image) {
    int32_t revision = 0;
    for (const int32_t address : kRevisionDigitAddresses) {
        revision = revision * 10 + DigitValue(image.GetByte(address));
    }
    return revision;
}

void CopyRanges(const cmcEeprom& from, cmcEeprom& to, const AddressRange* ranges) {
    for (; !ranges->IsTerminator(); ++ranges)
        for (int32_t address = ranges->first; address <= ranges->last; ++address)
            to.SetByte(address, from.GetByte(address));
}
