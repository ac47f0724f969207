#pragma once

#include <cstdint>
#include <string>

#include "platform/settings_store.h"

// The settings in the registry under HKEY_CURRENT_USER, where the key paths name them
// ("Software\Orva\KT-V818X\Global"): integers as REG_DWORD, texts as REG_SZ, each Latin-1 byte one
// UTF-16 unit, as the Qt store writes them on Windows. Every write is in the registry at once.
class cmcRegistrySettingsStore : public cmcSettingsStore {
public:
    // base, when given, is a key below HKEY_CURRENT_USER under which every key path lies: the
    // tests' own key, never the user's settings.
    explicit cmcRegistrySettingsStore(std::string base = "");

    bool HasKey(const std::string& keyPath) const override;
    cmcStoreRead ReadInt(const std::string& keyPath, const std::string& name,
                         int32_t& value) const override;
    cmcStoreRead ReadString(const std::string& keyPath, const std::string& name,
                            std::string& value) const override;
    bool WriteInt(const std::string& keyPath, const std::string& name, int32_t value) override;
    bool WriteString(const std::string& keyPath, const std::string& name,
                     const std::string& value) override;
    bool DeleteKey(const std::string& keyPath) override;
    // The registry keeps what was written.
    bool Flush() override { return true; }

private:
    std::wstring FullKey(const std::string& keyPath) const;

    std::string m_base;
};
