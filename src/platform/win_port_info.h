#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/port_facts.h"
#include "platform/port_info.h"

// The serial ports of the device class "Ports" that are present, through the setup API: each
// COM port with its device description and maker as the driver names them ("USB Serial Port",
// "FTDI"), as the Qt build's port list gets them from its toolkit.
class cmcSetupApiPortInfoSource : public cmcPortInfoSource {
public:
    std::vector<datPortInfo> AvailablePorts() const override;
};

// The port of a device's "PortName" value: COMn is a serial port; the class also holds printer
// ports (LPTn), which are not. Empty for those. A USB adapter's hardware ID names its vendor
// ("USB\VID_0403&PID_6001", or "FTDIBUS\VID_0403+PID_6001" from its maker's own driver).
datPortInfo PortInfoOf(const std::string& portName, const std::string& description,
                       const std::string& manufacturer, const std::string& hardwareId);

// A device of the class "Ports" as the setup API describes it.
struct datWinPortDevice {
    std::string portName;  // its "PortName" value: COM3, LPT1
    std::string description;
    std::string manufacturer;
    std::string hardwareId;  // the first of its hardware IDs
};

// The present devices of the class "Ports", COM and LPT alike.
std::vector<datWinPortDevice> ListWinPortDevices();

// The vendor and product numbers a hardware ID names (VID_0403 and PID_6001 in hexadecimal);
// none for a device that is no USB device.
std::optional<datUsbId> UsbIdOf(const std::string& hardwareId);
// What kind of line the hardware ID tells: a USB adapter, a UART of the computer (ACPI\PNP0501
// and the other PNP050x), or unknown (a Bluetooth or a program's virtual port).
clsLineKind LineKindOf(const std::string& hardwareId);
