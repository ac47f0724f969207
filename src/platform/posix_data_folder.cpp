/*
 * Chooses the folder for the user's data, always ending in the program's own folder: on Apple
 * systems HOME/Library/Application Support, elsewhere XDG_DATA_HOME, else HOME/.local/share. A
 * variable that is unset, empty or relative falls back to the next choice. The last resort is the
 * system's temporary folder, or /tmp if even that cannot be found.
 */
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/data_folder.h"

namespace {

constexpr const char* kProgramFolder = "ktv818x";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative XDG path is to be ignored, as if unset.
bool IsUsable(const std::string& path) {
    return !path.empty() && std::filesystem::path(path).is_absolute();
}

std::filesystem::path TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

}  // namespace

std::string UserDataFolder() {
    std::filesystem::path base;
    const std::string home = Environment("HOME");
#if defined(__APPLE__)
    base = IsUsable(home) ? std::filesystem::path(home) / "Library" / "Application Support"
                          : TemporaryFolder();
#else
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (IsUsable(xdg)) {
        base = xdg;
    } else {
        base =
            IsUsable(home) ? std::filesystem::path(home) / ".local" / "share" : TemporaryFolder();
    }
#endif
    return (base / kProgramFolder).string();
}
