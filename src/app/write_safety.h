#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/image_diff.h"
#include "app/own_identity_change.h"
#include "platform/host.h"

class cmcGTex;

// What a clone write will change in the radio, shown to the user before it starts: the cells
// whose text differs between the radio's memory (before) and the memory the write leaves there
// (after), and whether the radio is another model type or another radio than the document's.
struct datWriteReview {
    datImageDifferences changes;
    int32_t radioModelType = 0;
    int32_t documentModelType = 0;
    std::string radioIdentity;
    std::string documentIdentity;
    // The radio's own MMSI or ATIS identity that the write changes.
    std::vector<datOwnIdentityChange> identityChanges;
    bool IsOtherModel() const { return radioModelType != documentModelType; }
    bool IsOtherRadio() const { return radioIdentity != documentIdentity; }
    bool HasWarnings() const {
        return IsOtherModel() || IsOtherRadio() || !identityChanges.empty();
    }
};

// The review as one text: the warnings first, then every change, then the question.
std::string ComposeWriteReview(cmcGTex& gtex, const datWriteReview& review);
// The verify's report of a radio that does not hold what was written (before: what was written,
// after: what the radio holds).
std::string ComposeVerifyDifferences(cmcGTex& gtex, const datImageDifferences& differences);
// Its lines, one per cell or byte the radio does not hold as written.
std::vector<std::string> VerifyDifferenceLines(cmcGTex& gtex,
                                               const datImageDifferences& differences);

// The warnings of a review, one paragraph each: another model type, another radio, a change of
// the radio's own identities. Empty when the radio is the document's own and keeps its identities.
std::vector<std::string> ReviewWarnings(cmcGTex& gtex, const datWriteReview& review);

// One changed cell as a window lists it under its page.
struct datChangeRow {
    std::string row;     // the row's caption ("16, CALLING"), or the byte's address
    std::string column;  // the column's caption
    std::string before;  // the review: what the radio holds; the verify: what was written
    std::string after;   // the review: what the write makes it; the verify: what the radio holds
};

struct datChangeGroup {
    std::string page;
    std::vector<datChangeRow> rows;
};

// A review or a verify report as a window shows it: a banner of warnings, a headline, the
// changes page by page under four column captions, and the buttons.
struct datChangeList {
    std::string caption;
    std::vector<std::string> warnings;  // none: no banner
    std::string headline;
    std::array<std::string, 4> columns;  // row, column, before, after
    std::vector<datChangeGroup> groups;
    std::string acceptButton;  // the review's Write, the report's OK
    std::string rejectButton;  // the review's Cancel; "" for a report
    // Whether Enter chooses the accept button. The review's default is Cancel: the user already
    // confirmed the write once, and the review is there to be read, not passed by a reflex.
    bool acceptByDefault = true;
    cmcMessageIcon icon = cmcMessageIcon::Information;
    std::string countText;  // "12 changes"
    // Alternatives the user chooses between before accepting (an import's modes), shown as radio
    // buttons above the list; none: nothing to choose. choice is the one chosen.
    std::vector<std::string> choices;
    int32_t choice = 0;
    size_t ChangeCount() const;
};

// The differences page by page, in their order: the cells of one page under one heading (a page
// seen again after another gets a heading again), then the bytes no page shows under a heading
// of their own.
std::vector<datChangeGroup> GroupChanges(cmcGTex& gtex, const datImageDifferences& differences);
// The review before a write: warnings, the changes (or that there are none), Write and Cancel.
datChangeList ReviewChangeList(cmcGTex& gtex, const datWriteReview& review);
// The verify's report of cells the radio did not store: what was written, what it holds.
datChangeList VerifyChangeList(cmcGTex& gtex, const datImageDifferences& differences);
