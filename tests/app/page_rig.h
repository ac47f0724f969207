#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "app/windowless_host.h"
#include "model/eeprom.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_listing.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

// The columns of the International channels page.
namespace clsIntChColumn {
constexpr int32_t kNumber = 0;
constexpr int32_t kAttribute = 1;
constexpr int32_t kMode = 2;
constexpr int32_t kPower = 4;
constexpr int32_t kScanTag = 5;
constexpr int32_t kComment = 6;
}  // namespace clsIntChColumn

// The program started over the real overlay and a new document of model type 0, with pages built
// without a window: what the tests of changing many cells at once, pasting and finding share.
class PageRig : public testing::Test {
protected:
    PageRig() { Main().Setup(&m_frame, {"ktv818x"}); }
    indMain& Main() { return m_rig.Main(); }

    // The page as the window would build it now.
    std::unique_ptr<cuiSheetListing> Page(const std::string& key) {
        return std::make_unique<cuiSheetListing>(m_rig.GTex(), key, RadioSheetState(Main()));
    }
    // Grid rows first ... last.
    static std::vector<int32_t> Rows(int32_t first, int32_t last) {
        std::vector<int32_t> rows;
        for (int32_t row = first; row <= last; ++row)
            rows.push_back(row);
        return rows;
    }
    // A column's texts of rows.
    static std::vector<std::string> Texts(cuiSheetListing& page, int32_t col,
                                          const std::vector<int32_t>& rows) {
        std::vector<std::string> texts;
        for (const int32_t row : rows)
            texts.push_back(page.Text(col, row));
        return texts;
    }
    std::vector<uint8_t> Bytes() {
        const cmcEeprom& image = Main().WorkingImage();
        std::vector<uint8_t> bytes;
        for (int32_t address = 0; address < image.GetSize(); ++address)
            bytes.push_back(image.GetByte(address));
        return bytes;
    }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
};
