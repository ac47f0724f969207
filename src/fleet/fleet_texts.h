#pragma once

#include <array>
#include <string>

#include "fleet/fleet_log.h"
#include "fleet/fleet_plan.h"
#include "fleet/fleet_radio.h"
#include "fleet/fleet_table.h"

class cmcGTex;

// The words of fleet programming, from the overlay: what the log's reason column, the command
// line and the window say about a radio, a table and a log.

// "verified"
std::string FleetStateText(cmcGTex& gtex, clsFleetRadioState state);
// Why the radio was refused, failed or stopped, in one line: "identity: the radio holds MMSI
// 232000001". A write that failed part way names the backup that restores the radio. Empty for a
// radio without a reason.
std::string FleetReasonText(cmcGTex& gtex, const datFleetRadio& radio);
// The radio in one line of the command line's report: "9: boat-07 211234560: verified", with
// the reason after a refusal or failure.
std::string FleetRadioLine(cmcGTex& gtex, const datFleetRadio& radio);
// The question before a radio's write: which row it gets, and what it holds now.
std::string FleetQuestionText(cmcGTex& gtex, const datFleetRadio& radio);

// A row of the window's list of radios: port, state, key, MMSI and a note (the progress of a
// running read or write, the reason of a refusal or a failure, the backup of a verified radio).
// The backup is named by its file alone; the row's tip has the note with the whole path.
using datFleetRowTexts = std::array<std::string, 5>;
datFleetRowTexts FleetRowTexts(cmcGTex& gtex, const datFleetRadio& radio);
std::string FleetRowTip(cmcGTex& gtex, const datFleetRadio& radio);
// The list's column captions.
datFleetRowTexts FleetColumnTexts(cmcGTex& gtex);

// A problem of the table found before any radio is touched, in one line that names its line.
std::string FleetProblemText(cmcGTex& gtex, const datFleetProblem& problem);
// Why a table cannot be read at all.
std::string FleetTableFaultText(cmcGTex& gtex, const dst_FleetTableRead& read);
// Why a job log cannot be used.
std::string FleetLogFaultText(cmcGTex& gtex, const dst_FleetLogRead& read);
