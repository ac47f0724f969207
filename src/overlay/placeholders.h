#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// A placeholder of an overlay text, such as {device}, and the value it stands for.
using datPlaceholder = std::pair<std::string_view, std::string>;

// The overlay's text with each placeholder replaced by its value, in one pass: a value (a user's
// name, a device, a typed text) is never searched for placeholders itself.
std::string FillPlaceholders(std::string_view text, std::span<const datPlaceholder> placeholders);
inline std::string FillPlaceholders(std::string_view text,
                                    std::initializer_list<datPlaceholder> placeholders) {
    return FillPlaceholders(
        text, std::span<const datPlaceholder>(placeholders.begin(), placeholders.size()));
}
