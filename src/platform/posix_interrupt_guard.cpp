#include "platform/interrupt_guard.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void NoteInterrupt(int) {
    g_interrupted = 1;
}

struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

}  // namespace

cmcInterruptGuard::cmcInterruptGuard() {
    g_interrupted = 0;
    // Without SA_RESTART a question waiting on the terminal returns at once and counts as no.
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

cmcInterruptGuard::~cmcInterruptGuard() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

bool cmcInterruptGuard::Interrupted() {
    return g_interrupted != 0;
}
