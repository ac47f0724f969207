#pragma once

#include <cstdint>
#include <string>

// The per-user settings in memory, as every layer reads and changes them. The member defaults are
// the program's defaults; the window rectangle's come from the screen size (indEnviron, which
// loads and saves this record, sets them).
struct datSettings {
    int32_t stamp = 0;
    int32_t fontSizePercentage = 100;  // sheet font size, 25 ... 1000
    int32_t toolbarVisible = 1;        // 0 or 1
    int32_t fontSizePrinter = 10;      // 8 ... 12
    int32_t comPort = 1;               // 1 ... 256
    int32_t comSpeedHigh = 0;          // 0 or 1: clone at the high speed
    std::string currentDirectory;      // empty: the documents folder
    int32_t left = 0;                  // normal rectangle of the main window
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t splitterV = 200;  // width of the tree panel in pixels
    int32_t modelType = 0;    // taken as read; start-up replaces a value outside 0 ... 15
    int32_t chListType = 0;   // 0: channel sheets list every channel, 1: only the usable ones
    // The pages that list only their records in use (and one free one), a bit each: 1 free
    // channels, 2 DSC individual IDs, 4 waypoints.
    int32_t usedRowsOnly = 0;
    // The safety of clone writes, and how many automatic backups are kept for how long.
    int32_t reviewBeforeWrite = 1;  // 0 or 1: read the radio and show the changes first
    int32_t verifyAfterWrite = 1;   // 0 or 1: read the written memory back and compare
    int32_t backupMaxFiles = 200;   // 1 ... 100000
    int32_t backupMaxDays = 365;    // 1 ... 36500
    // What the next start picks up: the document open at the last exit ("" when it was untitled)
    // and the page then in view, reopened when the switch is on.
    int32_t reopenLastDocument = 0;  // 0 or 1
    std::string lastDocument;
    std::string lastPage;
    int32_t startHintDismissed = 0;  // 0 or 1: the first start's hint was dismissed
    // The port of the simulated radio that this run started, 0 for none. It is never stored: the
    // stored port stays the user's.
    int32_t simulatedPort = 0;
    // 0 or 1: keep the wire log of every clone and connection check in the user's data folder.
    int32_t wireLog = 0;
};

// The port a clone opens: the simulated radio's while it is selected, else the stored one.
inline int32_t ClonePort(const datSettings& settings) {
    return settings.simulatedPort != 0 ? settings.simulatedPort : settings.comPort;
}

// The user chose port: it becomes the stored port, and the simulated radio's port is no longer
// used. Choosing the simulated radio's port itself (the port dialog's OK without a change)
// leaves both as they are.
inline void ChoosePort(datSettings& settings, int32_t port) {
    if (settings.simulatedPort != 0 && port == settings.simulatedPort) return;
    settings.comPort = port;
    settings.simulatedPort = 0;
}
