#pragma once

#include <cstdint>
#include <string>

class cmcGTex;
struct datSettings;

// What the status bar's port panel tells the user before a clone: the port number the clone will
// open, what that number leads to on this system, and the line speed.

// Where a port number leads now.
struct datPortTarget {
    std::string device;    // as the user knows it (ttyUSB0, pts/3); empty where the port is known
                           // by its number alone (COM5 on Windows) or the number leads nowhere
    std::string name;      // a registered virtual port's description, such as the simulator's
    bool present = false;  // the device exists now (a USB adapter is plugged in)
};

// A registered virtual port, else the fixed table's device of the number.
datPortTarget PortTargetOf(int32_t port);

// The panel's text: a line of GI_StatusPanel_Port with {port}, {device}, {name} and {speed}.
// simulated: the port is this run's simulated radio, which says so as long as it is registered.
std::string ComposePortStatus(cmcGTex& gtex, int32_t port, bool highSpeed,
                              const datPortTarget& target, bool simulated = false);

// The panel's text from the settings, as the window shows it: the port a clone opens.
std::string CurrentPortStatus(cmcGTex& gtex, const datSettings& settings);
// The panel's tooltip: how to change the port, or while the simulated radio's port is in use,
// that the stored port stays as it was.
std::string CurrentPortHint(cmcGTex& gtex, const datSettings& settings);

constexpr const char* kPortStatusKey = "GI_StatusPanel_Port";
// The line of kPortStatusKey for each kind of target.
constexpr int32_t kPortStatusDeviceLine = 0;
constexpr int32_t kPortStatusAbsentLine = 1;
constexpr int32_t kPortStatusVirtualLine = 2;
constexpr int32_t kPortStatusNumberLine = 3;
constexpr int32_t kPortStatusSimulatedLine = 4;
// The panel's tooltip and the accessible description: what it shows and how to change it; the
// second line for the simulated radio's port, with the stored port as {port}.
constexpr const char* kPortStatusHintKey = "GI_StatusPanel_PortHint";
constexpr int32_t kPortHintSimulatedLine = 1;
