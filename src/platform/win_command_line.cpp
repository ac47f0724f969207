#include "platform/win_command_line.h"

namespace {

void AppendWord(const std::wstring& word, std::wstring& line) {
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += word;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t letter : word) {
        if (letter == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as themselves except before a quote, where each pair gives one.
        if (letter == L'"') backslashes = 2 * backslashes + 1;
        line.append(backslashes, L'\\');
        backslashes = 0;
        line += letter;
    }
    // The closing quote follows: the backslashes before it are doubled as before any quote.
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

}  // namespace

std::wstring WindowsCommandLine(const std::vector<std::wstring>& words) {
    std::wstring line;
    for (const std::wstring& word : words) {
        if (!line.empty()) line += L' ';
        AppendWord(word, line);
    }
    return line;
}
