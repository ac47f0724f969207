#pragma once

#include <vector>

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
