// print in a build without Qt (the sanitized tests', the Windows cross build): it says so in one
// line and exits 69, writing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/cli_process.h"
#include "support/test_paths.h"

namespace {

TEST(CliPrintWithoutQt, SaysInOneLineThatThisBuildLacksItAndExits69) {
    const TempFolder folder;
    std::filesystem::copy_file(BinPath("initial/model_00.icf"), folder / "radio.icf");
    const datCliRun run = RunCli({"print", "radio.icf", "--pdf", "out.pdf"}, folder.path());
    EXPECT_EQ(run.status, 69);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("ktv818x-cli print: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Qt"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pdf"));
    // The command is listed, so that a script learns why it fails.
    const datCliRun help = RunCli({"--help"}, folder.path());
    EXPECT_NE(help.out.find("  print "), std::string::npos) << help.out;
}

}  // namespace
