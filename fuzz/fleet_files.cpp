// Reads arbitrary texts as a fleet job's table of radios and as its job log. The readers never
// crash; a fault says where and leaves nothing read; the check of a table names every row it
// cannot program or keeps it to do; what the log reader reads, written out again, reads back to
// the same entries, so that a job run again finds its state as it left it.
#include <cstdint>
#include <string>
#include <vector>

#include "fleet/fleet_log.h"
#include "fleet/fleet_plan.h"
#include "fleet/fleet_table.h"
#include "fuzz_require.h"

namespace {

void CheckTable(const std::string& text, const std::vector<datFleetLogEntry>& log) {
    datFleetTable table;
    const dst_FleetTableRead read = ReadFleetTable(text, table);
    if (!read.Ok()) {
        Require(read.line >= 1 && table.rows.empty());
        return;
    }
    Require(!table.rows.empty() && table.Has(clsFleetColumn::kKey) &&
            table.Has(clsFleetColumn::kMmsi));
    for (size_t i = 1; i < table.rows.size(); ++i)
        Require(table.rows[i].line > table.rows[i - 1].line);
    // The MIDs of the seeds' MMSIs, so that the checks after the classifier's are reached too.
    static const cmcMidTable mids = [] {
        cmcMidTable table;
        std::string error;
        table.Parse("mid\tcountry\tiso\n211\tGermany\tDE\n232\tUnited Kingdom\tGB\n", error);
        return table;
    }();
    const datFleetPlan plan = PlanFleet(table, log, {true, false}, mids);
    Require(plan.identities.size() == table.rows.size());
    Require(plan.pending.size() + plan.done.size() == table.rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const datFleetIdentities& identities = plan.identities[i];
        Require(identities.mmsi.empty() || identities.mmsi.size() == 9);
        Require(identities.atis.empty() || identities.atis.size() == 10);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<datFleetLogEntry> entries;
    const dst_FleetLogRead read = ReadFleetLog(text, entries);
    if (!read.Ok()) {
        Require(read.line >= 1 && entries.empty());
        entries.clear();
    } else {
        std::vector<datFleetLogEntry> again;
        Require(ReadFleetLog(FleetLogText(entries), again).Ok());
        Require(again.size() == entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            again[i].line = entries[i].line;
            Require(again[i] == entries[i]);
        }
    }
    CheckTable(text, entries);
    return 0;
}
