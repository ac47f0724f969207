/*
 * Installs the build with cmake --install under a temporary folder whose path has a blank, and
 * lists environment entries that keep an installed program's files inside a given folder.
 */
#include "installed_tree.h"

const InstalledTree& InstalledTree::Shared() {
    static const InstalledTree tree("usr local");
    return tree;
}

InstalledTree::InstalledTree(const std::string& prefixName)
    : m_prefix(m_folder / "with blanks" / prefixName), m_install(InstallBuild(m_prefix)) {}

datProgramRun InstallBuild(const std::filesystem::path& prefix) {
    return RunProgram({KTV_CMAKE_COMMAND, "--install", KTV_BUILD_DIR, "--prefix", prefix.string()},
                      KTV_BUILD_DIR);
}

std::vector<std::string> IsolatedSettings(const std::filesystem::path& folder) {
    return {"XDG_CONFIG_HOME=" + (folder / "config").string(),
            "XDG_DATA_HOME=" + (folder / "data").string(), "XDG_RUNTIME_DIR=" + folder.string(),
            "QT_QPA_PLATFORM=offscreen"};
}
