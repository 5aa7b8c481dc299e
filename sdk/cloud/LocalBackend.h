#pragma once
// The server side of the local backend: the callable functions of accounts
// ("generateAccessToken", "checkUserProvider", "deleteAccount"), of leaderboards and of teams,
// registered in every new local functions registry. Their state lives in the embedded cloud
// database: documents the clients read, and server records they never see.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/cloud/ICloudFunctions.h"

namespace sdk::backend {

constexpr const char* kUsers = "User";

std::vector<std::pair<std::string, FunctionHandler>> AccountFunctions();

// "pushLeaderboardData", "getRank", "getAroundPlayers", "getTopRanks". A board's entries are
// server records, one per player (or team, for a push that says "isGuild"), aggregated as the
// board's document says.
std::vector<std::pair<std::string, FunctionHandler>> LeaderboardFunctions();
// Ends a board's season as the server's schedule would: writes "LeaderboardHistory"/<id> with
// its "TopItems" (the best historyTopCount entries, else topItemsLimit) and empties the board.
// Answers the history id, or none when the board does not exist.
std::optional<std::string> CloseSeason(const std::string& leaderboardId, int64_t startTime,
                                       int64_t endTime);

// Sets up a board as the server's administrator would: "Leaderboard"/<id> with the info given
// (name, aggregation, sorting, topItemsLimit, type), unless that board exists. False when the
// board is neither there nor could be stored.
bool ProvideBoard(const std::string& leaderboardId, const nlohmann::json& info);

// The eleven team functions, from "createGuild" to "leaveGuild".
std::vector<std::pair<std::string, FunctionHandler>> TeamFunctions();
// The largest team.
constexpr int kTeamMemberLimit = 30;

}  // namespace sdk::backend
