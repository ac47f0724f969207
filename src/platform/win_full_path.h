#pragma once

#include <string>

// The full path of a path (GetFullPathNameW: the current folder and drive put in, "." and ".."
// resolved, slashes turned into backslashes), or the path itself when the system cannot say.
std::wstring FullWidePath(const std::wstring& path);
