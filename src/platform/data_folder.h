#pragma once

#include <string>

// The user's own folder for what the program keeps (the automatic backups among it):
// $XDG_DATA_HOME/ktv818x, else ~/.local/share/ktv818x; on macOS ~/Library/Application
// Support/ktv818x; on Windows ktv818x in the local application data folder (%LOCALAPPDATA%).
// Without any of them, ktv818x in the temporary folder. The folder may not exist yet.
std::string UserDataFolder();
