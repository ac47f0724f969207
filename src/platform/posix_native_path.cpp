#include "platform/native_path.h"

// A path is the bytes the system uses: nothing to convert.

std::filesystem::path NativePath(const std::string& path) {
    return path;
}

std::string PathText(const std::filesystem::path& path) {
    return path.string();
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}
