#pragma once

#include <cstdint>
#include <vector>

#include "sheets/sheet.h"

class cmcEeprom;
class cmcEngineHost;

// The pages that can list only their records in use, a bit each (the settings' usedRowsOnly).
namespace clsUsedRows {
constexpr uint8_t kFreeChannels = 0x01;
constexpr uint8_t kDscIds = 0x02;
constexpr uint8_t kWaypoints = 0x04;
}  // namespace clsUsedRows

// What the application's pages depend on beyond their overlay: the model type, the radio's
// feature flags, the usable-channels view, the used-rows views and the image whose records they
// list.
struct clsRadioSheetState {
    // feature flags of the radio
    static constexpr uint8_t kVoltage = 0x10;
    static constexpr uint8_t kTemperature = 0x0C;

    int32_t modelType = 0;
    uint8_t featureFlags = 0;
    bool usableView = false;     // the channel banks list only their usable channels
    uint8_t usedRowsOnly = 0;    // clsUsedRows: these pages list only their records in use
    cmcEeprom* image = nullptr;  // read only
};

// Which records of the page kind of category a page lists in state's views, one flag per record;
// empty when it lists every one. The usable-channels view lists a bank's channels that are not
// inhibited and its P and C channels; a used-rows view the records in use (IsRecordInUse) and
// the first one not in use, where a new one can be entered.
std::vector<bool> ShownRecords(const clsRadioSheetState& state, int32_t category);

// The state of the program as the engine host holds it (model type, channel list type, working
// image) with the radio's feature flags, which the main controller keeps.
clsRadioSheetState RadioSheetState(cmcEngineHost& host, uint8_t featureFlags = 0);

// An application page: a sheet that also knows the style setting "WithUsedRows" (the title tells
// when the page lists only its rows in use), the model-condition directives ("Only_Mobile",
// "OnlyVolt", ... followed by how many body lines to skip when the condition does not hold),
// the channel loop ("LoopFrom" without a count: every slot of the bank), the usable-channels
// view of the International, USA and Canada banks, which lists only the channels that are not
// inhibited, and the bank's P and C channels, and the used-rows views of the free channels, DSC
// individual IDs and waypoints (ShownRecords).
class iuiSheet : public cuiSheet {
public:
    iuiSheet(cuiGrid& grid, cmcGTex& store, const std::string& nameSpec,
             const cmcTextMeasure& measure, const clsSheetServices& services,
             const clsRadioSheetState& state, int32_t initialLabel = CL_None,
             int32_t initialIndex = 0);

protected:
    void ApplyStyleSetting(std::string_view group) override;
    void ApplyDirective(std::string_view group, int32_t lineNumber) override;
    void PopulateCells() override;

private:
    bool IsUsableView() const;
    // The records the page lists in its view; empty when it lists every one.
    std::vector<bool> Shown() const;
    bool ConditionHolds(std::string_view name) const;
    int32_t LoopCount(int32_t count) const;
    void AdvanceToShown(int32_t row, const std::vector<bool>& shown);

    clsRadioSheetState m_radio;
    bool m_withUsable = false;
    bool m_withUsedRows = false;
};
