/*
 * Replaces placeholders in one left-to-right pass and copies every other character one at a time.
 */
#include "overlay/placeholders.h"

std::string FillPlaceholders(std::string_view text, std::span<const datPlaceholder> placeholders) {
    std::string filled;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [name, value] : placeholders) {
            // Empty names are skipped because they would match at every position without moving
            // past anything. At each position the first matching name in list order wins.
            if (!name.empty() && text.compare(at, name.size(), name) == 0) {
                filled += value;
                at += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) filled += text[at++];
    }
    return filled;
}
