#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/address_range.h"
#include "model/clone_file_result.h"

class cmcEeprom;

// Clone files of this model as the program reads and writes them (its model words and memory map
// revision), for tests that make a radio's or a document's file or read one back.

// Loads path into image, sized to a whole memory first; ranges null takes whatever the file holds.
CloneFileResult LoadModelCloneFile(const std::string& path, cmcEeprom& image,
                                   const AddressRange* ranges = kCloneFileRanges);

CloneFileResult SaveModelCloneFile(const std::string& path, cmcEeprom& image,
                                   const AddressRange* ranges = kCloneFileRanges);

// Saves at path a clone file of image with its model type byte set to modelType and change (when
// given) applied, as a user's document of that model; answers path, or "" when it was not saved.
std::string SaveModelVariant(const cmcEeprom& image, const std::string& path, int32_t modelType,
                             const std::function<void(cmcEeprom&)>& change = nullptr);
