/*
 * Reads the social settings asset and answers lookups on it. I() keeps the loaded asset in
 * per-engine storage, while ReadFields turns each part of the data file into an optional, so a
 * reader must test a part before using it.
 */
#include "game/social/screens/SSSetting.h"

#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "game/social/services/SocialServicesSettings.h"

namespace {
struct Held {
    std::shared_ptr<SSSetting> setting;
};
}  // namespace

std::shared_ptr<engine::Sprite> SSLoginSetting::GetFlagSpriteByCode(const std::string& code) const {
    // The match is exact, including case; of two entries with one code the first wins.
    for (const Flag& flag : Flags)
        if (flag.Code == code) return flag.Sprite;
    return nullptr;
}

const SSSetting* SSSetting::I() {
    auto& held = engine::PerEngine<Held>();
    if (!held.setting) held.setting = EditorAssets::LoadSetting<SSSetting>(kFolder, kName);
    // Held keeps ownership, so callers must not delete the result.
    return held.setting.get();
}

void SSSetting::ReadFields(const engine::JsonNode& fields) {
    const engine::JsonNode& boards = fields["LeaderboardSetting"];
    if (boards.IsObject() && boards["Leaderboards"].IsArray()) {
        SSLeaderboardSetting s;
        for (const engine::JsonNode& entry : boards["Leaderboards"].Children()) {
            if (!entry.IsObject()) continue;
            s.Leaderboards.push_back(
                {entry["LeaderboardName"].Value(), entry["LeaderboardID"].Value()});
        }
        // Set only when the part has the right shape; an empty array still gives a present, empty
        // setting.
        LeaderboardSetting = std::move(s);
    }
    const engine::JsonNode& login = fields["LoginSetting"];
    if (login.IsObject()) {
        SSLoginSetting s;
        const engine::JsonNode& flags = login["Flags"];
        for (const engine::JsonNode& entry : flags.Children()) {
            // With flags that are not an array, LoginSetting is still set, just without entries.
            if (!flags.IsArray() || !entry.IsObject()) continue;
            const std::string& path = entry["Flag"].Value();
            s.Flags.push_back(
                {entry["Code"].Value(),
                 path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path)});
        }
        LoginSetting = std::move(s);
    }
    const engine::JsonNode& guild = fields["GuildSetting"];
    if (guild.IsObject()) {
        SSGuildSetting s;
        // Without a numeric level the part is present with level 0.
        if (guild["LevelToShowGuild"].IsNumber())
            s.LevelToShowGuild = guild["LevelToShowGuild"].AsInt();
        GuildSetting = s;
    }
}
