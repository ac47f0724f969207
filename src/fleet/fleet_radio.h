#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clone/clone_result.h"
#include "platform/serial_line.h"

// One radio of a fleet job, as the job log, the command line and the window tell it: the port it
// is on, how far it has come, the row of the table it was given and, at the end, its verdict and
// why.

enum class clsFleetRadioState : int32_t {
    kWaiting,  // not started, or read and waiting for its row or the user's answer
    kReading,  // the model information and the read of its memory
    kWriting,
    kVerifying,  // the read-back after the write
    kVerified,
    kSkipped,  // the radio holds the identities of a row the log has verified: nothing to do
    kRefused,  // nothing was written: the radio or its row does not allow it
    kFailed,   // a clone operation failed; a write that failed part way left it half written
    kCancelled,
};
constexpr int32_t kFleetRadioStateCount = static_cast<int32_t>(clsFleetRadioState::kCancelled) + 1;

constexpr bool IsFinalState(clsFleetRadioState state) {
    return state >= clsFleetRadioState::kVerified;
}

// Whether the radio holds its row's memory, programmed now or by an earlier run.
constexpr bool IsDoneState(clsFleetRadioState state) {
    return state == clsFleetRadioState::kVerified || state == clsFleetRadioState::kSkipped;
}

// Why a radio was refused, failed or stopped. The numbers index the overlay's reason lines.
enum class clsFleetReason : int32_t {
    kNone = 0,
    kHoldsOtherMmsi = 1,   // the radio holds another MMSI (value)
    kHoldsOtherAtis = 2,   // the radio holds another ATIS identity (value)
    kHoldsNoMmsi = 3,      // matching by MMSI: the radio holds none
    kMmsiNotInTable = 4,   // matching by MMSI: no row gives the radio's MMSI (value)
    kAlreadyVerified = 5,  // the radio holds the MMSI (value) of a row verified before
    kMmsiOnTwoRadios = 6,  // another radio of this job holds the same MMSI (value, otherPort)
    kNoRowLeft = 7,        // every row is done or given to another radio
    kOtherModelType = 8,   // the radio's model type (radioValue) is not the template's
    kOtherRevision = 9,    // the radio's memory revision (radioValue) is not the template's
    kNoReading = 10,       // the radio does not let its memory be read
    kDeclined = 11,        // the user did not confirm the row
    kClone = 12,           // a clone operation failed (code, operation)
    kBackupFailed = 13,    // the radio's memory could not be backed up: nothing was written
    kVerifyDiffers = 14,   // the radio does not hold what was written (differences)
    kVerifyFailed = 15,    // the read-back failed (code): the write could not be verified
    kLogFailed = 16,       // the job log could not be written: the job stopped before this radio
    kCancelled = 17,       // the user stopped the job
    kForeignImage = 18,    // the memory read is not of this program's layout
};

struct datFleetRadio {
    std::string port;        // the port's name, as the log writes it
    int32_t portNumber = 0;  // the number the port is opened by
    clsFleetRadioState state = clsFleetRadioState::kWaiting;
    // Waiting: read, and waiting for the user to confirm the row given (key).
    bool awaitingAnswer = false;
    int32_t row = -1;  // the table's row given to the radio
    std::string key;
    std::string mmsi;  // the row's MMSI and ATIS identity (empty: the radio keeps its own)
    std::string atis;
    // The identities the radio held when read, and those the verify read found.
    std::string mmsiBefore;
    std::string atisBefore;
    std::string mmsiAfter;
    std::string atisAfter;
    std::string backup;  // the backup of the memory read from it
    clsFleetReason reason = clsFleetReason::kNone;
    CloneResult code = CloneResult::kOk;               // kClone, kVerifyFailed
    CloneOperation operation = CloneOperation::kNone;  // kClone: the operation that failed
    bool partlyWritten = false;                        // a write that failed after data went out
    datPortProblem portProblem;            // kClone with code 2: why the port did not open
    int32_t radioValue = 0;                // kOtherModelType, kOtherRevision: the radio's
    int32_t templateValue = 0;             // and the template's
    std::string value;                     // the identity at fault
    std::string otherPort;                 // kMmsiOnTwoRadios
    std::vector<std::string> differences;  // kVerifyDiffers: one text per cell, as the log has them
    int32_t progressPercent = 0;           // of the running read or write
};
