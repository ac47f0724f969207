// The system's starter over real processes: small shell scripts stand in for the radio simulator.
#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/test_paths.h"

namespace {

constexpr const char* kShell = "/bin/sh";
// Generous: a loaded machine may take long to start a process.
constexpr int32_t kLineTimeoutMs = 20000;

std::unique_ptr<cmcChildProcess> StartScript(const std::string& script,
                                             const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> words{"-c", script, "script"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return SystemProcessStarter()->Start(kShell, words);
}

TEST(ChildProcess, ReadsTheChildsLinesInOrderAndNothingOnceItsOutputIsClosed) {
    auto child = StartScript("printf 'first\\nsecond\\nno end'; exec >&-; exec cat >/dev/null");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "first");
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "second");
    // A last piece without its line end is not a line; the closed output ends the wait at once.
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), std::nullopt);
    EXPECT_FALSE(child->HasEnded());
}

TEST(ChildProcess, AChildThatWatchesItsInputEndsOnItsOwnWhenTheHandleGoes) {
    TempFolder folder;
    const std::filesystem::path marker = folder / "ended-by-itself";
    auto child = StartScript("echo ready; cat >/dev/null; touch \"$1\"", {marker.string()});
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->ReadLine(kLineTimeoutMs), "ready");
    child.reset();
    // The script ran to its end: it was not stopped by a signal.
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(ChildProcess, AChildThatIgnoresItsInputIsStoppedAndReaped) {
    auto child = StartScript("echo $$; exec sleep 1000");
    ASSERT_NE(child, nullptr);
    const std::optional<std::string> pid = child->ReadLine(kLineTimeoutMs);
    ASSERT_TRUE(pid.has_value());
    child.reset();
    // Reaped, so the number names no process, not even an ended one.
    errno = 0;
    EXPECT_EQ(kill(static_cast<pid_t>(std::stol(*pid)), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ChildProcess, TellsWhenTheChildHasEnded) {
    auto child = StartScript("echo bye");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "bye");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!child->HasEnded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(child->HasEnded());
}

TEST(ChildProcess, AProgramThatIsNotThereOrNotAProgramDoesNotStart) {
    TempFolder folder;
    const std::filesystem::path text = folder / "notes.txt";
    std::ofstream(text) << "not a program\n";
    EXPECT_EQ(SystemProcessStarter()->Start((folder / "missing").string(), {}), nullptr);
    EXPECT_EQ(SystemProcessStarter()->Start(text.string(), {}), nullptr);
}

}  // namespace
