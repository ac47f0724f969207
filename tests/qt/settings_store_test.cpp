#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QString>
#include <memory>
#include <string>

#include "platform/qt/qsettings_store.h"
#include "support/memory_settings_store.h"
#include "support/settings_store_contract.h"
#include "support/test_paths.h"

// The settings-store suite over the in-memory store and the Qt store.

namespace {

class MemoryStoreRig {
public:
    cmcSettingsStore& Store() { return *m_store; }
    // The next start of the program: only what was flushed is there.
    void Reopen() {
        auto next = std::make_unique<MemorySettingsStore>();
        for (const auto& [key, values] : m_store->Flushed())
            for (const auto& [name, value] : values)
                next->Put(key, name, value);
        m_store = std::move(next);
    }

private:
    std::unique_ptr<MemorySettingsStore> m_store = std::make_unique<MemorySettingsStore>();
};

// QSettings in its native format, pointed at a temporary folder so that the user's own settings
// are never touched.
class QSettingsStoreRig {
public:
    QSettingsStoreRig() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_folder.path().string()));
        m_store = std::make_unique<cmcQSettingsStore>();
    }
    cmcSettingsStore& Store() { return *m_store; }
    void Reopen() {
        m_store.reset();
        m_store = std::make_unique<cmcQSettingsStore>();
    }

private:
    TempFolder m_folder;
    std::unique_ptr<cmcQSettingsStore> m_store;
};

using Rigs = testing::Types<MemoryStoreRig, QSettingsStoreRig>;
INSTANTIATE_TYPED_TEST_SUITE_P(Stores, SettingsStoreContract, Rigs);

}  // namespace
