/*
 * Answers the recovery place's questions from the running system: the user's data folder, the
 * calendar clock, the local time zone and the file system's write times, all in whole seconds
 * since 1970.
 */
#include "platform/recovery_place.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/local_time.h"
#include "platform/native_path.h"

std::string cmcUserRecoveryPlace::Folder() const {
    return UserDataFolder();
}

int64_t cmcUserRecoveryPlace::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t cmcUserRecoveryPlace::UtcOffsetAt(int64_t seconds) const {
    return LocalUtcOffsetAt(seconds);
}

std::optional<int64_t> cmcUserRecoveryPlace::ModifiedSeconds(const std::string& path) const {
    // The overload with an error code reports a missing or unreadable file instead of throwing,
    // and that gives none.
    std::error_code error;
    const std::filesystem::file_time_type written =
        std::filesystem::last_write_time(NativePath(path), error);
    if (error) return std::nullopt;
    // The file clock need not count from 1970; converting to the system clock puts the time on the
    // same scale as NowSeconds.
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}
