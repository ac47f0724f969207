/*
 * Defines a typed test suite for a settings store's contract. Missing keys and values read as
 * Missing and leave outputs alone, and values survive a flush and reopen exactly. Texts never read
 * as integers, and keys exist through what is below them and are deleted with it. Each test works
 * on the rig's store; tests that call Reopen flush first, since the reopened store has only
 * flushed data.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "platform/settings_store.h"

// One suite for every settings store: the program must not be able to tell them apart. A rig
// gives the store (Store) and the next start of the program (Reopen: only what was flushed is
// there); a test file instantiates the suite over its rigs:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, SettingsStoreContract, testing::Types<Rig...>);

namespace settings_contract {

// Key paths are built by appending backslash-separated levels to this root.
const std::string kStoreRoot = "Software\\Orva\\KT-V818X";

}  // namespace settings_contract

template <typename Rig>
class SettingsStoreContract : public testing::Test {
protected:
    // Tests call this again after Reopen rather than keep the earlier reference.
    cmcSettingsStore& store() { return m_rig.Store(); }
    void Reopen() { m_rig.Reopen(); }

private:
    Rig m_rig;
};

TYPED_TEST_SUITE_P(SettingsStoreContract);

TYPED_TEST_P(SettingsStoreContract, MissingKeysAndValuesAreMissing) {
    cmcSettingsStore& store = this->store();
    int32_t number = 5;
    std::string text = "x";
    // Nothing has been written yet, so even the Global key is absent.
    EXPECT_FALSE(store.HasKey(settings_contract::kStoreRoot + "\\Global"));
    EXPECT_EQ(store.ReadInt(settings_contract::kStoreRoot + "\\Global", "BBT", number),
              cmcStoreRead::Missing);
    EXPECT_EQ(
        store.ReadString(settings_contract::kStoreRoot + "\\Global", "Current Directory", text),
        cmcStoreRead::Missing);
    // Writing another value creates the key but must not make BBT appear.
    ASSERT_TRUE(store.WriteInt(settings_contract::kStoreRoot + "\\Global", "ComPort", 3));
    EXPECT_EQ(store.ReadInt(settings_contract::kStoreRoot + "\\Global", "BBT", number),
              cmcStoreRead::Missing);
    // Missing reads leave the output arguments at their earlier values.
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, "x");
}

TYPED_TEST_P(SettingsStoreContract, ValuesComeBackExactlyAfterAFlush) {
    const std::string global = settings_contract::kStoreRoot + "\\Global";
    // Zero, minus one, an ordinary value and both int32 limits.
    const int32_t numbers[] = {0, -1, 753951, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max()};
    // Texts with an empty value, separators, quotes, leading and trailing spaces, an all-digit
    // string and bytes outside ASCII, each of which must come back byte for byte.
    const std::string texts[] = {"",
                                 "C:\\Radios\\My Boat.icf",
                                 "/home/a, b; c=d #e [f]",
                                 "@Variant(x)",
                                 "  padded  ",
                                 "\"quoted\"",
                                 "1234",
                                 "D\xE4ten \xFF\x01"};
    for (size_t i = 0; i < std::size(numbers); ++i)
        ASSERT_TRUE(this->store().WriteInt(global, "N" + std::to_string(i), numbers[i]));
    for (size_t i = 0; i < std::size(texts); ++i)
        ASSERT_TRUE(this->store().WriteString(global, "T " + std::to_string(i), texts[i]));
    ASSERT_TRUE(this->store().Flush());
    this->Reopen();

    for (size_t i = 0; i < std::size(numbers); ++i) {
        int32_t number = 0;
        EXPECT_EQ(this->store().ReadInt(global, "N" + std::to_string(i), number), cmcStoreRead::Ok);
        EXPECT_EQ(number, numbers[i]);
    }
    for (size_t i = 0; i < std::size(texts); ++i) {
        std::string text;
        EXPECT_EQ(this->store().ReadString(global, "T " + std::to_string(i), text),
                  cmcStoreRead::Ok);
        // The index in the message tells which text differed.
        EXPECT_EQ(text, texts[i]) << i;
    }
}

TYPED_TEST_P(SettingsStoreContract, ATextIsNoInteger) {
    const std::string global = settings_contract::kStoreRoot + "\\Global";
    ASSERT_TRUE(this->store().WriteString(global, "ComPort", "COM3"));
    ASSERT_TRUE(this->store().WriteString(global, "Huge", "99999999999"));
    ASSERT_TRUE(this->store().Flush());
    this->Reopen();
    int32_t number = 0;
    // A string value reads as WrongType through ReadInt, not as Missing.
    EXPECT_EQ(this->store().ReadInt(global, "ComPort", number), cmcStoreRead::WrongType);
    // A digit string beyond the int32 range must also read as WrongType, not be clipped or
    // wrapped.
    EXPECT_EQ(this->store().ReadInt(global, "Huge", number), cmcStoreRead::WrongType);
}

TYPED_TEST_P(SettingsStoreContract, KeysExistWithWhatIsBelowThemAndGoWithIt) {
    cmcSettingsStore& store = this->store();
    const std::string display = settings_contract::kStoreRoot + "\\Display";
    const std::string intCh = display + "\\IntCh\\colwidth";
    const std::string dsc = display + "\\DscCh\\colwidth";
    // Writing a value creates every key above it, as the HasKey checks then show.
    ASSERT_TRUE(store.WriteInt(intCh, "0", 64));
    ASSERT_TRUE(store.WriteInt(dsc, "0", 80));
    ASSERT_TRUE(store.WriteInt(settings_contract::kStoreRoot + "\\Setup", "ModelType", 3));
    // A sibling whose name runs on past "Display" sorts between it and its subkeys.
    ASSERT_TRUE(store.WriteInt(display + " Old", "0", 1));
    EXPECT_TRUE(store.HasKey(settings_contract::kStoreRoot));
    EXPECT_TRUE(store.HasKey(display));
    EXPECT_TRUE(store.HasKey(display + "\\IntCh"));
    EXPECT_TRUE(store.HasKey(intCh));
    // A prefix of a key name is not itself a key.
    EXPECT_FALSE(store.HasKey(display + "\\Int"));

    EXPECT_TRUE(store.DeleteKey(display + "\\IntCh"));
    // Deleting a key that does not exist still succeeds.
    EXPECT_TRUE(store.DeleteKey(display + "\\Missing"));
    ASSERT_TRUE(store.Flush());
    this->Reopen();
    int32_t number = 0;
    // The deleted key takes its subkeys and values with it, while its siblings and other keys
    // stay.
    EXPECT_FALSE(this->store().HasKey(intCh));
    EXPECT_FALSE(this->store().HasKey(display + "\\IntCh"));
    EXPECT_EQ(this->store().ReadInt(intCh, "0", number), cmcStoreRead::Missing);
    EXPECT_EQ(this->store().ReadInt(dsc, "0", number), cmcStoreRead::Ok);
    EXPECT_EQ(number, 80);
    EXPECT_EQ(this->store().ReadInt(settings_contract::kStoreRoot + "\\Setup", "ModelType", number),
              cmcStoreRead::Ok);
    EXPECT_EQ(number, 3);
}

// Each TYPED_TEST_P must be named here to be part of the suite instantiated over the rigs.
REGISTER_TYPED_TEST_SUITE_P(SettingsStoreContract, MissingKeysAndValuesAreMissing,
                            ValuesComeBackExactlyAfterAFlush, ATextIsNoInteger,
                            KeysExistWithWhatIsBelowThemAndGoWithIt);
