#include "platform/port_facts.h"

#include "platform/port_names.h"
#include "platform/win_port_info.h"

namespace {

// What Windows tells through its setup API: the serial ports there are, with what they are. The
// other facts the connection check reads on Linux (who may open a device, who holds it, the
// services that take adapters) Windows does not tell in the same way: those steps are not
// checked there, and the echo test and the model request speak for the line.
class WinPortFacts : public cmcPortFacts {
public:
    datPortDevice ResolvePort(int32_t port) override { return {DeviceOfPort(port), ""}; }

    std::optional<std::vector<datSerialDevice>> SerialDevices() override {
        std::vector<datSerialDevice> devices;
        for (const datWinPortDevice& found : ListWinPortDevices()) {
            const datPortInfo port =
                PortInfoOf(found.portName, found.description, found.manufacturer, found.hardwareId);
            if (port.portName.empty()) continue;
            datSerialDevice device;
            device.device = port.device;
            device.port = TablePortOfDevice(port.device);
            device.line = LineKindOf(found.hardwareId);
            // The numbers only: the names the setup API gives are the driver's, not the
            // device's own.
            if (const std::optional<datUsbId> id = UsbIdOf(found.hardwareId)) {
                device.hasUsb = true;
                device.usb.vendorId = id->vendorId;
                device.usb.productId = id->productId;
            }
            devices.push_back(device);
        }
        SortByPortNumber(devices);
        return devices;
    }
};

}  // namespace

std::unique_ptr<cmcPortFacts> CreateSystemPortFacts() {
    return std::make_unique<WinPortFacts>();
}
