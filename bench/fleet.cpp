// A fleet job against radios that move their bytes at the real line rate (ktv818x-radio-sim
// --pace), each on its own port at 38400 baud: the same job of one radio, then of four radios at
// once, side by side. Reported: each job's wall time and the program's CPU time, and the four
// radios' time divided by the one radio's (1.00 would mean the ports never hold each other up on
// the one thread). Each job reads, writes and verifies a whole memory: about a minute per run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/radio_controller.h"
#include "fleet/fleet_job.h"
#include "model/eeprom.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/posix_serial.h"
#include "support/controller_rig.h"
#include "support/model_clone_file.h"
#include "support/radio_sim_process.h"

namespace {

constexpr int kFirstPort = 61;
constexpr uint32_t kJobLimitMs = 600000;

class JobEnd : public indFleetJob::Watcher {
public:
    void RadioChanged(size_t) override {}
    void JobEnded() override { ended = true; }
    bool ended = false;
};

struct JobTimes {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    bool allDone = false;
};

// One job of count radios, each on a simulator of its own, on a program of its own.
JobTimes RunJob(int count) {
    cmcSteadyClock clock;
    cmcEventLoop loop(clock);
    cmcPosixSerialBackend serial;
    ControllerRig rig(serial, loop, clock);
    rig.Main().Setup(nullptr, {"ktv818x"});
    const std::filesystem::path folder = rig.documents.path();
    const std::string templateFile = (folder / "template.icf").string();
    cmcEeprom image;
    image.Assign(rig.Main().TemplateImage());
    SaveModelCloneFile(templateFile, image);
    std::ofstream((folder / "radios.csv").string())
        << "key,mmsi\nb1,211234560\nb2,211234570\nb3,211234580\nb4,211234590\n";

    std::vector<std::unique_ptr<RadioSimProcess>> radios;
    std::vector<datFleetPortSpec> ports;
    for (int i = 0; i < count; ++i) {
        radios.push_back(std::make_unique<RadioSimProcess>(
            folder, kFirstPort + i,
            std::vector<std::string>{"--pace", "--flags", "2", "--image", templateFile}));
        if (!radios.back()->IsReady()) return {};
        ports.push_back({"COM" + std::to_string(kFirstPort + i), kFirstPort + i, &serial});
    }
    indFleetJob job(rig.Main(), rig.GTex(), loop, clock);
    if (!job.Prepare(templateFile, (folder / "radios.csv").string(),
                     (folder / "radios.log.csv").string())
             .Ok()) {
        return {};
    }
    JobEnd end;
    datFleetOptions options;
    options.highSpeed = true;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    if (!job.Start(ports, options, &end)) return {};
    loop.RunUntil([&] { return end.ended; }, kJobLimitMs);
    JobTimes times;
    times.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    times.allDone = end.ended && job.AllDone();
    return times;
}

void BM_FleetOfFourAgainstOne(benchmark::State& state) {
    for (auto _ : state) {
        const JobTimes one = RunJob(1);
        const JobTimes four = RunJob(4);
        if (!one.allDone || !four.allDone) {
            state.SkipWithError("a job did not program and verify every radio");
            return;
        }
        state.SetIterationTime(four.wallSeconds);
        state.counters["one_radio_s"] = one.wallSeconds;
        state.counters["one_radio_cpu_s"] = one.cpuSeconds;
        state.counters["four_radios_s"] = four.wallSeconds;
        state.counters["four_radios_cpu_s"] = four.cpuSeconds;
        state.counters["ratio"] = four.wallSeconds / one.wallSeconds;
    }
}

BENCHMARK(BM_FleetOfFourAgainstOne)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
