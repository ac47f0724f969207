// The print preview of a radio's whole setup: every page of the tree laid out on A4 at 600 dpi,
// as the preview does before it opens, and one page drawn on the screen's bitmap, as the preview
// does for every page it shows. It has its own main, which makes the application offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <string>
#include <vector>

#include "app/tree_pages.h"
#include "print/qt/pdf_output.h"
#include "print/qt/preview_pages.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

constexpr int32_t kScreenPpi = 96;
constexpr int32_t kFontPoints = 10;

struct PreviewRig {
    PreviewRig() {
        SetUpPdfPrinter(paper, "");
        for (const datTreePage& page : ReadTreePages(rig.GTex()))
            if (!page.makerOnly) sheets.push_back(page.sheetKey);
    }
    ManualScheduler scheduler;
    FakeSerialBackend serial{scheduler};
    ControllerRig rig{serial, scheduler, scheduler};
    QPrinter paper{QPrinter::HighResolution};
    std::vector<std::string> sheets;
};

void BM_PreviewLayOutAllPages(benchmark::State& state) {
    PreviewRig preview;
    cuiPreviewPages pages(preview.paper, preview.rig.GTex(), RadioSheetState(preview.rig.Main()),
                          clsSheetServices(), kPdfScreenPpi, kScreenPpi);
    for (auto _ : state) {
        if (pages.LayOut(preview.sheets, kFontPoints) == 0) state.SkipWithError("no pages");
    }
    state.counters["pages"] = pages.PageCount();
}
BENCHMARK(BM_PreviewLayOutAllPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The channel list's first page: the largest sheet built for the bitmap and stretched.
void BM_PreviewShowChannelPage(benchmark::State& state) {
    PreviewRig preview;
    cuiPreviewPages pages(preview.paper, preview.rig.GTex(), RadioSheetState(preview.rig.Main()),
                          clsSheetServices(), kPdfScreenPpi, kScreenPpi);
    pages.LayOut({"GI_Sheet_IntCh"}, kFontPoints);
    for (auto _ : state)
        benchmark::DoNotOptimize(pages.Render(0));
}
BENCHMARK(BM_PreviewShowChannelPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
