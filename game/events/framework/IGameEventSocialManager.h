#pragma once
// What the live events ask of a social service: who the player is, who stands around the player
// on an event leaderboard, and which flag belongs to a country. The host game answers through an
// adapter; without one the framework serves generated players.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/resources/Sprite.h"

namespace QVXGameEvent {

// One player as the events show it: at least "displayName" and "country", in insertion order.
using GameEventUser = engine::JsonValue;
using GameEventUsersCallback = std::function<void(std::vector<GameEventUser>)>;

struct GameEventLeaderboardData {
    std::string LeaderboardID;
    std::string LeaderboardName;
};

class IGameEventSocialManager {
public:
    virtual ~IGameEventSocialManager() = default;
    virtual GameEventUser GetCurrentUser() = 0;
    // Answers through callBack, on this call or later.
    virtual void GetAroundUsers(const std::string& LeaderboardID, int numberOfUser,
                                GameEventUsersCallback callBack) = 0;
    // The flag picture of a country code, or none.
    virtual std::shared_ptr<engine::Sprite> GetFlagSprite(const std::string& countryCode) = 0;
};

}  // namespace QVXGameEvent
