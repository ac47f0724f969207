#pragma once

#include <string>

#include "model/address_range.h"

class cmcEeprom;

// What a radio of a fleet is given: the memory of the template, except its legal identities, which
// are the radio's own and never the template's (a template read from one radio would otherwise
// hand that radio's MMSI to the whole fleet).
//
// Inside the write ranges the image takes the template's bytes, then:
//   - the DSC self ID (the MMSI) is the row's;
//   - the ATIS identity is the row's when it gives one, else the one the radio holds (none stays
//     none);
// each as the radio keeps an identity: its ten digits, its check byte and a zero after it, in a
// block of 16 bytes whose other bytes stay the template's. Outside the write ranges the radio's
// own memory stays as it was read: the write does not send it.
struct datFleetIdentities {
    std::string mmsi;  // nine digits
    std::string atis;  // ten digits, or empty: the radio keeps its own
};

void MergeFleetImage(const cmcEeprom& radio, const cmcEeprom& templ, const AddressRange* ranges,
                     const datFleetIdentities& identities, cmcEeprom& merged);

// The identity at address of an image as digits; empty for none.
std::string ImageIdentity(const cmcEeprom& image, int32_t address, int32_t digits);
// Puts an identity of count digits at address as the radio keeps it: the five identity bytes,
// the check byte and a zero.
void PutImageIdentity(cmcEeprom& image, int32_t address, const std::string& digits, int32_t count);
