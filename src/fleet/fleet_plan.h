#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fleet/fleet_log.h"
#include "fleet/fleet_merge.h"
#include "fleet/fleet_table.h"
#include "identity/identity_class.h"

// The check of a fleet job before any radio is touched: every row of the table must name a radio
// that can be programmed (a key of its own, identities that are well formed and nobody else's,
// nothing the template's model cannot take), and the log must agree with the table. An MMSI must
// be one a radio holds as its own (a ship station's or a handheld's) with a MID some country has:
// a coast station's or a group's MMSI, or a typing slip into an unallocated MID, would go into
// a radio that may accept its MMSI only once. One
// problem anywhere stops the whole job: a table with one wrong MMSI is likely wrong elsewhere too,
// and a radio may accept its MMSI only once.

enum class clsFleetProblem : int32_t {
    kNoKey,         // the row has no key
    kKeyTwice,      // an earlier row has the same key (otherLine)
    kNoMmsi,        // the row gives no MMSI
    kBadMmsi,       // not nine digits (blanks and dashes between them are allowed)
    kMmsiTwice,     // an earlier row has the same MMSI (otherLine)
    kBadAtis,       // not ten digits
    kAtisTwice,     // an earlier row has the same ATIS identity (otherLine)
    kExtraFields,   // the row has more fields than the header names
    kNoGroupIds,    // the table gives group IDs, which the template's model does not have
    kLogOtherMmsi,  // the log has the row verified with another MMSI (value)
    kNoAtis,        // the table gives ATIS identities, which the template's model does not have
    kNotOwnMmsi,    // nine digits, but no radio's own MMSI (value; identity says what it is)
    kMidUnknown,    // an own MMSI whose MID no country has (value, identity)
    kNotAtis,       // ten digits that do not begin with 9 (value)
    kNoCountries,   // the program's table of countries is missing: no MMSI can be checked
    kAddressBooks,  // the table names address books, which a fleet job does not write
};

struct datFleetProblem {
    clsFleetProblem problem = clsFleetProblem::kNoKey;
    int32_t line = 0;            // the table's line; 0 for the table as a whole
    std::string key;             // the row's key as written
    int32_t otherLine = 0;       // the earlier row of a duplicate
    std::string value;           // the text at fault
    dst_IdentityClass identity;  // kNotOwnMmsi, kMidUnknown: what the MMSI is
};

struct datFleetPlan {
    std::vector<datFleetProblem> problems;
    // Per row of the table: its identities as digits, once they were found sound.
    std::vector<datFleetIdentities> identities;
    // The rows still to program (not verified in the log), and those done, in table order.
    std::vector<size_t> pending;
    std::vector<size_t> done;
    bool Ok() const { return problems.empty(); }
};

// What the template's model type has of the identities a table may give.
struct datFleetTemplateModel {
    bool hasAtis = false;
    bool hasGroupIds = false;
};

// Checks the table against the log, the template's model and the program's table of MIDs.
datFleetPlan PlanFleet(const datFleetTable& table, const std::vector<datFleetLogEntry>& log,
                       const datFleetTemplateModel& model, const cmcMidTable& mids);
