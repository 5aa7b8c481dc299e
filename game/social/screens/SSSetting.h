#pragma once
// The social settings: the leaderboards the game knows and the sign-in settings with the
// countries' flags. A built-in JSON asset,
//   {"LeaderboardSetting": {"Leaderboards": [{"LeaderboardName": "...", "LeaderboardID": "..."}]},
//    "LoginSetting": {"Flags": [{"Code": "FR", "Flag": "<sprite path>"}]},
//    "GuildSetting": {"LevelToShowGuild": 10}}
// Either part may be missing; the asset itself may be missing (no settings).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

struct SSLeaderboard {
    std::string LeaderboardName;
    std::string LeaderboardID;
};

struct SSLeaderboardSetting {
    std::vector<SSLeaderboard> Leaderboards;
};

struct SSGuildSetting {
    // The level from which teams are offered.
    int LevelToShowGuild = 0;
};

class SSLoginSetting {
public:
    struct Flag {
        std::string Code;
        std::shared_ptr<engine::Sprite> Sprite;
    };
    std::vector<Flag> Flags;

    // The flag of that country code; none when it is not listed.
    std::shared_ptr<engine::Sprite> GetFlagSpriteByCode(const std::string& code) const;
};

class SSSetting {
public:
    static constexpr const char* kAssetPath = "SocialServices/SSSetting";

    std::optional<SSLeaderboardSetting> LeaderboardSetting;
    std::optional<SSLoginSetting> LoginSetting;
    std::optional<SSGuildSetting> GuildSetting;

    // Loaded on the first call that finds the asset and kept for the engine's life; none while
    // the asset is missing or unreadable.
    static const SSSetting* I();
};
