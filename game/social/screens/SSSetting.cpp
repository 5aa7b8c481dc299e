#include "game/social/screens/SSSetting.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

struct Held {
    std::unique_ptr<SSSetting> setting;
};

std::unique_ptr<SSSetting> Load() {
    auto asset = engine::Resources::Load<engine::TextAsset>(SSSetting::kAssetPath);
    if (!asset) return nullptr;
    std::string error;
    auto doc = engine::ParseJson(asset->text(), &error);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("SSSetting: unreadable ", SSSetting::kAssetPath, " ", error);
        return nullptr;
    }
    auto setting = std::make_unique<SSSetting>();
    const auto boards = doc->find("LeaderboardSetting");
    if (boards != doc->end() && boards->is_object()) {
        SSLeaderboardSetting s;
        const auto list = boards->find("Leaderboards");
        if (list != boards->end() && list->is_array()) {
            for (const auto& entry : *list) {
                if (!entry.is_object()) continue;
                s.Leaderboards.push_back(
                    {entry.value("LeaderboardName", ""), entry.value("LeaderboardID", "")});
            }
            setting->LeaderboardSetting = std::move(s);
        }
    }
    const auto login = doc->find("LoginSetting");
    if (login != doc->end() && login->is_object()) {
        SSLoginSetting s;
        const auto flags = login->find("Flags");
        if (flags != login->end() && flags->is_array()) {
            for (const auto& entry : *flags) {
                if (!entry.is_object()) continue;
                const std::string path = entry.value("Flag", "");
                s.Flags.push_back(
                    {entry.value("Code", ""),
                     path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path)});
            }
        }
        setting->LoginSetting = std::move(s);
    }
    const auto guild = doc->find("GuildSetting");
    if (guild != doc->end() && guild->is_object()) {
        SSGuildSetting s;
        const auto level = guild->find("LevelToShowGuild");
        if (level != guild->end() && level->is_number_integer())
            s.LevelToShowGuild = level->get<int>();
        setting->GuildSetting = s;
    }
    return setting;
}

}  // namespace

std::shared_ptr<engine::Sprite> SSLoginSetting::GetFlagSpriteByCode(const std::string& code) const {
    for (const Flag& flag : Flags)
        if (flag.Code == code) return flag.Sprite;
    return nullptr;
}

const SSSetting* SSSetting::I() {
    auto& held = engine::PerEngine<Held>();
    if (!held.setting) held.setting = Load();
    return held.setting.get();
}
