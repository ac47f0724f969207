/*
 * Checks on Windows that CheckReplaceable and WriteFileAtomically either replace a target whole or
 * refuse it and leave it as it was, recording why in a datFileFault. A table of target kinds
 * drives the first test; the others cover a device name, a missing folder, non-ASCII and long
 * paths, a file another handle holds open, and the removal of temporaries left beside the target.
 * ChildProcess supplies the numbers of one ended and one live process for that last test. Each
 * test or table row works in a WinTempFolder of its own.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/atomic_file.h"
#include "platform/native_path.h"
#include "platform/process.h"
#include "platform/regular_file.h"
#include "platform/win_handle.h"
#include "windows/windows_test_support.h"

// The save that never leaves a half-written clone file, on Windows.

namespace {

// What every successful write stores; each test reads the target back and compares it with this,
// byte for byte.
constexpr char kNew[] = "new contents\r\n";

// One row per kind of target: how to make it, the result both CheckReplaceable and
// WriteFileAtomically must give, the fault they must leave and what ReadWholeFile returns
// afterwards.
struct TargetCase {
    const char* what;
    bool (*make)(const WinTempFolder& folder);  // makes folder\target
    AtomicWriteResult result;
    datFileFault fault;
    const char* kept;  // what target holds afterwards
};

// The first row's make creates nothing, so the save meets no target; a default fault ({}) is what
// a successful call must leave. The folder row expects an empty read, and the read-only row keeps
// its old contents.
const TargetCase kTargetCases[] = {
    {"a new file", [](const WinTempFolder&) { return true; }, AtomicWriteResult::kOk, {}, kNew},
    {"a file",
     [](const WinTempFolder& f) { return WriteWholeFile(f / "target", "old"); },
     AtomicWriteResult::kOk,
     {},
     kNew},
    {"a read-only file",
     [](const WinTempFolder& f) {
         // The attribute is set only after the old contents are written, so it is the save that
         // meets the read-only file.
         return WriteWholeFile(f / "target", "old") &&
                SetFileAttributesW(NativePath(f / "target").c_str(), FILE_ATTRIBUTE_READONLY);
     },
     AtomicWriteResult::kCannotCreate, datFileFault::System(ERROR_ACCESS_DENIED), "old"},
    {"a folder",
     [](const WinTempFolder& f) {
         // CreateDirectoryW returns nonzero on success, hence the comparison.
         return CreateDirectoryW(NativePath(f / "target").c_str(), nullptr) != 0;
     },
     AtomicWriteResult::kCannotCreate,
     {datFileFault::Kind::kNotRegular, 0},
     ""},
};

// One fault variable goes to both calls, so the kind and error compared are those the write left.
TEST(WinAtomicFile, EachKindOfTargetIsReplacedOrRefusedWhole) {
    for (const TargetCase& c : kTargetCases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row keeps one row's target from being seen by the next.
        const WinTempFolder folder;
        ASSERT_TRUE(c.make(folder));
        datFileFault fault;
        EXPECT_EQ(CheckReplaceable(folder / "target", &fault), c.result);
        EXPECT_EQ(WriteFileAtomically(folder / "target", kNew, &fault), c.result);
        EXPECT_EQ(fault.kind, c.fault.kind);
        EXPECT_EQ(fault.error, c.fault.error);
        EXPECT_EQ(ReadWholeFile(folder / "target"), c.kept);
    }
}

// "NUL" is a device, refused as not regular; a path under a folder that does not exist is refused
// by the system with ERROR_PATH_NOT_FOUND. The second call overwrites the fault of the first.
TEST(WinAtomicFile, DevicesAndMissingFoldersAreRefused) {
    const WinTempFolder folder;
    datFileFault fault;
    EXPECT_EQ(WriteFileAtomically("NUL", kNew, &fault), AtomicWriteResult::kCannotCreate);
    EXPECT_EQ(fault.kind, datFileFault::Kind::kNotRegular);
    EXPECT_EQ(WriteFileAtomically(folder / "missing\\target", kNew, &fault),
              AtomicWriteResult::kCannotCreate);
    EXPECT_EQ(fault.kind, datFileFault::Kind::kSystem);
    EXPECT_EQ(fault.error, ERROR_PATH_NOT_FOUND);
}

// Each path is written twice, so the second write replaces a file that already exists there.
TEST(WinAtomicFile, NonAsciiAndLongPathsSaveAndLoad) {
    const WinTempFolder folder;
    const std::string deep = folder / LongName();
    ASSERT_TRUE(CreateDirectoryW(NativePath(deep).c_str(), nullptr));
    for (const std::string& path :
         {folder / "B\xC3\xB6\xC3\xB6t \xC3\xBC \xE8\x88\xB9.icf", deep + "\\boat.icf"}) {
        SCOPED_TRACE(path);
        ASSERT_GT(path.size(), 0u);
        ASSERT_EQ(WriteFileAtomically(path, "first"), AtomicWriteResult::kOk);
        ASSERT_EQ(WriteFileAtomically(path, kNew), AtomicWriteResult::kOk);
        std::string contents;
        datFileFault fault;
        EXPECT_EQ(ReadRegularFile(path, 100, contents, fault), FileReadResult::kOk);
        EXPECT_EQ(contents, kNew);
    }
    // The name on the disk is the one given, letter for letter.
    WIN32_FIND_DATAW entry{};
    // The "B*" pattern finds the file as the system stored it, apart from the program's own path
    // conversion; only the first entry is needed, so the search is closed at once.
    const HANDLE search = FindFirstFileW(NativePath(folder / "B*").c_str(), &entry);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    EXPECT_EQ(std::wstring(entry.cFileName), L"B\u00F6\u00F6t \u00FC \u8239.icf");
}

TEST(WinAtomicFile, AFileAnotherProgramHoldsOpenStaysAsItWas) {
    const WinTempFolder folder;
    const std::string target = folder / "held.csv";
    ASSERT_TRUE(WriteWholeFile(target, "old"));
    // As a spreadsheet keeps its file: others may read it, not replace it.
    const cmcWinHandle held(CreateFileW(NativePath(target).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held.IsOpen());
    datFileFault fault;
    EXPECT_EQ(CheckReplaceable(target, &fault), AtomicWriteResult::kCannotCreate);
    EXPECT_EQ(WriteFileAtomically(target, kNew, &fault), AtomicWriteResult::kCannotCreate);
    EXPECT_EQ(fault.error, ERROR_SHARING_VIOLATION);
    EXPECT_EQ(ReadWholeFile(target), "old");
}

// A process that has ended, and one that is alive (suspended until the test lets it go).
class ChildProcess {
public:
    // Starts this test program itself, suspended so it runs none of its code; only the process
    // handle and number are kept. When CreateProcessW fails, m_started stays false and no handle
    // is held.
    ChildProcess() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = NativePath(ExecutablePath()).native();
        PROCESS_INFORMATION information{};
        m_started = CreateProcessW(command.c_str(), nullptr, nullptr, nullptr, FALSE,
                                   CREATE_SUSPENDED, nullptr, nullptr, &startup, &information);
        if (!m_started) return;
        m_process = cmcWinHandle(information.hProcess);
        // The main thread is never resumed, so its handle is not needed.
        CloseHandle(information.hThread);
        m_pid = information.dwProcessId;
    }
    ~ChildProcess() { End(); }
    bool Started() const { return m_started; }
    long Pid() const { return static_cast<long>(m_pid); }
    // Ends it and lets its number go.
    void End() {
        // Returns at once once ended, so End may be called again and the destructor does nothing
        // more.
        if (!m_process.IsOpen()) return;
        TerminateProcess(m_process.get(), 0);
        // Waits for the process to be gone, so the test sees it as ended rather than ending.
        WaitForSingleObject(m_process.get(), INFINITE);
        m_process.Reset();
    }

private:
    bool m_started = false;
    cmcWinHandle m_process;
    DWORD m_pid = 0;
};

// Four leftovers: the ended child's, this process's and the live child's for boat.icf, and the
// ended child's for other.icf. After a save only the first two may be gone: a live process's
// temporary, and any other target's, stay.
TEST(WinAtomicFile, ASaveRemovesOnlyTheTemporariesOfEndedProcesses) {
    const WinTempFolder folder;
    const std::string target = folder / "boat.icf";
    ChildProcess ended;
    ChildProcess alive;
    ASSERT_TRUE(ended.Started() && alive.Started());
    // Ended before the temporary paths are named, so the save finds its process gone.
    ended.End();
    const std::string endedTemporary = TemporaryPathFor(target, ended.Pid());
    const std::string aliveTemporary = TemporaryPathFor(target, alive.Pid());
    const std::string ownTemporary =
        TemporaryPathFor(target, static_cast<long>(GetCurrentProcessId()));
    const std::string otherTarget = TemporaryPathFor(folder / "other.icf", ended.Pid());
    for (const std::string& path : {endedTemporary, aliveTemporary, ownTemporary, otherTarget})
        ASSERT_TRUE(WriteWholeFile(path, "half"));

    ASSERT_EQ(WriteFileAtomically(target, kNew), AtomicWriteResult::kOk);
    const auto exists = [](const std::string& path) {
        return GetFileAttributesW(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    EXPECT_FALSE(exists(endedTemporary));
    EXPECT_FALSE(exists(ownTemporary));
    EXPECT_TRUE(exists(aliveTemporary));
    EXPECT_TRUE(exists(otherTarget));
    EXPECT_EQ(ReadWholeFile(target), kNew);
}

}  // namespace
