#pragma once

#include <string>
#include <vector>

// The argument or environment list of a program started with posix_spawn: pointers into words,
// ended by a null pointer. The words must outlive the list.
inline std::vector<char*> NullEndedPointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}
