#pragma once
// The social screens' settings asset ("SocialServices"/"SSSetting", found and loaded like every
// settings asset of the social services): the leaderboards the game knows, the sign-in settings
// with the countries' flags and the team settings. Its data file,
//   {"LeaderboardSetting": {"Leaderboards": [{"LeaderboardName": "...", "LeaderboardID": "..."}]},
//    "LoginSetting": {"Flags": [{"Code": "FR", "Flag": "<sprite path>"}]},
//    "GuildSetting": {"LevelToShowGuild": 10}}
// may leave any part out; the asset itself may be missing (no settings).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "game/core/so/DataAsset.h"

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

class SSSetting : public SoSystem::DataAsset {
public:
    static constexpr const char* kFolder = "SocialServices";
    static constexpr const char* kName = "SSSetting";

    std::optional<SSLeaderboardSetting> LeaderboardSetting;
    std::optional<SSLoginSetting> LoginSetting;
    std::optional<SSGuildSetting> GuildSetting;

    // Loaded on the first use that finds the asset; none while it is missing, and the next use
    // looks again.
    static const SSSetting* I();

    void ReadFields(const engine::JsonNode& fields) override;
};
