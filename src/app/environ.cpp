#include "app/environ.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/instance_lock.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/string_format.h"

namespace {

// The keys below the root, in the order in which they are read and written. Safety, Start,
// Diagnostics and Page Views were added later than the others: a store without them takes their
// defaults and keeps the rest.
enum class Key {
    Global,
    RecentFileList,
    ViewOption,
    WindowPosition,
    Setup,
    Safety,
    Start,
    Diagnostics,
    PageViews
};
constexpr Key kKeys[] = {Key::Global,         Key::RecentFileList, Key::ViewOption,
                         Key::WindowPosition, Key::Setup,          Key::Safety,
                         Key::Start,          Key::Diagnostics,    Key::PageViews};
constexpr const char* kKeyNames[] = {
    "Global", "Recent File List", "View Option", "Window Position", "Setup", "Safety",
    "Start",  "Diagnostics",      "Page Views"};

bool IsOptional(Key key) {
    return key == Key::Safety || key == Key::Start || key == Key::Diagnostics ||
           key == Key::PageViews;
}

const char* KeyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

enum class Accept {
    Any,
    Clamped,       // to low ... high
    NonZeroIsOne,  // a flag: anything but 0 reads as 1
};

// One stored setting: an integer field, or the text field when number is empty.
struct Setting {
    Key key;
    const char* name;
    int32_t datSettings::*number;
    std::string datSettings::*text;
    Accept accept;
    int32_t low;
    int32_t high;
};

// Written at once when the user dismisses the hint, not only at exit with the rest.
constexpr const char* kHintDismissedName = "HintDismissed";

// Within each key, the order in which the values are read and written.
constexpr Setting kSettings[] = {
    {Key::Global, "BBT", &datSettings::stamp, nullptr, Accept::Any, 0, 0},
    {Key::Global, "ComPort", &datSettings::comPort, nullptr, Accept::Clamped, 1, 256},
    {Key::Global, "ComSpeedHigh", &datSettings::comSpeedHigh, nullptr, Accept::Clamped, 0, 1},
    {Key::Global, "Current Directory", nullptr, &datSettings::currentDirectory, Accept::Any, 0, 0},
    {Key::ViewOption, "FontSize Percentage", &datSettings::fontSizePercentage, nullptr,
     Accept::Clamped, 25, 1000},
    {Key::ViewOption, "Toolbar Visible", &datSettings::toolbarVisible, nullptr,
     Accept::NonZeroIsOne, 0, 0},
    {Key::ViewOption, "FontSize Printer", &datSettings::fontSizePrinter, nullptr, Accept::Clamped,
     8, 12},
    {Key::WindowPosition, "Left", &datSettings::left, nullptr, Accept::Any, 0, 0},
    {Key::WindowPosition, "Top", &datSettings::top, nullptr, Accept::Any, 0, 0},
    {Key::WindowPosition, "Width", &datSettings::width, nullptr, Accept::Any, 0, 0},
    {Key::WindowPosition, "Height", &datSettings::height, nullptr, Accept::Any, 0, 0},
    {Key::WindowPosition, "SplitterV", &datSettings::splitterV, nullptr, Accept::Any, 0, 0},
    {Key::Setup, "ModelType", &datSettings::modelType, nullptr, Accept::Any, 0, 0},
    {Key::Setup, "ChListType", &datSettings::chListType, nullptr, Accept::NonZeroIsOne, 0, 0},
    {Key::Safety, "ReviewBeforeWrite", &datSettings::reviewBeforeWrite, nullptr,
     Accept::NonZeroIsOne, 0, 0},
    {Key::Safety, "VerifyAfterWrite", &datSettings::verifyAfterWrite, nullptr, Accept::NonZeroIsOne,
     0, 0},
    {Key::Safety, "BackupMaxFiles", &datSettings::backupMaxFiles, nullptr, Accept::Clamped, 1,
     100000},
    {Key::Safety, "BackupMaxDays", &datSettings::backupMaxDays, nullptr, Accept::Clamped, 1, 36500},
    {Key::Start, "ReopenLastDocument", &datSettings::reopenLastDocument, nullptr,
     Accept::NonZeroIsOne, 0, 0},
    {Key::Start, "LastDocument", nullptr, &datSettings::lastDocument, Accept::Any, 0, 0},
    {Key::Start, "LastPage", nullptr, &datSettings::lastPage, Accept::Any, 0, 0},
    {Key::Start, kHintDismissedName, &datSettings::startHintDismissed, nullptr,
     Accept::NonZeroIsOne, 0, 0},
    {Key::Diagnostics, "WireLog", &datSettings::wireLog, nullptr, Accept::NonZeroIsOne, 0, 0},
    {Key::PageViews, "UsedRowsOnly", &datSettings::usedRowsOnly, nullptr, Accept::Clamped, 0, 7},
};

int32_t Accepted(const Setting& setting, int32_t value) {
    switch (setting.accept) {
        case Accept::Clamped:
            return std::clamp(value, setting.low, setting.high);
        case Accept::NonZeroIsOne:
            return value != 0 ? 1 : 0;
        case Accept::Any:
            break;
    }
    return value;
}

// The help's contents window's place: a key of its own, written when the window is put away and
// read when it is first shown; absent until then.
constexpr const char* kHelpWindowKey = "Help Window";
constexpr const char* kPlaceNames[] = {"Left", "Top", "Width", "Height"};

// Composed without printf: start-up and exit compose these names dozens of times.
std::string RecentName(int32_t n) {
    return "Recent" + std::to_string(n);
}

// The store's name of a setting, made once: most names are too long to be held without an
// allocation, and start-up and exit ask for each of them again.
const std::string& NameOf(const Setting& setting) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Setting& each : kSettings)
            all.emplace_back(each.name);
        return all;
    }();
    return names[static_cast<size_t>(&setting - kSettings)];
}

// The settings of a key that older versions did not write: each missing or unreadable value
// takes its default, and the others are kept.
void LoadOptional(const cmcSettingsStore& store, const std::string& path, Key key,
                  datSettings& settings) {
    const datSettings defaults;
    for (const Setting& setting : kSettings) {
        if (setting.key != key) continue;
        if (setting.number == nullptr) {
            std::string text;
            settings.*setting.text =
                store.ReadString(path, NameOf(setting), text) == cmcStoreRead::Ok
                    ? text
                    : defaults.*setting.text;
            continue;
        }
        int32_t value = 0;
        settings.*setting.number = store.ReadInt(path, NameOf(setting), value) == cmcStoreRead::Ok
                                       ? Accepted(setting, value)
                                       : defaults.*setting.number;
    }
}

}  // namespace

indEnviron::indEnviron(cmcSettingsStore& store, cmcInstanceLock& lock, const cmcScreen& screen,
                       const std::string& mutexName, const std::string& registryRoot)
    : m_store(store), m_lock(lock), m_screen(screen), m_registryRoot(registryRoot) {
    m_firstInstance = m_lock.TryLock(mutexName);
    if (!m_firstInstance) return;
    m_firstStart = !m_store.HasKey(KeyPath(KeyName(Key::Global)));
    Load();
    if (m_settings.stamp != kStamp) SetDefaults();
}

indEnviron::~indEnviron() {
    if (!m_firstInstance) return;
    if (m_settings.stamp == kStamp) Save();
    m_lock.Unlock();
}

std::string indEnviron::KeyPath(const std::string& name) const {
    std::string path;
    path.reserve(m_registryRoot.size() + 1 + name.size());
    return path.append(m_registryRoot).append(1, '\\').append(name);
}

void indEnviron::Load() {
    if (LoadAll()) return;
    SetDefaults();
    // A first start stores the dismissal of its hint at once, alone: it holds also when that
    // start never reached its end.
    if (m_firstStart) LoadOptional(m_store, KeyPath(KeyName(Key::Start)), Key::Start, m_settings);
}

bool indEnviron::LoadAll() {
    m_recent.Clear();
    for (const Key key : kKeys) {
        if (IsOptional(key)) {
            LoadOptional(m_store, KeyPath(KeyName(key)), key, m_settings);
            continue;
        }
        const std::string path = KeyPath(KeyName(key));
        if (!m_store.HasKey(path)) return false;
        if (key == Key::RecentFileList) {
            // A missing entry reads as the empty text and is listed like any other, so at most
            // one empty entry survives.
            for (int32_t n = 0; n < cmcRecent::kCapacity; ++n) {
                std::string recentPath;
                if (m_store.ReadString(path, RecentName(n), recentPath) == cmcStoreRead::WrongType)
                    return false;
                m_recent.Append(recentPath);
            }
            continue;
        }
        for (const Setting& setting : kSettings) {
            if (setting.key != key) continue;
            if (setting.number == nullptr) {
                std::string text;
                if (m_store.ReadString(path, NameOf(setting), text) == cmcStoreRead::WrongType)
                    return false;
                m_settings.*setting.text = text;
                continue;
            }
            int32_t value = 0;
            if (m_store.ReadInt(path, NameOf(setting), value) != cmcStoreRead::Ok) return false;
            m_settings.*setting.number = Accepted(setting, value);
        }
    }
    return true;
}

bool indEnviron::ShowsStartHint() const {
    return m_firstStart && m_settings.startHintDismissed == 0;
}

void indEnviron::DismissStartHint() {
    m_settings.startHintDismissed = 1;
    if (!m_firstInstance) return;
    m_store.WriteInt(KeyPath(KeyName(Key::Start)), kHintDismissedName, 1);
    m_store.Flush();
}

void indEnviron::SetDefaults() {
    m_startedFromDefaults = true;
    m_settings = datSettings{};
    m_settings.stamp = kStamp;
    // A window of at most 800 x 600, nine tenths of the screen on smaller ones, centred across
    // and a little above the middle.
    const cmcScreenSize screen = m_screen.Size();
    const int64_t w = screen.width;
    const int64_t h = screen.height;
    const int64_t width = std::min<int64_t>(w * 9 / 10, 800);
    const int64_t height = std::min<int64_t>(h * 9 / 10, 600);
    m_settings.width = static_cast<int32_t>(width);
    m_settings.height = static_cast<int32_t>(height);
    m_settings.left = static_cast<int32_t>((w - width) / 2);
    m_settings.top = static_cast<int32_t>((h - height) * 3 / 10);
    m_recent.Clear();
}

void indEnviron::Save() {
    SaveAll();
    m_store.Flush();
}

bool indEnviron::SaveAll() {
    for (const Key key : kKeys) {
        const std::string path = KeyPath(KeyName(key));
        if (key == Key::RecentFileList) {
            for (int32_t n = 0; n < cmcRecent::kCapacity; ++n)
                if (!m_store.WriteString(path, RecentName(n), m_recent.Path(n))) return false;
            continue;
        }
        for (const Setting& setting : kSettings) {
            if (setting.key != key) continue;
            const bool written =
                setting.number != nullptr
                    ? m_store.WriteInt(path, NameOf(setting), m_settings.*setting.number)
                    : m_store.WriteString(path, NameOf(setting), m_settings.*setting.text);
            if (!written) return false;
        }
    }
    return true;
}

std::string indEnviron::ColumnWidthKey(const std::string& name) const {
    return StringPrintf("%s\\Display\\%s\\colwidth", m_registryRoot.c_str(), name.c_str());
}

int32_t indEnviron::ReadRegistryInt(const std::string& keyPath, const std::string& name) const {
    int32_t value = 0;
    return m_store.ReadInt(keyPath, name, value) == cmcStoreRead::Ok ? value : -1;
}

void indEnviron::WriteRegistryInt(const std::string& keyPath, int32_t value,
                                  const std::string& name) {
    m_store.WriteInt(keyPath, name, value);
}

void indEnviron::DeleteRegistryKey(const std::string& keyPath, const std::string& subKey) {
    if (m_store.HasKey(keyPath))
        m_store.DeleteKey(StringPrintf("%s\\%s", keyPath.c_str(), subKey.c_str()));
}

std::optional<cmcRect> indEnviron::ReadContentsPlace() const {
    const std::string key = KeyPath(kHelpWindowKey);
    int32_t values[4] = {};
    for (size_t i = 0; i < std::size(kPlaceNames); ++i) {
        if (m_store.ReadInt(key, kPlaceNames[i], values[i]) != cmcStoreRead::Ok)
            return std::nullopt;
    }
    const int32_t width = values[2];
    const int32_t height = values[3];
    if (width <= 0 || height <= 0) return std::nullopt;
    // Sums that reach beyond any screen are no place a user gave.
    const int64_t right = int64_t{values[0]} + width;
    const int64_t bottom = int64_t{values[1]} + height;
    if (right > INT32_MAX || bottom > INT32_MAX) return std::nullopt;
    return cmcRect{values[0], values[1], static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
}

void indEnviron::WriteContentsPlace(const cmcRect& place) {
    const std::string key = KeyPath(kHelpWindowKey);
    const int32_t values[4] = {place.left, place.top, place.right - place.left,
                               place.bottom - place.top};
    for (size_t i = 0; i < std::size(kPlaceNames); ++i)
        m_store.WriteInt(key, kPlaceNames[i], values[i]);
}

int32_t indEnviron::ReadColumnWidth(const std::string& sheetName, int32_t column) const {
    return ReadRegistryInt(ColumnWidthKey(sheetName), std::to_string(column));
}

void indEnviron::WriteColumnWidth(const std::string& sheetName, int32_t column, int32_t width) {
    WriteRegistryInt(ColumnWidthKey(sheetName), width, std::to_string(column));
}

void indEnviron::DeleteColumnWidths(const std::string& sheetName) {
    const std::string key = ColumnWidthKey(sheetName);
    const size_t last = key.rfind('\\');
    DeleteRegistryKey(key.substr(0, last), key.substr(last + 1));
}
