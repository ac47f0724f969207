#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "clone/clone_driver_result.h"
#include "clone/echo_test.h"
#include "overlay/placeholders.h"
#include "platform/port_facts.h"

class cmcGTex;

// The steps of the connection check, in the order they run and are reported, and how each
// judges what it found. Every finding has one overlay section (kFindingTable): its first line
// says what was found, the lines after it (up to "#") what to do about it.

enum class clsCheckStep : int32_t {
    kDevice,    // the device exists, and is a serial line
    kAdapter,   // what it is: the USB adapter and its driver
    kAccess,    // whether this user may open it
    kHolders,   // whether another program holds it
    kServices,  // brltty and ModemManager
    kEcho,      // the cable sends back what the program sends
    kRadio,     // the radio answers the model request
};
constexpr int32_t kCheckStepCount = 7;

enum class clsCheckVerdict : int32_t { kPassed, kFailed, kNotChecked };
constexpr int32_t kCheckVerdictCount = 3;

enum class clsCheckFinding : int32_t {
    kDeviceExists,
    kDeviceMissing,
    kPortNowhere,
    kDeviceFile,
    kDeviceFolder,
    kDeviceNotSerial,
    kDeviceNoHardware,
    kDeviceUnknown,
    kAdapterUsb,
    kAdapterBuiltIn,
    kAdapterVirtual,
    kAdapterUnknown,
    kAccessGranted,
    kAccessNotInGroup,
    kAccessNotLoggedIn,
    kAccessDenied,
    kAccessUnknown,
    kHoldersNone,
    kHoldersNoneOfUser,
    kHoldersFound,
    kHoldersUnknown,
    kServicesClear,
    kBrlttyClaims,
    kModemManagerProbes,
    kServicesUnknown,
    kEchoPassed,
    kEchoNothing,
    kEchoGarbled,
    kEchoCannotOpen,
    kEchoLineLost,
    kEchoSkipped,
    kRadioAnswered,
    kRadioOtherModel,
    kRadioMalformed,
    kRadioSilent,
    kRadioEchoFailed,
    kRadioLineFailed,
    kRadioSkipped,
    kRadioStopped,  // only after a failed clone: the radio stopped answering in the middle
};

struct datFindingRow {
    clsCheckFinding finding;
    clsCheckStep step;
    clsCheckVerdict verdict;
    const char* key;
};

// The overlay section and verdict of each finding.
const datFindingRow& FindingRow(clsCheckFinding finding);

// One step's result, in words.
struct datCheckOutcome {
    clsCheckStep step = clsCheckStep::kDevice;
    clsCheckFinding finding = clsCheckFinding::kDeviceUnknown;
    clsCheckVerdict verdict = clsCheckVerdict::kNotChecked;
    std::string text;                  // what was found
    std::vector<std::string> details;  // lines that belong to it: devices, programs, a trouble
    std::string fix;                   // what to do; "" when nothing is to be done
};

// What a port number or device stands for in a check.
struct datCheckTarget {
    int32_t port = 0;
    std::string device;       // "" when the number leads nowhere
    std::string virtualName;  // a registered virtual port's description
};

// The radio the check expects: the model words of its model request and reply.
struct datExpectedRadio {
    int32_t modelCode = 0;
    int32_t subCode = 0;
    // The text of a model type number (its name), for the report.
    std::function<std::string(int32_t modelType)> modelTypeText;
};

// The judging of each step, composed in the overlay's words.
class cmcCheckJudge {
public:
    explicit cmcCheckJudge(cmcGTex& gtex) : m_gtex(gtex) {}

    datCheckOutcome Device(const datCheckTarget& target, const datDeviceFacts& facts,
                           const std::optional<std::vector<datSerialDevice>>& devices,
                           const std::vector<datUsbIdentity>& unclaimed);
    datCheckOutcome Adapter(const datCheckTarget& target, const datDeviceFacts& facts);
    datCheckOutcome Access(const std::string& device, const datAccessFacts& facts);
    datCheckOutcome Holders(const std::string& device, const datHolderFacts& facts,
                            const std::string& user);
    datCheckOutcome Services(const datDeviceFacts& device, const datServiceFacts& facts,
                             const std::optional<datUsbIdentity>& adapter);
    datCheckOutcome Echo(const std::string& device, const cmcEchoTest::datResult& result);
    datCheckOutcome Radio(const dst_CDrv_Result& result, const datExpectedRadio& expected);
    // A step that did not run: the reason is the finding of the step that stopped the check.
    datCheckOutcome Skipped(clsCheckStep step);

    // The USB numbers of the adapters the overlay names.
    std::vector<datUsbId> KnownAdapters();
    // "FTDI FT232R (0403:6001, ftdi_sio)": the chip's name where the overlay knows it, else the
    // device's own product name.
    std::string AdapterName(const datUsbIdentity& usb, const std::string& driver);
    // A line of the list of serial devices, the line of an empty list, and the line of an
    // adapter plugged in that no device stands for.
    std::string DeviceLine(const datSerialDevice& device);
    std::string NoDevicesLine();
    std::string UnclaimedAdapterLine(const datUsbIdentity& usb);

    // An outcome of finding, its texts filled with the values.
    datCheckOutcome Outcome(clsCheckFinding finding, std::span<const datPlaceholder> values);

private:
    std::optional<std::string> ChipTable(const char* key, const datUsbId& id);

    cmcGTex& m_gtex;
};

// The USB numbers as the system writes them: "0403:6001".
std::string UsbIdText(uint16_t vendorId, uint16_t productId);
