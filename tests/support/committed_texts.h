#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/cell_request.h"

// An engine entry for dialog tests: it records the text a dialog hands its owner cell to commit
// and answers nothing else.
int32_t RecordCommittedText(indActiveCell& active, cmcCellCapsule& capsule, bool repaint);

// What RecordCommittedText recorded, oldest first; a test clears it before it acts.
std::vector<std::string>& CommittedTexts();
