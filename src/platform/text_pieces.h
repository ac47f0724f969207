#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small pieces of text handling that the overlay, the settings and the print rules share.

inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// text after its leading spaces (tabs stay).
// The text with its ASCII capitals made small; every other byte stays as it is.
inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

inline std::string_view SkipLeadingSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// text without the spaces and tabs at its ends.
inline std::string_view TrimSpacesAndTabs(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// text without the blanks at its ends (tabs stay).
inline std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parts of text between separators: "a||b" gives "a", "" and "b"; an empty text one empty part.
inline std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}
