#include <windows.h>

#include <cwctype>

#include "platform/string_format.h"
#include "platform/system_error_text.h"
#include "platform/win_wide_text.h"

std::string SystemErrorText(int error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    // A message may run over several lines and ends with a full stop and a line end: it goes
    // into one line of the program's own.
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') c = L' ';
    }
    while (!text.empty() && (std::iswspace(text.back()) || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return StringPrintf("Windows error %d", error);
    return Latin1FromWide(text);
}
