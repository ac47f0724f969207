#include "platform/port_names.h"

#include "platform/string_format.h"

// Windows numbers its serial ports itself: port n is COMn, reached as "\\.\COMn". Virtual ports
// are the pseudo-terminals of POSIX systems; Windows has none to register.

std::string VirtualPortFolder() {
    return {};
}

std::string TableDeviceOfPort(int32_t port) {
    if (port < 1 || port > 256) return {};
    return StringPrintf("\\\\.\\COM%d", port);
}

int32_t TablePortOfDevice(const std::string& device) {
    for (int32_t port = 1; port <= 256; ++port) {
        if (device == TableDeviceOfPort(port)) return port;
    }
    return 0;
}

std::string DeviceOfPort(int32_t port) {
    return TableDeviceOfPort(port);
}

std::vector<datVirtualPort> ListVirtualPorts() {
    return {};
}

bool RegisterVirtualPort(int32_t, const std::string&, const std::string&, std::string& error) {
    error = "virtual ports are pseudo-terminals, which Windows does not have";
    return false;
}

void UnregisterVirtualPort(int32_t) {}
