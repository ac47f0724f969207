#pragma once

#include <cstdint>
#include <string>

#include "model/eeprom.h"

class indMain;

// The template of a fleet job: a clone file whose memory every radio of the fleet gets (apart from
// its identities), read and checked as File > Open reads a document, and the initial memory of its
// model type, which the normalising before each write follows as a single write's does.
struct datFleetTemplate {
    std::string path;
    cmcEeprom image;
    cmcEeprom initial;
    int32_t modelType = 0;
};

// Reads the clone file at path into templ. False after the file's error was shown through the
// controller (as Open shows it), or the model type's initial file could not be read.
bool LoadFleetTemplate(indMain& main, const std::string& path, datFleetTemplate& templ);
