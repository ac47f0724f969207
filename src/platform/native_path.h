#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// File paths between the program and the file system. The program keeps a path as a text: on
// Windows in UTF-8 (see platform/utf16.h), elsewhere as the bytes the system uses. The file
// system's own form is a std::filesystem::path: on Windows UTF-16, in the long form (\\?\) where
// the path would pass the old limit of 260 characters. Every file the program names goes
// through NativePath, so that a name in any script opens on every system.

std::filesystem::path NativePath(const std::string& path);
// The program's text of a path, without the long form's prefix.
std::string PathText(const std::filesystem::path& path);
// std::fopen of the program's text of a path.
std::FILE* OpenFile(const std::string& path, const char* mode);
