#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the system tells about a serial device beyond opening it: whether it exists and what it
// is, who may open it, which programs hold it, and the system services known to take such
// devices. The connection check judges these facts; a system that cannot tell one of them
// answers "unknown" (the defaults below), and the check then reports that step as not checked.

enum class clsDeviceKind : int32_t {
    kUnknown,      // the system cannot tell
    kMissing,      // nothing at that path
    kTerminal,     // a terminal device: a serial line or a pseudo-terminal
    kOtherDevice,  // a device that is no serial line (/dev/null, a virtual console)
    kRegularFile,
    kDirectory,
    kOther,  // a socket, a pipe
};

enum class clsLineKind : int32_t {
    kUnknown,
    kUsb,             // a USB adapter
    kBuiltIn,         // a UART of the computer itself
    kPseudoTerminal,  // a program's virtual line (the radio simulator's)
};

// A USB device's vendor and product numbers.
struct datUsbId {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    bool operator==(const datUsbId&) const = default;
};

// The identity a USB device reports.
struct datUsbIdentity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string manufacturer;  // the device's own strings, printable ASCII; may be empty
    std::string product;
    std::string serialNumber;
};

struct datDeviceFacts {
    clsDeviceKind kind = clsDeviceKind::kUnknown;
    clsLineKind line = clsLineKind::kUnknown;
    std::string name;    // the kernel's name of the line: ttyUSB0
    std::string driver;  // the kernel driver that serves it (ftdi_sio), empty when unknown
    bool hasUsb = false;
    datUsbIdentity usb;
    bool noHardware = false;  // a built-in port number whose UART is not there
};

struct datAccessFacts {
    bool known = false;
    bool mayOpen = false;  // the system lets this process read and write the device
    bool isRoot = false;
    std::string user;             // who runs the program
    std::string group;            // the group that owns the device
    bool userInGroup = false;     // by the system's group database
    bool processInGroup = false;  // by the groups this process runs with
};

struct datDeviceHolder {
    int64_t pid = 0;
    std::string name;
};

struct datHolderFacts {
    bool known = false;
    // Every process could be looked at; otherwise only the user's own (other users' are hidden
    // from the user).
    bool complete = false;
    std::vector<datDeviceHolder> holders;
};

struct datServiceFacts {
    bool known = false;
    bool brlttyInstalled = false;
    bool brlttyRunning = false;
    // brltty's device rules name the adapter's vendor and product: it takes such adapters for
    // braille displays and claims them.
    bool brlttyClaimsAdapter = false;
    bool modemManagerRunning = false;
    // The device carries the mark that keeps ModemManager from probing it.
    bool modemManagerIgnores = false;
};

// A serial device that exists now.
struct datSerialDevice {
    std::string device;  // the path it opens by
    int32_t port = 0;    // the program's number of it, 0 when it has none
    clsLineKind line = clsLineKind::kUnknown;
    std::string driver;
    bool hasUsb = false;
    datUsbIdentity usb;
    std::string virtualName;  // a registered virtual port's description
};

// A port number resolved: the device it opens, and a registered virtual port's description.
struct datPortDevice {
    std::string device;
    std::string virtualName;
};

class cmcPortFacts {
public:
    virtual ~cmcPortFacts() = default;
    // The device a port number opens: a registered virtual port, else the fixed table's.
    virtual datPortDevice ResolvePort(int32_t port) = 0;
    virtual datDeviceFacts Describe(const std::string&) { return {}; }
    virtual datAccessFacts Access(const std::string&) { return {}; }
    virtual datHolderFacts Holders(const std::string&) { return {}; }
    // adapter: the USB adapter the device is (or that is plugged in without a device), if any.
    virtual datServiceFacts Services(const std::string&, const std::optional<datUsbId>&) {
        return {};
    }
    // Every serial device there is, ascending by port number; nothing when the system cannot
    // list them.
    virtual std::optional<std::vector<datSerialDevice>> SerialDevices() { return std::nullopt; }
    // The USB devices plugged in whose numbers are among adapters but that no serial device
    // stands for: no driver took them, or another program claimed them.
    virtual std::vector<datUsbIdentity> AdaptersWithoutPort(const std::vector<datUsbId>&) {
        return {};
    }
};

// The facts of the system the program runs on.
std::unique_ptr<cmcPortFacts> CreateSystemPortFacts();

// Puts devices in the order SerialDevices gives them: by port number, the devices without one
// last, by name.
void SortByPortNumber(std::vector<datSerialDevice>& devices);
