/*
 * Gathers whatever standard input holds without waiting for more, so a caller can poll it. The
 * constructor settles once what kind of handle it is. Each Take then appends the bytes ready now
 * to the caller's pending text, returning true when input may still come and false when it has
 * ended or failed.
 */
#include "platform/input_lines.h"

#if defined(_WIN32)

#include <conio.h>
#include <windows.h>

namespace {

// A console is read key by key and echoed, as a console echoes a line being typed; a pipe gives
// what it holds; a file never waits.
class WinInputLines : public cmcInputLines {
public:
    WinInputLines() : m_input(GetStdHandle(STD_INPUT_HANDLE)) {
        const DWORD type =
            m_input == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : GetFileType(m_input);
        m_console = type == FILE_TYPE_CHAR;
        m_pipe = type == FILE_TYPE_PIPE;
        // Any other type, or no handle at all, makes every Take report an ending at once.
        m_readable = m_console || m_pipe || type == FILE_TYPE_DISK;
    }

protected:
    bool Take(std::string& pending) override {
        if (!m_readable) return false;
        if (m_console) {
            while (_kbhit()) {
                const int key = _getche();
                // Enter gives a carriage return, which is echoed and stored as a line end.
                if (key == '\r') {
                    _putch('\n');
                    pending += '\n';
                } else {
                    pending += static_cast<char>(key);
                }
            }
            return true;
        }
        for (;;) {
            DWORD available = sizeof m_buffer;
            // A disk file is not peeked: available keeps the buffer's size, so the loop reads
            // until ReadFile gives zero bytes at the file's end and Take returns false.
            if (m_pipe && !PeekNamedPipe(m_input, nullptr, 0, nullptr, &available, nullptr))
                return false;
            if (available == 0) return true;
            DWORD count = 0;
            const DWORD wanted = available < sizeof m_buffer ? available : sizeof m_buffer;
            if (!ReadFile(m_input, m_buffer, wanted, &count, nullptr) || count == 0) return false;
            pending.append(m_buffer, count);
        }
    }

private:
    HANDLE m_input;
    bool m_console = false;
    bool m_pipe = false;
    bool m_readable = false;
    char m_buffer[256] = {};
};

}  // namespace

std::unique_ptr<cmcInputLines> CreateStandardInputLines() {
    return std::make_unique<WinInputLines>();
}

#endif
