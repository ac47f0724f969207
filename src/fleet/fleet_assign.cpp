/*
 * Picks the table row for a radio that has just been read, or a refusal with its reason and the
 * identity at fault. The choice works from the plan, the rows already given in this job, and the
 * MMSI and ATIS the radio holds. A found MMSI is checked against verified and taken rows.
 * Otherwise the choice either refuses when matching by MMSI or takes the first pending row not yet
 * taken. Every row chosen then faces the same ATIS check.
 */
#include "fleet/fleet_assign.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<size_t>& rows, size_t row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The row whose MMSI the radio holds, -1 when none.
int32_t RowOfMmsi(const datFleetPlan& plan, const std::string& mmsi) {
    // An empty MMSI never matches, not even a row whose MMSI is empty.
    if (mmsi.empty()) return -1;
    for (size_t row = 0; row < plan.identities.size(); ++row) {
        if (plan.identities[row].mmsi == mmsi) return static_cast<int32_t>(row);
    }
    return -1;
}

datFleetChoice Refusal(clsFleetReason reason, std::string value = "", int32_t otherRow = -1) {
    datFleetChoice choice;
    choice.refused = true;
    choice.reason = reason;
    choice.value = std::move(value);
    choice.otherRow = otherRow;
    return choice;
}

}  // namespace

datFleetChoice ChooseFleetRow(const datFleetPlan& plan, const std::vector<bool>& taken,
                              const std::string& radioMmsi, const std::string& radioAtis,
                              const datFleetOptions& options) {
    int32_t row = RowOfMmsi(plan, radioMmsi);
    if (row >= 0) {
        const auto index = static_cast<size_t>(row);
        // The verified check comes first, so a row that is both verified and taken is refused as
        // already verified.
        if (Contains(plan.done, index))
            return Refusal(clsFleetReason::kAlreadyVerified, radioMmsi, row);
        if (taken[index]) return Refusal(clsFleetReason::kMmsiOnTwoRadios, radioMmsi, row);
    } else if (options.matchByMmsi) {
        if (radioMmsi.empty()) return Refusal(clsFleetReason::kHoldsNoMmsi);
        return Refusal(clsFleetReason::kMmsiNotInTable, radioMmsi);
    } else {
        // The plan's pending order decides which row is taken: the first one not yet taken.
        for (const size_t pending : plan.pending) {
            if (!taken[pending]) {
                row = static_cast<int32_t>(pending);
                break;
            }
        }
        if (row < 0) return Refusal(clsFleetReason::kNoRowLeft);
        // This check runs only once a row has been found, so with no row left the refusal is
        // kNoRowLeft even for a radio that holds another MMSI.
        if (!radioMmsi.empty() && !options.allowIdentityChange)
            return Refusal(clsFleetReason::kHoldsOtherMmsi, radioMmsi);
    }
    const std::string& rowAtis = plan.identities[static_cast<size_t>(row)].atis;
    // An empty ATIS on either side passes. A row matched by its MMSI also reaches this check, so
    // such a radio can still be refused for a different ATIS.
    if (!radioAtis.empty() && !rowAtis.empty() && radioAtis != rowAtis &&
        !options.allowIdentityChange) {
        return Refusal(clsFleetReason::kHoldsOtherAtis, radioAtis);
    }
    // A row that is given comes with refused false, reason kNone and otherRow -1.
    datFleetChoice choice;
    choice.row = row;
    return choice;
}
