// Cost of the level-in-progress record on a 300-tile board, in one session and across a
// relaunch: saving it and reading it back (the target: within 1.5 times of parsing and dumping
// the same JSON text with the bare JSON library), and the whole save and restore, which also
// rebuilds the board, in the warm process and in a new one as after a real relaunch.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchHolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GameData.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/runner/SavedLevelRecord.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

constexpr int kTiles = 300;
constexpr int kHeld = 4;
constexpr float kFrame = 1.0f / 60;

using bench_support::MakeHolder;

// A game scene with the classic mode, its board wired and the tiles' prefabs registered, as the
// game builds it before a level starts; no tile yet.
struct BoardScene {
    engine::Engine engine;
    GameManager* runner = nullptr;
    MainGameModeController* mode = nullptr;

    explicit BoardScene(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::Physics::SetLayerName(DragableObject::kDragableLayer, "Dragable");
        DataTable::LocalModelManager::Instance().Init();
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();

        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 16, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        auto* plane = engine::GameObject::Create("Plane");
        plane->transform().SetPosition({0, -0.5f, 0});
        plane->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        runner = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::SetInstance(runner);
        BoxManager* holder8 = MakeHolder("Holder8", 8, -7.1f);
        LevelScene::WireBoard(*runner, cam->AddComponent<engine::Camera>(),
                              MakeHolder("Holder7", 7, -7.0f), holder8);
        holder8->gameObject().SetActive(false);
        // The game scene's tile loader (the restore asks it; a scene without one is searched
        // in full on every ask).
        engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
        mode = engine::GameObject::Create("Mode")->AddComponent<MainGameModeController>();
        LevelScene::WireLevelFlow(*runner, mode, nullptr);
        engine.Step(kFrame);

        const size_t kinds = std::min<size_t>(all.size(), kTiles / 3);
        for (size_t k = 0; k < kinds; ++k)
            engine::Resources::RegisterPrefab(
                all[k]->PathID(), engine::Prefab(all[k]->ID, [](engine::GameObject& root) {
                    root.AddComponent<engine::BoxCollider>()->SetSize(
                        TilePackTemplates::kModelSize);
                    root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
                }));
    }
};

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / "tessera_level_save_bench";
}

// The board with a running level of kTiles tiles of the table's first kinds (three of each), a
// few of them in the holder.
struct SavedLevel : BoardScene {
    explicit SavedLevel(const std::filesystem::path& folder = BenchFolder()) : BoardScene(folder) {
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        engine::PlayerPrefs::SetInt("level", 5);
        const size_t kinds = std::min<size_t>(all.size(), kTiles / 3);
        for (int i = 0; i < kTiles; ++i) {
            const auto& data = all[static_cast<size_t>(i / 3) % kinds];
            engine::GameObject* go =
                GPoolManager::I()->Spawn(ObjectLoader::LoadObjectTemplate(*data));
            auto* tile = DragableObject::OfSpawned(*go);
            tile->ObjectData = data;
            tile->InitStep1(i, i);
            const float x = (static_cast<float>(i % 20) - 9.5f) * 1.5f;
            const float z = (static_cast<float>(i / 20) - 7.0f) * 1.5f;
            tile->InitStep2({x, 0.4f, z}, tile->OriginRotate, nullptr, 1);
            RunnerProbe(runner).AddToBoard(tile);
            if (i % 3 == 0 && static_cast<int>(runner->Holder().HoldObjects().size()) < kHeld)
                RunnerProbe(runner).PutInHolder(tile);
        }
        RunnerProbe(runner).SetLevel(5);
        runner->IsStarted(true);
        for (int f = 0; f < 60; ++f) engine.Step(kFrame);
    }

    void GoHome() {
        runner->OnGobackHome();
        engine.Step(kFrame);
    }

    // As after the app was closed and opened again: the mode holds no record, so the stored
    // text is parsed.
    void Relaunch() { mode->SetCurrentGameData(std::string()); }

    // And the pool holds no tile of the last session, so every tile is made anew from its
    // template (a pool kept warm would hide the cost of a real relaunch).
    void EmptyPools() {
        std::vector<GPoolManager::Template> templates;
        for (const auto& pool : GPoolManager::I()->Pools()) templates.push_back(pool->template_());
        for (const auto& t : templates) GPoolManager::I()->DestroyPool(t);
        engine.Step(kFrame);  // destroyed objects go at the frame's end
    }
};

using Clock = std::chrono::steady_clock;

// The player goes home (which empties the board) with the record saved, in one session or with
// the app closed and opened meanwhile; then the level comes back and plays on a few frames.
// Only the restore is timed; its time is returned.
Clock::duration RestoreAfterGoingHome(SavedLevel& level, benchmark::State& state, bool relaunched) {
    state.PauseTiming();
    level.GoHome();
    if (relaunched) {
        level.Relaunch();
        level.EmptyPools();
    }
    state.ResumeTiming();
    const auto start = Clock::now();
    if (!level.runner->Saver().RestoreGame()) state.SkipWithError("the level did not come back");
    const auto took = Clock::now() - start;
    state.PauseTiming();
    for (int f = 0; f < 12; ++f) level.engine.Step(kFrame);
    state.ResumeTiming();
    return took;
}

// The bare JSON library's parse and dump of a record's text, timed (the baseline).
Clock::duration ParseAndDump(const std::string& text) {
    const auto start = Clock::now();
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    std::string out = j.dump();
    benchmark::DoNotOptimize(out);
    return Clock::now() - start;
}

// Counter ratio: the save and restore against the baseline on the same record, both timed in
// every iteration of this run.
void BM_LevelSaveAndRestore(benchmark::State& state, bool relaunched) {
    SavedLevel level;
    Clock::duration whole{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        level.runner->Saver().UpdateGameData();
        whole += Clock::now() - start;
        whole += RestoreAfterGoingHome(level, state, relaunched);
        state.PauseTiming();
        bare += ParseAndDump(GameData::GetGameData());
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(level.runner->DragableObjects().size());
    state.counters["tiles"] = static_cast<double>(level.runner->DragableObjects().size());
    state.counters["ratio"] = static_cast<double>(whole.count()) /
                              static_cast<double>(std::max<Clock::rep>(1, bare.count()));
}
BENCHMARK_CAPTURE(BM_LevelSaveAndRestore, in_session, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSaveAndRestore, after_relaunch, true)->Unit(benchmark::kMicrosecond);

// The record's side of it alone: the level written as its record and stored, and the stored
// record read back into the values the board is rebuilt from. This is the work the bare JSON
// library's parse and dump compare with; the rebuild of 300 tiles with their bodies is not.
void BM_LevelRecordSaveAndRead(benchmark::State& state, bool relaunched) {
    SavedLevel level;
    std::string wrong;
    for (auto _ : state) {
        level.runner->Saver().UpdateGameData();
        if (relaunched) {
            state.PauseTiming();
            level.Relaunch();
            state.ResumeTiming();
        }
        std::optional<SavedLevelRecord> read = level.mode->ReadSavedGame(wrong);
        if (!read || read->tiles.size() != static_cast<size_t>(kTiles))
            state.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK_CAPTURE(BM_LevelRecordSaveAndRead, in_session, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelRecordSaveAndRead, after_relaunch, true)->Unit(benchmark::kMicrosecond);

// The two halves of the whole, apart.
void BM_LevelSave(benchmark::State& state) {
    SavedLevel level;
    for (auto _ : state) level.runner->Saver().UpdateGameData();
    benchmark::DoNotOptimize(GameData::GetGameData().size());
}
BENCHMARK(BM_LevelSave)->Unit(benchmark::kMicrosecond);

void BM_LevelRestore(benchmark::State& state) {
    SavedLevel level;
    level.runner->Saver().UpdateGameData();
    for (auto _ : state) benchmark::DoNotOptimize(RestoreAfterGoingHome(level, state, false));
    benchmark::DoNotOptimize(level.runner->DragableObjects().size());
}
BENCHMARK(BM_LevelRestore)->Unit(benchmark::kMicrosecond);

// The baseline: the same record's text parsed and dumped again. The game keeps the record's key
// order, so it reads and writes it as ordered_json; the baseline does the same with the same
// type, or it would measure a different container rather than the game's own overhead.
void BM_JsonParseAndDumpSameRecord(benchmark::State& state) {
    SavedLevel level;
    level.runner->Saver().UpdateGameData();
    const std::string text = GameData::GetGameData();
    for (auto _ : state) benchmark::DoNotOptimize(ParseAndDump(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseAndDumpSameRecord)->Unit(benchmark::kMicrosecond);

// ---- the restore after a real relaunch --------------------------------------------------------
// The cases above relaunch inside one warm process. A player's relaunch is a new process: its
// heap is fresh and every page the restore touches first costs a fault. So each iteration
// starts this executable again twice, with the record the last session stored: one child times
// the restore as the Play button runs it (the stored record checked, then the board rebuilt),
// the other, set up alike, times the bare JSON library's parse of the same text (and its dump).

constexpr std::string_view kChildFlag = "--relaunched-child";

long long Nanoseconds(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

long Faults() {
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    return used.ru_minflt + used.ru_majflt;
}

// In a child: prints the timed nanoseconds and the page faults taken meanwhile ("restore": the
// restore's; "parse": the parse's, the dump's, then the faults of both). Exit code 1 when the
// level did not come back whole, 2 for a wrong call.
int RunRelaunchedChild(std::string_view what, const char* folder) {
    BoardScene board(folder);
    // The settings are read at start-up, long before the player taps Play.
    const std::string text = GameData::GetGameData();
    if (text.empty()) return 1;
    const long faults = Faults();
    if (what == "restore") {
        const auto start = Clock::now();
        const bool back = board.mode->HasSaveGame() && board.runner->Saver().RestoreGame();
        const auto took = Clock::now() - start;
        if (!back || board.runner->DragableObjects().size() != static_cast<size_t>(kTiles))
            return 1;
        std::printf("%lld %ld\n", Nanoseconds(took), Faults() - faults);
        return 0;
    }
    if (what == "parse") {
        const auto start = Clock::now();
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
        const auto parsed = Clock::now();
        std::string out = j.dump();
        const auto dumped = Clock::now();
        if (j.is_discarded() || out.size() != text.size()) return 1;
        std::printf("%lld %lld %ld\n", Nanoseconds(parsed - start), Nanoseconds(dumped - parsed),
                    Faults() - faults);
        return 0;
    }
    return 2;
}

// Starts this executable as a child; the numbers it printed, or none when it failed.
std::vector<long long> RunChild(const char* what, const std::string& folder) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        // The game's log lines would only interleave with the table.
        if (FILE* null = std::fopen("/dev/null", "w")) ::dup2(::fileno(null), 2);
        const std::string flag(kChildFlag);
        ::execl("/proc/self/exe", "level_save_bench", flag.c_str(), what, folder.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        printed.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::vector<long long> numbers;
    for (const char* p = printed.c_str(); *p;) {
        char* end = nullptr;
        const long long v = std::strtoll(p, &end, 10);
        if (end == p) break;
        numbers.push_back(v);
        p = end;
    }
    return numbers;
}

// Counters: ratio, the restore against the bare parse of the same text (the goal: 1.5x);
// faults and parse_faults, the page faults each took;
// ratio_parse_dump, against the parse and dump (the anchor of the warm cases above).
void BM_LevelRestoreInNewProcess(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder() / "relaunch";
    std::filesystem::remove_all(folder);
    {
        // The last session: the level played, the record saved, the app closed.
        SavedLevel level(folder);
        level.runner->Saver().UpdateGameData();
        if (!level.engine.settings().Save()) {
            state.SkipWithError("the record was not stored");
            return;
        }
    }
    long long restore = 0, parse = 0, dump = 0, restoreFaults = 0, parseFaults = 0;
    for (auto _ : state) {
        const auto restored = RunChild("restore", folder.string());
        const auto parsed = RunChild("parse", folder.string());
        if (restored.size() != 2 || parsed.size() != 3) {
            state.SkipWithError("a child run failed (the level did not come back whole)");
            return;
        }
        state.SetIterationTime(static_cast<double>(restored[0]) / 1e9);
        restore += restored[0];
        parse += parsed[0];
        dump += parsed[1];
        restoreFaults += restored[1];
        parseFaults += parsed[2];
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["parse_us"] = static_cast<double>(parse) / n / 1e3;
    state.counters["faults"] = static_cast<double>(restoreFaults) / n;
    state.counters["parse_faults"] = static_cast<double>(parseFaults) / n;
    state.counters["ratio"] =
        static_cast<double>(restore) / static_cast<double>(std::max(1LL, parse));
    state.counters["ratio_parse_dump"] =
        static_cast<double>(restore) / static_cast<double>(std::max(1LL, parse + dump));
}
BENCHMARK(BM_LevelRestoreInNewProcess)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == kChildFlag) return RunRelaunchedChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
