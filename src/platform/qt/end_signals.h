#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// The signals that ask a program to end (SIGTERM when the session ends or a user kills it, SIGHUP
// when its terminal closes, SIGINT on Ctrl-C) as a call on the GUI thread, so that the windowed
// program closes as by its close button and asks about unsaved changes, instead of dying with
// them. A request while a dialog or question is open over the window is dropped, as the close
// button is. One object at a time; its end gives the signals back their handling. Where the
// system has no such signals it does nothing.
class cmcQtEndSignals {
public:
    explicit cmcQtEndSignals(std::function<void()> onEndRequest);
    ~cmcQtEndSignals();
    cmcQtEndSignals(const cmcQtEndSignals&) = delete;
    cmcQtEndSignals& operator=(const cmcQtEndSignals&) = delete;

private:
    std::function<void()> m_onEndRequest;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Gives the signals back their handling at once: a fatal fault ends the program anyway, and its
// box must not keep a signal from ending it.
void ReleaseEndSignals();
