// Start-up of the game's executable as a player or a script starts it: `tessera --help`, and a
// returning player's headless run up to the first frame of the home screen (the first frame
// that takes a tap), from the least data such a player has and from the data a session left.
// Each is a fresh process timed on its CPU time (user and system, from wait4), and beside it in
// the same iteration the anchor: /bin/true, a process that does nothing, started the same way.
// Counters: the anchor's time and the ratio to it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// CPU seconds of `argv` run to its end; negative when it failed.
double Run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The game's summary lines would only interleave with the table.
        if (FILE* null = std::fopen("/dev/null", "w")) ::dup2(::fileno(null), 1);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    rusage used{};
    ::wait4(pid, &status, 0, &used);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

// The data a run starts from: none, or the folder made afresh before each run by `make`.
void Measure(benchmark::State& state, const std::vector<std::string>& argv,
             const fs::path& dataFolder = {},
             const std::function<void(const fs::path&)>& make = {}) {
    double spent = 0, anchor = 0;
    for (auto _ : state) {
        if (!dataFolder.empty()) {
            fs::remove_all(dataFolder);
            make(dataFolder);
        }
        const double game = Run(argv), none = Run({"/bin/true"});
        if (game < 0 || none < 0) {
            state.SkipWithError(("the run failed: " + argv[0]).c_str());
            return;
        }
        state.SetIterationTime(game);
        spent += game;
        anchor += none;
    }
    if (!dataFolder.empty()) fs::remove_all(dataFolder);
    state.counters["anchor_ms"] =
        benchmark::Counter(anchor * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = anchor > 0 ? spent / anchor : 0;
}

void BM_Help(benchmark::State& state) { Measure(state, {TESSERA_EXECUTABLE, "--help"}); }
BENCHMARK(BM_Help)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

std::vector<std::string> HomeRun(const fs::path& dir) {
    const fs::path script = dir / "home.txt";
    std::ofstream(script) << "until Home 20\n";
    return {TESSERA_EXECUTABLE, "--headless",   "--seed", "1",
            "--clock",          "fixed",        "--data", (dir / "data").string(),
            "--script",         script.string()};
}

// A returning player's data as little as it can be: past the first launch, the terms accepted
// (the rest of the player's files are made by this run).
void BM_FirstHomeFrame(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Measure(state, HomeRun(dir), dir / "data", [](const fs::path& data) {
        fs::create_directories(data);
        std::ofstream(data / "settings.json") << R"({"int":{"level":12}})";
    });
    fs::remove_all(dir);
}
BENCHMARK(BM_FirstHomeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The same player's next start: the data folder as that run left it (its cloud database, its
// settings), copied afresh before each run.
void BM_FirstHomeFrameAfterASession(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("startup_bench_next_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path last = dir / "last";
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << R"({"int":{"level":12}})";
    if (Run(HomeRun(dir)) < 0) {
        state.SkipWithError("the first session failed");
        return;
    }
    fs::rename(dir / "data", last);
    Measure(state, HomeRun(dir), dir / "data",
            [&last](const fs::path& data) { fs::copy(last, data, fs::copy_options::recursive); });
    fs::remove_all(dir);
}
BENCHMARK(BM_FirstHomeFrameAfterASession)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
