/*
 * Checks the identities stored in a radio image and records findings on each. CheckIdentities
 * reads the self ID first, because the ATIS check compares its MID with the self ID's and the
 * address book check marks rows holding the self ID's digits; then the optional ATIS identity,
 * then every DSC individual ID row in use. Each identity collects its own findings, and the report
 * lists and counts them.
 */
#include "app/identity_check.h"

#include <algorithm>

#include "app/image_identity.h"
#include "model/channel_record.h"
#include "model/eeprom.h"
#include "model/id_codec.h"
#include "model/model_class.h"
#include "model/text_codec.h"

namespace {

// The address types of the DSC individual IDs: the values the type list gives them.
constexpr int32_t kIndividualCall = 0;
constexpr int32_t kGroupCall = 1;

void Add(datImageIdentity& identity, clsFinding finding, clsFindingSeverity severity,
         int32_t otherRow = -1) {
    identity.findings.push_back({finding, severity, otherRow});
}

// What every MMSI is judged by: a form at all, and an allocated MID.
void CheckMmsiForm(datImageIdentity& mmsi) {
    // An MMSI of unknown form has no MID to judge, so at most one of these two warnings is added.
    if (mmsi.identity.kind == clsIdentityKind::kUnknownForm) {
        Add(mmsi, clsFinding::kUnknownForm, clsFindingSeverity::kWarning);
    } else if (mmsi.identity.IsMidUnallocated()) {
        Add(mmsi, clsFinding::kMidNotAllocated, clsFindingSeverity::kWarning);
    }
}

datImageIdentity CheckSelfId(const cmcEeprom& image, const cmcMidTable& mids) {
    datImageIdentity self;
    self.place = clsIdentityPlace::kSelfId;
    self.digits = IdTextAt(image, kSelfIdAddress, kSelfIdDigits);
    // An empty self ID gets only this note: it is not classified, and its identity keeps its
    // default.
    if (self.digits.empty()) {
        Add(self, clsFinding::kSelfIdEmpty, clsFindingSeverity::kNote);
        return self;
    }
    self.identity = ClassifyMmsi(self.digits, mids);
    CheckMmsiForm(self);
    // An unknown form already has its warning; only a recognized form that is not a radio's own
    // kind is warned about here.
    if (self.identity.kind != clsIdentityKind::kUnknownForm && !self.identity.IsOwnMmsiKind())
        Add(self, clsFinding::kSelfIdNotOwn, clsFindingSeverity::kWarning);
    return self;
}

datImageIdentity CheckAtisId(const cmcEeprom& image, const cmcMidTable& mids,
                             const datImageIdentity& self) {
    datImageIdentity atis;
    atis.place = clsIdentityPlace::kAtisId;
    atis.digits = IdTextAt(image, kAtisIdAddress, kAtisIdDigits);
    if (atis.digits.empty()) {
        Add(atis, clsFinding::kAtisEmpty, clsFindingSeverity::kNote);
        return atis;
    }
    atis.identity = ClassifyAtis(atis.digits, self.digits, mids);
    // At most one of these findings is added, in this order: not an ATIS form, an unallocated MID,
    // then a MID other than the self ID's, which is compared only when the self ID has one.
    if (atis.identity.kind == clsIdentityKind::kNotAtis) {
        Add(atis, clsFinding::kAtisNotNine, clsFindingSeverity::kWarning);
    } else if (atis.identity.IsMidUnallocated()) {
        Add(atis, clsFinding::kMidNotAllocated, clsFindingSeverity::kWarning);
    } else if (self.identity.HasMid() && atis.identity.mid != self.identity.mid) {
        Add(atis, clsFinding::kAtisOtherMid, clsFindingSeverity::kNote);
    }
    return atis;
}

// The type a DSC ID row is called with must be the one its MMSI's kind is called by: a group
// of ships by a group call, any other station individually.
void CheckAddressType(datImageIdentity& row) {
    // A type outside the two list values ends the check here, so a row never has both kTypeUnknown
    // and kTypeMismatch.
    if (row.addressType != kIndividualCall && row.addressType != kGroupCall) {
        Add(row, clsFinding::kTypeUnknown, clsFindingSeverity::kWarning);
        return;
    }
    if (row.identity.kind == clsIdentityKind::kUnknownForm) return;
    // An unknown form returned above with no kind to compare; otherwise, for example, a group MMSI
    // stored with type 0 wants 1 and gets kTypeMismatch.
    const int32_t wanted =
        row.identity.kind == clsIdentityKind::kGroup ? kGroupCall : kIndividualCall;
    if (row.addressType != wanted)
        Add(row, clsFinding::kTypeMismatch, clsFindingSeverity::kWarning);
}

std::vector<datImageIdentity> CheckDscIds(const cmcEeprom& image, const cmcMidTable& mids,
                                          const std::string& selfDigits) {
    // The records are read from a copy: loading never writes, but the record wants an image it
    // may write to.
    cmcEeprom copy;
    copy.Assign(image);
    std::vector<datImageIdentity> rows;
    // Rows are visited in index order, so rows stays in row order and an earlier row is always
    // checked before a later one with the same digits.
    for (int32_t index = 0; index < kDscIdRows; ++index) {
        datCh record(&copy);
        record.LoadRecord(clsRecordGroup::DscIndId, index);
        if (!record.IsInUse()) continue;
        datImageIdentity& row = rows.emplace_back();
        row.place = clsIdentityPlace::kDscId;
        row.row = index;
        row.digits = IdText(record.id, kMmsiDigits);
        row.name = TextOfBuffer(record.name, kChannelNameLength);
        row.addressType = record.addressType;
        row.identity = ClassifyMmsi(row.digits, mids);
        CheckMmsiForm(row);
        CheckAddressType(row);
        if (row.identity.kind != clsIdentityKind::kUnknownForm && !row.identity.IsDscStation())
            Add(row, clsFinding::kNotDscStation, clsFindingSeverity::kNote);
        // The radio calls the first row of an MMSI: a later one is never reached.
        const auto first = std::find_if(rows.begin(), rows.end() - 1, [&row](const auto& other) {
            return other.digits == row.digits;
        });
        // The search stops before the row just added, so it finds the earliest earlier row: if
        // rows 3, 7 and 9 share an MMSI, rows 7 and 9 both get kDuplicate naming row 3.
        if (first != rows.end() - 1)
            Add(row, clsFinding::kDuplicate, clsFindingSeverity::kWarning, first->row);
        if (row.digits == selfDigits) Add(row, clsFinding::kOwnMmsi, clsFindingSeverity::kNote);
    }
    return rows;
}

}  // namespace

std::vector<const datImageIdentity*> datIdentityReport::Identities() const {
    // The pointers point into this report, so they stay valid only while the report lives
    // unchanged.
    std::vector<const datImageIdentity*> all{&self};
    if (hasAtis) all.push_back(&atis);
    for (const datImageIdentity& row : dscIds)
        all.push_back(&row);
    return all;
}

int32_t datIdentityReport::Count(clsFindingSeverity severity) const {
    int32_t count = 0;
    for (const datImageIdentity* identity : Identities()) {
        count +=
            static_cast<int32_t>(std::count_if(identity->findings.begin(), identity->findings.end(),
                                               [severity](const datIdentityFinding& finding) {
                                                   return finding.severity == severity;
                                               }));
    }
    return count;
}

bool ModelHasAtis(int32_t modelType) {
    return !IsModelClassA(modelType);
}

datIdentityReport CheckIdentities(const cmcEeprom& image, const cmcMidTable& mids, bool withAtis) {
    datIdentityReport report;
    report.self = CheckSelfId(image, mids);
    // Without ATIS the atis member stays default-built and is left out of Identities and Count.
    report.hasAtis = withAtis;
    if (withAtis) report.atis = CheckAtisId(image, mids, report.self);
    report.dscIds = CheckDscIds(image, mids, report.self.digits);
    return report;
}
