// Display texts of whole sheets through the cell value engine, as a sheet paints them: every cell
// of a 421-row channel bank (7 columns and the row number) and of the 100 DSC individual IDs (3
// columns and the row number). The goal is a whole bank in under 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/environ.h"
#include "base/event_manager.h"
#include "model/cell_engine.h"
#include "model/cell_request.h"
#include "model/channel_clipboard.h"
#include "model/channel_record.h"
#include "model/choice_list.h"
#include "model/eeprom.h"
#include "model/engine_host.h"
#include "overlay/cell_capsule.h"
#include "overlay/cell_obj.h"
#include "overlay/cell_registry.h"
#include "platform/headless_services.h"

namespace {

// Answers every list name with the same two lines, "OFF" and "ON", and reports two lines through
// lineCount; the name argument is ignored.
class OnOffSheets : public clsChoiceSource {
public:
    std::vector<clsChoiceCell> Cells(const std::string&, int32_t* lineCount) override {
        *lineCount = 2;
        return {{1, 0, "OFF", 0, 0}, {1, 1, "ON", 1, 0}};
    }
};

// Holds a paintable image and answers the engine's host callbacks with fixed values or no-ops, so
// the timing covers only cell evaluation.
class BenchHost : public cmcEngineHost {
public:
    // environ and lists take references to store, lock, screen and sheets, so those members must
    // stay declared above them.
    BenchHost() : environ(store, lock, screen), lists(sheets) {
        image.SetSize(kImageSize);
        // A realistic bank: named channels, some inhibited, a few tagged; half the IDs in use.
        for (int32_t n = 0; n < kBankRows; ++n) {
            // Row flag byte: every 7th row gets 0x80 and every 5th gets 0x40, so row 0 and row 35
            // get 0xC0, row 7 gets 0x80 and row 10 gets 0x40.
            image.SetByte(0x04B0 + n,
                          static_cast<uint8_t>((n % 7 == 0 ? 0x80 : 0) | (n % 5 == 0 ? 0x40 : 0)));
            // Names sit in 10-byte slots from 0x0F10; the longest, "CH 420", is 6 bytes, and the
            // rest of each slot is not written.
            const std::string name = "CH " + std::to_string(n);
            image.WriteBlock(0x0F10 + 10 * n, reinterpret_cast<const uint8_t*>(name.data()),
                             static_cast<int32_t>(name.size()));
        }
        for (int32_t i = 0; i < kDscIdRows; ++i) {
            // Even rows start with 23 and odd rows with 0xFF; the fourth byte is the row index, so
            // each row's bytes differ.
            const uint8_t id[5] = {static_cast<uint8_t>(i % 2 == 0 ? 23 : 0xFF), 11, 22,
                                   static_cast<uint8_t>(i), 0};
            // Records are 16 bytes apart: 5 ID bytes, then 10 text bytes at offset 5; byte 15 is
            // not written.
            image.WriteBlock(0x22E0 + 16 * i, id, 5);
            image.WriteBlock(0x22E0 + 16 * i + 5, reinterpret_cast<const uint8_t*>("STATION   "),
                             10);
        }
    }
    cmcEeprom& WorkingImage() override { return image; }
    datSettings& Settings() override { return environ.Settings(); }
    cmcEvMan& Events() override { return events; }
    cmcClipCh& Clipboard() override { return clipboard; }
    cmcChoiceLists& ChoiceLists() override { return lists; }
    // Every text the engine fetches through the host comes back as "#", which keeps those cells
    // one byte long.
    std::string Text(const std::string&, int32_t) override { return "#"; }
    bool Confirm(const std::string&) override { return true; }
    void RefreshAfterEdit(const clsCellCall&) override {}
    std::optional<std::string> EditStepName(bool) override { return std::nullopt; }
    void RunCommand(clsHostCommand, int32_t, const std::string&) override {}
    bool CanPrintCurrentSheet() override { return true; }
    std::string RecentDisplayName(int32_t entry) override {
        return environ.Recent().DisplayName(entry, "/");
    }
    const uint8_t* CloneInformation() override { return info; }
    void OpenSelectionList(const clsCellCall&, const std::string&, int32_t, int32_t) override {}
    void OpenEntryDialog(const clsCellCall&, const std::string&, int32_t) override {}

    cmcEeprom image;
    cmcEmptySettingsStore store;
    cmcNoInstanceLock lock;
    cmcNoScreen screen;
    indEnviron environ;
    cmcEvMan events;
    cmcClipCh clipboard;
    OnOffSheets sheets;
    cmcChoiceLists lists;
    uint8_t info[48] = {};
};

// Paints every cell of rows 0..rows-1 of the given columns once; returns the text bytes made.
size_t PaintSheet(BenchHost& host, int32_t category, const std::vector<int32_t>& labels,
                  int32_t rows) {
    size_t bytes = 0;
    // One record object serves every cell; each call is pointed at it together with the host.
    datCh record(&host.image);
    for (int32_t row = 0; row < rows; ++row) {
        for (const int32_t label : labels) {
            // A fresh call per cell, so no result or flag from the previous cell carries into this
            // one.
            clsCellCall call(host, record);
            call.category = category;
            call.label = label;
            call.index = row;
            call.hasGrid = true;
            call.painting = true;
            EvaluateCall(call);
            // The summed length is returned so that DoNotOptimize keeps the evaluation work from
            // being dropped.
            bytes += call.text.size();
        }
    }
    return bytes;
}

// The same through EvaluateCell, as a sheet paints: one parsed cell per column, a request record
// per cell, each a paint request.
size_t PaintSheetThroughRequests(int32_t category, const std::vector<int32_t>& labels,
                                 int32_t rows) {
    // Each column is parsed once per sheet and reused for every row. Only its index changes, so
    // parsing is timed once per sheet, not once per cell.
    std::vector<cmcCellObj> columns(labels.size());
    for (size_t c = 0; c < labels.size(); ++c) {
        clsSheetVariables variables{};
        // Any category other than CT_IntCh is spelled CT_DscIndId in the cell text.
        columns[c].ParseCell("{(%" +
                                 std::string(category == CT_IntCh ? "CT_IntCh" : "CT_DscIndId") +
                                 "." + std::string(LabelName(labels[c])) + ")}",
                             &variables, nullptr);
    }
    size_t bytes = 0;
    // One context is shared by every cell of the sheet.
    indActiveCell context;
    for (int32_t row = 0; row < rows; ++row) {
        for (cmcCellObj& cell : columns) {
            // The row is chosen through the cell's index before each evaluation, in place of a
            // fresh parse.
            cell.SetIndex(row);
            cmcCellCapsule capsule;
            capsule.cell = &cell;
            capsule.painting = true;
            // The host is not passed here; the request benchmarks register it with SetEngineHost
            // before this runs.
            EvaluateCell(context, capsule, true);
            bytes += capsule.displayText.size();
        }
    }
    return bytes;
}

// The host is built once outside the timed loop, so only painting is measured.
void ChannelBank(benchmark::State& state) {
    BenchHost host;
    const std::vector<int32_t> labels = {CL_Misc_ChNo_1Base, CL_ChList_No,     CL_ChList_Atr,
                                         CL_ChList_Tag,      CL_ChList_TxInh,  CL_ChList_Poc,
                                         CL_ChList_Simp,     CL_ChList_Comment};
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintSheet(host, CT_IntCh, labels, kBankRows));
    // The counter is 8 labels times kBankRows: 3368 cells for a 421-row bank.
    state.counters["cells"] = static_cast<double>(labels.size() * kBankRows);
}
BENCHMARK(ChannelBank)->Unit(benchmark::kMicrosecond);

void DscIds(benchmark::State& state) {
    BenchHost host;
    const std::vector<int32_t> labels = {CL_Misc_ChNo_1Base, CL_DscIndId_Id, CL_DscIndId_Atr,
                                         CL_DscIndId_Comment};
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintSheet(host, CT_DscIndId, labels, kDscIdRows));
    // 4 labels times kDscIdRows: 400 cells for 100 IDs.
    state.counters["cells"] = static_cast<double>(labels.size() * kDscIdRows);
}
BENCHMARK(DscIds)->Unit(benchmark::kMicrosecond);

void ChannelBankThroughRequests(benchmark::State& state) {
    BenchHost host;
    // EvaluateCell reaches the host only through this registration. It is cleared after the loop
    // so no pointer to the local host remains.
    SetEngineHost(&host);
    const std::vector<int32_t> labels = {CL_Misc_ChNo_1Base, CL_ChList_No,     CL_ChList_Atr,
                                         CL_ChList_Tag,      CL_ChList_TxInh,  CL_ChList_Poc,
                                         CL_ChList_Simp,     CL_ChList_Comment};
    for (auto _ : state) {
        // Each iteration reparses the columns, so their parsing is included in the time.
        benchmark::DoNotOptimize(PaintSheetThroughRequests(CT_IntCh, labels, kBankRows));
    }
    SetEngineHost(nullptr);
}
BENCHMARK(ChannelBankThroughRequests)->Unit(benchmark::kMicrosecond);

void DscIdsThroughRequests(benchmark::State& state) {
    BenchHost host;
    SetEngineHost(&host);
    const std::vector<int32_t> labels = {CL_Misc_ChNo_1Base, CL_DscIndId_Id, CL_DscIndId_Atr,
                                         CL_DscIndId_Comment};
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaintSheetThroughRequests(CT_DscIndId, labels, kDscIdRows));
    }
    SetEngineHost(nullptr);
}
BENCHMARK(DscIdsThroughRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
