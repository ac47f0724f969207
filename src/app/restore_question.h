#pragma once

#include <cstdint>
#include <string>

class cmcGTex;

// The question whether to restore unsaved changes kept from an earlier run, every text composed:
// the main window shows it with the buttons Restore and Discard.
struct datRestoreQuestion {
    std::string caption;
    std::string text;
    std::string restore;  // the buttons
    std::string discard;
};

// The question for a copy of the document at path ("" untitled) made at seconds (since 1970 UTC),
// its time told in a zone utcOffset seconds ahead of UTC.
datRestoreQuestion ComposeRestoreQuestion(cmcGTex& gtex, const std::string& path, int64_t seconds,
                                          int64_t utcOffset);
