/*
 * Checks on Windows that ReadRegularFile returns a file's whole contents only for a regular file
 * no larger than the limit, and that names with non-ASCII letters and paths past the old length
 * limit reach it. Each test works in its own WinTempFolder.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "windows/windows_test_support.h"

// Reading the files a user names, on Windows.

namespace {

TEST(WinRegularFile, OnlyAWholeFileOfItsSizeIsRead) {
    const WinTempFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "small", "12345"));
    ASSERT_TRUE(CreateDirectoryW(NativePath(folder / "folder").c_str(), nullptr));
    // Every refusal returns kCannotOpen, and only the fault kind says why; error 0 marks a refusal
    // by the reader itself, while only the missing file carries a system error.
    const struct {
        const char* what;
        std::string path;
        size_t limit;
        FileReadResult result;
        datFileFault fault;
        std::string contents;
    } cases[] = {
        {"a file", folder / "small", 5, FileReadResult::kOk, {}, "12345"},
        {"a file over the limit",
         folder / "small",
         4,
         FileReadResult::kCannotOpen,
         {datFileFault::Kind::kTooLarge, 0},
         ""},
        {"a folder",
         folder / "folder",
         100,
         FileReadResult::kCannotOpen,
         {datFileFault::Kind::kNotRegular, 0},
         ""},
        {"the null device",
         "NUL",
         100,
         FileReadResult::kCannotOpen,
         {datFileFault::Kind::kNotRegular, 0},
         ""},
        {"a missing file", folder / "missing", 100, FileReadResult::kCannotOpen,
         datFileFault::System(ERROR_FILE_NOT_FOUND), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded so that the expected "" shows that a refused read also empties the output. The
        // file holds 5 bytes: a limit of 5 passes and 4 fails, so the limit is inclusive.
        std::string contents = "before";
        datFileFault fault;
        EXPECT_EQ(ReadRegularFile(c.path, c.limit, contents, fault), c.result);
        EXPECT_EQ(fault.kind, c.fault.kind);
        EXPECT_EQ(fault.error, c.fault.error);
        EXPECT_EQ(contents, c.contents);
    }
}

TEST(WinRegularFile, NonAsciiAndLongPathsAreRead) {
    const WinTempFolder folder;
    const std::string deep = folder / LongName();
    ASSERT_TRUE(CreateDirectoryW(NativePath(deep).c_str(), nullptr));
    // One name with non-ASCII UTF-8 letters and one path lengthened by LongName. The CR LF comes
    // back unchanged, so nothing is translated on reading.
    for (const std::string& path :
         {folder / "\xC3\x84r\xC3\xB6 \xE8\x88\xB9.csv", deep + "\\a.csv"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(WriteWholeFile(path, "#IntCh\r\n"));
        std::string contents;
        datFileFault fault;
        EXPECT_EQ(ReadRegularFile(path, 100, contents, fault), FileReadResult::kOk);
        EXPECT_EQ(contents, "#IntCh\r\n");
    }
}

}  // namespace
