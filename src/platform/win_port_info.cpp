#include "platform/win_port_info.h"

#include <windows.h>
// After windows.h, which it needs.
#include <setupapi.h>

#include "platform/win_wide_text.h"

namespace {

constexpr size_t kLongestText = 256;

// A text property of the device (description, maker), or "". Of a list of texts (the hardware
// IDs) the first.
std::string DeviceText(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t buffer[kLongestText] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, &type,
                                           reinterpret_cast<BYTE*>(buffer),
                                           sizeof buffer - 2 * sizeof(wchar_t), nullptr) ||
        (type != REG_SZ && type != REG_MULTI_SZ)) {
        return {};
    }
    return Latin1FromWide(buffer);
}

// The port's name in the device's own key ("COM3", "LPT1"), or "".
std::string PortNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    const HKEY key =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t buffer[kLongestText] = {};
    DWORD type = 0;
    DWORD size = sizeof buffer - sizeof(wchar_t);
    const bool read = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                       reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS &&
                      type == REG_SZ;
    RegCloseKey(key);
    return read ? Latin1FromWide(buffer) : std::string();
}

}  // namespace

datPortInfo PortInfoOf(const std::string& portName, const std::string& description,
                       const std::string& manufacturer, const std::string& hardwareId) {
    const bool serial = portName.size() > 3 && portName.compare(0, 3, "COM") == 0 &&
                        portName.find_first_not_of("0123456789", 3) == std::string::npos;
    if (!serial) return {};
    datPortInfo port;
    port.portName = portName;
    port.description = description;
    port.manufacturer = manufacturer;
    port.device = "\\\\.\\" + portName;
    port.usb = hardwareId.find("VID_") != std::string::npos;
    return port;
}

std::vector<datPortInfo> cmcSetupApiPortInfoSource::AvailablePorts() const {
    std::vector<datPortInfo> ports;
    GUID portsClass{};
    DWORD classes = 0;
    if (!SetupDiClassGuidsFromNameW(L"Ports", &portsClass, 1, &classes) || classes == 0)
        return ports;
    const HDEVINFO devices =
        SetupDiGetClassDevsW(&portsClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_PROFILE);
    if (devices == INVALID_HANDLE_VALUE) return ports;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const datPortInfo port = PortInfoOf(
            PortNameOf(devices, device), DeviceText(devices, device, SPDRP_DEVICEDESC),
            DeviceText(devices, device, SPDRP_MFG), DeviceText(devices, device, SPDRP_HARDWAREID));
        if (!port.portName.empty()) ports.push_back(port);
    }
    SetupDiDestroyDeviceInfoList(devices);
    return ports;
}
