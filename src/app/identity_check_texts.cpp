/*
 * Puts an identity report into the overlay's words: small helpers word a place, a severity, what
 * an identity is and each finding, and IdentityCheckList assembles them into a change list with
 * one group for the radio's own identities and one for the address book. Each text is a numbered
 * line of an overlay key, picked by an enum's order, with its placeholders filled in.
 */
#include "app/identity_check_texts.h"

#include "identity/address_book_import.h"
#include "identity/identity_texts.h"
#include "model/choice_list.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/string_format.h"

namespace {

constexpr const char* kPlaceKey = "GI_Ident_Place";        // self, ATIS, DSC ID {row}
constexpr const char* kSeverityKey = "GI_Ident_Severity";  // note, warning
constexpr const char* kNotSetKey = "GI_Ident_NotSet";
constexpr const char* kFindingKey = "GI_Ident_Finding";  // one line per clsFinding
constexpr const char* kCountKey = "GI_Ident_Count";      // none; warnings and notes
constexpr const char* kCheckKey = "GI_Ident_Check";      // caption, headline, button
constexpr int32_t kCheckCaption = 0;
constexpr int32_t kCheckHeadline = 1;
constexpr int32_t kCheckButton = 2;
constexpr const char* kColumnsKey = "GI_Ident_Columns";  // four
constexpr const char* kGroupsKey = "GI_Ident_Groups";    // own identities, address book
constexpr int32_t kChoiceSubList = Flex0;

std::string Mid(int32_t mid) {
    // Three digits with leading zeros: 211 stays "211", 5 becomes "005".
    return StringPrintf("%03d", mid);
}

std::string Country(cmcGTex& gtex, const dst_IdentityClass& identity) {
    return IdentityCountryText(gtex, identity);
}

void AddRows(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report,
             const datImageIdentity& identity, datChangeGroup& group) {
    const std::string what = IdentitySummary(gtex, identity);
    // An identity without findings still gets a row, with the finding column empty.
    if (identity.findings.empty()) {
        group.rows.push_back({IdentityPlaceText(gtex, identity), identity.digits, what, ""});
        return;
    }
    bool first = true;
    for (const datIdentityFinding& finding : identity.findings) {
        const std::string text = SeverityText(gtex, finding.severity) + ": " +
                                 FindingText(gtex, lists, report, identity, finding);
        // Only the first finding's row names the identity; later findings get rows with only the
        // last column filled, so two findings make two rows under one identity.
        if (first) {
            group.rows.push_back({IdentityPlaceText(gtex, identity), identity.digits, what, text});
        } else {
            group.rows.push_back({"", "", "", text});
        }
        first = false;
    }
}

}  // namespace

std::string IdentityPlaceText(cmcGTex& gtex, const datImageIdentity& identity) {
    // The line follows clsIdentityPlace's order, self 0, ATIS 1, DSC ID 2; {row} is counted from
    // 1, so row 4 shows as 5.
    return FillPlaceholders(
        gtex.GetLine(kPlaceKey, static_cast<int32_t>(identity.place)),
        {{"{row}", std::to_string(identity.row + 1)}, {"{name}", identity.name}});
}

std::string SeverityText(cmcGTex& gtex, clsFindingSeverity severity) {
    return gtex.GetLine(kSeverityKey, static_cast<int32_t>(severity));
}

std::string IdentitySummary(cmcGTex& gtex, const datImageIdentity& identity) {
    if (identity.digits.empty()) return gtex.GetFirstLine(kNotSetKey);
    const std::string kind = IdentityKindText(gtex, identity.identity);
    const std::string country = Country(gtex, identity.identity);
    return country.empty() ? kind : kind + ", " + country;
}

std::string FindingText(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report,
                        const datImageIdentity& identity, const datIdentityFinding& finding) {
    const dst_IdentityClass& self = report.self.identity;
    const dst_IdentityClass& it = identity.identity;
    // The call type the kind wants, as CheckAddressType judges it: 1 for a group, 0 for any other
    // kind.
    const int32_t wantedType = it.kind == clsIdentityKind::kGroup ? 1 : 0;
    // Every placeholder is offered for every finding, whatever its line uses; the line is picked
    // by clsFinding's order, and {row} is the earlier row counted from 1, so otherRow 3 shows as
    // 4.
    return FillPlaceholders(
        gtex.GetLine(kFindingKey, static_cast<int32_t>(finding.finding)),
        {{"{kind}", IdentityKindText(gtex, it)},
         {"{mid}", Mid(it.mid)},
         {"{country}", Country(gtex, it)},
         {"{selfmid}", Mid(self.mid)},
         {"{selfcountry}", Country(gtex, self)},
         {"{type}", lists.Text(kAddressTypeListKey, kChoiceSubList, identity.addressType)},
         {"{wanted}", lists.Text(kAddressTypeListKey, kChoiceSubList, wantedType)},
         {"{row}", std::to_string(finding.otherRow + 1)}});
}

std::string FindingCountText(cmcGTex& gtex, const datIdentityReport& report) {
    const int32_t warnings = report.Count(clsFindingSeverity::kWarning);
    const int32_t notes = report.Count(clsFindingSeverity::kNote);
    if (warnings == 0 && notes == 0) return gtex.GetLine(kCountKey, 0);
    return FillPlaceholders(gtex.GetLine(kCountKey, 1), {{"{warnings}", std::to_string(warnings)},
                                                         {"{notes}", std::to_string(notes)}});
}

datChangeList IdentityCheckList(cmcGTex& gtex, cmcChoiceLists& lists,
                                const datIdentityReport& report) {
    datChangeList list;
    list.caption = gtex.GetLine(kCheckKey, kCheckCaption);
    list.headline = gtex.GetLine(kCheckKey, kCheckHeadline);
    list.countText = FindingCountText(gtex, report);
    // One heading per column, as many as the list's columns hold, read from consecutive lines.
    for (size_t i = 0; i < list.columns.size(); ++i)
        list.columns[i] = gtex.GetLine(kColumnsKey, static_cast<int32_t>(i));
    list.acceptButton = gtex.GetLine(kCheckKey, kCheckButton);
    // A single warning anywhere raises the list's icon from information to warning.
    list.icon = report.Count(clsFindingSeverity::kWarning) > 0 ? cmcMessageIcon::Warning
                                                               : cmcMessageIcon::Information;
    datChangeGroup own{gtex.GetLine(kGroupsKey, 0), {}};
    AddRows(gtex, lists, report, report.self, own);
    if (report.hasAtis) AddRows(gtex, lists, report, report.atis, own);
    list.groups.push_back(std::move(own));
    // The address book group is added only when some row is in use.
    if (!report.dscIds.empty()) {
        datChangeGroup book{gtex.GetLine(kGroupsKey, 1), {}};
        for (const datImageIdentity& row : report.dscIds)
            AddRows(gtex, lists, report, row, book);
        list.groups.push_back(std::move(book));
    }
    return list;
}
