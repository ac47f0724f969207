// The edit history over a whole program instance: the memory a full history of 500 steps holds
// after a long run of channel edits, and the time of one undo of a paste over all 421 rows of a
// channel bank (the bytes turned back, the document's state and views followed). Goals: under
// 2 MB and under 5 ms. The memory is what the history's allocations hold (counted by this
// program's operator new), and beside it the history's own reckoning of it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/edit_step.h"
#include "app/radio_controller.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/channel_clipboard.h"
#include "overlay/cell_capsule.h"
#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "overlay/cell_registry.h"
#include "sheets/layout_grid.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

std::atomic<int64_t> g_liveBytes{0};

}  // namespace

// Every allocation of this program, counted with its size in front of it. The compiler takes the
// block that operator delete frees for one from operator new, which it is not: the block came
// from malloc in operator new below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) throw std::bad_alloc();
    *block = size;
    g_liveBytes += static_cast<int64_t>(size);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block =
        reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    g_liveBytes -= static_cast<int64_t>(*block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

class Program {
public:
    Program() { m_rig.Main().Setup(nullptr, {"ktv818x"}); }
    indMain& Main() { return m_rig.Main(); }

    // A request as the page makes it for a key or a typed value on a channel cell.
    void Request(int32_t label, int32_t index, int32_t code, const std::string& typed) {
        cmcCellObj cell;
        clsSheetVariables variables{};
        cell.ParseCell(
            "{(%CT_IntCh." + std::string(LabelName(label)) + "[" + std::to_string(index) + "])}",
            &variables, nullptr);
        indActiveCell context;
        cmcCellCapsule capsule;
        capsule.grid = &m_grid;
        capsule.cell = &cell;
        capsule.requestCode = code;
        if (!typed.empty()) {
            capsule.mode = clsMode::kTyped;
            capsule.inputText = typed;
        }
        EvaluateCell(context, capsule, true);
    }

private:
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    cuiLayoutGrid m_grid;
};

// A long run of channel edits: comments typed, power and scan tags stepped, channel after channel,
// until the history is full and as many steps again have pushed the oldest out. A key on an
// unavailable channel changes nothing and makes no step. Answers the number of edits.
int32_t RunChannelEdits(Program& program) {
    const cmcEeprom& image = program.Main().WorkingImage();
    cmcEeprom before;
    int32_t edits = 0;
    int32_t steps = 0;
    for (; steps < 2 * static_cast<int32_t>(indEditHistory::kMaxSteps); ++edits) {
        const int32_t channel = (edits * 7) % 421;
        before.Assign(image);
        switch (edits % 3) {
            case 0:
                program.Request(CL_ChList_Comment, channel, clsKey::kNone,
                                "CH " + std::to_string(edits % 10000));
                break;
            case 1:
                program.Request(CL_ChList_Poc, channel, clsKey::kSpace, "");
                break;
            default:
                program.Request(CL_ChList_Tag, channel, clsKey::kSpace, "");
                break;
        }
        if (image.Differs(before)) ++steps;
    }
    return edits;
}

void BM_HistoryMemoryOfALongRunOfChannelEdits(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Program program;
        state.ResumeTiming();
        const int32_t edits = RunChannelEdits(program);
        state.PauseTiming();
        state.counters["edits"] = edits;
        const int64_t withHistory = g_liveBytes;
        const indEditHistory& history = program.Main().EditHistory();
        state.counters["steps"] = static_cast<double>(history.StepCount());
        state.counters["reckoned_bytes"] = static_cast<double>(history.ByteCount());
        // Forgetting the history frees what it held.
        program.Main().KeepEditHistory(true);
        state.counters["held_bytes"] = static_cast<double>(withHistory - g_liveBytes);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryMemoryOfALongRunOfChannelEdits)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoOfAPasteOver421Rows(benchmark::State& state) {
    Program program;
    cmcEeprom& working = program.Main().WorkingImage();
    // The rows pasted: the bank with other comments and flags.
    cmcEeprom other;
    other.Assign(working);
    for (int32_t address = 0x02F0 + 0x1C0; address < 0x02F0 + 0x1C0 + 421; ++address)
        other.SetByte(address, static_cast<uint8_t>(other.GetByte(address) ^ 0x24));
    for (int32_t address = 0x0F10; address < 0x0F10 + 4210; ++address)
        other.SetByte(address, static_cast<uint8_t>('A' + address % 26));
    datClipCh rows;
    rows.CopyRows(other, clsRecordGroup::IntCh, 0, 421);
    {
        indEditStep step(program.Main(), "International channels, paste 421 rows");
        rows.PasteRows(working, clsRecordGroup::IntCh, 0, 421);
    }
    for (auto _ : state) {
        program.Main().Undo();
        state.PauseTiming();
        program.Main().Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoOfAPasteOver421Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
