#pragma once

#include <memory>
#include <string>

#include "platform/serial_line.h"

// Serial lines through the Windows communications calls. A port number n opens "\\.\COMn",
// which reaches COM10 and above too; the port is held exclusively while open. The messages
// name a port as its users know it: COMn.
class cmcWinSerialBackend : public cmcSerialBackend {
public:
    std::unique_ptr<cmcSerialLine> Open(int32_t port, datPortProblem& problem) override;
    // Opens a line by its device's name: "COM5", "\\.\COM5" or the name of another device.
    // Anything that is no serial line is refused.
    std::unique_ptr<cmcSerialLine> OpenDevice(const std::string& device, datPortProblem& problem);
};

// Fills problem for a device that CreateFile refused with the given error.
void DiagnoseWinOpenFailure(const std::string& device, unsigned long error,
                            datPortProblem& problem);
