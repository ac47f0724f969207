// The helper program that the tests of the Windows process starter start. Its first argument
// says what it does:
//   lines             writes two lines and a piece without a line end, closes its output, then
//                     reads its input to the end
//   watch MARKER      writes "ready", reads its input to the end, then makes the file MARKER
//   ignore            writes its process number, then waits for ever, deaf to Ctrl-Break too
//   bye               writes "bye" and ends
//   words WORD...     writes each word it was given on a line of its own (UTF-8)
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"

namespace {

void Write(std::string_view text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

void ReadInputToItsEnd() {
    char buffer[256];
    DWORD count = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &count, nullptr) &&
           count > 0) {
    }
}

BOOL WINAPI IgnoreEvent(DWORD) {
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words = ProgramArguments(argc, argv);
    const std::string mode = words.empty() ? "" : words[0];
    if (mode == "lines") {
        Write("first\r\nsecond\nno end");
        CloseHandle(GetStdHandle(STD_OUTPUT_HANDLE));
        ReadInputToItsEnd();
    } else if (mode == "watch" && words.size() == 2) {
        Write("ready\n");
        ReadInputToItsEnd();
        const cmcWinHandle marker(CreateFileW(WideFromUtf8(words[1]).c_str(), GENERIC_WRITE, 0,
                                              nullptr, CREATE_NEW, 0, nullptr));
        return marker.IsOpen() ? 0 : 1;
    } else if (mode == "ignore") {
        SetConsoleCtrlHandler(IgnoreEvent, TRUE);
        Write(std::to_string(GetCurrentProcessId()) + "\n");
        Sleep(INFINITE);
    } else if (mode == "bye") {
        Write("bye\n");
    } else if (mode == "words") {
        for (size_t i = 1; i < words.size(); ++i)
            Write(words[i] + "\n");
    } else {
        return 64;
    }
    return 0;
}
