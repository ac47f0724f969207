// cmake --install into a prefix with blanks in its path: the programs find their data through the
// links in bin/ from any folder, the window starts, shows a page and closes on request, and an
// install without its data ends with the fatal text that names the file it looked for.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "installed_tree.h"
#include "support/cli_process.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Programs() {
    std::vector<std::string> programs{"ktv818x-cli", "ktv818x-radio-sim"};
#ifdef KTV_HAS_WINDOW
    programs.insert(programs.begin(), "ktv818x");
#endif
    return programs;
}

// What a program says when the file it looked for is not there.
std::string CannotOpen(const fs::path& path) {
    return "Cannot open '" + fs::weakly_canonical(path).string() + "'.";
}

TEST(Install, ProgramsAndDataLieTogetherWithRelativeLinksInBin) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_TRUE(tree.Installed()) << tree.Install().out << tree.Install().err;
    for (const std::string& program : Programs()) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(fs::is_symlink(tree.Bin(program)));
        EXPECT_EQ(fs::read_symlink(tree.Bin(program)), fs::path("../lib/ktv818x") / program);
        EXPECT_EQ(access(tree.Bin(program).c_str(), X_OK), 0);
        EXPECT_TRUE(fs::is_regular_file(tree.ProgramFolder() / program));
    }
    for (const char* data : {"KTV818X.OVL", "KTV818XH.OVL", "initial/model_00.icf",
                             "initial/model_15.icf", "icons/app.svg"}) {
        EXPECT_TRUE(fs::is_regular_file(tree.ProgramFolder() / data)) << data;
    }
}

TEST(Install, TheCommandLineChecksAFileFromAnotherFolderThroughItsLink) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_TRUE(tree.Installed()) << tree.Install().err;
    TempFolder elsewhere;
    fs::copy_file(tree.ProgramFolder() / "initial/model_03.icf", elsewhere / "boat 1.icf");
    const datProgramRun byPath =
        RunProgram({tree.Bin("ktv818x-cli").string(), "check", "boat 1.icf"}, elsewhere.path());
    EXPECT_EQ(byPath.status, 0) << byPath.err;
    EXPECT_EQ(byPath.out, "boat 1.icf: ok\n");
    // Started by name from PATH, as a user would.
    const datProgramRun byName =
        RunProgram({"ktv818x-cli", "sheets"}, elsewhere.path(),
                   {"PATH=" + tree.Prefix().string() + "/bin:" + std::getenv("PATH")});
    EXPECT_EQ(byName.status, 0) << byName.err;
    EXPECT_NE(byName.out.find("GI_Sheet_IntCh "), std::string::npos) << byName.out;
}

#ifdef KTV_HAS_WINDOW
// Qt's own trace of what it paints tells from outside when a page's grid is on the screen.
constexpr char kPaintTrace[] = "QT_LOGGING_RULES=qt.widgets.painting.info=true";
constexpr char kGridPainted[] = "of cuiQtGrid(";
constexpr int kStartLimitMs = 60000;

TEST(Install, TheWindowOpensAFileShowsAPageAndClosesOnRequest) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_TRUE(tree.Installed()) << tree.Install().err;
    TempFolder home;
    fs::copy_file(tree.ProgramFolder() / "initial/model_03.icf", home / "boat 1.icf");
    std::vector<std::string> settings = IsolatedSettings(home.path());
    settings.push_back(kPaintTrace);
    bool painted = false;
    const datProgramRun run =
        RunProgramUntil({tree.Bin("ktv818x").string(), "boat 1.icf"}, home.path(), settings,
                        kGridPainted, SIGTERM, kStartLimitMs, painted);
    EXPECT_TRUE(painted) << run.err.substr(0, 2000);
    EXPECT_EQ(run.status, 0) << "signal " << run.signal;
    // It closed the ordinary way: the settings were saved, the opened file first among the
    // recent ones.
    const std::string stored = ReadFile(home / "config/Orva/KT-V818X.conf");
    EXPECT_NE(stored.find("boat 1.icf"), std::string::npos) << stored;
}
#endif

TEST(Install, AnInstallWithoutItsDataEndsWithTheFatalTextNamingTheFile) {
    InstalledTree broken("broken prefix");
    ASSERT_TRUE(broken.Installed()) << broken.Install().err;
    const std::vector<std::string> programs = Programs();
    for (const fs::directory_entry& entry : fs::directory_iterator(broken.ProgramFolder())) {
        if (std::find(programs.begin(), programs.end(), entry.path().filename()) == programs.end())
            fs::remove_all(entry.path());
    }
    TempFolder home;
    fs::copy_file(InstalledTree::Shared().ProgramFolder() / "initial/model_00.icf",
                  home / "boat.icf");
    const std::string expected = CannotOpen(broken.ProgramFolder() / "KTV818X.OVL");
    const datProgramRun cli =
        RunProgram({broken.Bin("ktv818x-cli").string(), "check", "boat.icf"}, home.path());
    EXPECT_EQ(cli.status, 3);
    EXPECT_NE(cli.err.find(expected), std::string::npos) << cli.err;
#ifdef KTV_HAS_WINDOW
    // The window shows the text in a box and on standard error; the box does not keep a signal
    // from ending the program.
    bool told = false;
    const datProgramRun window =
        RunProgramUntil({broken.Bin("ktv818x").string()}, home.path(),
                        IsolatedSettings(home.path()), expected, SIGTERM, kStartLimitMs, told);
    EXPECT_TRUE(told) << window.err.substr(0, 2000);
    EXPECT_EQ(window.signal, SIGTERM);
#endif
}

TEST(Install, APrefixThatCannotBeMadeFailsWithCMakesMessage) {
    // A folder below a plain file can never be made, whoever runs the test (the superuser
    // writes into read-only folders).
    TempFolder folder;
    std::ofstream(folder / "plain file") << "not a folder";
    const datProgramRun run = InstallBuild(folder / "plain file" / "prefix");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("CMake Error"), std::string::npos) << run.err;
}

}  // namespace
