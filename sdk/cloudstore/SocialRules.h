#pragma once
// The server's access rules of the local document store for teams and leaderboards: teams,
// boards and past seasons are read by anyone and written only by the server's functions; an
// application is read only by the leader of the team applied to, an invitation only by the
// player invited.
#include <string>

#include "sdk/cloudstore/DocumentRules.h"

namespace sdk::backend {

constexpr const char* kTeamCollection = "UserGuild";
constexpr const char* kApplicationCollection = "GuildApplication";
constexpr const char* kInvitationCollection = "GuildInvitation";
constexpr const char* kBoardCollection = "Leaderboard";
constexpr const char* kHistoryCollection = "LeaderboardHistory";
constexpr const char* kLeaderRole = "leader";
constexpr const char* kMemberRole = "member";

// Whether uid is the leader of the team of that id (as its stored document says).
bool LeadsTeam(const std::string& uid, const std::string& teamId);

DocumentRule ServerWrittenRule();
DocumentRule ApplicationRule();
DocumentRule InvitationRule();

}  // namespace sdk::backend
