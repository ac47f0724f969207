/*
 * Works out where the clone port number leads on this system, and composes the status panel's text
 * and tooltip from overlay lines. PortTargetOf looks first among the registered virtual ports and
 * then in the fixed device table. ComposePortStatus picks an overlay line from that target and
 * fills in the port, device, name and speed.
 */
#include "app/port_status.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/settings.h"
#include "clone/line_profile.h"
#include "clone/port_enumeration.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/port_names.h"

namespace {

bool Exists(const std::string& device) {
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing, so a path that
    // cannot be checked counts as absent.
    return std::filesystem::exists(device, error);
}

// The baud rate of a line profile: the first field of its settings string.
std::string Baud(const datLineProfile& profile) {
    // strtol stops at the first non-digit, so a settings string such as "9600,n,8,1" gives "9600".
    // A string with no leading digits gives "0".
    return std::to_string(std::strtol(profile.settings, nullptr, 10));
}

}  // namespace

datPortTarget PortTargetOf(int32_t port) {
    // A registered virtual port takes precedence over the fixed table for the same number.
    for (const datVirtualPort& entry : ListVirtualPorts()) {
        if (entry.port == port)
            return {ShortDeviceName(entry.device), entry.description, Exists(entry.device)};
    }
    const std::string device = TableDeviceOfPort(port);
    // Where devices have no path (Windows), the number itself names the port.
    if (device.empty() || device.front() != '/') return {};
    return {ShortDeviceName(device), "", Exists(device)};
}

std::string ComposePortStatus(cmcGTex& gtex, int32_t port, bool highSpeed,
                              const datPortTarget& target, bool simulated) {
    // The checks run in order: simulated with a name, then no device (the number alone), then a
    // named virtual port, then an absent device. A present plain device keeps the device line.
    int32_t line = kPortStatusDeviceLine;
    // Once the simulated port is no longer registered its name is empty, so it falls through to
    // the other lines.
    if (simulated && !target.name.empty()) {
        line = kPortStatusSimulatedLine;
    } else if (target.device.empty()) {
        line = kPortStatusNumberLine;
    } else if (!target.name.empty()) {
        line = kPortStatusVirtualLine;
    } else if (!target.present) {
        line = kPortStatusAbsentLine;
    }
    return FillPlaceholders(gtex.GetLine(kPortStatusKey, line),
                            {{"{port}", std::to_string(port)},
                             {"{device}", target.device},
                             {"{name}", target.name},
                             {"{speed}", Baud(highSpeed ? kLineProfileHigh : kLineProfileNormal)}});
}

std::string CurrentPortStatus(cmcGTex& gtex, const datSettings& settings) {
    const int32_t port = ClonePort(settings);
    // The port counts as simulated when it equals the settings' simulated port.
    return ComposePortStatus(gtex, port, settings.comSpeedHigh != 0, PortTargetOf(port),
                             port == settings.simulatedPort);
}

std::string CurrentPortHint(cmcGTex& gtex, const datSettings& settings) {
    // simulatedPort 0 means no simulated radio, so the plain hint on the first line is used.
    if (settings.simulatedPort == 0) return gtex.GetFirstLine(kPortStatusHintKey);
    return FillPlaceholders(gtex.GetLine(kPortStatusHintKey, kPortHintSimulatedLine),
                            {{"{port}", std::to_string(settings.comPort)}});
}
