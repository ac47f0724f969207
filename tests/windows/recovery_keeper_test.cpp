#include "app/recovery_keeper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/recovery_place.h"
#include "support/fake_recovery_place.h"
#include "support/manual_scheduler.h"
#include "windows/windows_test_support.h"

// The recovery copy in a data folder whose name has letters beyond ASCII, as a user's
// %LOCALAPPDATA% has where the account's name does: every file call must take the UTF-16 path.

namespace {

TEST(WinRecoveryKeeper, TheCopyIsWrittenFoundMovedAsideAndRemovedInAFolderOfAnyName) {
    const WinTempFolder folder;
    FakeRecoveryPlace place(folder.path());
    ManualScheduler scheduler;
    const datRecoveryCopy copy{"C:\\Boote\\B\xC3\xB6\xC3\xB6t.icf", 3, 1796998985,
                               std::vector<uint8_t>(18224, 0x5A)};
    bool warned = false;
    indRecoveryKeeper keeper(
        place, scheduler, scheduler, [&] { return std::optional(copy); },
        [&](const std::string&) { warned = true; });

    keeper.Start(true);
    scheduler.Advance(indRecoveryKeeper::kDelayMs);
    EXPECT_FALSE(warned);
    // Compared as a whole: a difference in 18 kB of image is no reading matter.
    EXPECT_TRUE(ReadWholeFile(folder / indRecoveryKeeper::kFileName) == RecoveryFileBytes(copy));
    const datRecoveryFinding found = keeper.Find();
    ASSERT_EQ(found.kind, datRecoveryFinding::Kind::kCopy);
    EXPECT_EQ(found.copy, copy);

    const std::optional<std::string> aside = keeper.MoveAside();
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->rfind(folder.path() + "\\", 0), 0u) << *aside;
    EXPECT_TRUE(ReadWholeFile(*aside) == RecoveryFileBytes(copy));
    EXPECT_EQ(keeper.Find().kind, datRecoveryFinding::Kind::kNone);

    keeper.DocumentChanged(true);
    scheduler.Advance(indRecoveryKeeper::kSpacingMs);
    ASSERT_EQ(keeper.Find().kind, datRecoveryFinding::Kind::kCopy);
    // Nothing left unsaved: the copy goes.
    keeper.DocumentChanged(false);
    EXPECT_EQ(keeper.Find().kind, datRecoveryFinding::Kind::kNone);
    EXPECT_TRUE(ReadWholeFile(*aside) == RecoveryFileBytes(copy));
}

TEST(WinRecoveryKeeper, TheDocumentsTimeIsReadWhateverItsName) {
    const WinTempFolder folder;
    const std::string document = folder / "B\xC3\xB6\xC3\xB6t \xE8\x88\xB9.icf";
    const cmcUserRecoveryPlace place;
    EXPECT_EQ(place.ModifiedSeconds(document), std::nullopt);
    ASSERT_TRUE(WriteWholeFile(document, "image"));
    const std::optional<int64_t> written = place.ModifiedSeconds(document);
    ASSERT_TRUE(written.has_value());
    // Written just now, by the system's clock; a day covers any file system's rounding.
    EXPECT_LT(std::abs(*written - place.NowSeconds()), 86400);
}

}  // namespace
