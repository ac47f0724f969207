/*
 * Replaces named placeholders in an overlay line during one left-to-right scan.
 */
#include "app/placeholder_text.h"

std::string FillPlaceholders(const std::string& line,
                             std::initializer_list<datPlaceholder> placeholders) {
    std::string text;
    for (size_t at = 0; at < line.size();) {
        bool replaced = false;
        for (const auto& [name, value] : placeholders) {
            // At each position, the first listed name that starts there wins. Empty names are
            // skipped, because they would match everywhere without moving on.
            if (!name.empty() && line.compare(at, name.size(), name) == 0) {
                text += value;
                at += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) text += line[at++];
    }
    return text;
}
