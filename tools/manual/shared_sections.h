#pragma once

#include <string>
#include <string_view>

#include "manual_page.h"

// What the three programs' pages tell alike: where a port number leads, the program folder, the
// backups and the environment. Each page takes the pieces that concern it.

// How a port number leads to a virtual port or a device, the devices by number ranges from the
// program's own table.
std::string PortNumbersRoff();

// FILES items.
std::string ProgramFolderItem();
std::string BackupFolderItem();

// ENVIRONMENT items.
std::string BackupEnvironmentItem();
std::string PortFolderEnvironmentItem();

// The other two programs.
datManualSection SeeAlsoSection(std::string_view self);
