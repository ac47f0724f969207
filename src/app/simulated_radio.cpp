/*
 * Starts, watches and ends the program's simulator as a child process. Start ends any running
 * simulator, looks for the program beside the executable, takes the memory from the template image
 * or from a checked clone file (whose model byte then decides the model), picks a port no virtual
 * port holds and starts the child with SimulatorArguments, waiting for its first output line as
 * the sign it is ready. Only then are the child and port kept, the port put in the settings and
 * the Watch task started, which stops the simulator once the child has ended. Each start and stop
 * is sent as SettingsChanged.
 */
#include "app/simulated_radio.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "base/settings.h"
#include "model/eeprom.h"
#include "model/model_class.h"
#include "overlay/placeholders.h"
#include "platform/child_process.h"
#include "platform/host.h"
#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/port_names.h"

namespace {

constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kInitialFileKey = "GI_App_InitialFile";

// The ranges of port numbers a simulated radio may take, in the order they are tried.
struct PortRange {
    int32_t first;
    int32_t last;
};
// Tried in this order: 9 to 16, then 57 to 256.
constexpr PortRange kSimulatorPorts[] = {{9, 16}, {57, 256}};

// The model reply's flags: bit 1 tells a radio of model class B.
constexpr int32_t kClassBFlag = 0x02;

bool IsProgramFile(const std::string& path) {
    std::error_code error;
    // Any error, a missing file included, answers false.
    return std::filesystem::is_regular_file(NativePath(path), error);
}

// The memory revision's four digits as the image holds them; "" when they are not digits.
std::string MemoryRevisionOf(const cmcEeprom& memory) {
    std::string digits;
    for (const int32_t address : kRevisionDigitAddresses) {
        const char digit = static_cast<char>(memory.GetByte(address));
        // One byte that is not a digit gives "", and then no revision argument is passed.
        if (digit < '0' || digit > '9') return {};
        digits += digit;
    }
    return digits;
}

}  // namespace

int32_t ChooseSimulatorPort(const std::vector<int32_t>& taken) {
    for (const PortRange& range : kSimulatorPorts) {
        for (int32_t port = range.first; port <= range.last; ++port) {
            // Example: with 9 and 10 taken the answer is 11; with every port of both ranges taken,
            // 0.
            if (std::find(taken.begin(), taken.end(), port) == taken.end()) return port;
        }
    }
    return 0;
}

std::vector<std::string> SimulatorArguments(int32_t port, int32_t modelType,
                                            const cmcEeprom& memory,
                                            const std::string& memoryFile) {
    std::vector<std::string> arguments = {
        "--port",         std::to_string(port),
        "--print-device", "--end-with-parent",
        "--image",        memoryFile,
        "--model-type",   std::to_string(modelType),
        "--flags",        std::to_string(IsModelClassB(modelType) ? kClassBFlag : 0),
    };
    // Only a revision of four digits is told to the simulator.
    if (const std::string revision = MemoryRevisionOf(memory); !revision.empty())
        arguments.insert(arguments.end(), {"--memory-revision", revision});
    return arguments;
}

indSimulatedRadio::indSimulatedRadio(indMain& main, cmcHost& host, cmcProcessStarter& processes,
                                     cmcTimerService& timers)
    : m_main(main), m_host(host), m_processes(processes), m_watch(cmcTask::Create(timers)) {
    // The callback captures this; m_watch is the last member, so it is destroyed before the child
    // and port it looks at.
    m_watch->SetCallback([this](cmcTask&) { Watch(); });
}

indSimulatedRadio::~indSimulatedRadio() {
    // Unlike Stop, no SettingsChanged is sent and the settings are not touched.
    m_watch->SetInterval(-1);
    m_child.reset();
}

bool indSimulatedRadio::Start(const std::string& memoryFile) {
    // Ending a running simulator first means a failure below leaves the stored port in use.
    Stop();
    const std::string folder = WithTrailingSeparator(FolderOf(m_host.ExecutablePath()));
    const std::string program = ProgramFile(folder, kSimulatorName);
    if (!IsProgramFile(program)) return Fail(kSimulatorMissingLine, program);

    int32_t modelType = m_main.ModelType();
    // By default the memory path is the program folder plus the model's initial file name from the
    // overlay text.
    std::string memoryPath = folder + m_main.Text(kInitialFileKey, modelType);
    cmcEeprom memory;
    if (memoryFile.empty()) {
        memory.Assign(m_main.TemplateImage());
    } else {
        // A file that the simulator could not load is said as Open says it.
        if (!m_main.LoadCheckedFile(memoryFile, memory)) return false;
        // The model type the file holds replaces the current document's.
        modelType = memory.GetByte(kModelTypeAddress);
        memoryPath = memoryFile;
    }

    std::vector<int32_t> taken;
    for (const datVirtualPort& port : ListVirtualPorts())
        taken.push_back(port.port);
    const int32_t port = ChooseSimulatorPort(taken);
    // 0 means every port of both ranges is taken.
    if (port == 0) return Fail(kSimulatorFailedLine, program);

    m_host.SetBusyCursor(true);
    std::unique_ptr<cmcChildProcess> child =
        m_processes.Start(program, SimulatorArguments(port, modelType, memory, memoryPath));
    // The simulator prints its device once its port is registered, and ends at once when it
    // cannot run (a memory it cannot load, a port it cannot register).
    const bool ready = child != nullptr && child->ReadLine(kSimulatorReadyMs).has_value();
    m_host.SetBusyCursor(false);
    if (!ready) return Fail(kSimulatorFailedLine, program);

    m_child = std::move(child);
    m_port = port;
    m_main.Settings().simulatedPort = port;
    m_watch->SetInterval(kSimulatorWatchMs);
    m_main.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    return true;
}

void indSimulatedRadio::Stop() {
    if (!IsRunning()) return;
    Release();
    m_main.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
}

void indSimulatedRadio::Release() {
    m_watch->SetInterval(-1);
    m_child.reset();
    datSettings& settings = m_main.Settings();
    // Cleared only while the settings still hold this port, so a port chosen since then stays.
    if (settings.simulatedPort == m_port) settings.simulatedPort = 0;
    m_port = 0;
}

void indSimulatedRadio::Watch() {
    // Nothing to do while the child is there and still running.
    if (m_child && !m_child->HasEnded()) return;
    Stop();
}

bool indSimulatedRadio::Fail(int32_t line, const std::string& program) {
    // The failure line with {program}, a blank line, then the fallback line naming the stored
    // comPort; the answer is always false, so Start returns it directly.
    const std::string text =
        FillPlaceholders(m_main.Text(kSimulatorMessageKey, line), {{"{program}", program}}) +
        "\n\n" +
        FillPlaceholders(m_main.Text(kSimulatorMessageKey, kSimulatorFallbackLine),
                         {{"{port}", std::to_string(m_main.Settings().comPort)}});
    m_host.ShowMessage(m_main.Text(kAppTitleKey), text, cmcMessageIcon::Error,
                       cmcMessageButtons::Ok);
    return false;
}
