#pragma once

#include <cstdint>
#include <vector>

#include "model/eeprom.h"

// Every byte of an image, for comparing states of the same image.
inline std::vector<uint8_t> ImageBytes(const cmcEeprom& image) {
    return {image.Bytes(), image.Bytes() + image.GetSize()};
}
