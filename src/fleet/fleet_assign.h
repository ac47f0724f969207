#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fleet/fleet_plan.h"
#include "fleet/fleet_radio.h"

// Which row of the table a radio just read is given. A radio may accept its MMSI only once, so the
// rules look first at what the radio already holds:
//   1. a radio that holds the MMSI of a row gets that row: it is that row's radio (a radio
//      reconnected after a job that stopped, or a fleet being reprogrammed). When the row is
//      verified already, or given to another radio of this job, the radio is refused: two radios
//      hold one MMSI, or the radio was programmed before;
//   2. otherwise, matching by MMSI, the radio is refused: it holds no MMSI, or one that no row
//      gives;
//   3. otherwise it gets the first row still to program that no other radio of this job has, and
//      is refused when it holds another MMSI (or another ATIS identity than the row's), unless
//      identity changes are allowed.
// A refused radio gets no row: the row it would have had goes to the next radio.

struct datFleetOptions {
    bool highSpeed = false;            // read and write at 38400 baud
    bool allowIdentityChange = false;  // write over an MMSI or ATIS identity the radio holds
    bool matchByMmsi = false;          // give each radio the row of the MMSI it holds
    bool confirmEach = false;          // the user confirms each radio's row before its write
};

struct datFleetChoice {
    int32_t row = -1;  // the row given; -1 for none
    bool refused = false;
    clsFleetReason reason = clsFleetReason::kNone;
    std::string value;      // the identity at fault
    int32_t otherRow = -1;  // kAlreadyVerified, kMmsiOnTwoRadios: the row whose MMSI it holds
};

// taken: the rows given to radios of this job so far (true per row of the table).
datFleetChoice ChooseFleetRow(const datFleetPlan& plan, const std::vector<bool>& taken,
                              const std::string& radioMmsi, const std::string& radioAtis,
                              const datFleetOptions& options);
