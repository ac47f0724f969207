/*
 * Applies a text to one page cell as a user would, with the host standing in for any window the
 * cell opens. Enter is requested on the cell; an in-place editor gets the text through a second
 * request, while an entry dialog or selection list captured by the host is answered by building
 * the committed request that window would send and evaluating it. ApplyCellText wraps EditCell and
 * then judges, from what the cell shows and what its editor would send back, whether the value was
 * taken as given. Each Enter is preceded by host.TakeWindow(), which clears any window held from
 * before.
 */
#include "app/cell_entry.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/windowless_host.h"
#include "dialogs/entry_check.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/choice_list.h"
#include "overlay/bound_cell.h"
#include "platform/text_pieces.h"
#include "platform/whole_number.h"
#include "sheets/sheet_listing.h"

namespace {

// The value of the entry whose text is text.
bool FindChoice(const cmcChoiceList& list, const std::string& text, int32_t& value) {
    // The first entry in screen order with exactly this text wins, so a duplicate text always
    // picks the earlier entry; the match is case-sensitive.
    for (const int32_t candidate : list.ScreenOrder()) {
        if (*list.Text(candidate) == text) {
            value = candidate;
            return true;
        }
    }
    return false;
}

std::string ChoiceTexts(const cmcChoiceList& list) {
    std::string texts;
    for (const int32_t value : list.ScreenOrder())
        texts += (texts.empty() ? "'" : ", '") + *list.Text(value) + "'";
    return texts;
}

// What the window would hand back: the owner's request again, committed, with the chosen item
// (label and index) or the typed text on a temporary cell.
void Commit(const cuiWindowlessHost::Window& window, const cmcCellObj& item,
            const std::string& input) {
    // itemCapsule lives on this stack frame, which is enough because the commit is evaluated
    // before the function returns.
    cmcCellCapsule itemCapsule;
    itemCapsule.cell = const_cast<cmcCellObj*>(&item);
    itemCapsule.inputText = input;
    cmcCellCapsule commit = window.owner;
    // The owner's request is reused with the chosen item attached; its key, argument and input
    // text are cleared so only the item's input reaches the engine.
    commit.ownerCapsule = &itemCapsule;
    commit.mode = clsMode::kCommitted;
    commit.requestCode = clsKey::kNone;
    commit.requestArgument = 0;
    commit.inputText.clear();
    indActiveCell context;
    EvaluateCell(context, commit, false);
}

bool ReadNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must parse: "12abc" and "" fail, while "120.000" reads as 120.
    return end == text.c_str() + text.size();
}

}  // namespace

std::string EntrySendText(std::string text) {
    for (char& c : text)
        c = c == ' ' ? '0' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

clsCellEdit EditCell(cuiSheetListing& listing, int32_t col, int32_t row, const std::string& text,
                     cuiWindowlessHost& host, std::string& problem) {
    host.TakeWindow();
    // Opening an editor or a window commits nothing by itself.
    const int32_t answer = listing.Sheet().Request(col, row, clsKey::kEnter, 0);
    if (answer == static_cast<int32_t>(clsCellResult::OpenEditor)) {
        // A second request with no key passes the typed text to the in-place editor.
        listing.Sheet().Request(col, row, clsKey::kNone, 0, &text);
        return clsCellEdit::kApplied;
    }
    const std::optional<cuiWindowlessHost::Window> window = host.TakeWindow();
    // Enter opened neither an editor nor a window, so the user has no way to change this cell.
    if (!window) return clsCellEdit::kNotEditable;
    if (!window->selectionList) {
        // The dialog sends only a text that passes its check; else the cell keeps its value.
        const std::string sent = EntrySendText(text);
        if (!PassesEntryCheck(sent, window->mode)) return clsCellEdit::kRefused;
        // The typed text travels as the input of a temporary item cell.
        Commit(*window, BoundCell(CT_None, Flex0, 0), sent);
        return clsCellEdit::kApplied;
    }
    const cmcChoiceList& list = host.ChoiceLists().List(window->sheetKey, window->label);
    // Any text starting with '#' goes the raw-value path, so a choice whose text begins with '#'
    // cannot be picked by name.
    if (text.size() > 0 && text[0] == '#') {
        const std::optional<int32_t> raw =
            ParseWholeNumber<int32_t>(std::string_view(text).substr(1));
        // "#5" parses 5; a rest that does not parse gives kMalformedValue.
        if (!raw) return clsCellEdit::kMalformedValue;
        // A value the list does not hold is refused, and problem lists the texts it does hold.
        if (!list.Holds(*raw)) {
            problem = ChoiceTexts(list);
            return clsCellEdit::kRefused;
        }
        Commit(*window, BoundCell(CT_None, window->label, *raw), "");
        return clsCellEdit::kChosenByValue;
    }
    int32_t value = 0;
    if (!FindChoice(list, text, value)) {
        problem = ChoiceTexts(list);
        return clsCellEdit::kUnknownChoice;
    }
    Commit(*window, BoundCell(CT_None, window->label, value), "");
    return clsCellEdit::kApplied;
}

std::string EditText(cuiSheetListing& listing, int32_t col, int32_t row, cuiWindowlessHost& host) {
    host.TakeWindow();
    // Opening an editor or a window changes nothing until it commits.
    listing.Sheet().Request(col, row, clsKey::kEnter, 0);
    const std::optional<cuiWindowlessHost::Window> window = host.TakeWindow();
    // Only an entry dialog yields the text it would send; an in-place editor or a list leaves the
    // cell's displayed text.
    if (window && !window->selectionList) return EntrySendText(window->text);
    return listing.Text(col, row);
}

bool ShowsGiven(const std::string& shown, const std::string& given) {
    const std::string a(TrimBlanks(shown));
    const std::string b(TrimBlanks(given));
    double x = 0;
    double y = 0;
    // Example: shown " 120.000 " and given "120" trim to "120.000" and "120", both parse as 120,
    // so they match; "abc" against "ABC" does not.
    return a == b || (ReadNumber(a, x) && ReadNumber(b, y) && x == y);
}

datCellApply ApplyCellText(cuiSheetListing& listing, int32_t col, int32_t row,
                           const std::string& text, cuiWindowlessHost& host) {
    datCellApply apply;
    const cmcCellObj& cell = listing.Cell(col, row);
    // Such a cell is reported without sending it any request.
    if (!cell.IsSelectable() || cell.GetLabel() == CL_None) {
        apply.result = clsCellApply::kNotEditable;
        apply.shown = listing.Text(col, row);
        return apply;
    }
    const clsCellEdit edit = EditCell(listing, col, row, text, host, apply.problem);
    // shown is read after the edit, so even a refused edit reports what the cell now holds.
    apply.shown = listing.Text(col, row);
    switch (edit) {
        case clsCellEdit::kUnknownChoice:
            apply.result = clsCellApply::kNoChoice;
            return apply;
        case clsCellEdit::kMalformedValue:
            apply.result = clsCellApply::kMalformed;
            return apply;
        case clsCellEdit::kRefused:
            apply.result = clsCellApply::kRefused;
            return apply;
        case clsCellEdit::kNotEditable:
            apply.result = clsCellApply::kNotEditable;
            return apply;
        case clsCellEdit::kChosenByValue:
            // A raw-value choice counts as taken without comparison, since its display text never
            // reads "#n".
            apply.result = clsCellApply::kTaken;
            return apply;
        case clsCellEdit::kApplied:
            break;
    }
    apply.edited = EditText(listing, col, row, host);
    // Either match is enough: e.g. a dialog cell given "ab 1" may show a formatted value, yet its
    // editor sends back "AB01", which equals EntrySendText of the given text.
    const bool taken = ShowsGiven(apply.shown, text) || apply.edited == EntrySendText(text);
    apply.result = taken ? clsCellApply::kTaken : clsCellApply::kOther;
    return apply;
}
