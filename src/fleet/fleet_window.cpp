/*
 * Works out what the fleet window offers, allows and says, without touching the window itself. It
 * builds the ports to tick from the system's lists, the controls enabled for a given state, a
 * count of radios per state, and the summary lines filled from that count. Each function depends
 * only on its arguments and the overlay.
 */
#include "fleet/fleet_window.h"

#include "clone/port_enumeration.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

constexpr const char* kFleetSummaryKey = "GI_Fleet_Summary";  // plan, running, ended
constexpr int32_t kPlanLine = 0;
constexpr int32_t kRunningLine = 1;
constexpr int32_t kEndedLine = 2;

}  // namespace

std::vector<datFleetPortChoice> FleetPortChoices(const cmcPortInfoSource& source) {
    std::vector<std::string> numbers;
    ListDevicePorts(source, numbers);
    std::vector<std::string> descriptions;
    ListPortDescriptions(source, numbers, descriptions);
    std::vector<datFleetPortChoice> choices;
    for (const std::string& number : numbers) {
        datFleetPortChoice choice;
        // Each port starts with "COM" and its number as both name and text. A description whose
        // parsed number matches replaces the text, so "9" with "9: ktv818x radio simulator
        // (pts/3)" becomes "COM9: ktv818x radio simulator (pts/3)". If several match, the last one
        // wins.
        choice.number = ParsePortNumber(number);
        choice.name = "COM" + number;
        choice.text = choice.name;
        // "9: ktv818x radio simulator (pts/3)"
        for (const std::string& description : descriptions) {
            if (ParsePortNumber(description) == choice.number) choice.text = "COM" + description;
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

datFleetWindowControls FleetWindowControls(const datFleetWindowState& state) {
    datFleetWindowControls controls;
    controls.editable = !state.running;
    // A job needs a template, a table, a log and at least one ticked port, and no job may be
    // running.
    controls.start = !state.running && state.hasTemplate && state.hasTable && state.hasLog &&
                     state.tickedPorts > 0;
    controls.stop = state.running;
    // Closing the window would leave the radios of a running job unwatched.
    controls.close = !state.running;
    return controls;
}

datFleetTally TallyFleet(const std::vector<datFleetRadio>& radios) {
    datFleetTally tally;
    tally.radios = static_cast<int32_t>(radios.size());
    // The counts are separate: done takes both verified and skipped radios. While radios still
    // wait or run, done, refused, failed and cancelled add up to less than radios.
    for (const datFleetRadio& radio : radios) {
        if (IsDoneState(radio.state)) ++tally.done;
        if (radio.state == clsFleetRadioState::kRefused) ++tally.refused;
        if (radio.state == clsFleetRadioState::kFailed) ++tally.failed;
        if (radio.state == clsFleetRadioState::kCancelled) ++tally.cancelled;
    }
    return tally;
}

std::string FleetRunningText(cmcGTex& gtex, const datFleetTally& tally) {
    return FillPlaceholders(
        gtex.GetLine(kFleetSummaryKey, kRunningLine),
        {{"{done}", std::to_string(tally.done)}, {"{radios}", std::to_string(tally.radios)}});
}

std::string FleetEndedText(cmcGTex& gtex, const datFleetTally& tally, const std::string& logPath) {
    return FillPlaceholders(gtex.GetLine(kFleetSummaryKey, kEndedLine),
                            {{"{done}", std::to_string(tally.done)},
                             {"{radios}", std::to_string(tally.radios)},
                             {"{refused}", std::to_string(tally.refused)},
                             {"{failed}", std::to_string(tally.failed)},
                             {"{cancelled}", std::to_string(tally.cancelled)},
                             {"{log}", logPath}});
}

// Both counts come from the caller; nothing here checks that pending is at most rows.
std::string FleetPlanText(cmcGTex& gtex, size_t pending, size_t rows) {
    return FillPlaceholders(
        gtex.GetLine(kFleetSummaryKey, kPlanLine),
        {{"{pending}", std::to_string(pending)}, {"{rows}", std::to_string(rows)}});
}
