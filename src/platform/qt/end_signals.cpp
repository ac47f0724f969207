/*
 * On Unix, turns SIGTERM, SIGHUP and SIGINT into a call of the stored callback on the Qt event
 * loop through a self-pipe. The handler writes a byte to the pipe, and a QSocketNotifier on the
 * read end drains it and calls the callback. The pipe, the earlier handlers and the caught flag
 * are globals shared by the handler, the object and ReleaseEndSignals, so only one object may live
 * at a time. On other systems the class does nothing.
 */
#include "platform/qt/end_signals.h"

#include <QSocketNotifier>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#endif

#if defined(Q_OS_UNIX)

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do almost nothing: it writes one byte into a pipe whose other end the
// event loop watches.
int g_endSignalPipe[2] = {-1, -1};

void OnEndSignal(int) {
    // errno is saved and restored so the interrupted code does not see the value left by the
    // handler's write.
    const int saved = errno;
    const char byte = 1;
    // The write end is non-blocking, so on a full pipe the byte is dropped rather than the handler
    // hanging; a full pipe already holds a pending request.
    [[maybe_unused]] const ssize_t written = write(g_endSignalPipe[1], &byte, 1);
    errno = saved;
}

// The handling each signal had before, given back at the end.
struct sigaction g_previousEndActions[std::size(kEndSignals)];
bool g_endSignalsCaught = false;

void InstallEndSignalHandler() {
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
        sigaction(kEndSignals[i], &action, &g_previousEndActions[i]);
    g_endSignalsCaught = true;
}

}  // namespace

// The flag makes a second call do nothing until the handlers are installed again.
void ReleaseEndSignals() {
    if (!g_endSignalsCaught) return;
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
        sigaction(kEndSignals[i], &g_previousEndActions[i], nullptr);
    g_endSignalsCaught = false;
}

cmcQtEndSignals::cmcQtEndSignals(std::function<void()> onEndRequest)
    : m_onEndRequest(std::move(onEndRequest)) {
    // Without a pipe there is no notifier and no handler: the signals keep their earlier handling,
    // and the destructor, seeing no notifier, does nothing.
    if (pipe(g_endSignalPipe) != 0) return;
    for (const int end : g_endSignalPipe) {
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_endSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        // Several signals before the loop came round are one request.
        char bytes[64];
        while (read(g_endSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        m_onEndRequest();
    });
    // Installed last, once the pipe and notifier exist, so the handler never writes to an unset
    // pipe end.
    InstallEndSignalHandler();
}

cmcQtEndSignals::~cmcQtEndSignals() {
    if (!m_notifier) return;
    // The handlers are given back before the pipe is closed, so a late signal cannot write into a
    // closed or reused descriptor.
    ReleaseEndSignals();
    m_notifier.reset();
    for (int& end : g_endSignalPipe) {
        close(end);
        end = -1;
    }
}

#else

cmcQtEndSignals::cmcQtEndSignals(std::function<void()> onEndRequest)
    : m_onEndRequest(std::move(onEndRequest)) {}

cmcQtEndSignals::~cmcQtEndSignals() = default;

void ReleaseEndSignals() {}

#endif
