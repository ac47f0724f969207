/*
 * Gathers every label group's entries into one table indexed by cell label and looks handlers up
 * in it. A label outside the label range, or one listed twice, calls FatalError while the table is
 * built, so each label keeps at most one handler.
 */
#include "model/label_table.h"

#include <array>

#include "overlay/cell_ids.h"
#include "platform/fatal.h"

namespace {

using Table = std::array<clsLabelHandler, kLabelEnd>;

Table BuildTable() {
    Table table{};
    const std::span<const clsLabelEntry> groups[] = {
        ChannelBankLabels(), DscChannelLabels(), WeatherLabels(), FreeChannelLabels(),
        DscIdLabels(),       WaypointLabels(),   CheckLabels(),   CloneInfoLabels(),
        MiscLabels(),        MenuLabels(),       PopupLabels(),   SettingsLabels(),
    };
    for (const auto& group : groups) {
        for (const clsLabelEntry& entry : group) {
            if (!IsLabel(entry.label) || table[entry.label] != nullptr) {
                FatalError("Illegal Cell assign");
            }
            table[static_cast<size_t>(entry.label)] = entry.handler;
        }
    }
    return table;
}

}  // namespace

clsLabelHandler FindLabelHandler(int32_t label) {
    static const Table table = BuildTable();
    if (!IsLabel(label)) return nullptr;
    // A label that no group lists stays nullptr from the value-initialised table.
    return table[static_cast<size_t>(label)];
}
