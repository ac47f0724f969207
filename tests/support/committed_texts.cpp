/*
 * Collects, in one process-wide list, the input text of every committed capsule that has an owner
 * capsule.
 */
#include "support/committed_texts.h"

#include "model/cell_call.h"
#include "overlay/cell_capsule.h"

std::vector<std::string>& CommittedTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// Answers 0 whatever it records.
int32_t RecordCommittedText(indActiveCell&, cmcCellCapsule& capsule, bool) {
    if (capsule.mode == clsMode::kCommitted && capsule.ownerCapsule != nullptr)
        CommittedTexts().push_back(capsule.ownerCapsule->inputText);
    return 0;
}
