#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/data_folder.h"
#include "platform/path_parts.h"
#include "platform/process.h"
#include "platform/system_error_text.h"
#include "platform/win_wide_text.h"
#include "windows/windows_test_support.h"

// The facts of the process and the system's words, on Windows.

namespace {

TEST(WinProcess, TheProgramKnowsItsOwnPath) {
    const std::string path = ExecutablePath();
    EXPECT_EQ(FileNameOf(path), "test_windows.exe");
    EXPECT_NE(GetFileAttributesW(WideFromUtf8(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WinProcess, TheSystemsWordsAreOneLineWithoutAFullStop) {
    for (const int error : {ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND, ERROR_BAD_COMMAND,
                            ERROR_OPERATION_ABORTED, ERROR_SHARING_VIOLATION}) {
        SCOPED_TRACE(error);
        const std::string text = SystemErrorText(error);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
    // A number the system has no words for is named as a number.
    EXPECT_EQ(SystemErrorText(0x2FFFFFFF), "Windows error 805306367");
}

TEST(WinProcess, TheDataFolderFollowsLocalAppDataWhateverItsLetters) {
    const WinTempFolder folder;
    const wchar_t* before = _wgetenv(L"LOCALAPPDATA");
    const std::wstring saved = before ? before : L"";
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", WideFromUtf8(folder.path()).c_str()), 0);
    EXPECT_EQ(UserDataFolder(), folder / "ktv818x");
    // A relative value is none: the system's own answer counts then.
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", L"relative"), 0);
    EXPECT_NE(UserDataFolder(), "relative\\ktv818x");
    EXPECT_EQ(FileNameOf(UserDataFolder()), "ktv818x");
    _wputenv_s(L"LOCALAPPDATA", saved.c_str());
}

}  // namespace
