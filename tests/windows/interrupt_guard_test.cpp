#include <windows.h>

#include <gtest/gtest.h>

#include "platform/interrupt_guard.h"

// Ctrl-C on Windows: a console control event, noted while the guard lives.

namespace {

TEST(WinInterruptGuard, CtrlCIsNotedWhileTheGuardLives) {
    // A console of its own when the test has none (its output redirected): Ctrl-C goes to the
    // processes of a console.
    const bool ownConsole = GetConsoleCP() == 0 && AllocConsole();
    if (GetConsoleCP() == 0) GTEST_SKIP() << "no console for Ctrl-C";
    const cmcInterruptGuard guard;
    EXPECT_FALSE(cmcInterruptGuard::Interrupted());
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    // The system runs the handler on a thread of its own.
    for (int wait = 0; wait < 500 && !cmcInterruptGuard::Interrupted(); ++wait)
        Sleep(10);
    EXPECT_TRUE(cmcInterruptGuard::Interrupted());
    if (ownConsole) FreeConsole();
}

}  // namespace
