#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/child_process.h"
#include "platform/win_command_line.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"

// No helper program of this one is built for Windows yet (the radio simulator needs the
// pseudo-terminals of POSIX systems); the demo then says that its simulator is missing. The
// starter is the whole of what a helper needs all the same.

namespace {

using ChildClock = std::chrono::steady_clock;

constexpr DWORD kWaitStepMs = 10;
constexpr DWORD kReadChunk = 256;

class WinChild : public cmcChildProcess {
public:
    WinChild(cmcWinHandle process, DWORD processId, cmcWinHandle input, cmcWinHandle output)
        : m_process(std::move(process)),
          m_processId(processId),
          m_input(std::move(input)),
          m_output(std::move(output)) {}

    ~WinChild() override {
        m_input.Reset();
        if (WaitForEnd(kChildGraceMs)) return;
        // The child has a process group of its own, so that Ctrl-Break reaches it alone: it is
        // asked to stop as a console program is. A child without our console does not hear it.
        GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, m_processId);
        if (WaitForEnd(kChildGraceMs)) return;
        TerminateProcess(m_process.get(), 1);
        WaitForSingleObject(m_process.get(), INFINITE);
    }
    WinChild(const WinChild&) = delete;
    WinChild& operator=(const WinChild&) = delete;

    // An anonymous pipe has no waiting with a time-out: the pipe is looked into step by step.
    std::optional<std::string> ReadLine(int32_t timeoutMs) override {
        const auto deadline = ChildClock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (const size_t end = m_pending.find('\n'); end != std::string::npos) {
                // A line of a Windows program may end in CR LF.
                const size_t length = end > 0 && m_pending[end - 1] == '\r' ? end - 1 : end;
                std::string line = m_pending.substr(0, length);
                m_pending.erase(0, end + 1);
                return line;
            }
            if (!m_output.IsOpen() || ChildClock::now() >= deadline) return std::nullopt;
            DWORD waiting = 0;
            if (!PeekNamedPipe(m_output.get(), nullptr, 0, nullptr, &waiting, nullptr)) {
                // The child closed its output: what it wrote last without a line end is lost.
                m_output.Reset();
                continue;
            }
            if (waiting == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kWaitStepMs));
                continue;
            }
            char buffer[kReadChunk];
            DWORD count = 0;
            if (!ReadFile(m_output.get(), buffer, std::min(waiting, kReadChunk), &count, nullptr)) {
                m_output.Reset();
                continue;
            }
            m_pending.append(buffer, count);
        }
    }

    bool HasEnded() override { return WaitForSingleObject(m_process.get(), 0) == WAIT_OBJECT_0; }

private:
    bool WaitForEnd(int32_t timeoutMs) {
        return WaitForSingleObject(m_process.get(), static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
    }

    cmcWinHandle m_process;
    DWORD m_processId;
    cmcWinHandle m_input;   // the write end of the child's standard input
    cmcWinHandle m_output;  // the read end of its standard output
    std::string m_pending;
};

// A pipe whose one end the child inherits; the other end stays this process's own.
bool MakePipe(cmcWinHandle& readEnd, cmcWinHandle& writeEnd, bool childReads) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE ends[2] = {};
    if (!CreatePipe(&ends[0], &ends[1], &inheritable, 0)) return false;
    readEnd = cmcWinHandle(ends[0]);
    writeEnd = cmcWinHandle(ends[1]);
    const cmcWinHandle& ours = childReads ? writeEnd : readEnd;
    return SetHandleInformation(ours.get(), HANDLE_FLAG_INHERIT, 0) != 0;
}

// The list of handles a child inherits, and nothing else: the C runtime opens its files
// inheritable, and a file the child held would stay open as long as the child runs.
class InheritedHandles {
public:
    explicit InheritedHandles(std::vector<HANDLE> handles) : m_handles(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        m_storage.resize(size);
        m_list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_storage.data());
        m_ready = InitializeProcThreadAttributeList(m_list, 1, 0, &size) &&
                  UpdateProcThreadAttribute(m_list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                            m_handles.data(), m_handles.size() * sizeof(HANDLE),
                                            nullptr, nullptr);
    }
    ~InheritedHandles() {
        if (m_list != nullptr) DeleteProcThreadAttributeList(m_list);
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST List() const { return m_ready ? m_list : nullptr; }

private:
    std::vector<HANDLE> m_handles;
    std::vector<char> m_storage;
    LPPROC_THREAD_ATTRIBUTE_LIST m_list = nullptr;
    bool m_ready = false;
};

class WinProcessStarter : public cmcProcessStarter {
public:
    std::unique_ptr<cmcChildProcess> Start(const std::string& program,
                                           const std::vector<std::string>& arguments) override {
        cmcWinHandle inputRead, inputWrite, outputRead, outputWrite;
        if (!MakePipe(inputRead, inputWrite, true) || !MakePipe(outputRead, outputWrite, false))
            return nullptr;
        // The child writes to our standard error through a copy of its own that it inherits.
        cmcWinHandle error;
        HANDLE ourError = GetStdHandle(STD_ERROR_HANDLE);
        HANDLE errorCopy = nullptr;
        if (ourError != nullptr && ourError != INVALID_HANDLE_VALUE &&
            DuplicateHandle(GetCurrentProcess(), ourError, GetCurrentProcess(), &errorCopy, 0, TRUE,
                            DUPLICATE_SAME_ACCESS))
            error = cmcWinHandle(errorCopy);
        std::vector<HANDLE> inherited{inputRead.get(), outputWrite.get()};
        if (error.IsOpen()) inherited.push_back(error.get());
        const InheritedHandles handles(inherited);
        if (handles.List() == nullptr) return nullptr;

        STARTUPINFOEXW startup{};
        startup.StartupInfo.cb = sizeof startup;
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = inputRead.get();
        startup.StartupInfo.hStdOutput = outputWrite.get();
        startup.StartupInfo.hStdError = error.IsOpen() ? error.get() : nullptr;
        startup.lpAttributeList = handles.List();

        // The system starts programs by their plain path: the long form (\\?\) is not for it.
        const std::wstring path = WideFromUtf8(program);
        std::vector<std::wstring> words{path};
        for (const std::string& argument : arguments)
            words.push_back(WideFromUtf8(argument));
        std::wstring commandLine = WindowsCommandLine(words);
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                            EXTENDED_STARTUPINFO_PRESENT | CREATE_NEW_PROCESS_GROUP, nullptr,
                            nullptr, &startup.StartupInfo, &started))
            return nullptr;
        CloseHandle(started.hThread);
        return std::make_unique<WinChild>(cmcWinHandle(started.hProcess), started.dwProcessId,
                                          std::move(inputWrite), std::move(outputRead));
    }
};

}  // namespace

std::unique_ptr<cmcProcessStarter> SystemProcessStarter() {
    return std::make_unique<WinProcessStarter>();
}

std::string ProgramFile(const std::string& folder, const std::string& name) {
    return folder + name + ".exe";
}

// The child learns that it is alone from its input, which closes as the process that started it
// ends: Windows has no call that ends a process with its parent.
void EndWithParentProcess() {}
