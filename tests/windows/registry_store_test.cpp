#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/win_registry_store.h"
#include "platform/win_wide_text.h"
#include "support/settings_store_contract.h"

// The settings in the registry: the suite every store passes, and what other programs see there.

namespace {

std::atomic<int> g_keyCount{0};

// A key of its own under HKEY_CURRENT_USER\Software for each test, removed afterwards: the user's
// settings are never touched.
class RegistryStoreRig {
public:
    RegistryStoreRig()
        : m_base("Software\\ktv818x-tests\\" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(++g_keyCount)),
          m_store(std::make_unique<cmcRegistrySettingsStore>(m_base)) {}
    ~RegistryStoreRig() { RegDeleteTreeW(HKEY_CURRENT_USER, WideFromLatin1(m_base).c_str()); }
    RegistryStoreRig(const RegistryStoreRig&) = delete;
    RegistryStoreRig& operator=(const RegistryStoreRig&) = delete;

    cmcSettingsStore& Store() { return *m_store; }
    void Reopen() { m_store = std::make_unique<cmcRegistrySettingsStore>(m_base); }
    const std::string& Base() const { return m_base; }

private:
    std::string m_base;
    std::unique_ptr<cmcRegistrySettingsStore> m_store;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Registry, SettingsStoreContract, testing::Types<RegistryStoreRig>);

// What regedit, the Qt store and the program of old read: a DWORD and a string of UTF-16
// characters, one for each Latin-1 byte.
TEST(RegistryStore, ValuesAreTheRegistrysOwnTypes) {
    RegistryStoreRig rig;
    const std::string global = settings_contract::kStoreRoot + "\\Global";
    ASSERT_TRUE(rig.Store().WriteInt(global, "ComPort", 12));
    ASSERT_TRUE(rig.Store().WriteString(global, "Current Directory", "C:\\J\xF6rg"));
    const std::wstring key = WideFromLatin1(rig.Base() + "\\" + global);

    DWORD number = 0;
    DWORD size = sizeof number;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"ComPort", RRF_RT_REG_DWORD, nullptr,
                           &number, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 12u);
    wchar_t text[32] = {};
    size = sizeof text;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Current Directory", RRF_RT_REG_SZ,
                           nullptr, text, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(text), L"C:\\J\u00F6rg");
}

TEST(RegistryStore, ANameTheOtherStoresRefuseIsRefused) {
    RegistryStoreRig rig;
    const std::string global = settings_contract::kStoreRoot + "\\Global";
    EXPECT_FALSE(rig.Store().WriteInt(global, "", 1));
    EXPECT_FALSE(rig.Store().WriteString(global, "a\\b", "x"));
    int32_t number = 0;
    EXPECT_EQ(rig.Store().ReadInt(global, "", number), cmcStoreRead::Missing);
}

}  // namespace
