// The Debian package, built only when KTV_TEST_PACKAGE=1 (it strips the programs and asks
// dpkg-shlibdeps for the dependencies): it holds what cmake --install puts in place, under /usr,
// depends on the libraries the programs link, has no maintainer scripts, and its programs run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "installed_tree.h"

namespace {

namespace fs = std::filesystem;

// The files and links below root, by their paths relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory() || entry.is_symlink())
            files.insert(fs::relative(entry.path(), root).string());
    }
    return files;
}

// What a source install adds for the desktop's caches, which the system's triggers make for the
// package instead.
bool IsDesktopCache(const std::string& file) {
    return (file.rfind("share/mime/", 0) == 0 && file.rfind("share/mime/packages/", 0) != 0) ||
           file == "share/applications/mimeinfo.cache" ||
           file == "share/icons/hicolor/icon-theme.cache";
}

TEST(Package, HoldsTheInstallUnderUsrAndItsProgramsRun) {
    const char* wanted = std::getenv("KTV_TEST_PACKAGE");
    if (wanted == nullptr || std::string(wanted) != "1")
        GTEST_SKIP() << "set KTV_TEST_PACKAGE=1 to build the Debian package";
    if (!HasProgram("dpkg-deb") || !HasProgram("dpkg-shlibdeps"))
        GTEST_SKIP() << "dpkg-shlibdeps is not installed (package dpkg-dev; ./ktv package "
                        "installs it)";
    const InstalledTree& tree = InstalledTree::Shared();
    ASSERT_TRUE(tree.Installed()) << tree.Install().err;

    TempFolder folder;
    const datProgramRun cpack =
        RunProgram({KTV_CPACK_COMMAND, "--config", KTV_BUILD_DIR "/CPackConfig.cmake", "-B",
                    (folder / "out").string()},
                   KTV_BUILD_DIR);
    ASSERT_EQ(cpack.status, 0) << cpack.out << cpack.err;
    // CPack names what it made in its last report line.
    const std::string made = "CPack: - package: ";
    const size_t named = cpack.out.rfind(made);
    ASSERT_NE(named, std::string::npos) << cpack.out;
    const size_t end = cpack.out.find(" generated.", named);
    const std::string package = cpack.out.substr(named + made.size(), end - named - made.size());
    ASSERT_TRUE(fs::is_regular_file(package)) << cpack.out;

    const datProgramRun fields =
        RunProgram({"dpkg-deb", "-f", package, "Package", "Version", "Depends"}, folder.path());
    EXPECT_NE(fields.out.find("Package: ktv818x\nVersion: " KTV_VERSION "\n"), std::string::npos)
        << fields.out;
    EXPECT_NE(fields.out.find("libc6"), std::string::npos) << fields.out;
#ifdef KTV_HAS_WINDOW
    EXPECT_NE(fields.out.find("libqt6widgets6"), std::string::npos) << fields.out;
#endif

    const datProgramRun control =
        RunProgram({"dpkg-deb", "-e", package, (folder / "control").string()}, folder.path());
    ASSERT_EQ(control.status, 0) << control.err;
    EXPECT_EQ(FilesBelow(folder / "control"), (std::set<std::string>{"control", "md5sums"}))
        << "no maintainer scripts";

    const fs::path root = folder / "package root";
    const datProgramRun extract =
        RunProgram({"dpkg-deb", "-x", package, root.string()}, folder.path());
    ASSERT_EQ(extract.status, 0) << extract.err;
    std::set<std::string> installed;
    for (const std::string& file : FilesBelow(tree.Prefix()))
        if (!IsDesktopCache(file)) installed.insert(file);
    EXPECT_EQ(FilesBelow(root / "usr"), installed);

    TempFolder elsewhere;
    const datProgramRun check =
        RunProgram({(root / "usr/bin/ktv818x-cli").string(), "check",
                    (root / "usr/lib/ktv818x/initial/model_07.icf").string()},
                   elsewhere.path());
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("model_07.icf: ok"), std::string::npos) << check.out;
}

}  // namespace
