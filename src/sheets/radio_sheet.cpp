/*
 * Extends the generic sheet build with the radio's model conditions and record views.
 * RadioSheetState snapshots settings and the working image, and ShownRecords turns that snapshot
 * into one visibility flag per record of a page kind. iuiSheet uses those flags at three build
 * stages. While styles are read, it marks a view and extends the title. While directives are read,
 * it skips lines whose condition fails and shrinks loop counts to the shown records. While rows
 * are populated, it moves each row's bound cells on to the next shown record. An empty flag vector
 * lists every record and leaves the base behaviour unchanged.
 */
#include "sheets/radio_sheet.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/settings.h"
#include "model/cell_engine.h"
#include "model/channel_record.h"
#include "model/eeprom.h"
#include "model/engine_host.h"
#include "model/model_class.h"
#include "overlay/decimal_text.h"
#include "overlay/gtex.h"

namespace {

constexpr int32_t kOptionByte = 0x0B99;
constexpr uint8_t kNoiseCancelFitted = 0x08;
constexpr std::array<const char*, 3> kBankSheets = {"GI_Sheet_IntCh", "GI_Sheet_UsaCh",
                                                    "GI_Sheet_CanCh"};
// The order matters where one name is a prefix of another: "Only_Mobile" is tried first, and
// ApplyDirective rejects it for "Only_MobileUsa1Model" because the text after the prefix does not
// start with a space.
constexpr std::array<const char*, 8> kConditions = {"OnlyVolt",
                                                    "OnlyTemp",
                                                    "Only_Mobile",
                                                    "Only_HH",
                                                    "Only_UsaAusExpModel",
                                                    "Only_MobileUsa1Model",
                                                    "Only_NotMobileUsa1Model",
                                                    "Only_NoiseCancelON"};

bool IsBankCategory(int32_t category) {
    return category == CT_IntCh || category == CT_UsaCh || category == CT_CanCh;
}

// The used-rows view of the page kind of category, 0 for a kind that has none.
uint8_t UsedRowsView(int32_t category) {
    // Only these three kinds have a bit in usedRowsOnly; returning 0 makes the mask test in
    // ShownRecords and PopulateCells false for every other kind.
    switch (category) {
        case CT_FreeCh:
            return clsUsedRows::kFreeChannels;
        case CT_DscIndId:
            return clsUsedRows::kDscIds;
        case CT_Waypoint:
            return clsUsedRows::kWaypoints;
        default:
            return 0;
    }
}

}  // namespace

std::vector<bool> ShownRecords(const clsRadioSheetState& state, int32_t category) {
    // A missing image or an out-of-range category gives the empty vector, which means every record
    // is listed.
    if (state.image == nullptr || category < 0 || category >= kCategoryCount) return {};
    const clsRecordGroup group = GroupOfCategory(category);
    const int32_t count = RecordCount(group);
    std::vector<bool> shown(static_cast<size_t>(count), true);
    // A bank listed in the usable view shows a channel that is not inhibited, or one with non-zero
    // markers even when inhibited.
    if (IsBankCategory(category) && state.usableView) {
        datCh record(state.image);  // read only: never stored
        for (int32_t n = 0; n < count; ++n) {
            record.LoadRecord(group, n);
            shown[static_cast<size_t>(n)] =
                (record.channelFlags & datCh::kInhibited) == 0 || record.markers != 0;
        }
        return shown;
    }
    // Used-rows view: each record in use is shown, plus the first unused one. For used = {yes, no,
    // yes, no}, the flags are {T, T, T, F}, because only record 1 is the first free slot.
    if ((UsedRowsView(category) & state.usedRowsOnly) != 0) {
        bool freeShown = false;
        for (int32_t n = 0; n < count; ++n) {
            const bool used = IsRecordInUse(*state.image, group, n);
            shown[static_cast<size_t>(n)] = used || !freeShown;
            freeShown = freeShown || !used;
        }
        return shown;
    }
    return {};
}

clsRadioSheetState RadioSheetState(cmcEngineHost& host, uint8_t featureFlags) {
    clsRadioSheetState state;
    // usableView and usedRowsOnly are copied now, so a later settings change needs a new state;
    // image points at the host's working image, which must outlive the sheet.
    state.modelType = host.Settings().modelType;
    state.usableView = host.Settings().chListType != 0;
    state.usedRowsOnly = static_cast<uint8_t>(host.Settings().usedRowsOnly);
    state.featureFlags = featureFlags;
    state.image = &host.WorkingImage();
    return state;
}

iuiSheet::iuiSheet(cuiGrid& grid, cmcGTex& store, const std::string& nameSpec,
                   const cmcTextMeasure& measure, const clsSheetServices& services,
                   const clsRadioSheetState& state, int32_t initialLabel, int32_t initialIndex)
    : cuiSheet(grid, store, nameSpec, measure, services, nullptr, initialLabel, initialIndex),
      m_radio(state) {}

// Only the three bank pages get the usable view, and they are recognised by key. ApplyStyle runs
// before BuildBasicCell, so the page's category is not known yet when this is first asked.
bool iuiSheet::IsUsableView() const {
    if (!m_radio.usableView || m_radio.image == nullptr) return false;
    for (const char* key : kBankSheets) {
        if (Key() == key) return true;
    }
    return false;
}

void iuiSheet::ApplyStyleSetting(std::string_view group) {
    // A page in its used-rows view says so in its title, as the channels' usable view does.
    // The page kind is known once the basic cell is: the title is completed with the cells.
    if (group.starts_with("WithUsedRows")) {
        // Only the flag is set here; the title suffix waits for PopulateCells, where the basic
        // cell's category can confirm that this kind has a used-rows view.
        m_withUsedRows = true;
        return;
    }
    if (!group.starts_with("WithUsable")) {
        cuiSheet::ApplyStyleSetting(group);
        return;
    }
    if (!IsUsableView()) return;
    m_withUsable = true;
    // The title grows but PageName keeps the style's name; the title font is reset to defaults
    // before the usable-view font fields are applied, so no earlier TitleFont field survives.
    SetTitle(Title() + " " + Store().GetFirstLine("GI_AppInd_chSheet_Usable_Title"));
    datCellFont& font = MutableTitleFont();
    font = datCellFont();
    ApplyFontFields(font, Store().GetFirstLine("GI_AppInd_chSheet_Usable_Font"));
}

bool iuiSheet::ConditionHolds(std::string_view name) const {
    const int32_t type = m_radio.modelType;
    if (name == "OnlyVolt") return m_radio.featureFlags & clsRadioSheetState::kVoltage;
    if (name == "OnlyTemp") return m_radio.featureFlags & clsRadioSheetState::kTemperature;
    if (name == "Only_Mobile") return IsModelClassB(type);
    if (name == "Only_HH") return !IsModelClassB(type);
    if (name == "Only_UsaAusExpModel") return IsModelClassA(type);
    if (name == "Only_MobileUsa1Model") return IsModelClassF(type);
    if (name == "Only_NotMobileUsa1Model") return !IsModelClassF(type);
    if (name == "Only_NoiseCancelON") {
        // Without an image the noise-cancel condition never holds, so its lines are always
        // skipped.
        return m_radio.image != nullptr &&
               (m_radio.image->GetByte(kOptionByte) & kNoiseCancelFitted) != 0;
    }
    // An unrecognised name counts as holding, so nothing is skipped for it.
    return true;
}

std::vector<bool> iuiSheet::Shown() const {
    const int32_t category = BasicCell().GetCategory();
    // The usable-channels view is the bank pages' own, whatever else shows a bank's cells.
    if (IsBankCategory(category) && !IsUsableView()) return {};
    return ShownRecords(m_radio, category);
}

int32_t iuiSheet::LoopCount(int32_t count) const {
    const std::vector<bool> shown = Shown();
    if (shown.empty()) return count;
    // Counts the shown records among the first count. For example, count 10 with shown = {T, F, T}
    // looks only at three flags and gives 2.
    const auto end = shown.begin() + std::min<ptrdiff_t>(count, std::ssize(shown));
    return static_cast<int32_t>(std::count(shown.begin(), end, true));
}

void iuiSheet::ApplyDirective(std::string_view group, int32_t lineNumber) {
    for (const char* condition : kConditions) {
        const std::string_view name = condition;
        if (!group.starts_with(name)) continue;
        const std::string_view rest = group.substr(name.size());
        // A name match requires the end of the group or a space next, so "OnlyVoltage" would not
        // be taken for "OnlyVolt".
        if (!rest.empty() && rest[0] != ' ') continue;  // a longer name
        // A failing condition skips the number of body lines written after its name; either way
        // the group is consumed and the base never sees it.
        if (!ConditionHolds(name)) SkipLines(DecimalPrefix(rest));
        return;
    }
    if (group.starts_with("LoopFrom")) {
        std::string_view count = group.substr(8);
        while (!count.empty() && count[0] == ' ')
            count.remove_prefix(1);
        // "LoopFrom" with no number loops over every bank row, reduced to the shown ones.
        if (count.empty() || !(std::isdigit(static_cast<unsigned char>(count[0])) ||
                               count[0] == '-' || count[0] == '+')) {
            StartLoop(lineNumber, LoopCount(kBankRows));
            return;
        }
        // A loop over a page's records lists the shown ones in a view.
        if (!Shown().empty()) {
            // A numbered loop is narrowed only when the page has a view; otherwise the base parses
            // the same count itself.
            StartLoop(lineNumber, LoopCount(std::max(DecimalPrefix(count), 1)));
            return;
        }
    }
    cuiSheet::ApplyDirective(group, lineNumber);
}

void iuiSheet::PopulateCells() {
    // The used-rows suffix is added only when the style asked for it and the setting is on for
    // this page kind.
    if (m_withUsedRows && (UsedRowsView(BasicCell().GetCategory()) & m_radio.usedRowsOnly) != 0)
        SetTitle(Title() + " " + Store().GetFirstLine("GI_AppInd_Sheet_UsedRows_Title"));
    const std::vector<bool> shown = Shown();
    for (int32_t r = 0; r < RowCount(); ++r) {
        PopulateRow(r);
        // Done after each row is filled, so the next row, copied from this one with index + 1,
        // starts from a shown record.
        if (!shown.empty()) AdvanceToShown(r, shown);
    }
    FinishPopulating();
}

// Every bound cell of a row copied from the row above carries the index after the one above;
// it moves on to the next shown record (the row's number cell with it).
void iuiSheet::AdvanceToShown(int32_t row, const std::vector<bool>& shown) {
    const auto last = static_cast<int32_t>(shown.size()) - 1;
    for (int32_t c = 0; c < ColCount(); ++c) {
        cmcCellObj& cell = Cell(c, row);
        if (cell.GetLabel() == CL_None) continue;
        // The index is advanced to the next shown record and clamped to the last record. For shown
        // = {T, F, F, T}: row 0 keeps index 0, and row 1 copies it as 1 and moves on to 3.
        int32_t index = std::max(cell.GetIndex(), 0);
        while (index < last && !shown[static_cast<size_t>(index)])
            ++index;
        cell.SetIndex(std::min(index, last));
    }
}
