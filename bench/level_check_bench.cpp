// Pace of the level checker (tools/level_check) against the game's own headless run of the same
// level through the executable, in the same run: level 12 of a returning player at seed 1,
// played through by the checker's reference player in-process, and the game started headless
// on that level from the home screen's play button and stepped for as many frames as the
// checker needed. Counters: frames (the checker's, which the executable steps too) and, on the
// checker's case, levels_per_min (one core). Both are timed on CPU time: the checker's thread,
// the game's process from its launch.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "LevelRun.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
// Below the booster selection's level: Play on home starts the level at once.
constexpr int kLevel = 12;
int checkerFrames = 0;

LevelJob Job() {
    LevelJob job;
    job.name = std::to_string(kLevel);
    job.group = "table";
    job.level = kLevel;
    job.seed = 1;
    return job;
}

void BM_CheckerLevel(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    LevelOutcome last;
    for (auto _ : state) {
        last = LevelRun::Play(Job());
        state.SetIterationTime(last.cpuSeconds);
        if (!last.won) state.SkipWithError(("the reference player: " + last.result).c_str());
    }
    checkerFrames = last.frames;
    state.counters["frames"] = last.frames;
    // A rate counter is per second of the measured time: 60 of them a minute.
    state.counters["levels_per_min"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Both cases are timed on the CPU time of the level (the checker's thread, the game's process).
BENCHMARK(BM_CheckerLevel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The executable on the same level: a data folder at that level, the home screen's play button
// and the booster selection's, then the checker's frame count.
void BM_ExecutableLevel(benchmark::State& state) {
    if (checkerFrames == 0) {
        state.SkipWithError("the checker's case did not run first");
        return;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("level_check_bench_" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.json")
            << R"({"int":{"level":)" << kLevel - 1
            << R"(,"LevelChestReward":100},"string":{"AutoShowSpecialOffer":"5251029926427387904"}})";
        std::ofstream(dir / "play.txt")
            << "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\n"
               "until Game 10\n";
        const std::string frames = std::to_string(checkerFrames);
        const std::string data = (dir / "data").string(), script = (dir / "play.txt").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl(TESSERA_EXECUTABLE, TESSERA_EXECUTABLE, "--headless", "--seed", "1", "--clock",
                    "fixed", "--data", data.c_str(), "--script", script.c_str(), "--frames",
                    frames.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage used{};
        ::wait4(pid, &status, 0, &used);
        state.SetIterationTime(static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                               static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) /
                                   1e6);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError(
                ("the game exited with " + std::to_string(WEXITSTATUS(status))).c_str());
    }
    fs::remove_all(dir);
    state.counters["frames"] = checkerFrames;
}
BENCHMARK(BM_ExecutableLevel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
