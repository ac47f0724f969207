#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fleet/fleet_radio.h"

class cmcGTex;
class cmcPortInfoSource;

// The rules of the window of fleet programming (File > Fleet Programming): which ports it offers,
// what the user may do at each moment, and what its summary line says. The window only shows
// them and hands the user's choices on.

// A port the window offers, to be ticked: "COM9: ktv818x radio simulator (pts/3)", or "COM17"
// when the system tells nothing more.
struct datFleetPortChoice {
    int32_t number = 0;
    std::string name;  // "COM9", as the job log names it
    std::string text;
};

// Every port the system has and every registered virtual port, by number.
std::vector<datFleetPortChoice> FleetPortChoices(const cmcPortInfoSource& source);

// What is filled in and whether a job runs.
struct datFleetWindowState {
    bool hasTemplate = false;
    bool hasTable = false;
    bool hasLog = false;
    int32_t tickedPorts = 0;
    bool running = false;
};

// What the user may do: change the template, the table, the log, the ports and the options;
// start a job; stop the running job (every port at its next frame boundary); close the window.
struct datFleetWindowControls {
    bool editable = false;
    bool start = false;
    bool stop = false;
    bool close = false;
};

datFleetWindowControls FleetWindowControls(const datFleetWindowState& state);

// How many radios are in each state.
struct datFleetTally {
    int32_t radios = 0;
    int32_t done = 0;  // verified now or before
    int32_t refused = 0;
    int32_t failed = 0;
    int32_t cancelled = 0;
};

datFleetTally TallyFleet(const std::vector<datFleetRadio>& radios);

// The line under the radios: while a job runs, how far it has come; once it has ended, its
// outcome and the log it was kept in.
std::string FleetRunningText(cmcGTex& gtex, const datFleetTally& tally);
std::string FleetEndedText(cmcGTex& gtex, const datFleetTally& tally, const std::string& logPath);
// Before a job: how many rows of the table are still to be programmed.
std::string FleetPlanText(cmcGTex& gtex, size_t pending, size_t rows);
