#pragma once
// One leaderboard's layer: the board's top entries, ranked, the signed-in player's own row (or
// team's) marked. Shown and hidden only through SocialLeaderboardManager, which reads the board
// once for every layer in view.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/social/screens/SocialLayer.h"

class SocialLeaderboardLayer : public SocialLayer {
public:
    static constexpr const char* kEmptyText = "No ranks yet";
    // The rows one layer lists, best first.
    static constexpr size_t kRowsShown = 10;

    struct Row {
        int rank = 0;  // from 1
        std::string name;
        int64_t value = 0;
        bool mine = false;
        bool generated = false;  // a generated player's row: no score to show
        bool operator==(const Row&) const = default;
    };
    // The rows of a top-ranks answer ({"topRanks": [entry, ...]}), in its order, at most limit:
    // an entry's name is its "displayName", else its "guildName", else "Player"; an entry
    // without a whole-number "value" is skipped; `mine` marks the entry of that uid.
    static std::vector<Row> RowsOf(const nlohmann::ordered_json& answer, const std::string& mine,
                                   size_t limit = kRowsShown);
    // The board's rows, then rows of generated players (ranked on, with no score) until limit
    // rows stand, as the events fill a board that has too few real players.
    static std::vector<Row> FilledRows(std::vector<Row> rows, const std::vector<std::string>& fakes,
                                       size_t limit = kRowsShown);
    // The generated players filling this engine's player board: drawn once, so a board shows
    // the same ones every time it is opened.
    static const std::vector<std::string>& FakePlayers();

    // A hidden layer of the board under parent, size big, its top edge at position from the
    // parent's top centre; the manager knows it from then on.
    static SocialLeaderboardLayer* Build(engine::Transform& parent,
                                         const std::string& leaderboardId, engine::Vec2 position,
                                         engine::Vec2 size);

    const std::string& LeaderboardId() const { return _leaderboardId; }
    // Shows the layer waiting for its board; the answer must bring the ticket given.
    int Begin();
    // The board's answer (none: it could not be read); a stale ticket changes nothing.
    void Fill(int ticket, bool faulted, const nlohmann::ordered_json* answer);
    void Hide() { ShowLayer(false); }

private:
    std::string _leaderboardId;
};
