#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "clone/clone_driver_result.h"
#include "model/address_range.h"

class cmcEeprom;

// The clone information record: the first bytes of the info block of the radio's model reply,
// and what the clone commands read from it.
constexpr int32_t kCloneInfoSize = 48;
using datCloneInfo = std::array<uint8_t, kCloneInfoSize>;

// Judges a model reply: it must carry this model's words (modelCode, subCode) and a sound info
// block (at least 34 bytes, its first byte its length), whose first bytes then become info (the
// rest zero), and the block's layout byte must be this program's. Returns kOk, or the code that
// says what is wrong; info is left as it was unless the block is sound.
CloneResult JudgeModelReply(const dst_CDrv_Result& result, int32_t modelCode, int32_t subCode,
                            datCloneInfo& info);

// The radio's model type, as its reply gives it.
int32_t RadioModelType(const datCloneInfo& info);
// Whether the radio's memory may be read.
bool RadioAllowsRead(const datCloneInfo& info);
// Whether a radio fits images of modelType: both of model class B or neither, and both of the
// convert target type or neither.
bool RadioFitsModelType(const datCloneInfo& info, int32_t modelType);
// The radio's memory revision (four digits, 1005 for "1.005"), 0 when it does not give one in
// digits.
int32_t RadioMemoryRevision(const datCloneInfo& info);
// The memory revision an image carries.
int32_t ImageMemoryRevision(const cmcEeprom& image);

// Copies the bytes of the ranges from one image into another.
void CopyRanges(const cmcEeprom& from, cmcEeprom& to, const AddressRange* ranges);
