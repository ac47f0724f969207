#include "fleet/fleet_plan.h"

#include <algorithm>
#include <map>

#include "app/image_identity.h"
#include "platform/text_pieces.h"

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

std::string FleetIdentityDigits(const std::string& text, size_t count) {
    const std::string_view trimmed = TrimSpacesAndTabs(text);
    std::string digits;
    for (size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (IsAsciiDigit(c)) {
            digits += c;
        } else if ((c != ' ' && c != '-') || i == 0 || !IsAsciiDigit(trimmed[i - 1])) {
            // A blank or a dash only ever stands between two digits.
            return "";
        }
    }
    if (!trimmed.empty() && !IsAsciiDigit(trimmed.back())) return "";
    return digits.size() == count ? digits : "";
}

datFleetPlan PlanFleet(const datFleetTable& table, const std::vector<datFleetLogEntry>& log,
                       const datFleetTemplateModel& model) {
    datFleetPlan plan;
    const auto add = [&](clsFleetProblem problem, const datFleetRow& row, int32_t otherLine = 0,
                         std::string value = "") {
        plan.problems.push_back({problem, row.line, row.key, otherLine, std::move(value)});
    };
    if (table.HasGroups() && !model.hasGroupIds) {
        plan.problems.push_back({clsFleetProblem::kNoGroupIds, 0, "", 0, ""});
    }
    const bool givesAtis = std::any_of(table.rows.begin(), table.rows.end(),
                                       [](const datFleetRow& row) { return !row.atis.empty(); });
    if (givesAtis && !model.hasAtis)
        plan.problems.push_back({clsFleetProblem::kNoAtis, 0, "", 0, ""});

    FirstSeen keys;
    FirstSeen mmsis;
    FirstSeen atises;
    plan.identities.resize(table.rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const datFleetRow& row = table.rows[i];
        datFleetIdentities& identities = plan.identities[i];
        if (row.extraFields) add(clsFleetProblem::kExtraFields, row);
        if (row.key.empty()) {
            add(clsFleetProblem::kNoKey, row);
        } else if (const int32_t other = keys.Note(row.key, row.line)) {
            add(clsFleetProblem::kKeyTwice, row, other);
        }
        identities.mmsi = FleetIdentityDigits(row.mmsi, kSelfIdDigits);
        if (row.mmsi.empty()) {
            add(clsFleetProblem::kNoMmsi, row);
        } else if (identities.mmsi.empty()) {
            add(clsFleetProblem::kBadMmsi, row, 0, row.mmsi);
        } else if (const int32_t other = mmsis.Note(identities.mmsi, row.line)) {
            add(clsFleetProblem::kMmsiTwice, row, other, identities.mmsi);
        }
        if (!row.atis.empty()) {
            identities.atis = FleetIdentityDigits(row.atis, kAtisIdDigits);
            if (identities.atis.empty()) {
                add(clsFleetProblem::kBadAtis, row, 0, row.atis);
            } else if (const int32_t other = atises.Note(identities.atis, row.line)) {
                add(clsFleetProblem::kAtisTwice, row, other, identities.atis);
            }
        }
        const std::optional<clsFleetVerdict> verdict = LatestVerdict(log, row.key);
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
    return plan;
}
