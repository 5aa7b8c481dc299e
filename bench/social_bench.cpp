// The local backend's leaderboards and teams at scale: N players (1,000, 10,000, 100,000) with
// an entry each on one board and 1,000 teams with an entry each on a team board, all in the
// embedded cloud database. Each question runs through the server's own function (rank, the ten
// neighbours, a push, a team's rename to a new name), and in the same iteration the bare form of
// it is timed on a plain SQLite table of the same scores: a lookup by key on its primary key
// ("ratio") and the same rank count on its (value, key) index ("ratio_rank"). Both ratios are
// the figures to watch; how the times grow with N shows whether the questions stay off a walk
// over the board.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloudstore/LocalDocumentStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::ordered_json;
constexpr int kTeams = 1000;

sdk::FunctionHandler Function(const char* name) {
    for (auto& [n, handler] : sdk::backend::LeaderboardFunctions())
        if (n == name) return handler;
    for (auto& [n, handler] : sdk::backend::TeamFunctions())
        if (n == name) return handler;
    return nullptr;
}

std::string Player(int i) { return "player" + std::to_string(i); }

// A world of n players and the teams, built once for each n.
struct World {
    int players;
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> engine;
    sdk::FunctionHandler push = Function("pushLeaderboardData");
    sdk::FunctionHandler rank = Function("getRank");
    sdk::FunctionHandler around = Function("getAroundPlayers");
    sdk::FunctionHandler rename = Function("updateGuildInfo");
    std::vector<std::string> teamIds;
    sqlite3* bare = nullptr;
    sqlite3_stmt* byKey = nullptr;
    sqlite3_stmt* rankCount = nullptr;
    std::mt19937 random{20270101};

    static int64_t Score(int i) { return (static_cast<int64_t>(i) * 7919) % 50000; }

    explicit World(int n) : players(n) {
        engine::Log::SetEnabled(false);
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        folder = base / ("tessera_social_bench_" + std::to_string(n));
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine = std::make_unique<engine::Engine>();
        auto& store = sdk::LocalDocumentStore::Shared();
        store.Write("Leaderboard", "week", {{"aggregation", "maximum"}, {"sorting", "desc"}});
        store.Write("Leaderboard", "teams", {{"aggregation", "sum"}, {"sorting", "desc"}});
        for (int i = 0; i < n; ++i)
            push(Player(i), {{"leaderboardId", "week"},
                             {"value", Score(i)},
                             {"displayName", "Player " + std::to_string(i)},
                             {"filterValue", i % 3 ? "VN" : "US"}});
        auto create = Function("createGuild");
        for (int t = 0; t < kTeams; ++t) {
            const std::string leader = Player(t);
            store.Write("User", leader, {{"firebaseUserId", leader}});
            auto made = create(leader, {{"name", "Team " + std::to_string(t)}});
            teamIds.push_back(made.value["data"].value("guildId", ""));
            push(leader, {{"leaderboardId", "teams"}, {"value", Score(t)}, {"isGuild", true}});
        }
        // The bare table: the same scores, a primary key and one (value, key) index.
        sqlite3_open((folder / "bare.sqlite").string().c_str(), &bare);
        sqlite3_exec(bare,
                     "CREATE TABLE t (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                     "CREATE INDEX t_by_value ON t (value, key); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* put = nullptr;
        sqlite3_prepare_v2(bare, "INSERT INTO t VALUES (?1, ?2)", -1, &put, nullptr);
        for (int i = 0; i < n; ++i) {
            const std::string key = Player(i);
            sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(put, 2, Score(i));
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(bare, "SELECT value FROM t WHERE key = ?1", -1, &byKey, nullptr);
        sqlite3_prepare_v2(bare,
                           "SELECT (SELECT COUNT(*) FROM t WHERE value > ?1) + "
                           "(SELECT COUNT(*) FROM t WHERE value = ?1 AND key < ?2)",
                           -1, &rankCount, nullptr);
    }
    ~World() {
        sqlite3_finalize(byKey);
        sqlite3_finalize(rankCount);
        sqlite3_close(bare);
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    int Pick() { return std::uniform_int_distribution<int>(0, players - 1)(random); }

    // The bare lookups of one player; their time.
    Clock::duration Bare(int i, Clock::duration& rankTime) {
        const std::string key = Player(i);
        auto start = Clock::now();
        sqlite3_bind_text(byKey, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(byKey);
        benchmark::DoNotOptimize(sqlite3_column_int64(byKey, 0));
        sqlite3_reset(byKey);
        const auto lookup = Clock::now() - start;
        start = Clock::now();
        sqlite3_bind_int64(rankCount, 1, Score(i));
        sqlite3_bind_text(rankCount, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(rankCount);
        benchmark::DoNotOptimize(sqlite3_column_int64(rankCount, 0));
        sqlite3_reset(rankCount);
        rankTime += Clock::now() - start;
        return lookup;
    }
};

std::unique_ptr<World>& TheWorld(int n) {
    static std::unique_ptr<World> world;
    if (!world || world->players != n) {
        world.reset();
        world = std::make_unique<World>(n);
    }
    return world;
}

void Report(benchmark::State& state, Clock::duration whole, Clock::duration bare,
            Clock::duration bareRank) {
    auto ratio = [&](Clock::duration base) {
        return static_cast<double>(whole.count()) /
               static_cast<double>(std::max<Clock::rep>(1, base.count()));
    };
    state.counters["players"] = state.range(0);
    state.counters["ratio"] = ratio(bare);
    state.counters["ratio_rank"] = ratio(bareRank);
}

// Times one question per iteration against the bare lookups of the same player.
template <class Ask>
void Measure(benchmark::State& state, Ask ask) {
    World& w = *TheWorld(static_cast<int>(state.range(0)));
    Clock::duration whole{}, bare{}, bareRank{};
    for (auto _ : state) {
        const int i = w.Pick();
        const auto start = Clock::now();
        auto r = ask(w, i);
        whole += Clock::now() - start;
        if (!r.ok) state.SkipWithError(("the question failed: " + r.message).c_str());
        benchmark::DoNotOptimize(r.value);
        state.PauseTiming();
        bare += w.Bare(i, bareRank);
        state.ResumeTiming();
    }
    Report(state, whole, bare, bareRank);
}

void BM_Rank(benchmark::State& state) {
    Measure(state, [](World& w, int i) {
        return w.rank(Player(i), {{"leaderboardId", "week"}, {"filtered", false}});
    });
}

void BM_RankFiltered(benchmark::State& state) {
    Measure(state, [](World& w, int i) {
        return w.rank(Player(i), {{"leaderboardId", "week"}, {"filtered", true}});
    });
}

void BM_Around10(benchmark::State& state) {
    Measure(state, [](World& w, int i) {
        return w.around(Player(i), {{"leaderboardId", "week"}, {"count", 10}, {"filtered", false}});
    });
}

void BM_Push(benchmark::State& state) {
    Measure(state, [](World& w, int i) {
        return w.push(Player(i), {{"leaderboardId", "week"},
                                  {"value", World::Score(i) + 1},
                                  {"displayName", "Player " + std::to_string(i)}});
    });
}

void BM_TeamRank(benchmark::State& state) {
    Measure(state, [](World& w, int i) {
        return w.rank(Player(i), {{"leaderboardId", "teams"},
                                  {"filtered", false},
                                  {"uid", w.teamIds[static_cast<size_t>(i % kTeams)]}});
    });
}

// A leader renames the team to a name no team has: the uniqueness check is one index lookup.
void BM_TeamRename(benchmark::State& state) {
    int64_t renames = 0;
    Measure(state, [&](World& w, int i) {
        return w.rename(Player(i % kTeams), {{"name", "Renamed " + std::to_string(i) + "-" +
                                                          std::to_string(++renames)}});
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Grouped by the number of players, so each world is built once.
    for (int n : {1000, 10000, 100000}) {
        using Bench = void (*)(benchmark::State&);
        const std::pair<const char*, Bench> benches[] = {
            {"BM_Rank", BM_Rank},         {"BM_RankFiltered", BM_RankFiltered},
            {"BM_Around10", BM_Around10}, {"BM_Push", BM_Push},
            {"BM_TeamRank", BM_TeamRank}, {"BM_TeamRename", BM_TeamRename}};
        for (auto [name, fn] : benches)
            benchmark::RegisterBenchmark(name, fn)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TheWorld(0).reset();
    benchmark::Shutdown();
    return 0;
}
