// Cost of the tournament window's refresh with 50 participants (read the participant file, grow
// the scores, write the file) against parsing and dumping the same file text with the bare JSON
// library; the ratio of the two is the figure to watch.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/tournament/TournamentSimulation.h"

using namespace Tournament;

namespace {

constexpr int kParticipants = 50;

struct Window {
    engine::Engine engine;
    DataManager* manager = nullptr;
    std::string fileText;

    Window() {
        engine::Log::SetEnabled(false);
        const auto folder = std::filesystem::temp_directory_path() / "tessera_tournament_bench";
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::DeviceClock::SetSource([] {
            return engine::DateTime(2027, 1, 6, 12, 0, 0, engine::DateTimeKind::Utc).Ticks();
        });
        engine::GameObject::Create("Names")->AddComponent<RandomNameAndCountryPicker>();
        manager = engine::GameObject::Create("Data")->AddComponent<DataManager>();
        manager->tournamentStateData = std::make_shared<TournamentStateData>();
        manager->tournamentStateData->state = TournamentState::Active;
        manager->participantDataTable = std::make_shared<ParticipantDataTable>();
        manager->participantDataTable->MaxUserAmount = kParticipants;
        auto& list = manager->participantDataTable->participantsList;
        for (int i = 0; i < kParticipants; ++i) list.push_back(manager->GenerateUser("Name", "FR"));
        manager->ManualSave();
        fileText = *engine::Files::ReadText(manager->DataHandler.Path());
        TournamentBaseClass::Config()->tournamentDataPrefs.SetHasJoinTournamentDataPrefs(1);
        TournamentBaseClass::Config()->MinutesPassBeforeUpdateLeaderboard = 0;
    }
};

void BM_WindowRefresh50(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.manager->UpdateDataEachTimeOpen();
        benchmark::DoNotOptimize(w.manager->participantDataTable->participantsList.data());
    }
}
BENCHMARK(BM_WindowRefresh50);

// The baseline: the same file text parsed and dumped indented, in memory, no file access.
void BM_JsonParseAndDump50(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        auto j = nlohmann::ordered_json::parse(w.fileText);
        std::string out = j.dump(4);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_JsonParseAndDump50);

}  // namespace

BENCHMARK_MAIN();
