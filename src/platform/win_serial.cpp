#include "platform/win_serial.h"

#include <windows.h>

#include <cctype>
#include <string_view>

#include "platform/win_wide_text.h"

namespace {

constexpr std::string_view kDevicePrefix = "\\\\.\\";

class WinLine : public cmcSerialLine {
public:
    explicit WinLine(HANDLE handle) : m_handle(handle) {}
    ~WinLine() override { CloseHandle(m_handle); }
    WinLine(const WinLine&) = delete;
    WinLine& operator=(const WinLine&) = delete;

    bool SetQueueSizes(uint32_t input, uint32_t output) override {
        m_inputQueue = input;
        return Succeeded(SetupComm(m_handle, input, output));
    }

    bool Purge() override {
        return Succeeded(
            PurgeComm(m_handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR));
    }

    bool Configure(const datLineSettings& settings) override {
        // A read returns at once with what is queued; a write may take its bytes' time plus 3 s.
        COMMTIMEOUTS timeouts{};
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.WriteTotalTimeoutMultiplier = 100000 / (settings.baud ? settings.baud : 1);
        timeouts.WriteTotalTimeoutConstant = 3000;
        if (!Succeeded(SetCommTimeouts(m_handle, &timeouts))) return false;

        DCB control{};
        control.DCBlength = sizeof control;
        if (!Succeeded(GetCommState(m_handle, &control))) return false;
        control.BaudRate = settings.baud;
        // The two flag bytes keep the order of the control block's flag bits.
        control.fBinary = settings.flags1 & 1;
        control.fParity = (settings.flags1 >> 1) & 1;
        control.fOutxCtsFlow = (settings.flags1 >> 2) & 1;
        control.fOutxDsrFlow = (settings.flags1 >> 3) & 1;
        control.fDtrControl = (settings.flags1 >> 4) & 3;
        control.fDsrSensitivity = (settings.flags1 >> 6) & 1;
        control.fTXContinueOnXoff = (settings.flags1 >> 7) & 1;
        control.fOutX = settings.flags2 & 1;
        control.fInX = (settings.flags2 >> 1) & 1;
        control.fErrorChar = (settings.flags2 >> 2) & 1;
        control.fNull = (settings.flags2 >> 3) & 1;
        control.fRtsControl = (settings.flags2 >> 4) & 3;
        control.fAbortOnError = (settings.flags2 >> 6) & 1;
        control.wReserved = 0;
        control.XonLim = static_cast<WORD>(m_inputQueue / 2);
        control.XoffLim = static_cast<WORD>(m_inputQueue * 3 / 4);
        control.ByteSize = settings.dataBits;
        control.Parity = settings.parity;
        control.StopBits = settings.stopBits;
        control.XonChar = static_cast<char>(settings.xonChar);
        control.XoffChar = static_cast<char>(settings.xoffChar);
        control.ErrorChar = static_cast<char>(settings.errorChar);
        control.EofChar = static_cast<char>(settings.eofChar);
        control.EvtChar = static_cast<char>(settings.eventChar);
        return Succeeded(SetCommState(m_handle, &control));
    }

    int32_t InQueueCount() override { return Status(true); }
    int32_t OutQueueCount() override { return Status(false); }

    int32_t Read(uint8_t* buffer, int32_t length) override {
        DWORD count = 0;
        if (!Succeeded(ReadFile(m_handle, buffer, static_cast<DWORD>(length), &count, nullptr)))
            return -1;
        return static_cast<int32_t>(count);
    }

    int32_t Write(const uint8_t* bytes, int32_t length) override {
        DWORD count = 0;
        if (!Succeeded(WriteFile(m_handle, bytes, static_cast<DWORD>(length), &count, nullptr)))
            return -1;
        return static_cast<int32_t>(count);
    }

    int LastError() const override { return static_cast<int>(m_lastError); }

private:
    // Keeps the error of a failed call: a pulled USB adapter fails every call from then on
    // (ERROR_BAD_COMMAND, ERROR_OPERATION_ABORTED or another that its driver chooses).
    bool Succeeded(BOOL result) {
        if (!result) m_lastError = GetLastError();
        return result != 0;
    }

    // Line errors are cleared by the query and not reported.
    int32_t Status(bool input) {
        DWORD errors = 0;
        COMSTAT status{};
        if (!Succeeded(ClearCommError(m_handle, &errors, &status))) return -1;
        return static_cast<int32_t>(input ? status.cbInQue : status.cbOutQue);
    }

    HANDLE m_handle;
    uint32_t m_inputQueue = 32000;
    DWORD m_lastError = 0;
};

// "COM" and a number, in any letter case: a name that only the device namespace reaches beyond
// COM9.
bool IsComName(std::string_view name) {
    if (name.size() < 4) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return false;
    }
    for (const char c : name.substr(3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

void DiagnoseWinOpenFailure(const std::string& device, unsigned long error,
                            datPortProblem& problem) {
    problem.device = device;
    problem.systemError = static_cast<int>(error);
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            problem.kind = PortProblem::kNoDevice;
            break;
        // A serial port is opened without sharing: another program that holds it makes this one
        // fail as access denied.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            problem.kind = PortProblem::kBusy;
            break;
        default:
            problem.kind = PortProblem::kOther;
            break;
    }
    // Windows gives one error for several causes (access denied: held by another program, or
    // not allowed): the message names the system's own words after the program's.
    problem.namesSystemError = true;
}

std::unique_ptr<cmcSerialLine> cmcWinSerialBackend::Open(int32_t port, datPortProblem& problem) {
    problem = datPortProblem{};
    problem.port = port;
    if (port < kFirstPort || port > kLastPort) {
        problem.kind = PortProblem::kNoDevice;
        return nullptr;
    }
    auto line = OpenDevice("COM" + std::to_string(port), problem);
    problem.port = port;
    return line;
}

std::unique_ptr<cmcSerialLine> cmcWinSerialBackend::OpenDevice(const std::string& device,
                                                               datPortProblem& problem) {
    problem.device = device;
    const std::string path = IsComName(device) ? std::string(kDevicePrefix) + device : device;
    const HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DiagnoseWinOpenFailure(device, GetLastError(), problem);
        return nullptr;
    }
    auto line = std::make_unique<WinLine>(handle);
    DCB control{};
    control.DCBlength = sizeof control;
    if (GetFileType(handle) != FILE_TYPE_CHAR || !GetCommState(handle, &control)) {
        problem.kind = PortProblem::kNotSerial;
        return nullptr;
    }
    return line;
}

std::unique_ptr<cmcSerialBackend> CreateSystemSerialBackend() {
    return std::make_unique<cmcWinSerialBackend>();
}
