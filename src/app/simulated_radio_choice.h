#pragma once

#include <cstdint>
#include <string>

class cmcGTex;

// What the dialog of Help > Try with a Simulated Radio shows: what a simulated radio is, the
// radio running now if there is one, and the two memories to start one with, the current model's
// initial memory or a clone file's.
struct datSimulatedRadioChoice {
    std::string caption;
    std::string notice;   // what a simulated radio does, and that the stored port stays
    std::string running;  // "" unless one runs: its port, and that Start replaces it
    std::string initialMemory;
    std::string fileMemory;
    std::string fileName;  // the path box's name for a screen reader
    std::string browseButton;
    std::string startButton;
    std::string stopButton;  // only while one runs
    std::string cancelButton;
};

// runningPort: the port of the simulated radio running now, 0 for none.
datSimulatedRadioChoice ComposeSimulatedRadioChoice(cmcGTex& gtex, int32_t modelType,
                                                    int32_t storedPort, int32_t runningPort);

// Start needs a memory: the initial one, or a clone file named.
bool CanStartSimulatedRadio(bool fromFile, const std::string& path);

constexpr const char* kSimulatedRadioCaptionKey = "GI_SimRadio_Caption";
constexpr const char* kSimulatedRadioNoticeKey = "GI_SimRadio_Notice";    // {port}: the stored one
constexpr const char* kSimulatedRadioRunningKey = "GI_SimRadio_Running";  // {port}
// Line 0 the initial memory ({model}), 1 a clone file's memory, 2 the path box's name, then the
// buttons: Browse, Start, Stop, Cancel.
constexpr const char* kSimulatedRadioItemsKey = "GI_SimRadio_Items";
