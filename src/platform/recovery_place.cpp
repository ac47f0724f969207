#include "platform/recovery_place.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/backup_place.h"

std::string cmcUserRecoveryPlace::Folder() const {
    return UserDataFolder();
}

int64_t cmcUserRecoveryPlace::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t cmcUserRecoveryPlace::UtcOffsetAt(int64_t seconds) const {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The local time read back as if it were UTC is ahead of the time by the zone's offset.
#ifdef _WIN32
    if (localtime_s(&local, &at) != 0) return 0;
    return static_cast<int64_t>(_mkgmtime(&local)) - seconds;
#else
    if (localtime_r(&at, &local) == nullptr) return 0;
    return static_cast<int64_t>(timegm(&local)) - seconds;
#endif
}

std::optional<int64_t> cmcUserRecoveryPlace::ModifiedSeconds(const std::string& path) const {
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}
