#pragma once

#include <string>

#include "clone/clone_driver_result.h"

class cmcGTex;
class cmcPortFacts;

// What the connection check can add to the message of a failed clone, judged from the result and
// the platform's facts at once, without touching the line: for a port that did not open, the
// devices that exist, brltty, a group joined without logging in again or the program that holds
// the port; for an echo failure, whether nothing came back or something garbled; for a time-out,
// that the cable answers but the radio does not. "" where the check cannot say more than the
// message already does.
std::string DiagnoseCloneFailure(cmcGTex& gtex, cmcPortFacts& facts, int32_t port,
                                 const dst_CDrv_Result& result);
