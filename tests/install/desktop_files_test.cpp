// The installed desktop files: each passes its validator (skipped with a message where the
// validator is not installed), they name each other consistently, clone files are known by name
// and by their first line, the manual pages format cleanly and hold every command and option of
// the help, and the bash completion offers what the program takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef KTV_HAS_WINDOW
#include <QMimeDatabase>
#endif

#include "installed_tree.h"
#include "support/cli_process.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

// Splits on '\n' only, so a '\r' stays at the end of its line. A last line without a line end is
// kept, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Output of gzip -dc for the page, run in the page's own folder.
std::string Unzipped(const fs::path& page) {
    return RunProgram({"gzip", "-dc", page.string()}, page.parent_path()).out;
}

// On failure, shows what the install wrote to standard error.
#define ASSERT_INSTALLED(tree) ASSERT_TRUE((tree).Installed()) << (tree).Install().err

// The desktop entry, the metainfo, the MIME type and the icons come with the window.
#ifdef KTV_HAS_WINDOW
// The value of key= in a desktop entry.
std::string EntryValue(const std::string& entry, const std::string& key) {
    // Takes the first line anywhere in the entry that starts with key=. A missing key and an empty
    // value both give empty text.
    for (const std::string& line : Lines(entry))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

TEST(DesktopFiles, TheEntryPassesItsValidatorAndNamesTheIconTypeAndProgramInstalled) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    const fs::path entry = tree.Share("applications/ktv818x.desktop");
    const std::string text = ReadFile(entry);
    EXPECT_EQ(EntryValue(text, "Exec"), "ktv818x %f");
    EXPECT_TRUE(fs::exists(tree.Bin("ktv818x")));
    const std::string icon = EntryValue(text, "Icon");
    EXPECT_TRUE(fs::is_regular_file(tree.Share("icons/hicolor/scalable/apps/" + icon + ".svg")));
    EXPECT_TRUE(fs::is_regular_file(tree.Share("icons/hicolor/48x48/apps/" + icon + ".png")));
    const std::string type = EntryValue(text, "MimeType");
    ASSERT_FALSE(type.empty());
    // Only the first type of a list separated by ';' is checked. With no ';', find gives npos and
    // substr takes the whole value. The type must appear as a type="…" attribute in the MIME
    // package.
    EXPECT_NE(ReadFile(tree.Share("mime/packages/ktv818x.xml"))
                  .find("type=\"" + type.substr(0, type.find(';')) + "\""),
              std::string::npos);
    // The skip comes after the file checks, so those checks still run where the validator is
    // missing.
    if (!HasProgram("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    const datProgramRun run = RunProgram({"desktop-file-validate", entry.string()}, tree.Prefix());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "") << "not even a hint";
}

// Validated without the network. The component's ID is the desktop entry's name, which has no
// reverse domain: the project owns no domain to put there yet.
datProgramRun ValidateMetainfo(const fs::path& file) {
    // Run in the file's folder, with the rule about the reverse-domain ID lowered to a note.
    return RunProgram({"appstreamcli", "validate", "--no-net",
                       "--override=cid-desktopapp-is-not-rdns=info", file.string()},
                      file.parent_path());
}

TEST(DesktopFiles, TheMetainfoPassesItsValidatorWithAndWithoutTheScreenshot) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    const fs::path installed = tree.Share("metainfo/ktv818x.metainfo.xml");
    const std::string text = ReadFile(installed);
    const size_t release = text.find("<release ");
    ASSERT_NE(release, std::string::npos);
    // The substring runs from "<release " to the first '>', so finding version at offset 9, the
    // length of "<release ", means that version is the first attribute of the first release
    // listed.
    EXPECT_EQ(
        text.substr(release, text.find('>', release) - release).find("version=\"" KTV_VERSION "\""),
        std::string("<release ").size())
        << "the newest release comes first and is this version";
    if (!HasProgram("appstreamcli"))
        GTEST_SKIP() << "appstreamcli is not installed (package appstream)";
    const datProgramRun plain = ValidateMetainfo(installed);
    EXPECT_EQ(plain.status, 0) << plain.out << plain.err;
    // As the build writes it once the screenshot has a web address.
    std::string withScreenshot =
        ReadFile(fs::path(KTV_SOURCE_DIR) / "desktop/ktv818x.metainfo.xml.in");
    // Each placeholder is replaced at its first occurrence only, and the assertion fails if the
    // template lacks one.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"@KTV_SCREENSHOT_BEGIN@", ""},
          {"@KTV_SCREENSHOT_END@", ""},
          {"@KTV_SCREENSHOT_URL@", "https://example.org/main_window.png"}}) {
        const size_t at = withScreenshot.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        withScreenshot.replace(at, from.size(), to);
    }
    TempFolder folder;
    std::ofstream(folder / "ktv818x.metainfo.xml") << withScreenshot;
    const datProgramRun screenshot = ValidateMetainfo(folder / "ktv818x.metainfo.xml");
    EXPECT_EQ(screenshot.status, 0) << screenshot.out << screenshot.err;
}

TEST(DesktopFiles, CloneFilesAreKnownByTheirNameAndByTheirFirstLine) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    const fs::path system = "/usr/share/mime/mime.cache";
    if (!HasProgram("update-mime-database") || !fs::exists(system))
        GTEST_SKIP() << "the shared MIME database is not installed (package shared-mime-info)";
    // Our type in a database of its own before the system's, as a desktop sees an install under
    // /usr/local.
    TempFolder data;
    fs::create_directories(data / "ours/mime/packages");
    fs::copy_file(tree.Share("mime/packages/ktv818x.xml"), data / "ours/mime/packages/ktv818x.xml");
    const datProgramRun update =
        RunProgram({"update-mime-database", (data / "ours/mime").string()}, data.path());
    ASSERT_EQ(update.status, 0) << update.err;
    fs::create_directories(data / "home");
    const ScopedEnvironment home("XDG_DATA_HOME", (data / "home").string());
    const ScopedEnvironment folders("XDG_DATA_DIRS", (data / "ours").string() + ":/usr/share");

    const std::string initial = ReadFile(tree.ProgramFolder() / "initial/model_00.icf");
    // A clone starts with this first line followed by a line beginning with '#', and carries
    // Windows line ends.
    ASSERT_EQ(initial.rfind("33380001\r\n#", 0), 0u) << "written with Windows line ends";
    std::string unixLines = initial;
    // Erases the '\r' of each CRLF and keeps the '\n'.
    for (size_t at; (at = unixLines.find("\r\n")) != std::string::npos;)
        unixLines.erase(at, 1);
    struct Case {
        const char* name;
        std::string contents;
        bool clone;
    };
    // The .txt case shows that a known other extension wins over clone contents. The "numbers"
    // case shows that the first line alone, without the '#' line after it, is not enough.
    const Case cases[] = {
        {"boat.icf", initial, true},
        {"boat", initial, true},
        {"boat from linux", unixLines, true},
        {"boat.txt", initial, false},
        {"numbers", "33380001\r\n12345678\r\n", false},
        {"notes", "Channel 16 is for distress calls.\n", false},
    };
    TempFolder files;
    const QMimeDatabase types;
    for (const Case& c : cases) {
        // Binary mode, so the contents reach the disk byte for byte, CRLFs included.
        std::ofstream(files / c.name, std::ios::binary) << c.contents;
        const QString type =
            types.mimeTypeForFile(QString::fromStdString((files / c.name).string())).name();
        EXPECT_EQ(type == "application/x-ktv818x-clone", c.clone)
            << c.name << ": " << type.toStdString();
    }
}

TEST(DesktopFiles, TheBitmapIconIs48PixelsSquare) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    const std::string png = ReadFile(tree.Share("icons/hicolor/48x48/apps/ktv818x.png"));
    // Without 24 bytes the header reads below would run past the end. Bytes 1–3 are the letters of
    // the PNG signature.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The width and height, big-endian, in the header chunk.
    auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    EXPECT_EQ(word(16), 48u);
    EXPECT_EQ(word(20), 48u);
}
#endif

TEST(DesktopFiles, ManualPagesFormatWithoutWarnings) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    if (!HasProgram("groff")) GTEST_SKIP() << "groff is not installed (package groff-base)";
    for (const fs::directory_entry& page : fs::directory_iterator(tree.Share("man/man1"))) {
        // The path is passed as $0 so that blanks in the prefix survive the shell. groff's -ww
        // turns on every warning and -z drops the output, so anything on standard error is a
        // warning.
        const datProgramRun run =
            RunProgram({"sh", "-c", "gzip -dc \"$0\" | groff -man -ww -z", page.path().string()},
                       tree.Prefix());
        EXPECT_EQ(run.status, 0) << page.path();
        EXPECT_EQ(run.err, "") << page.path();
    }
}

// The command names the program's help lists, and the long options of a command's help.
std::vector<std::string> HelpCommands(const InstalledTree& tree) {
    // Takes each line after the one reading exactly "Commands:" up to the first empty line, and
    // the name runs from column 2 to the next blank, so "  export  Write…" gives "export".
    const std::string help =
        RunProgram({tree.Bin("ktv818x-cli").string(), "--help"}, tree.Prefix()).out;
    std::vector<std::string> commands;
    bool listing = false;
    for (const std::string& line : Lines(help)) {
        if (listing && line.empty()) break;
        if (listing) commands.push_back(line.substr(2, line.find(' ', 2) - 2));
        listing = listing || line == "Commands:";
    }
    return commands;
}

std::vector<std::string> HelpOptions(const InstalledTree& tree, const std::string& command) {
    // Takes lines starting with "  -" that contain "--", cut at the next blank or '=', so "  -f,
    // --format=FMT" gives "--format".
    const std::string help =
        RunProgram({tree.Bin("ktv818x-cli").string(), command, "--help"}, tree.Prefix()).out;
    std::vector<std::string> options;
    for (const std::string& line : Lines(help)) {
        const size_t at = line.find("--");
        if (line.rfind("  -", 0) != 0 || at == std::string::npos) continue;
        options.push_back(line.substr(at, line.find_first_of(" =", at) - at));
    }
    return options;
}

TEST(DesktopFiles, TheCommandLinesPageHoldsEveryCommandAndOptionOfItsHelp) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    const std::string page = Unzipped(tree.Share("man/man1/ktv818x-cli.1.gz"));
    // Hyphens in the page are written as roff's \-.
    ASSERT_NE(page.find(".SH NAME\nktv818x\\-cli \\- "), std::string::npos) << page.substr(0, 300);
    const std::vector<std::string> commands = HelpCommands(tree);
    ASSERT_GT(commands.size(), 1u);
    for (const std::string& command : commands) {
        EXPECT_NE(page.find("\n.SS " + command), std::string::npos) << command;
        for (const std::string& option : HelpOptions(tree, command)) {
            // Escapes each hyphen and looks for the option in bold, so "--format" is sought as
            // \fB\-\-format\fR.
            std::string roff;
            for (const char c : option)
                roff += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_NE(page.find("\\fB" + roff + "\\fR"), std::string::npos)
                << command << " " << option;
        }
    }
}

// What the completion offers for the words typed so far (the last one being completed), in
// folder.
std::set<std::string> Completions(const InstalledTree& tree, const fs::path& folder,
                                  const std::vector<std::string>& words) {
    // The completion file becomes $0, and the program path then becomes COMP_WORDS[0], followed by
    // the typed words. COMP_CWORD points at the last word, and COMPREPLY is printed one entry per
    // line.
    std::vector<std::string> command{
        "bash", "-c",
        "source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_ktv818x_cli; printf '%s\\n' \"${COMPREPLY[@]}\"",
        tree.Share("bash-completion/completions/ktv818x-cli").string(),
        tree.Bin("ktv818x-cli").string()};
    command.insert(command.end(), words.begin(), words.end());
    std::set<std::string> offered;
    // printf with an empty COMPREPLY still prints one empty line, which is dropped here so that
    // "nothing offered" gives an empty set.
    for (const std::string& line : Lines(RunProgram(command, folder).out))
        if (!line.empty()) offered.insert(line);
    return offered;
}

// The sheet keys the program lists, without their prefix.
std::set<std::string> SheetKeys(const InstalledTree& tree, bool maker) {
    const std::string prefix = "GI_Sheet_";
    std::vector<std::string> command{tree.Bin("ktv818x-cli").string(), "sheets"};
    if (maker) command.push_back("--maker");
    std::set<std::string> keys;
    for (const std::string& line : Lines(RunProgram(command, tree.Prefix()).out))
        keys.insert(line.substr(prefix.size(), line.find(' ') - prefix.size()));
    return keys;
}

TEST(DesktopFiles, TheCompletionOffersCommandsOptionsSheetKeysAndFiles) {
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_INSTALLED(tree);
    TempFolder folder;
    // The blank in this name checks that completed file names keep it.
    std::ofstream(folder / "boat 1.icf") << "";
    std::ofstream(folder / "other.icf") << "";
    // At the top level, help and --help are offered beside the commands the help lists.
    std::set<std::string> commands{"help", "--help"};
    for (const std::string& command : HelpCommands(tree))
        commands.insert(command);
    const std::set<std::string> keys = SheetKeys(tree, false);
    const std::set<std::string> makerKeys = SheetKeys(tree, true);
    ASSERT_TRUE(keys.count("IntCh"));
    ASSERT_GT(makerKeys.size(), keys.size());
    struct Case {
        std::vector<std::string> words;
        std::set<std::string> offered;
    };
    // The lone "=" word mirrors bash, which splits words at '=' before completion. -s stands for
    // --sheet, a key typed with its prefix completes with the prefix kept, --port offers nothing,
    // and a file argument offers the .icf files in the folder.
    const Case cases[] = {
        {{""}, commands},
        {{"ex"}, {"export"}},
        {{"help", "wr"}, {"write"}},
        {{"export", "--f"}, {"--format"}},
        {{"export", "--format", ""}, {"csv", "json"}},
        {{"export", "--format", "=", "j"}, {"json"}},
        {{"export", "--sheet", ""}, keys},
        {{"export", "--maker", "-s", ""}, makerKeys},
        {{"export", "--sheet", "In"}, {"IntCh"}},
        {{"export", "--sheet", "GI_Sheet_In"}, {"GI_Sheet_IntCh"}},
        {{"read", "--port", ""}, {}},
        {{"check", "bo"}, {"boat 1.icf"}},
        {{"check", "boat.icf", ""}, {"boat 1.icf", "other.icf"}},
    };
    for (const Case& c : cases) {
        std::string typed;
        // The typed words are quoted only for the failure message.
        for (const std::string& word : c.words)
            typed += " '" + word + "'";
        EXPECT_EQ(Completions(tree, folder.path(), c.words), c.offered) << "ktv818x-cli" << typed;
    }
}

}  // namespace
