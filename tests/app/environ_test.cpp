/*
 * Tests that indEnviron loads its settings from a settings store, checks them and saves them back.
 * Each test builds environments from one shared store, fake instance lock and fake screen, and
 * ending an environment's life is what writes and flushes its settings. The cases cover
 * first-start defaults sized to the screen, the stored layout of each key, clamping, per-key
 * fallback for the later sections and a full reset on damage. They also cover failed writes and
 * flushes, a second instance that never touches the store, and the column-width and help-window
 * keys.
 */
#include "app/environ.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "support/fake_instance_lock.h"
#include "support/fake_screen.h"
#include "support/memory_settings_store.h"

namespace {

// Every settings key the tests inspect sits under this root, joined with a backslash.
const std::string kRoot = "Software\\Orva\\KT-V818X";
const std::string kGlobal = kRoot + "\\Global";
const std::string kRecentList = kRoot + "\\Recent File List";
const std::string kView = kRoot + "\\View Option";
const std::string kWindow = kRoot + "\\Window Position";
const std::string kSetup = kRoot + "\\Setup";
const std::string kSafety = kRoot + "\\Safety";
const std::string kStart = kRoot + "\\Start";
const std::string kDiagnostics = kRoot + "\\Diagnostics";
const std::string kPageViews = kRoot + "\\Page Views";

// Compares field by field, so a field added to datSettings but not listed here goes unchecked by
// every equality expectation in these tests.
bool operator==(const datSettings& a, const datSettings& b) {
    return a.stamp == b.stamp && a.fontSizePercentage == b.fontSizePercentage &&
           a.toolbarVisible == b.toolbarVisible && a.fontSizePrinter == b.fontSizePrinter &&
           a.comPort == b.comPort && a.comSpeedHigh == b.comSpeedHigh &&
           a.currentDirectory == b.currentDirectory && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height && a.splitterV == b.splitterV &&
           a.modelType == b.modelType && a.chListType == b.chListType &&
           a.reviewBeforeWrite == b.reviewBeforeWrite && a.verifyAfterWrite == b.verifyAfterWrite &&
           a.backupMaxFiles == b.backupMaxFiles && a.backupMaxDays == b.backupMaxDays &&
           a.reopenLastDocument == b.reopenLastDocument && a.lastDocument == b.lastDocument &&
           a.lastPage == b.lastPage && a.startHintDismissed == b.startHintDismissed &&
           a.simulatedPort == b.simulatedPort && a.wireLog == b.wireLog &&
           a.usedRowsOnly == b.usedRowsOnly;
}

// The settings of a user who has changed everything away from its default.
datSettings Customised() {
    // Each value differs from its default so that a lost or defaulted value shows up in a
    // comparison; simulatedPort stays unset because it is never stored, and the negative left
    // shows window positions are kept as they are.
    datSettings settings;
    settings.stamp = indEnviron::kStamp;
    settings.fontSizePercentage = 150;
    settings.toolbarVisible = 0;
    settings.fontSizePrinter = 11;
    settings.comPort = 7;
    settings.comSpeedHigh = 1;
    settings.currentDirectory = "/home/skipper/radios";
    settings.left = -20;
    settings.top = 30;
    settings.width = 1200;
    settings.height = 900;
    settings.splitterV = 310;
    settings.modelType = 13;
    settings.chListType = 1;
    settings.reviewBeforeWrite = 0;
    settings.verifyAfterWrite = 0;
    settings.backupMaxFiles = 50;
    settings.backupMaxDays = 30;
    settings.reopenLastDocument = 1;
    settings.lastDocument = "/home/skipper/radios/b.icf";
    settings.lastPage = "GI_Sheet_Waypoint";
    settings.startHintDismissed = 1;
    settings.wireLog = 1;
    settings.usedRowsOnly = 5;
    return settings;
}

// The settings a first start on a 1024 x 768 screen gets.
datSettings Defaults() {
    // Only the stamp and the window rectangle differ from a default-constructed datSettings; the
    // rectangle is the one a 1024 x 768 screen gets.
    datSettings settings;
    settings.stamp = indEnviron::kStamp;
    settings.left = 112;
    settings.top = 50;
    settings.width = 800;
    settings.height = 600;
    return settings;
}

// heldLocks is declared before lock because lock takes a reference to it when constructed; a
// second FakeInstanceLock on the same set plays another running instance.
class Environ : public testing::Test {
protected:
    // Each call reads the store afresh, the way a new program start would.
    std::unique_ptr<indEnviron> Start() {
        return std::make_unique<indEnviron>(store, lock, screen);
    }

    // Runs the program once with the customised settings and three recent files, so that the
    // store holds a complete, valid set.
    void StoreCustomisedSet() {
        // The environment is destroyed when this function returns, and that destruction saves the
        // set: the next test checks exactly one flush.
        auto environ = Start();
        environ->Settings() = Customised();
        // Pushing c, then b, then a to the front leaves a at index 0 and c at index 2.
        environ->Recent().PushFront("/home/skipper/radios/c.icf");
        environ->Recent().PushFront("/home/skipper/radios/b.icf");
        environ->Recent().PushFront("/home/skipper/radios/a.icf");
    }

    MemorySettingsStore store;
    std::set<std::string> heldLocks;
    FakeInstanceLock lock{heldLocks};
    FakeScreen screen;
};

// A screen size with the window rectangle expected on it.
struct ScreenCase {
    cmcScreenSize screen;
    int32_t left, top, width, height;
};

class EnvironDefaults : public Environ, public testing::WithParamInterface<ScreenCase> {};

TEST_P(EnvironDefaults, AnEmptyStoreStartsWithTheDefaultsAndAWindowFittedToTheScreen) {
    screen.SetSize(GetParam().screen);
    auto environ = Start();
    ASSERT_TRUE(environ->IsFirstInstance());
    datSettings expected = Defaults();
    expected.left = GetParam().left;
    expected.top = GetParam().top;
    expected.width = GetParam().width;
    expected.height = GetParam().height;
    EXPECT_TRUE(environ->Settings() == expected);
    EXPECT_EQ(environ->Recent().Count(), 0);
    EXPECT_TRUE(environ->StartedFromDefaults());
}

// The numbers fit a window of at most 800 x 600 and at most nine tenths of the screen, centred
// across and with three tenths of the spare height above. For 801 x 601: width 720, height 540,
// left (801 - 720) / 2 = 40, top 61 * 0.3 = 18.
INSTANTIATE_TEST_SUITE_P(Screens, EnvironDefaults,
                         testing::Values(ScreenCase{{1024, 768}, 112, 50, 800, 600},
                                         ScreenCase{{640, 480}, 32, 14, 576, 432},
                                         ScreenCase{{1920, 1080}, 560, 144, 800, 600},
                                         ScreenCase{{801, 601}, 40, 18, 720, 540}));

TEST_F(Environ, SavesEveryValueUnderItsKeyAndReadsItBack) {
    StoreCustomisedSet();
    // One finished run gives one flush, and what was flushed is what the checks below read.
    EXPECT_EQ(store.FlushCount(), 1);
    const MemorySettingsStore::Contents& saved = store.Flushed();
    using Values = std::map<std::string, MemorySettingsStore::Value>;
    // The stamp is stored under the name BBT; a different number there counts as damage, as
    // EnvironDamage shows.
    EXPECT_EQ(saved.at(kGlobal), (Values{{"BBT", 753951},
                                         {"ComPort", 7},
                                         {"ComSpeedHigh", 1},
                                         {"Current Directory", "/home/skipper/radios"}}));
    const Values& recent = saved.at(kRecentList);
    // The list always takes ten slots, Recent0 to Recent9, and the slots without a file are
    // written as empty texts.
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.at("Recent0"), MemorySettingsStore::Value("/home/skipper/radios/a.icf"));
    EXPECT_EQ(recent.at("Recent2"), MemorySettingsStore::Value("/home/skipper/radios/c.icf"));
    EXPECT_EQ(recent.at("Recent3"), MemorySettingsStore::Value(""));
    EXPECT_EQ(recent.at("Recent9"), MemorySettingsStore::Value(""));
    EXPECT_EQ(
        saved.at(kView),
        (Values{{"FontSize Percentage", 150}, {"Toolbar Visible", 0}, {"FontSize Printer", 11}}));
    EXPECT_EQ(
        saved.at(kWindow),
        (Values{{"Left", -20}, {"Top", 30}, {"Width", 1200}, {"Height", 900}, {"SplitterV", 310}}));
    EXPECT_EQ(saved.at(kSetup), (Values{{"ModelType", 13}, {"ChListType", 1}}));
    EXPECT_EQ(saved.at(kSafety), (Values{{"ReviewBeforeWrite", 0},
                                         {"VerifyAfterWrite", 0},
                                         {"BackupMaxFiles", 50},
                                         {"BackupMaxDays", 30}}));
    EXPECT_EQ(saved.at(kStart), (Values{{"ReopenLastDocument", 1},
                                        {"LastDocument", "/home/skipper/radios/b.icf"},
                                        {"LastPage", "GI_Sheet_Waypoint"},
                                        {"HintDismissed", 1}}));
    EXPECT_EQ(saved.at(kDiagnostics), (Values{{"WireLog", 1}}));
    EXPECT_EQ(saved.at(kPageViews), (Values{{"UsedRowsOnly", 5}}));

    auto environ = Start();
    EXPECT_TRUE(environ->Settings() == Customised());
    // The empty texts stored beyond the third file come back as one empty entry.
    ASSERT_EQ(environ->Recent().Count(), 4);
    EXPECT_EQ(environ->Recent().Path(0), "/home/skipper/radios/a.icf");
    EXPECT_EQ(environ->Recent().Path(2), "/home/skipper/radios/c.icf");
    EXPECT_EQ(environ->Recent().Path(3), "");
}

struct ClampCase {
    const char* key;
    const char* name;
    int32_t stored;
    // Pointer to the member of datSettings that the stored value lands in, so one test body serves
    // every field.
    int32_t datSettings::*field;
    int32_t read;
};

class EnvironClamps : public Environ, public testing::WithParamInterface<ClampCase> {};

TEST_P(EnvironClamps, ValuesOutOfRangeAreBroughtIntoRange) {
    StoreCustomisedSet();
    // Overwrites one value in an otherwise complete, valid set, then starts again to see how that
    // value is read.
    store.Put(kRoot + "\\" + GetParam().key, GetParam().name, GetParam().stored);
    auto environ = Start();
    EXPECT_EQ(environ->Settings().*GetParam().field, GetParam().read);
    // An unchanged splitterV shows that an out-of-range value is clamped and does not count as
    // damage that resets the whole set.
    EXPECT_EQ(environ->Settings().splitterV, 310);  // the rest as stored
}

// The cases pin the limits: port 1 to 256, percentage 25 to 1000, printer size 8 to 12, up to
// 36500 days, at least one backup file, page view rows 0 to 7, flags to 0 or 1 (-7 becomes 1).
// Model type 16 and a top of -5000 are kept.
INSTANTIATE_TEST_SUITE_P(
    Values, EnvironClamps,
    testing::Values(
        ClampCase{"Global", "ComPort", 0, &datSettings::comPort, 1},
        ClampCase{"Global", "ComPort", 300, &datSettings::comPort, 256},
        ClampCase{"Global", "ComPort", 256, &datSettings::comPort, 256},
        ClampCase{"Global", "ComSpeedHigh", -1, &datSettings::comSpeedHigh, 0},
        ClampCase{"Global", "ComSpeedHigh", 2, &datSettings::comSpeedHigh, 1},
        ClampCase{"View Option", "FontSize Percentage", 10, &datSettings::fontSizePercentage, 25},
        ClampCase{"View Option", "FontSize Percentage", 5000, &datSettings::fontSizePercentage,
                  1000},
        ClampCase{"View Option", "Toolbar Visible", -7, &datSettings::toolbarVisible, 1},
        ClampCase{"View Option", "FontSize Printer", 20, &datSettings::fontSizePrinter, 12},
        ClampCase{"View Option", "FontSize Printer", 7, &datSettings::fontSizePrinter, 8},
        ClampCase{"Setup", "ChListType", 2, &datSettings::chListType, 1},
        ClampCase{"Setup", "ModelType", 16, &datSettings::modelType, 16},
        ClampCase{"Window Position", "Top", -5000, &datSettings::top, -5000},
        ClampCase{"Safety", "ReviewBeforeWrite", 5, &datSettings::reviewBeforeWrite, 1},
        ClampCase{"Safety", "BackupMaxFiles", 0, &datSettings::backupMaxFiles, 1},
        ClampCase{"Safety", "BackupMaxDays", 100000, &datSettings::backupMaxDays, 36500},
        ClampCase{"Start", "ReopenLastDocument", -3, &datSettings::reopenLastDocument, 1},
        ClampCase{"Start", "HintDismissed", 9, &datSettings::startHintDismissed, 1},
        ClampCase{"Diagnostics", "WireLog", 5, &datSettings::wireLog, 1},
        ClampCase{"Page Views", "UsedRowsOnly", 8, &datSettings::usedRowsOnly, 7},
        ClampCase{"Page Views", "UsedRowsOnly", -1, &datSettings::usedRowsOnly, 0}));

// The safety, start, diagnostics and page view settings came later than the others: a store
// without them (or with one of them damaged) keeps every other setting and gives those their
// defaults.
TEST_F(Environ, AStoreWithoutTheLaterSettingsKeepsTheRestAndTakesTheirDefaults) {
    StoreCustomisedSet();
    // Deleting whole keys of the later sections must not count as damage, unlike deleting the
    // Setup key in EnvironDamage.
    store.DeleteKey(kSafety);
    store.DeleteKey(kStart);
    store.DeleteKey(kPageViews);
    datSettings expected = Customised();
    const datSettings defaults;
    expected.reviewBeforeWrite = defaults.reviewBeforeWrite;
    expected.verifyAfterWrite = defaults.verifyAfterWrite;
    expected.backupMaxFiles = defaults.backupMaxFiles;
    expected.backupMaxDays = defaults.backupMaxDays;
    expected.reopenLastDocument = defaults.reopenLastDocument;
    expected.lastDocument = defaults.lastDocument;
    expected.lastPage = defaults.lastPage;
    expected.startHintDismissed = defaults.startHintDismissed;
    expected.usedRowsOnly = defaults.usedRowsOnly;
    auto environ = Start();
    EXPECT_TRUE(environ->Settings() == expected);
    EXPECT_FALSE(environ->StartedFromDefaults()) << "the rest is the user's";
    EXPECT_FALSE(environ->IsFirstStart());
    // The hint is shown only on a first start, so a store that has the older sections keeps it
    // hidden even though startHintDismissed takes its default.
    EXPECT_FALSE(environ->ShowsStartHint()) << "a user of an older version";
    environ.reset();

    StoreCustomisedSet();
    // A value of the wrong type in a later section defaults only that value, where the same damage
    // in an older section resets everything.
    store.Put(kSafety, "BackupMaxDays", "a year");
    store.Put(kStart, "LastDocument", 12);
    expected = Customised();
    expected.backupMaxDays = defaults.backupMaxDays;
    expected.lastDocument = defaults.lastDocument;
    EXPECT_TRUE(Start()->Settings() == expected);

    // The diagnostics came later still: the wire log stays off.
    StoreCustomisedSet();
    store.DeleteKey(kDiagnostics);
    expected = Customised();
    expected.wireLog = defaults.wireLog;
    EXPECT_TRUE(Start()->Settings() == expected);
}

// The port of a simulated radio is for one run: the stored port stays the user's.
TEST_F(Environ, TheSimulatedRadiosPortIsNeverStored) {
    {
        auto environ = Start();
        environ->Settings().comPort = 4;
        // simulatedPort is set alongside comPort to show that only comPort reaches the store.
        environ->Settings().simulatedPort = 9;
    }
    EXPECT_EQ(store.Flushed().at(kGlobal).at("ComPort"), MemorySettingsStore::Value(4));
    auto environ = Start();
    EXPECT_EQ(environ->Settings().simulatedPort, 0);
    // With simulatedPort read back as 0, the clone port is the stored port.
    EXPECT_EQ(ClonePort(environ->Settings()), 4);
}

TEST_F(Environ, OnlyAStartWithoutSettingsShowsTheHintUntilItIsDismissed) {
    {
        auto environ = Start();
        EXPECT_TRUE(environ->IsFirstStart());
        EXPECT_TRUE(environ->ShowsStartHint());
    }
    // Settings there, even damaged ones: not a first start.
    for (const bool damaged : {false, true}) {
        // Writing a wrong stamp damages the set, yet an existing store still means the program has
        // run before.
        if (damaged) store.Put(kGlobal, "BBT", 1);
        auto environ = Start();
        EXPECT_FALSE(environ->IsFirstStart()) << damaged;
        EXPECT_FALSE(environ->ShowsStartHint()) << damaged;
    }
}

TEST_F(Environ, TheHintsDismissalIsStoredAtOnceAndHoldsWithoutOtherSettings) {
    auto environ = Start();
    // The dismissal must reach the store before the environment is destroyed, which the flushed
    // contents check next.
    environ->DismissStartHint();
    EXPECT_FALSE(environ->ShowsStartHint());
    // Before the program ends, and alone: the program may never reach its end.
    EXPECT_EQ(store.Flushed(), (MemorySettingsStore::Contents{{kStart, {{"HintDismissed", 1}}}}));

    // The program is killed now: the next start finds only what was flushed.
    MemorySettingsStore afterKill;
    // Copies only flushed values into a new store, so nothing written after the last flush
    // survives the simulated kill.
    for (const auto& [key, values] : store.Flushed())
        for (const auto& [name, value] : values)
            afterKill.Put(key, name, value);
    // A fresh lock set keeps the dead instance's lock from making the next start a second
    // instance.
    std::set<std::string> otherLocks;
    FakeInstanceLock otherLock(otherLocks);
    indEnviron next(afterKill, otherLock, screen);
    // A store holding only the dismissal still counts as a first start, but the hint stays
    // dismissed.
    EXPECT_TRUE(next.IsFirstStart());
    EXPECT_FALSE(next.ShowsStartHint());
    EXPECT_EQ(next.Settings().startHintDismissed, 1);
}

struct Damage {
    const char* what;
    std::function<void(MemorySettingsStore&)> apply;
};

class EnvironDamage : public Environ, public testing::WithParamInterface<Damage> {};

// Any of these faults in an older section or the recent list throws away the whole set, recent
// files included, and gives the defaults.
TEST_P(EnvironDamage, ResetsEverySettingTheRecentListIncluded) {
    StoreCustomisedSet();
    GetParam().apply(store);
    auto environ = Start();
    EXPECT_TRUE(environ->Settings() == Defaults());
    EXPECT_EQ(environ->Recent().Count(), 0);
    EXPECT_TRUE(environ->StartedFromDefaults());
}

INSTANTIATE_TEST_SUITE_P(
    Store, EnvironDamage,
    testing::Values(
        Damage{"another stamp", [](MemorySettingsStore& s) { s.Put(kGlobal, "BBT", 753950); }},
        Damage{"no SplitterV", [](MemorySettingsStore& s) { s.Erase(kWindow, "SplitterV"); }},
        Damage{"no FontSize Printer",
               [](MemorySettingsStore& s) { s.Erase(kView, "FontSize Printer"); }},
        Damage{"no Setup key", [](MemorySettingsStore& s) { s.DeleteKey(kSetup); }},
        Damage{"no Recent File List key", [](MemorySettingsStore& s) { s.DeleteKey(kRecentList); }},
        Damage{"ComPort as a text",
               [](MemorySettingsStore& s) { s.Put(kGlobal, "ComPort", "COM3"); }},
        Damage{"Current Directory as a number",
               [](MemorySettingsStore& s) { s.Put(kGlobal, "Current Directory", 5); }},
        Damage{"Recent4 as a number",
               [](MemorySettingsStore& s) { s.Put(kRecentList, "Recent4", 0); }}),
    [](const testing::TestParamInfo<Damage>& info) {
        // Test names drop the spaces of each description, since parameterised test names may hold
        // only letters, digits and underscores.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Environ, MissingTextsReadAsEmpty) {
    StoreCustomisedSet();
    // A missing text, unlike a text stored as a number, reads as empty and does not reset the set.
    store.Erase(kGlobal, "Current Directory");
    store.Erase(kRecentList, "Recent0");
    auto environ = Start();
    EXPECT_EQ(environ->Settings().currentDirectory, "");
    // comPort, from the same key, keeps its stored value.
    EXPECT_EQ(environ->Settings().comPort, 7);
    // Recent0 reads as empty and is listed; the later empty entries merge into it.
    ASSERT_EQ(environ->Recent().Count(), 3);
    EXPECT_EQ(environ->Recent().Path(0), "/home/skipper/radios/b.icf");
    EXPECT_EQ(environ->Recent().Path(2), "");
}

TEST_F(Environ, AFailedWriteSkipsTheRestOfTheSaveAndLeavesAReadableSet) {
    StoreCustomisedSet();
    {
        auto environ = Start();
        // Global is written first, so the new port is stored before the injected failure.
        environ->Settings().comPort = 2;     // Global: written
        environ->Settings().splitterV = 99;  // Window Position: never reached
        environ->Recent().PushFront("/new.icf");
        store.FailWritesAfter(4);  // BBT, ComPort, ComSpeedHigh, Current Directory
    }
    // Lifts the injected failure before the checking run.
    store.FailWritesAfter(-1);
    auto environ = Start();
    EXPECT_EQ(environ->Settings().comPort, 2);
    EXPECT_EQ(environ->Settings().splitterV, 310);
    // The new recent file is absent: the recent list is among the writes skipped after the
    // failure.
    EXPECT_EQ(environ->Recent().Path(0), "/home/skipper/radios/a.icf");
}

TEST_F(Environ, AFailedFlushKeepsThePreviousSettings) {
    StoreCustomisedSet();
    const MemorySettingsStore::Contents before = store.Flushed();
    {
        auto environ = Start();
        environ->Settings().comPort = 2;
        // Armed after the start so that only the save at the end of this block fails.
        store.FailFlush(true);
    }
    // The last flushed contents are unchanged, so the next start finds the previous settings.
    EXPECT_EQ(store.Flushed(), before);
}

TEST_F(Environ, ASecondInstanceReadsNothingAndSavesNothing) {
    StoreCustomisedSet();
    auto first = Start();
    ASSERT_TRUE(first->IsFirstInstance());
    first->Settings().comPort = 3;
    // The call count and contents taken here must stay the same through the whole life of the
    // second instance.
    const int calls = store.CallCount();
    const MemorySettingsStore::Contents before = store.Current();
    {
        FakeInstanceLock secondLock(heldLocks);
        indEnviron second(store, secondLock, screen);
        EXPECT_FALSE(second.IsFirstInstance());
        // A second instance has no lock to release on its destruction, so the first instance's
        // lock survives it.
        EXPECT_FALSE(secondLock.IsHeld());
        EXPECT_EQ(second.Recent().Count(), 0);
        // 7 is the value stored on disk, so a different value shows the second instance never read
        // the store.
        EXPECT_NE(second.Settings().comPort, 7);  // not read
        second.Settings().comPort = 9;
    }
    EXPECT_EQ(store.Current(), before);
    EXPECT_EQ(store.CallCount(), calls);  // not a read, a write or a flush

    // Destroying the first instance saves port 3 and releases its lock, so the next start is a
    // first instance again.
    first.reset();
    EXPECT_TRUE(heldLocks.empty());
    auto next = Start();
    EXPECT_TRUE(next->IsFirstInstance());
    EXPECT_EQ(next->Settings().comPort, 3);
}

TEST_F(Environ, ColumnWidthsLiveInTheirOwnKeys) {
    auto environ = Start();
    // Each name gets its own key, Display\<name>\colwidth under the root, and each column is a
    // value named by its index.
    const std::string intCh = environ->ColumnWidthKey("IntCh");
    const std::string dsc = environ->ColumnWidthKey("DscCh");
    EXPECT_EQ(intCh, kRoot + "\\Display\\IntCh\\colwidth");
    // A missing value reads as -1, and so does one stored as text, as column 4 shows below.
    EXPECT_EQ(environ->ReadRegistryInt(intCh, "0"), -1);

    environ->WriteRegistryInt(intCh, 64, "0");
    environ->WriteRegistryInt(intCh, 120, "3");
    environ->WriteRegistryInt(dsc, 80, "1");
    store.Put(intCh, "4", "wide");
    EXPECT_EQ(environ->ReadRegistryInt(intCh, "0"), 64);
    EXPECT_EQ(environ->ReadRegistryInt(intCh, "3"), 120);
    EXPECT_EQ(environ->ReadRegistryInt(intCh, "4"), -1);

    // Deleting the name below Display removes that column key with all its values; deleting below
    // a missing parent leaves the store as it was.
    environ->DeleteRegistryKey(kRoot + "\\Display", "IntCh");
    environ->DeleteRegistryKey(kRoot + "\\Missing", "IntCh");
    EXPECT_FALSE(store.HasKey(intCh));
    EXPECT_EQ(environ->ReadRegistryInt(intCh, "0"), -1);
    // The other page's key survives the deletion.
    EXPECT_EQ(environ->ReadRegistryInt(dsc, "1"), 80);
}

TEST_F(Environ, TheHelpWindowsPlaceIsKeptUnderItsOwnKeyAndOnlyWhenWhole) {
    const std::string key = kRoot + "\\Help Window";
    auto environ = Start();
    // Nothing stored yet gives no place, not a default rectangle.
    EXPECT_EQ(environ->ReadContentsPlace(), std::nullopt);
    // Passed as left, top, right and bottom; the stored values are Left, Top, Width and Height,
    // here 780 by 600.
    environ->WriteContentsPlace({-40, 20, 740, 620});
    const std::optional<cmcRect> kept = Start()->ReadContentsPlace();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->left, -40);
    EXPECT_EQ(kept->top, 20);
    EXPECT_EQ(kept->right, 740);
    EXPECT_EQ(kept->bottom, 620);

    // A damaged store gives no place, and the window is placed anew.
    for (const auto& [name, value] :
         {std::pair{"Width", 0}, std::pair{"Height", -5}, std::pair{"Left", 2147483000}}) {
        // Each round first stores a whole place again, so that only the one value written next is
        // damaged.
        environ->WriteContentsPlace({-40, 20, 740, 620});
        // A width of 0 or a negative height is rejected, and a left of 2147483000 plus the width
        // 780 would pass the int32_t maximum of 2147483647.
        store.WriteInt(key, name, value);
        EXPECT_EQ(environ->ReadContentsPlace(), std::nullopt) << name;
    }
    store.Put(key, "Top", "high");
    EXPECT_EQ(environ->ReadContentsPlace(), std::nullopt);
}

}  // namespace
