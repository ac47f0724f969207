#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// A placeholder of an overlay line, such as "{cell}", and the text that takes its place.
using datPlaceholder = std::pair<std::string_view, std::string>;

// The line with each placeholder replaced by its text, in one pass: a text put in (a cell's
// text, which the user typed) is never searched for placeholders itself.
std::string FillPlaceholders(const std::string& line,
                             std::initializer_list<datPlaceholder> placeholders);
