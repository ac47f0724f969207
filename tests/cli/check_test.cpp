// check: every file error code the Open command reports, each from a sound file spoilt in one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

// Reads the reference document whose check passes; every case spoils a copy of this text in one
// place.
std::string SoundFile() {
    return ReadFile(BinPath("initial/model_00.icf"));
}

// Changes only the first occurrence of from. If from is absent, the test is marked failed but the
// text comes back unchanged, so the remaining checks still run.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The record of 0x0EE0 with the layout byte (0x0EEA) changed to 3.
std::string WithLayoutByte3(const std::string& text) {
    // Finds the record line that starts "0EE010" just after a newline. The byte's hex pair is
    // reached by skipping the newline (1), the four-digit address and two-digit count (6), and ten
    // bytes of two digits each (2 * 0x0A). For a newline at 100, the pair starts at 127.
    const size_t at = text.find("\n0EE010");
    EXPECT_NE(at, std::string::npos);
    std::string changed = text;
    const size_t digit = at + 1 + 6 + 2 * 0x0A;
    changed.replace(digit, 2, "03");
    return changed;
}

std::string WithoutLastRecord(const std::string& text) {
    // Expects text ending in a newline. Starting the search two characters from the end skips that
    // final newline, so the search finds the one before the last line. For "A\nB\n", it finds the
    // newline after A, and the result is "A\n".
    const size_t end = text.rfind('\n', text.size() - 2);
    return text.substr(0, end + 1);
}

TEST(CliCheck, PrintsOkOrTheErrorTextAndExitsWithTheFirstFailingCode) {
    TempFolder folder;
    const std::string sound = SoundFile();
    struct Case {
        const char* name;
        std::string contents;
        int code;
        int lines;  // a damaged file's first damaged line stands on a line of its own
    };
    // Each case spoils the sound file in one way and carries its own exit code, 3 to 8. Only the
    // format case prints two lines, because its damaged line is reported on a line of its own.
    const std::vector<Case> cases = {
        {"model.icf", Replace(sound, "33380001", "33390001"), 3, 1},
        {"extra.icf", Replace(sound, "33380001", "33380002"), 4, 1},
        {"maprev.icf", Replace(sound, "#MapRev=2", "#MapRev=3"), 5, 1},
        {"format.icf", Replace(sound, "33380001", "3338000A"), 6, 2},
        {"coverage.icf", WithoutLastRecord(sound), 7, 1},
        {"layout.icf", WithLayoutByte3(sound), 8, 1},
    };
    // The argument list starts with sound.icf and missing.icf. missing.icf is never written; each
    // damaged file is appended after it in the loop.
    std::ofstream(folder / "sound.icf", std::ios::binary) << sound;
    std::vector<std::string> arguments{"check", "sound.icf", "missing.icf"};
    // sound.icf's line, and missing.icf's with the system's reason on a second one.
    long lines = 3;
    for (const Case& c : cases) {
        std::ofstream(folder / c.name, std::ios::binary) << c.contents;
        // Checked alone, each file must exit with its own code. Its output must begin with "name:
        // ", must not report ok, and must hold exactly the case's number of lines.
        const datCliRun one = RunCli({"check", c.name}, folder.path());
        EXPECT_EQ(one.status, c.code) << c.name << "\n" << one.err;
        EXPECT_EQ(one.out.rfind(std::string(c.name) + ": ", 0), 0u) << one.out;
        EXPECT_EQ(one.out.find(": ok"), std::string::npos) << one.out;
        EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), c.lines) << one.out;
        arguments.push_back(c.name);
        lines += c.lines;
    }
    // Checked together, the exit status is the code of the first failing file in argument order.
    // That is missing.icf with 1, even though later files fail with codes 3 to 8. The line count
    // is the sum of every file's lines.
    const datCliRun all = RunCli(arguments, folder.path());
    EXPECT_EQ(all.status, 1) << "the first failing file is the missing one";
    EXPECT_EQ(all.out.rfind("sound.icf: ok\nmissing.icf: ", 0), 0u) << all.out;
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), lines);
}

TEST(CliCheck, ErrorTextsAreTheOverlaysAndDiffer) {
    TempFolder folder;
    const std::string sound = SoundFile();
    std::ofstream(folder / "model.icf", std::ios::binary) << Replace(sound, "33380001", "33390001");
    std::ofstream(folder / "format.icf", std::ios::binary)
        << Replace(sound, "33380001", "3338000A");
    const datCliRun model = RunCli({"check", "model.icf"}, folder.path());
    const datCliRun format = RunCli({"check", "format.icf"}, folder.path());
    // Keeps the text after the first ": ", so the two file names do not make the texts differ.
    const std::string modelText = model.out.substr(model.out.find(": ") + 2);
    const std::string formatText = format.out.substr(format.out.find(": ") + 2);
    EXPECT_NE(modelText, formatText);
    // The damaged file's text, then the file and its first damaged line (the header).
    EXPECT_NE(formatText.find("\nFirst damaged line: line 1 of format.icf.\n"), std::string::npos)
        << formatText;
    EXPECT_FALSE(modelText.empty());
    EXPECT_EQ(model.err, "") << "check reports on standard output only";
}

}  // namespace
