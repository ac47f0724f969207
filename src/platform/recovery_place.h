#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where the recovery copy of unsaved changes is kept, and the facts of time and files it is judged
// by. The program's own place is its folder in the user's data folder (beside the backups); tests
// give a temporary folder and times of their choosing.
class cmcRecoveryPlace {
public:
    virtual ~cmcRecoveryPlace() = default;
    virtual std::string Folder() const = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t NowSeconds() const = 0;
    // How many seconds the local time zone is ahead of UTC at that time.
    virtual int64_t UtcOffsetAt(int64_t seconds) const = 0;
    // When the file at path was last written, in seconds since 1970; none when there is no file.
    virtual std::optional<int64_t> ModifiedSeconds(const std::string& path) const = 0;
};

// The user's data folder (UserDataFolder), the system's calendar clock and time zone, and the
// file system's times.
class cmcUserRecoveryPlace : public cmcRecoveryPlace {
public:
    std::string Folder() const override;
    int64_t NowSeconds() const override;
    int64_t UtcOffsetAt(int64_t seconds) const override;
    std::optional<int64_t> ModifiedSeconds(const std::string& path) const override;
};
