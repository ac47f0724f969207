#pragma once

#include <cstdint>
#include <string>

// Where the automatic backups of radio memories go, and the calendar time they are named by.
// The program's own place is the user's data folder; tests give a temporary folder and a fixed
// time.
class cmcBackupPlace {
public:
    virtual ~cmcBackupPlace() = default;
    virtual std::string Folder() const = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t NowSeconds() const = 0;
};

// The user's data folder of the program: $XDG_DATA_HOME/ktv818x, else ~/.local/share/ktv818x;
// on Windows ktv818x in the local application data folder, on macOS in ~/Library/Application
// Support.
std::string UserDataFolder();

// The folder backups in the user's data folder. The system's calendar clock.
class cmcUserBackupPlace : public cmcBackupPlace {
public:
    std::string Folder() const override;
    int64_t NowSeconds() const override;
};
