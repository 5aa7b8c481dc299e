// Cost of one live-query delivery of 50 team messages into a channel history that already keeps
// 50 (convert the documents, merge by id, sort by creation, and the frame's one write of the
// history to its file) against parsing and dumping the same history text with the bare JSON library; the
// ratio of the two is the figure to watch.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/social/services/ChatHistory.h"

namespace {

constexpr int kMessages = 50;
constexpr int64_t kT = 1800000000;

struct Channel {
    engine::Engine engine;
    ChatHistory<ChatMessage>* history = nullptr;
    std::vector<sdk::DocumentSnapshot> delivery;
    std::string historyText;

    Channel() {
        engine::Log::SetEnabled(false);
        const auto folder = std::filesystem::temp_directory_path() / "tessera_chat_bench";
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::PlayerPrefs::DeleteAll();
        history = new ChatHistory<ChatMessage>("team1");
        // The kept 50, then a delivery of the newest 50 (half of them edits of kept ones).
        history->SaveDocuments("team1", Docs(0), kMessages);
        delivery = Docs(kMessages / 2);
        history->Flush();
        historyText = history->SaveData->ToJson();
    }
    ~Channel() { delete history; }

    static std::vector<sdk::DocumentSnapshot> Docs(int first) {
        std::vector<sdk::DocumentSnapshot> docs;
        for (int i = first + kMessages - 1; i >= first; --i) {
            const nlohmann::json at = sdk::document::Timestamp(kT + i, 123456789);
            docs.push_back(
                {"UserChat",
                 "message" + std::to_string(i),
                 {{"channel", "team1"},
                  {"sender", "user" + std::to_string(i % 7)},
                  {"message", "A message of an ordinary length, number " + std::to_string(i)},
                  {"createdAt", at},
                  {"updatedAt", at},
                  {"ttl", sdk::document::Timestamp(kT + 86400 + i, 0)}}});
        }
        return docs;
    }
};

void BM_ChatDelivery50Into50(benchmark::State& state) {
    Channel c;
    for (auto _ : state) {
        c.history->SaveDocuments("team1", c.delivery, kMessages);
        c.history->Flush();  // what the end of the frame writes
        benchmark::DoNotOptimize(c.history->SaveData->Messages->data());
    }
}
BENCHMARK(BM_ChatDelivery50Into50);

void BM_JsonParseDumpOfTheHistory(benchmark::State& state) {
    Channel c;
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(c.historyText);
        std::string text = parsed.dump();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_JsonParseDumpOfTheHistory);

}  // namespace

BENCHMARK_MAIN();
