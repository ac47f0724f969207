#pragma once

#include <string>

#include "app/identity_check.h"
#include "app/write_safety.h"

class cmcChoiceLists;
class cmcGTex;

// The identity check in the overlay's words, for the window's list and the command line.

// "Self ID", "ATIS identity", "DSC individual ID 5: HARBOUR".
std::string IdentityPlaceText(cmcGTex& gtex, const datImageIdentity& identity);
// "Note", "Warning".
std::string SeverityText(cmcGTex& gtex, clsFindingSeverity severity);
// What the identity is: "ship station, Germany"; that none is set.
std::string IdentitySummary(cmcGTex& gtex, const datImageIdentity& identity);
// One finding in plain words. The report gives the self ID that the ATIS identity is compared
// with; lists gives the address types' texts.
std::string FindingText(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report,
                        const datImageIdentity& identity, const datIdentityFinding& finding);
// "2 warnings, 1 note"; that there is nothing to tell.
std::string FindingCountText(cmcGTex& gtex, const datIdentityReport& report);

// The check as the window lists it: the self ID, the ATIS identity and the DSC IDs, each with
// what it is and its findings.
datChangeList IdentityCheckList(cmcGTex& gtex, cmcChoiceLists& lists,
                                const datIdentityReport& report);
