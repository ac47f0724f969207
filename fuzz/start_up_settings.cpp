// The settings the program reads at start-up, from a store that holds anything: values of either
// type, missing or extra values, any number or text, a save that fails part-way, any screen and
// work area. Every setting read lies in its accepted range, the first window is placed without
// overflow and stays grabbable, settings saved and read again come back unchanged, and a second
// instance leaves the store as it found it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/environ.h"
#include "app/initial_window.h"
#include "platform/instance_lock.h"
#include "support/fake_screen.h"
#include "support/memory_settings_store.h"

namespace {

// Takes numbers and texts from the front of the input; past its end every number is 0.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t Int32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return static_cast<int32_t>(value);
    }
    int16_t Int16() { return static_cast<int16_t>(Byte() << 8 | Byte()); }
    std::string Text() {
        std::string text;
        for (size_t length = Byte() % 48; length > 0 && !AtEnd(); --length)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Instance locks that exclude one another through a shared table of held names. (A plain text and
// flag rather than the tests' optional text: GCC 12 warns falsely on the optional at -O2.)
class TableLock : public cmcInstanceLock {
public:
    explicit TableLock(std::set<std::string>& held) : m_held(held) {}
    ~TableLock() override { Unlock(); }
    bool TryLock(const std::string& name) override {
        if (m_locked) return m_name == name;
        if (!m_held.insert(name).second) return false;
        m_name = name;
        m_locked = true;
        return true;
    }
    void Unlock() override {
        if (m_locked) m_held.erase(m_name);
        m_locked = false;
    }

private:
    std::set<std::string>& m_held;
    std::string m_name;
    bool m_locked = false;
};

// The keys and the value names the input chooses from, made once: each change to the store names
// one of each.
const std::string kRoot = indEnviron::kRegistryRoot;
const std::vector<std::string> kKeyPaths = [] {
    std::vector<std::string> paths;
    for (const char* key : {"Global", "Recent File List", "View Option", "Window Position", "Setup",
                            "Safety", "Display"})
        paths.push_back(kRoot + "\\" + key);
    paths.push_back(kRoot);
    return paths;
}();
const std::vector<std::string> kNames = {
    "BBT",
    "ComPort",
    "ComSpeedHigh",
    "Current Directory",
    "FontSize Percentage",
    "Toolbar Visible",
    "FontSize Printer",
    "Left",
    "Top",
    "Width",
    "Height",
    "SplitterV",
    "ModelType",
    "ChListType",
    "ReviewBeforeWrite",
    "VerifyAfterWrite",
    "BackupMaxFiles",
    "BackupMaxDays",
    "Recent0",
    "Recent1",
    "Recent2",
    "Recent9",
    "Recent10",
    "0",
};

const std::string& Choose(const std::vector<std::string>& list, uint8_t choice) {
    return list[choice % list.size()];
}

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Within(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

void RequireAccepted(const datSettings& s) {
    Require(s.stamp == indEnviron::kStamp);
    Require(Within(s.comPort, 1, 256) && Within(s.comSpeedHigh, 0, 1));
    Require(Within(s.fontSizePercentage, 25, 1000) && Within(s.fontSizePrinter, 8, 12));
    Require(Within(s.toolbarVisible, 0, 1) && Within(s.chListType, 0, 1));
    Require(Within(s.reviewBeforeWrite, 0, 1) && Within(s.verifyAfterWrite, 0, 1));
    Require(Within(s.backupMaxFiles, 1, 100000) && Within(s.backupMaxDays, 1, 36500));
}

bool SameSettings(const datSettings& a, const datSettings& b) {
    return a.stamp == b.stamp && a.fontSizePercentage == b.fontSizePercentage &&
           a.toolbarVisible == b.toolbarVisible && a.fontSizePrinter == b.fontSizePrinter &&
           a.comPort == b.comPort && a.comSpeedHigh == b.comSpeedHigh &&
           a.currentDirectory == b.currentDirectory && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height && a.splitterV == b.splitterV &&
           a.modelType == b.modelType && a.chListType == b.chListType &&
           a.reviewBeforeWrite == b.reviewBeforeWrite && a.verifyAfterWrite == b.verifyAfterWrite &&
           a.backupMaxFiles == b.backupMaxFiles && a.backupMaxDays == b.backupMaxDays;
}

std::vector<std::string> RecentPaths(const cmcRecent& recent) {
    std::vector<std::string> paths;
    for (int32_t i = 0; i < recent.Count(); ++i)
        paths.push_back(recent.Path(i));
    return paths;
}

std::vector<std::string> WithoutEmpty(std::vector<std::string> paths) {
    std::erase(paths, std::string());
    return paths;
}

struct Reading {
    datSettings settings;
    std::vector<std::string> recent;
};

// One run of the program: reads at start, writes at exit.
Reading StartAndEnd(MemorySettingsStore& store, const FakeScreen& screen) {
    std::set<std::string> held;
    TableLock lock(held);
    indEnviron environ(store, lock, screen);
    Require(environ.IsFirstInstance());
    Require(environ.Recent().Count() <= cmcRecent::kCapacity);
    return {environ.Settings(), RecentPaths(environ.Recent())};
}

void RequirePlacedOnWorkArea(const datSettings& settings, const cmcRect& area) {
    const cmcRect rect = PlaceInitialWindow(settings, area);
    const int64_t width = std::clamp<int64_t>(settings.width, 0, 65536);
    const int64_t height = std::clamp<int64_t>(settings.height, 0, 65536);
    Require(int64_t{rect.right} - rect.left == width);
    Require(int64_t{rect.bottom} - rect.top == height);
    Require(rect.top >= area.top);
    Require(int64_t{rect.right} >= int64_t{area.left} + 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputReader input(data, size);
    const uint8_t flags = input.Byte();
    FakeScreen screen({input.Int32(), input.Int32()});
    const int16_t areaLeft = input.Int16();
    const int16_t areaTop = input.Int16();
    const cmcRect area{areaLeft, areaTop, areaLeft + (input.Int16() & 0x7FFF),
                       areaTop + (input.Int16() & 0x7FFF)};

    MemorySettingsStore store;
    // Most inputs change a store that an earlier run wrote; the others start from nothing.
    if ((flags & 1) == 0) StartAndEnd(store, screen);
    while (!input.AtEnd()) {
        const uint8_t op = input.Byte();
        const std::string& path = Choose(kKeyPaths, op);
        const std::string& name = Choose(kNames, input.Byte());
        switch (op >> 6) {
            case 0:
            case 1:
                store.Put(path, name, input.Int32());
                break;
            case 2:
                store.Put(path, name, input.Text());
                break;
            default:
                store.Erase(path, name);
                break;
        }
    }
    const bool failingSave = (flags & 2) != 0;
    if (failingSave) store.FailWritesAfter(flags >> 2);

    const Reading first = StartAndEnd(store, screen);
    RequireAccepted(first.settings);
    RequirePlacedOnWorkArea(first.settings, area);

    // A second instance neither reads nor writes the store.
    {
        const int calls = store.CallCount();
        std::set<std::string> held;
        TableLock running(held);
        Require(running.TryLock(indEnviron::kMutexName));
        TableLock lock(held);
        {
            indEnviron second(store, lock, screen);
            Require(!second.IsFirstInstance());
        }
        Require(store.CallCount() == calls);
    }
    if (failingSave) return 0;

    // What was saved reads back as it was; the empty entry that the unused recent slots bring
    // settles after one round. A round that changed nothing in the store settles by itself: the
    // next would read what this one read.
    const int changes = store.ChangeCount();
    const Reading second = StartAndEnd(store, screen);
    Require(SameSettings(first.settings, second.settings));
    Require(WithoutEmpty(first.recent) == WithoutEmpty(second.recent));
    if (store.ChangeCount() != changes) {
        const Reading third = StartAndEnd(store, screen);
        Require(SameSettings(second.settings, third.settings) && second.recent == third.recent);
    }
    return 0;
}
