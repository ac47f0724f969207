// Editing at scale, as the window's commands run them on a full image (every channel allowed and
// named, every DSC individual ID, waypoint and free channel in use): find over every page of the
// tree, one column set for all 421 rows of the International channels, and the whole page pasted
// as text. Goals: under 50 ms, under 100 ms and under 200 ms. Each command builds its pages as the
// window's does and tells its outcome.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/finder.h"
#include "app/sheet_edits.h"
#include "app/spreadsheet_clipboard.h"
#include "model/channel_record.h"
#include "model/id_codec.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_listing.h"
#include "support/windowless_program.h"

namespace {

constexpr char kChannels[] = "GI_Sheet_IntCh";
constexpr int32_t kPowerColumn = 4;

class Program : public WindowlessProgram {
public:
    cmcGTex& GTex() { return Rig().GTex(); }
    cmcHost& Host() { return Rig().host; }
};

Program& TheProgram() {
    static Program program;
    return program;
}

// text padded with blanks (or cut) to the field's size.
template <size_t N>
void Name(uint8_t (&field)[N], const std::string& text) {
    std::fill(std::begin(field), std::end(field), ' ');
    std::copy_n(text.begin(), std::min(text.size(), N), std::begin(field));
}

// Every record of the image in use and named; word sets the names apart from another fill.
void FillImage(cmcEeprom& image, const std::string& word) {
    for (const clsRecordGroup bank :
         {clsRecordGroup::IntCh, clsRecordGroup::UsaCh, clsRecordGroup::CanCh}) {
        for (int32_t row = 0; row < RecordCount(bank); ++row) {
            datCh record(&image);
            record.LoadRecord(bank, row);
            record.channelFlags &= static_cast<uint8_t>(~datCh::kInhibited);
            Name(record.name, word + std::to_string(row));
            record.StoreRecord();
        }
    }
    for (int32_t row = 0; row < kFreeChannelRows; ++row) {
        datCh record(&image);
        record.LoadRecord(clsRecordGroup::FreeCh, row);
        record.rxFrequency = record.txFrequency = 156000000 + 25000 * row;
        record.recordFlags |= datCh::kInUse;
        Name(record.freeName, std::to_string(row));
        record.StoreRecord();
    }
    for (int32_t row = 0; row < kDscIdRows; ++row) {
        datCh record(&image);
        record.LoadRecord(clsRecordGroup::DscIndId, row);
        WriteIdDigits(record.id, std::to_string(211000000 + 137 * row), 9);
        record.recordFlags |= datCh::kInUse;
        Name(record.name, word + std::to_string(row));
        record.StoreRecord();
    }
    for (int32_t row = 0; row < kWaypointRows; ++row) {
        datCh record(&image);
        record.LoadRecord(clsRecordGroup::Waypoint, row);
        record.latitude = 50000 + row;
        record.longitude = 1000 + row;
        record.recordFlags |= datCh::kInUse;
        Name(record.waypointName, word + std::to_string(row));
        record.StoreRecord();
    }
}

// The working image made a full one.
void LoadFullImage(Program& program, const std::string& word) {
    cmcEeprom& image = program.Main().WorkingImage();
    image.Assign(program.Main().TemplateImage());
    FillImage(image, word);
}

// Every channel row of the International channels page.
datPageSpot AllChannels(Program& program, int32_t col) {
    cuiSheetListing page(program.GTex(), kChannels, RadioSheetState(program.Main()));
    datPageSpot spot{kChannels, col, 1, {}};
    for (int32_t row = 1; row < page.RowCount(); ++row)
        spot.rows.push_back(row);
    return spot;
}

// Argument: the text looked for, a channel number, a name or an MMSI.
const char* const kKeys[] = {"16", "PORT 77", "211001370"};

void BM_FindInEveryPageOfAFullImage(benchmark::State& state) {
    Program& program = TheProgram();
    LoadFullImage(program, "PORT ");
    indFinder finder(program.Main(), program.GTex());
    const std::string key = kKeys[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.Find(key));
    state.counters["hits"] = static_cast<double>(finder.Hits().size());
}
BENCHMARK(BM_FindInEveryPageOfAFullImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The power of all 421 channels, each time to the other value, so that every row changes.
void BM_SetPowerOf421Rows(benchmark::State& state) {
    Program& program = TheProgram();
    LoadFullImage(program, "PORT ");
    indSheetEdits edits(program.Main(), program.GTex(), program.Host());
    const datPageSpot spot = AllChannels(program, kPowerColumn);
    const std::string values[] = {"Low (1 W)", "Normal"};
    int32_t turn = 0;
    for (auto _ : state)
        edits.SetForRows(spot, values[turn++ % 2]);
    state.counters["rows"] = static_cast<double>(spot.rows.size());
}
BENCHMARK(BM_SetPowerOf421Rows)->Unit(benchmark::kMillisecond);

// The whole page copied out of one full image and out of another with other names and powers,
// pasted in turn, so that every channel's name and power change.
void BM_PasteAFullPage(benchmark::State& state) {
    Program& program = TheProgram();
    indSheetEdits edits(program.Main(), program.GTex(), program.Host());
    std::string texts[2];
    const char* const words[] = {"PORT ", "BAY "};
    for (int turn = 0; turn < 2; ++turn) {
        LoadFullImage(program, words[turn]);
        if (turn == 1) edits.SetForRows(AllChannels(program, kPowerColumn), "Low (1 W)");
        texts[turn] = edits.CopyText(AllChannels(program, 0), true);
    }
    const datPageSpot spot{kChannels, 0, 1, {}};
    int32_t turn = 0;
    for (auto _ : state)
        edits.Paste(spot, texts[turn++ % 2]);
    state.counters["bytes"] = static_cast<double>(texts[0].size());
}
BENCHMARK(BM_PasteAFullPage)->Unit(benchmark::kMillisecond);

}  // namespace
