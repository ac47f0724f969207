#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/backups.h"

class cmcGTex;

// One backup as the list of backups shows it.
struct datBackupRow {
    std::string path;
    std::string when;       // local time, "2026-12-11 15:23:05"
    std::string identity;   // the radio's identity: "MMSI 211234567"
    std::string modelType;  // "3 (United Kingdom, fixed mount)"
    std::string direction;  // read from a radio, or the memory a write was about to send
};

// What the backups window shows: its caption, the folder, the column captions and the rows
// (newest first), or the message for a folder without backups.
struct datBackupList {
    std::string caption;
    std::string folder;       // a path, in the file system's encoding
    std::string folderLabel;  // the overlay's caption of the folder
    std::vector<std::string> columns;
    std::vector<datBackupRow> rows;
    std::string emptyMessage;    // "" while there are backups
    bool canOpen = false;        // there is a backup to open
    bool canShowFolder = false;  // the folder exists
    std::string openButton;
    std::string showFolderButton;
    std::string closeButton;
};

// Seconds east of UTC that the local time zone is at a moment (seconds since 1970 UTC); the
// window asks its toolkit, which knows the zone's rules.
using clsUtcOffsetAt = std::function<int64_t(int64_t seconds)>;

// The rows of the backups in the order given (indBackups::List gives the newest first).
std::vector<datBackupRow> BackupRows(cmcGTex& gtex, const std::vector<datBackupEntry>& entries,
                                     const clsUtcOffsetAt& utcOffsetAt);
// The whole list of the backups in their folder, as it is now.
datBackupList ComposeBackupList(cmcGTex& gtex, const indBackups& backups,
                                const clsUtcOffsetAt& utcOffsetAt);
