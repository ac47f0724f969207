#include "fleet/fleet_plan.h"

#include <algorithm>
#include <map>

namespace {

// The first line each value was seen on; a later row with the same value is a duplicate.
class FirstSeen {
public:
    // 0 the first time, else the line it was first seen on.
    int32_t Note(const std::string& value, int32_t line) {
        const auto [place, added] = m_lines.emplace(value, line);
        return added ? 0 : place->second;
    }

private:
    std::map<std::string, int32_t> m_lines;
};

}  // namespace

datFleetPlan PlanFleet(const datFleetTable& table, const std::vector<datFleetLogEntry>& log,
                       const datFleetTemplateModel& model, const cmcMidTable& mids) {
    datFleetPlan plan;
    const auto add = [&](clsFleetProblem problem, const datFleetRow& row, int32_t otherLine = 0,
                         std::string value = "",
                         const dst_IdentityClass& identity = dst_IdentityClass()) {
        plan.problems.push_back(
            {problem, row.line, row.key, otherLine, std::move(value), identity});
    };
    const auto addForTable = [&](clsFleetProblem problem) {
        datFleetProblem found;
        found.problem = problem;
        plan.problems.push_back(std::move(found));
    };
    if (table.HasGroups() && !model.hasGroupIds) addForTable(clsFleetProblem::kNoGroupIds);
    if (mids.IsEmpty()) addForTable(clsFleetProblem::kNoCountries);
    if (table.Has(clsFleetColumn::kAddressBook)) addForTable(clsFleetProblem::kAddressBooks);
    // One row giving an ATIS identity is enough to need a model that has ATIS.
    const bool givesAtis = std::any_of(table.rows.begin(), table.rows.end(),
                                       [](const datFleetRow& row) { return !row.atis.empty(); });
    if (givesAtis && !model.hasAtis) addForTable(clsFleetProblem::kNoAtis);

    FirstSeen keys;
    FirstSeen mmsis;
    FirstSeen atises;
    plan.identities.resize(table.rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const datFleetRow& row = table.rows[i];
        datFleetIdentities& identities = plan.identities[i];
        if (row.extraFields) add(clsFleetProblem::kExtraFields, row);
        // Empty keys are never noted, so each row without a key gets kNoKey, never kKeyTwice.
        if (row.key.empty()) {
            add(clsFleetProblem::kNoKey, row);
        } else if (const int32_t other = keys.Note(row.key, row.line)) {
            add(clsFleetProblem::kKeyTwice, row, other);
        }
        // A failed conversion leaves the MMSI empty. That marks it bad below, and it stays empty
        // in the plan's identities.
        identities.mmsi = IdentityDigits(row.mmsi, kMmsiDigits).value_or("");
        const dst_IdentityClass mmsi = ClassifyMmsi(identities.mmsi, mids);
        // The branches are chained, so a row gets at most one MMSI problem.
        if (row.mmsi.empty()) {
            add(clsFleetProblem::kNoMmsi, row);
        } else if (identities.mmsi.empty()) {
            add(clsFleetProblem::kBadMmsi, row, 0, row.mmsi);
        } else if (const int32_t other = mmsis.Note(identities.mmsi, row.line)) {
            add(clsFleetProblem::kMmsiTwice, row, other, identities.mmsi);
        } else if (!mmsi.IsOwnMmsiKind()) {
            add(clsFleetProblem::kNotOwnMmsi, row, 0, identities.mmsi, mmsi);
        } else if (mmsi.IsMidUnallocated()) {
            add(clsFleetProblem::kMidUnknown, row, 0, identities.mmsi, mmsi);
        }
        if (!row.atis.empty()) {
            identities.atis = IdentityDigits(row.atis, kAtisDigits).value_or("");
            if (identities.atis.empty()) {
                add(clsFleetProblem::kBadAtis, row, 0, row.atis);
            } else if (const int32_t other = atises.Note(identities.atis, row.line)) {
                add(clsFleetProblem::kAtisTwice, row, other, identities.atis);
            } else if (ClassifyAtis(identities.atis, identities.mmsi, mids).kind !=
                       clsIdentityKind::kAtis) {
                add(clsFleetProblem::kNotAtis, row, 0, identities.atis);
            }
        }
        const std::optional<clsFleetVerdict> verdict = LatestVerdict(log, row.key);
        // A row the log never names gives nullopt, which is not kVerified, so it is pending. A row
        // without a key is always pending, since log lines of radios that got no row also have an
        // empty key.
        if (verdict != clsFleetVerdict::kVerified || row.key.empty()) {
            plan.pending.push_back(i);
            continue;
        }
        plan.done.push_back(i);
        // The radio holds what its verified line says; a table changed since then would now
        // give its identity to another radio.
        for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
            if (entry->key != row.key) continue;
            if (!identities.mmsi.empty() && entry->mmsiAfter != identities.mmsi)
                add(clsFleetProblem::kLogOtherMmsi, row, 0, entry->mmsiAfter);
            break;
        }
    }
    // The plan is returned even with problems; the identities of rows at fault may be empty.
    return plan;
}
