/*
 * Supplies the user's backup place: the folder "backups" in UserDataFolder, and the system clock's
 * current time in whole seconds since the epoch.
 */
#include "platform/backup_place.h"

#include <chrono>

#include "platform/data_folder.h"
#include "platform/path_parts.h"

namespace {

constexpr const char* kBackupFolder = "backups";

}  // namespace

std::string cmcUserBackupPlace::Folder() const {
    return WithTrailingSeparator(UserDataFolder()) + kBackupFolder;
}

int64_t cmcUserBackupPlace::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
