// The recovery of unsaved changes after the window was killed: the windowed program runs as a
// process of its own (offscreen, over a temporary home with its own settings, lock and data
// folder), a user edits, the process is killed at once (SIGKILL, as a crash or a power cut), and
// the next start offers the copy.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/recovery_file.h"
#include "app/recovery_keeper.h"
#include "support/test_paths.h"
#include "support/window_process.h"

namespace {

namespace fs = std::filesystem;

// Generous: a loaded machine may take long to start a window.
constexpr int kStartLimitMs = 60000;
// Channel 16's comment in the image.
constexpr size_t kCommentAddress = 0x0F10 + 10 * 48;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the program held after its start: the document's path, whether it is modified, the image.
struct Document {
    std::string path;
    bool modified = false;
    std::vector<uint8_t> image;
};

class KilledWindowTest : public testing::Test {
protected:
    KilledWindowTest() {
        // The program's lock lives in the runtime folder, which must be the user's alone.
        fs::create_directories(m_home / "runtime");
        fs::permissions(m_home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }

    std::vector<std::string> Environment() const {
        const std::string home = m_home.path().string();
        return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home + "/runtime",
                "XDG_CACHE_HOME=" + home + "/cache"};
    }
    fs::path CopyPath() const { return m_home / "data" / "ktv818x" / indRecoveryKeeper::kFileName; }
    std::unique_ptr<WindowProcess> Run(const std::vector<std::string>& arguments) {
        return std::make_unique<WindowProcess>(arguments, Environment(), m_home.path());
    }

    // The copy on disk once it holds comment; none until then.
    std::optional<datRecoveryCopy> CopyWith(const std::string& comment) const {
        datRecoveryCopy copy;
        if (ReadRecoveryFile(FileBytes(CopyPath()), copy) != RecoveryFileResult::kOk ||
            copy.image.size() < kCommentAddress + comment.size() ||
            std::string(copy.image.begin() + kCommentAddress,
                        copy.image.begin() + kCommentAddress + comment.size()) != comment) {
            return std::nullopt;
        }
        return copy;
    }

    // A window where comment is typed, killed once its copy of the change is on disk.
    datRecoveryCopy EditAndKill(const std::string& comment) {
        std::unique_ptr<WindowProcess> window = Run({"edit", comment});
        EXPECT_TRUE(window->WaitFor(
            [&] { return window->Output().find("edited") != std::string::npos; }, kStartLimitMs))
            << window->Output();
        EXPECT_TRUE(window->WaitFor([&] { return CopyWith(comment).has_value(); },
                                    10 * indRecoveryKeeper::kSpacingMs))
            << window->Output();
        window->Kill();
        return CopyWith(comment).value_or(datRecoveryCopy{});
    }

    // Starts the program, answers its offer and reads what it then held.
    Document StartAndAnswer(const std::string& answer) {
        const fs::path out = m_home / "document.bin";
        std::unique_ptr<WindowProcess> window = Run({answer, out.string()});
        int status = -1;
        EXPECT_TRUE(window->WaitForExit(kStartLimitMs, status)) << window->Output();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << window->Output();
        const std::string bytes = FileBytes(out);
        Document document;
        const size_t pathEnd = bytes.find('\n');
        if (pathEnd == std::string::npos || bytes.size() < pathEnd + 3) return document;
        document.path = bytes.substr(0, pathEnd);
        document.modified = bytes[pathEnd + 1] == '1';
        document.image.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pathEnd + 3),
                              bytes.end());
        return document;
    }

    TempFolder m_home;
};

TEST_F(KilledWindowTest, RestoreBringsBackTheChangesOfAKilledWindow) {
    const datRecoveryCopy copy = EditAndKill("HARBOUR");
    ASSERT_FALSE(copy.image.empty());
    EXPECT_EQ(copy.path, "");

    const Document document = StartAndAnswer("restore");
    EXPECT_EQ(document.image, copy.image);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(fs::path(document.path).filename(), "Untitled");
    // The copy stays until the restored document is saved or given up.
    EXPECT_TRUE(fs::exists(CopyPath()));
}

TEST_F(KilledWindowTest, DiscardRemovesTheCopy) {
    ASSERT_FALSE(EditAndKill("MOORING").image.empty());
    const Document document = StartAndAnswer("discard");
    EXPECT_FALSE(document.modified);
    EXPECT_NE(std::string(document.image.begin() + kCommentAddress,
                          document.image.begin() + kCommentAddress + 7),
              "MOORING");
    EXPECT_FALSE(fs::exists(CopyPath()));
}

TEST_F(KilledWindowTest, ASecondInstanceLeavesTheCopyAlone) {
    // The first instance edits and keeps running.
    std::unique_ptr<WindowProcess> first = Run({"edit", "PILOT"});
    ASSERT_TRUE(first->WaitFor([&] { return CopyWith("PILOT").has_value(); }, kStartLimitMs))
        << first->Output();
    const std::string bytes = FileBytes(CopyPath());

    const fs::path out = m_home / "document.bin";
    std::unique_ptr<WindowProcess> second = Run({"restore", out.string()});
    int status = -1;
    ASSERT_TRUE(second->WaitForExit(kStartLimitMs, status)) << second->Output();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // It ended before its window started: no offer, nothing written, the copy as it was.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(FileBytes(CopyPath()), bytes);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(CopyPath().parent_path()))
        ++files;
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(first->IsRunning());
}

}  // namespace
