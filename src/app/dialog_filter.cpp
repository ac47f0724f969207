/*
 * Turns a dialog filter of alternating descriptions and pattern lists joined by '|' into one entry
 * per pair: the description, then its patterns in parentheses with ';' turned into spaces. For
 * example, "Clone files|*.cln;*.bak" gives "Clone files (*.cln *.bak)".
 */
#include "app/dialog_filter.h"

#include <algorithm>

#include "platform/text_pieces.h"

std::vector<std::string> DialogFilterEntries(const std::string& filter) {
    std::vector<std::string> entries;
    if (filter.empty()) return entries;
    const std::vector<std::string> parts = SplitText(filter, '|');
    // Works in pairs, so a last description with no patterns after it is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& description = parts[i];
        std::string patterns = parts[i + 1];
        if (patterns.empty()) continue;
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        const std::string named = "(" + patterns + ")";
        // A description that already names its patterns is kept as it is, so they are not shown
        // twice.
        if (description.find(named) != std::string::npos) {
            entries.push_back(description);
        } else {
            entries.push_back(description + " " + named);
        }
    }
    return entries;
}
