// What a radio of a fleet is given: the template's memory with the radio's own identities.
#include "fleet/fleet_merge.h"

#include <gtest/gtest.h>

#include "app/image_identity.h"
#include "clone/clone_ranges.h"
#include "model/eeprom.h"
#include "model/id_codec.h"

namespace {

constexpr int32_t kSettingAddress = 0x1000;  // inside the write ranges
constexpr int32_t kFactoryAddress = 0x01A0;  // outside them

class FleetMerge : public testing::Test {
protected:
    // The radio is filled with 0xFF and the template with 0x00, so any byte of the merged image
    // shows which source it came from.
    FleetMerge() {
        m_radio.SetSize(kImageSize);
        m_radio.Fill(0xFF);
        m_radio.SetByte(kSettingAddress, 1);
        m_radio.SetByte(kFactoryAddress, 0x11);
        // The template was read from a radio of the fleet: it holds that radio's identities.
        m_template.SetSize(kImageSize);
        m_template.Fill(0x00);
        m_template.SetByte(kSettingAddress, 2);
        m_template.SetByte(kFactoryAddress, 0x22);
        PutImageIdentity(m_template, kSelfIdAddress, "211000001", kSelfIdDigits);
        PutImageIdentity(m_template, kAtisIdAddress, "9211000001", kAtisIdDigits);
    }

    // Rebuilds m_merged from the current radio and template on each call. The returned reference
    // shows the newest merge, so a test that changes m_radio must merge again.
    const cmcEeprom& Merge(const datFleetIdentities& identities) {
        MergeFleetImage(m_radio, m_template, kCloneWriteNormalRanges, identities, m_merged);
        return m_merged;
    }

    cmcEeprom m_radio;
    cmcEeprom m_template;
    cmcEeprom m_merged;
};

TEST_F(FleetMerge, TheTemplateInsideTheWriteRangesTheRadioOutside) {
    const cmcEeprom& merged = Merge({"211234560", "9211234560"});
    EXPECT_EQ(merged.GetByte(kSettingAddress), 2);
    // 0x11 is the radio's byte, not the template's 0x22.
    EXPECT_EQ(merged.GetByte(kFactoryAddress), 0x11) << "a normal write does not send it";
}

TEST_F(FleetMerge, TheIdentitiesAreTheRowsWithTheirCheckBytes) {
    const cmcEeprom& merged = Merge({"123456789", "9123456789"});
    EXPECT_EQ(ImageIdentity(merged, kSelfIdAddress, kSelfIdDigits), "123456789");
    EXPECT_EQ(ImageIdentity(merged, kAtisIdAddress, kAtisIdDigits), "9123456789");
    // 12 34 56 78 90 sum to 270: the check byte is 0xFF - 14.
    EXPECT_EQ(merged.GetByte(kSelfIdAddress + kIdBytes), 0xF1);
    EXPECT_EQ(merged.GetByte(kSelfIdAddress + kIdBytes + 1), 0);
}

TEST_F(FleetMerge, WithoutARowsAtisTheRadioKeepsItsOwnAndNeverTheTemplates) {
    // The radio is all 0xFF, which reads as no ATIS. The empty ATIS of the row leaves it that way,
    // even though the template holds 9211000001.
    EXPECT_EQ(ImageIdentity(Merge({"211234560", ""}), kAtisIdAddress, kAtisIdDigits), "")
        << "a radio without ATIS stays without";
    // Gives the radio its own ATIS; the merge below is built again from it.
    PutImageIdentity(m_radio, kAtisIdAddress, "9232000001", kAtisIdDigits);
    const cmcEeprom& merged = Merge({"211234560", ""});
    EXPECT_EQ(ImageIdentity(merged, kAtisIdAddress, kAtisIdDigits), "9232000001");
    // The check byte after the ATIS comes from the radio too, not from the template's identity.
    EXPECT_EQ(merged.GetByte(kAtisIdAddress + kIdBytes),
              m_radio.GetByte(kAtisIdAddress + kIdBytes));
}

}  // namespace
