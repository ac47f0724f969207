/*
 * Turns a write review or a verify's image differences into what the user reads, with every
 * wording taken from string-table lines whose placeholders are filled in. ComposeWriteReview and
 * ComposeVerifyDifferences build one plain text each. ReviewChangeList and VerifyChangeList fill a
 * datChangeList for a window. ReviewWarnings feeds both forms of the review, and GroupChanges
 * feeds both change lists. Byte differences are shown in hexadecimal through Address and Byte.
 */
#include "app/write_safety.h"

#include "app/radio_text.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/string_format.h"

namespace {

// Four uppercase hex digits, zero-padded: an address of 0x1A3 gives "01A3".
std::string Address(int32_t address) {
    return StringPrintf("%04X", static_cast<unsigned>(address));
}

// Two uppercase hex digits: 10 gives "0A".
std::string Byte(uint8_t value) {
    return StringPrintf("%02X", value);
}

// The four column captions of a section's lines 0 to 3.
std::array<std::string, 4> ColumnCaptions(cmcGTex& gtex, const char* key) {
    std::array<std::string, 4> columns;
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = gtex.GetLine(key, static_cast<int32_t>(i));
    return columns;
}

// "1 change", "12 changes"; nothing for none (the headline says so).
std::string ChangeCountText(cmcGTex& gtex, size_t count) {
    if (count == 0) return {};
    if (count == 1) return gtex.GetLine("GI_Changes_Count", 0);
    return FillPlaceholders(gtex.GetLine("GI_Changes_Count", 1),
                            {{"{count}", std::to_string(count)}});
}

}  // namespace

std::vector<std::string> ReviewWarnings(cmcGTex& gtex, const datWriteReview& review) {
    std::vector<std::string> warnings;
    // The warnings come in a fixed order: model type, then radio, then own identities.
    if (review.IsOtherModel()) {
        warnings.push_back(
            FillPlaceholders(gtex.GetFirstLine("GI_Mess_Review_OtherModel"),
                             {{"{radio}", ModelTypeText(gtex, review.radioModelType)},
                              {"{document}", ModelTypeText(gtex, review.documentModelType)}}));
    }
    if (review.IsOtherRadio()) {
        warnings.push_back(
            FillPlaceholders(gtex.GetFirstLine("GI_Mess_Review_OtherRadio"),
                             {{"{radio}", IdentityText(gtex, review.radioIdentity)},
                              {"{document}", IdentityText(gtex, review.documentIdentity)}}));
    }
    for (std::string& warning : OwnIdentityWarnings(gtex, review.identityChanges, ""))
        warnings.push_back(std::move(warning));
    return warnings;
}

std::string ComposeWriteReview(cmcGTex& gtex, const datWriteReview& review) {
    std::string text;
    for (const std::string& warning : ReviewWarnings(gtex, review))
        text += warning + "\n";
    // One blank line separates the warnings from the rest, and only when there is at least one
    // warning.
    if (!text.empty()) text += "\n";
    if (review.changes.IsEmpty()) {
        text += gtex.GetFirstLine("GI_Mess_Review_None") + "\n";
    } else {
        text += gtex.GetFirstLine("GI_Mess_Review_Head") + "\n";
        const std::string cellLine = gtex.GetFirstLine("GI_Mess_Review_Cell");
        // Cells are listed before bytes, each indented by two blanks, with {held} as before and
        // {wrote} as after.
        for (const datCellDifference& cell : review.changes.cells) {
            text += "  " +
                    FillPlaceholders(
                        cellLine,
                        {{"{cell}", cell.name}, {"{held}", cell.before}, {"{wrote}", cell.after}}) +
                    "\n";
        }
        const std::string byteLine = gtex.GetFirstLine("GI_Mess_Review_Byte");
        for (const datByteDifference& byte : review.changes.bytes) {
            text += "  " +
                    FillPlaceholders(byteLine, {{"{address}", Address(byte.address)},
                                                {"{held}", Byte(byte.before)},
                                                {"{wrote}", Byte(byte.after)}}) +
                    "\n";
        }
    }
    // The confirm question follows one blank line and ends the text without a line break.
    return text + "\n" + gtex.GetFirstLine("GI_Mess_Review_Confirm");
}

std::string ComposeVerifyDifferences(cmcGTex& gtex, const datImageDifferences& differences) {
    std::string text = gtex.GetFirstLine("GI_Mess_Verify_Differs");
    for (const std::string& line : VerifyDifferenceLines(gtex, differences))
        text += "\n  " + line;
    return text;
}

std::vector<std::string> VerifyDifferenceLines(cmcGTex& gtex,
                                               const datImageDifferences& differences) {
    std::vector<std::string> lines;
    const std::string cellLine = gtex.GetFirstLine("GI_Mess_Verify_Cell");
    for (const datCellDifference& cell : differences.cells) {
        // Here before is what was written and after is what the radio holds, so {wrote} and {held}
        // take the opposite fields from the review's.
        lines.push_back(FillPlaceholders(
            cellLine, {{"{cell}", cell.name}, {"{wrote}", cell.before}, {"{held}", cell.after}}));
    }
    const std::string byteLine = gtex.GetFirstLine("GI_Mess_Verify_Byte");
    for (const datByteDifference& byte : differences.bytes) {
        lines.push_back(FillPlaceholders(byteLine, {{"{address}", Address(byte.address)},
                                                    {"{wrote}", Byte(byte.before)},
                                                    {"{held}", Byte(byte.after)}}));
    }
    return lines;
}

size_t datChangeList::ChangeCount() const {
    size_t count = 0;
    // Byte rows in the final group are counted as well, so the total is cells plus bytes.
    for (const datChangeGroup& group : groups)
        count += group.rows.size();
    return count;
}

std::vector<datChangeGroup> GroupChanges(cmcGTex& gtex, const datImageDifferences& differences) {
    std::vector<datChangeGroup> groups;
    for (const datCellDifference& cell : differences.cells) {
        // A new group starts whenever the page differs from the last group's page, so cells on
        // pages A, A, B, A give three groups: A, B, A.
        if (groups.empty() || groups.back().page != cell.page) groups.push_back({cell.page, {}});
        groups.back().rows.push_back({cell.row, cell.column, cell.before, cell.after});
    }
    if (!differences.bytes.empty()) {
        datChangeGroup unshown{gtex.GetLine("GI_Changes_Unshown", 0), {}};
        const std::string byteRow = gtex.GetLine("GI_Changes_Unshown", 1);
        for (const datByteDifference& byte : differences.bytes) {
            unshown.rows.push_back(
                {FillPlaceholders(byteRow, {{"{address}", Address(byte.address)}}), "",
                 Byte(byte.before), Byte(byte.after)});
        }
        groups.push_back(std::move(unshown));
    }
    return groups;
}

datChangeList ReviewChangeList(cmcGTex& gtex, const datWriteReview& review) {
    datChangeList list;
    list.caption = gtex.GetFirstLine("GI_Review_Caption");
    list.warnings = ReviewWarnings(gtex, review);
    list.headline = review.changes.IsEmpty() ? gtex.GetFirstLine("GI_Mess_Review_None")
                                             : gtex.GetFirstLine("GI_Mess_Review_Head");
    list.columns = ColumnCaptions(gtex, "GI_Review_Columns");
    list.groups = GroupChanges(gtex, review.changes);
    list.acceptButton = gtex.GetLine("GI_Review_Buttons", 0);
    list.rejectButton = gtex.GetLine("GI_Review_Buttons", 1);
    // Enter chooses Cancel here, while a verify report keeps the default true.
    list.acceptByDefault = false;
    // The Warning icon shows only when the banner has something to say.
    list.icon = list.warnings.empty() ? cmcMessageIcon::Information : cmcMessageIcon::Warning;
    // This must follow the groups assignment, because ChangeCount reads the groups.
    list.countText = ChangeCountText(gtex, list.ChangeCount());
    return list;
}

datChangeList VerifyChangeList(cmcGTex& gtex, const datImageDifferences& differences) {
    datChangeList list;
    list.caption = gtex.GetFirstLine("GI_Verify_Caption");
    list.headline = gtex.GetFirstLine("GI_Mess_Verify_Differs");
    list.columns = ColumnCaptions(gtex, "GI_Verify_Columns");
    list.groups = GroupChanges(gtex, differences);
    list.acceptButton = gtex.GetFirstLine("GI_Verify_Button");
    // A verify report gets no warnings, so no banner; its rejectButton stays empty, leaving OK as
    // the only button.
    list.icon = cmcMessageIcon::Error;
    list.countText = ChangeCountText(gtex, list.ChangeCount());
    return list;
}
