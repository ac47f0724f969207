/*
 * Turns a command-line cell name into a datCliBinding by looking its category and label names up
 * in the cell registry, then reading an optional bracketed index. ParseCellBindings also expands
 * an index range into one named binding per index. The lookups are linear scans over the category
 * and label numbers, and each refusal leaves a one-line error quoting the text as written.
 */
#include "cell_binding.h"

#include <charconv>
#include <optional>

#include "overlay/cell_ids.h"
#include "overlay/cell_registry.h"

namespace {

// Expands the category list into its names in list order, so a name's position in kCategoryNames
// is the category number FindCategory returns.
#define KTV_CATEGORY_NAME(name, list) #name,
constexpr const char* kCategoryNames[] = {KTV_CELL_CATEGORIES(KTV_CATEGORY_NAME)};
#undef KTV_CATEGORY_NAME

int32_t FindCategory(std::string_view name) {
    for (int32_t category = 0; category < kCategoryCount; ++category)
        if (name == kCategoryNames[category]) return category;
    return -1;
}

// Label numbers below kLabelEnd that IsLabel rejects are skipped, so their names are never
// compared.
int32_t FindLabel(std::string_view name) {
    for (int32_t label = 0; label < kLabelEnd; ++label)
        if (IsLabel(label) && name == LabelName(label)) return label;
    return -1;
}

// A whole number of decimal digits that fills text; none for anything else.
std::optional<int32_t> IndexNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, value);
    // from_chars rejects an empty text, blanks and a '+', but accepts a leading '-', hence the
    // check for a negative value. A number beyond int32_t fails with an error code. "67" gives 67,
    // while "6a" and "" give none.
    if (problem != std::errc() || last == text.data() || last != end || value < 0)
        return std::nullopt;
    return value;
}

// The names before the index: an optional category and ".", and the label. whole is the binding
// as written, for the error.
bool ParseNames(std::string_view names, std::string_view whole, datCliBinding& binding,
                std::string& error) {
    // Reset first, so that an unwritten category stays kAnyCategory and an unwritten index stays
    // 0.
    binding = datCliBinding();
    // Only the first dot splits: "A.B.C" looks up category "A" and label "B.C".
    const size_t dot = names.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view name = names.substr(0, dot);
        binding.category = FindCategory(name);
        if (binding.category < 0) {
            error =
                "unknown cell category '" + std::string(name) + "' in '" + std::string(whole) + "'";
            return false;
        }
        names.remove_prefix(dot + 1);
    }
    binding.label = FindLabel(names);
    if (binding.label < 0) {
        error = "unknown cell label '" + std::string(names) + "' in '" + std::string(whole) + "'";
        return false;
    }
    return true;
}

// The number between "[" and "]" that end text; none when text does not end so.
std::optional<int32_t> BracketedNumber(std::string_view text) {
    if (!text.ends_with(']')) return std::nullopt;
    return IndexNumber(text.substr(0, text.size() - 1));
}

}  // namespace

bool ParseCellBinding(std::string_view text, datCliBinding& binding, std::string& error) {
    const size_t bracket = text.find('[');
    // Without a '[', substr takes the whole text as the names. "CL_X[67]" passes "67]" on and
    // gives index 67; "CL_X[67" and "CL_X[]" are bad indexes.
    if (!ParseNames(text.substr(0, bracket), text, binding, error)) return false;
    if (bracket == std::string_view::npos) return true;
    const std::optional<int32_t> number = BracketedNumber(text.substr(bracket + 1));
    if (!number) {
        error = "bad index in '" + std::string(text) + "'";
        return false;
    }
    binding.index = *number;
    return true;
}

bool ParseCellBindings(std::string_view text, std::vector<datCliNamedBinding>& bindings,
                       std::string& error) {
    const size_t bracket = text.find('[');
    // ".." is looked for only from the bracket on, so a text without '[' is always a single
    // binding.
    const size_t dots = text.find("..", bracket == std::string_view::npos ? 0 : bracket);
    if (bracket == std::string_view::npos || dots == std::string_view::npos) {
        datCliNamedBinding single{std::string(text), {}};
        if (!ParseCellBinding(text, single.cell, error)) return false;
        bindings.push_back(std::move(single));
        return true;
    }
    const std::string_view head = text.substr(0, bracket);
    datCliBinding cell;
    if (!ParseNames(head, text, cell, error)) return false;
    const std::optional<int32_t> first = IndexNumber(text.substr(bracket + 1, dots - bracket - 1));
    const std::optional<int32_t> last = BracketedNumber(text.substr(dots + 2));
    if (!first || !last) {
        error = "bad index range in '" + std::string(text) + "'";
        return false;
    }
    if (*last < *first) {
        error = "the index range of '" + std::string(text) + "' runs backwards";
        return false;
    }
    // Both ends are non-negative and last is at least first, so the difference cannot overflow;
    // [0..65535] still passes and gives 65536 bindings.
    if (*last - *first >= kMaxRangeIndexes) {
        error = "the index range of '" + std::string(text) + "' spans more than " +
                std::to_string(kMaxRangeIndexes) + " indexes";
        return false;
    }
    // Nothing is appended before every check has passed. Each index is named as if written alone:
    // "CT_IntCh.CL_ChList_Poc[1..28]" gives 28 bindings, "CT_IntCh.CL_ChList_Poc[1]" to
    // "CT_IntCh.CL_ChList_Poc[28]".
    for (int32_t index = *first; index <= *last; ++index) {
        cell.index = index;
        bindings.push_back({std::string(head) + "[" + std::to_string(index) + "]", cell});
    }
    return true;
}
