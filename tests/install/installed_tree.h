#pragma once

#include <filesystem>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

// The build installed with cmake --install into a temporary prefix with blanks in its path, as a
// user's might have: once for the whole test program, or afresh for a test that breaks it.
class InstalledTree {
public:
    // The shared install.
    static const InstalledTree& Shared();

    explicit InstalledTree(const std::string& prefixName);
    InstalledTree(const InstalledTree&) = delete;
    InstalledTree& operator=(const InstalledTree&) = delete;

    bool Installed() const { return m_install.status == 0; }
    // What cmake --install said, for a failure's report.
    const datProgramRun& Install() const { return m_install; }
    const std::filesystem::path& Prefix() const { return m_prefix; }
    std::filesystem::path Bin(const std::string& program) const {
        return m_prefix / "bin" / program;
    }
    std::filesystem::path ProgramFolder() const { return m_prefix / "lib" / "ktv818x"; }
    std::filesystem::path Share(const std::string& relative) const {
        return m_prefix / "share" / relative;
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_prefix;
    datProgramRun m_install;
};

// cmake --install of the build into prefix.
datProgramRun InstallBuild(const std::filesystem::path& prefix);

// The settings that keep an installed program away from the user's own files and screen:
// settings and data folders in folder, and Qt's offscreen platform.
std::vector<std::string> IsolatedSettings(const std::filesystem::path& folder);
