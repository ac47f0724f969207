/*
 * Reads the present devices of the setup API's "Ports" class and turns them into port facts.
 * ListWinPortDevices gathers each device's port name, description, maker and first hardware ID.
 * PortInfoOf then drops all but COMn ports, and UsbIdOf and LineKindOf read the hardware ID.
 */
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
    // The length given leaves the last two characters of the zeroed buffer unwritten, so the text
    // ends in a zero even when the property fills the rest.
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
    // One character is held back, so a value stored without its own zero still ends at the
    // buffer's.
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
    // "COM12" passes; "COM" alone, "COMX1" and "LPT1" give an empty port.
    const bool serial = portName.size() > 3 && portName.compare(0, 3, "COM") == 0 &&
                        portName.find_first_not_of("0123456789", 3) == std::string::npos;
    if (!serial) return {};
    datPortInfo port;
    port.portName = portName;
    port.description = description;
    port.manufacturer = manufacturer;
    port.device = "\\\\.\\" + portName;
    port.usb = UsbIdOf(hardwareId).has_value();
    return port;
}

std::optional<datUsbId> UsbIdOf(const std::string& hardwareId) {
    const auto number = [&](const char* mark) -> std::optional<uint16_t> {
        const size_t at = hardwareId.find(mark);
        // A mark and its four hex digits take eight characters. In "USB\VID_0403&PID_6001", "VID_"
        // gives 0x0403 and "PID_" gives 0x6001.
        if (at == std::string::npos || at + 8 > hardwareId.size()) return std::nullopt;
        const std::string digits = hardwareId.substr(at + 4, 4);
        // Only hex digits reach stoul, so it cannot throw, and four of them fit in 16 bits.
        if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        return static_cast<uint16_t>(std::stoul(digits, nullptr, 16));
    };
    const std::optional<uint16_t> vendor = number("VID_");
    const std::optional<uint16_t> product = number("PID_");
    if (!vendor || !product) return std::nullopt;
    return datUsbId{*vendor, *product};
}

clsLineKind LineKindOf(const std::string& hardwareId) {
    if (UsbIdOf(hardwareId)) return clsLineKind::kUsb;
    // A USB ID is looked for first, so a USB device counts as USB whatever else its ID holds.
    if (hardwareId.find("PNP050") != std::string::npos) return clsLineKind::kBuiltIn;
    return clsLineKind::kUnknown;
}

std::vector<datWinPortDevice> ListWinPortDevices() {
    std::vector<datWinPortDevice> found;
    GUID portsClass{};
    DWORD classes = 0;
    // There is room for one class GUID; a name with none leaves the list empty.
    if (!SetupDiClassGuidsFromNameW(L"Ports", &portsClass, 1, &classes) || classes == 0)
        return found;
    const HDEVINFO devices =
        SetupDiGetClassDevsW(&portsClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_PROFILE);
    if (devices == INVALID_HANDLE_VALUE) return found;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // The enumeration stops at the first index past the last device.
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        found.push_back({PortNameOf(devices, device), DeviceText(devices, device, SPDRP_DEVICEDESC),
                         DeviceText(devices, device, SPDRP_MFG),
                         DeviceText(devices, device, SPDRP_HARDWAREID)});
    }
    SetupDiDestroyDeviceInfoList(devices);
    return found;
}

std::vector<datPortInfo> cmcSetupApiPortInfoSource::AvailablePorts() const {
    std::vector<datPortInfo> ports;
    for (const datWinPortDevice& device : ListWinPortDevices()) {
        const datPortInfo port =
            PortInfoOf(device.portName, device.description, device.manufacturer, device.hardwareId);
        if (!port.portName.empty()) ports.push_back(port);
    }
    return ports;
}
