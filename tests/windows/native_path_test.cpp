/*
 * Checks the way between the program's UTF-8 path texts and the UTF-16 paths of Windows.
 * NativePath leaves a short path as given and gives a long one the "\\?\" form, which PathText
 * takes off again; a name with a lone surrogate must open by the text it is listed as, and
 * OpenFile takes the program's text.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"
#include "windows/windows_test_support.h"

// Paths between the program's UTF-8 texts and the file system's UTF-16, on Windows.

namespace {

// Each row pairs the program's text with the exact native path expected.
TEST(NativePath, AShortPathStaysAsGivenAndALongOneTakesTheLongForm) {
    const struct {
        const char* what;
        std::string path;
        std::wstring native;
    } cases[] = {
        {"relative", "radios\\b\xC3\xB6\xC3\xB6t.icf", L"radios\\b\u00F6\u00F6t.icf"},
        {"absolute", "C:/Radios/boat.icf", L"C:/Radios/boat.icf"},
        {"a device", "\\\\.\\COM12", L"\\\\.\\COM12"},
        {"long", "C:\\" + LongName() + "\\boat.icf",
         L"\\\\?\\C:\\" + WideFromUtf8(LongName()) + L"\\boat.icf"},
        {"long, with forward slashes and a dot", "C:/" + LongName() + "/./boat.icf",
         L"\\\\?\\C:\\" + WideFromUtf8(LongName()) + L"\\boat.icf"},
        {"long on a share", "\\\\server\\share\\" + LongName(),
         L"\\\\?\\UNC\\server\\share\\" + WideFromUtf8(LongName())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NativePath(c.path).native(), c.native);
    }
    // Back to the program's text, without the long form's prefix.
    EXPECT_EQ(PathText(std::wstring(L"\\\\?\\C:\\a\\b\u00F6.icf")), "C:\\a\\b\xC3\xB6.icf");
    EXPECT_EQ(PathText(std::wstring(L"\\\\?\\UNC\\server\\share\\a")), "\\\\server\\share\\a");
}

// A lone surrogate is not valid UTF-16, so this passes only if PathText turns it into a text that
// NativePath turns back into the same name; the test is skipped where the file system refuses such
// a name.
TEST(NativePath, ANameWithALoneSurrogateOpensByTheTextItIsListedAs) {
    const WinTempFolder folder;
    const std::wstring name = std::wstring(L"odd") + wchar_t(0xD800) + L".icf";
    const std::wstring full = NativePath(folder.path()).native() + L"\\" + name;
    {
        const cmcWinHandle file(CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.IsOpen()) GTEST_SKIP() << "this file system takes no lone surrogate in a name";
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file.get(), "x", 1, &written, nullptr));
    }
    std::string listed;
    // The folder holds only the file just made, so the loop leaves its listed name.
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(folder.path())))
        listed = PathText(entry.path());
    ASSERT_FALSE(listed.empty());
    std::string contents;
    datFileFault fault;
    EXPECT_EQ(ReadRegularFile(listed, 10, contents, fault), FileReadResult::kOk);
    EXPECT_EQ(contents, "x");
}

TEST(NativePath, OpenFileTakesTheProgramsText) {
    const WinTempFolder folder;
    const std::string path = folder / "\xC3\x9C\xE8\x88\xB9.OVL";
    ASSERT_TRUE(WriteWholeFile(path, "#GI_Sys_AppTitle\r\n"));
    std::FILE* file = OpenFile(path, "rb");
    ASSERT_NE(file, nullptr);
    char buffer[32] = {};
    // The 16 characters of the title line plus CR LF make 18 bytes; "rb" keeps them untranslated,
    // and the zeroed buffer ends the string after them.
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file), 18u);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer), "#GI_Sys_AppTitle\r\n");
}

}  // namespace
