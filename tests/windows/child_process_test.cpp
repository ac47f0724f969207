#include "platform/child_process.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/process.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"
#include "windows/windows_test_support.h"

// The system's starter over real processes: test_windows_child.exe, built beside the tests, is
// the child (its modes are described in child/child_main.cpp).

namespace {

// Generous: a loaded machine, and wine, may take long to start a process.
constexpr int32_t kLineTimeoutMs = 20000;

std::string ChildProgram() {
    return WithTrailingSeparator(FolderOf(ExecutablePath())) + "test_windows_child.exe";
}

std::unique_ptr<cmcChildProcess> StartChild(const std::vector<std::string>& arguments) {
    return SystemProcessStarter()->Start(ChildProgram(), arguments);
}

TEST(WinChildProcess, ReadsTheChildsLinesInOrderAndNothingOnceItsOutputIsClosed) {
    auto child = StartChild({"lines"});
    ASSERT_NE(child, nullptr);
    // The first line ends in CR LF, as a Windows program's text lines do.
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "first");
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "second");
    // A last piece without its line end is not a line; the closed output ends the wait at once.
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), std::nullopt);
    EXPECT_FALSE(child->HasEnded());
}

TEST(WinChildProcess, AChildThatWatchesItsInputEndsOnItsOwnWhenTheHandleGoes) {
    const WinTempFolder folder;
    const std::string marker = folder / "ended by itself";
    auto child = StartChild({"watch", marker});
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->ReadLine(kLineTimeoutMs), "ready");
    child.reset();
    // The child ran to its end: it was not terminated.
    EXPECT_NE(GetFileAttributesW(NativePath(marker).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WinChildProcess, AChildThatHearsNothingIsEndedWhenItGoes) {
    auto child = StartChild({"ignore"});
    ASSERT_NE(child, nullptr);
    const std::optional<std::string> pid = child->ReadLine(kLineTimeoutMs);
    ASSERT_TRUE(pid.has_value());
    const cmcWinHandle process(
        OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::stoul(*pid))));
    ASSERT_TRUE(process.IsOpen());
    child.reset();
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), WAIT_OBJECT_0);
}

TEST(WinChildProcess, TellsWhenTheChildHasEnded) {
    auto child = StartChild({"bye"});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), "bye");
    for (int step = 0; step < 2000 && !child->HasEnded(); ++step)
        Sleep(10);
    EXPECT_TRUE(child->HasEnded());
}

TEST(WinChildProcess, EachWordReachesTheChildAsItWasGiven) {
    // Blanks, quotes and the backslashes before them are what the one command line must carry.
    const std::vector<std::string> words{
        "plain",
        "two words",
        "",
        "say \"hi\"",
        "\"",
        "ends in a backslash\\",
        "\\\\server\\share\\",
        "a\\\\\"b",
        "tab\there",
        "B\xC3\xB6\xC3\xB6t \xE8\x88\xB9",
    };
    std::vector<std::string> arguments{"words"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    auto child = StartChild(arguments);
    ASSERT_NE(child, nullptr);
    for (const std::string& word : words)
        EXPECT_EQ(child->ReadLine(kLineTimeoutMs), word);
    EXPECT_EQ(child->ReadLine(kLineTimeoutMs), std::nullopt);
}

TEST(WinChildProcess, AProgramThatIsNotThereOrNotAProgramDoesNotStart) {
    const WinTempFolder folder;
    const std::string text = folder / "notes.exe";
    ASSERT_TRUE(WriteWholeFile(text, "not a program\r\n"));
    EXPECT_EQ(SystemProcessStarter()->Start(folder / "missing.exe", {}), nullptr);
    EXPECT_EQ(SystemProcessStarter()->Start(text, {}), nullptr);
}

TEST(WinChildProcess, AChildHoldsNoneOfTheFilesThisProcessHasOpen) {
    const WinTempFolder folder;
    const std::string held = folder / "held.csv";
    // The C runtime opens its files inheritable, and without sharing their deletion.
    std::FILE* file = _wfopen(NativePath(held).c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    auto child = StartChild({"watch", folder / "marker"});
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->ReadLine(kLineTimeoutMs), "ready");
    std::fclose(file);
    EXPECT_TRUE(DeleteFileW(NativePath(held).c_str())) << GetLastError();
}

}  // namespace
