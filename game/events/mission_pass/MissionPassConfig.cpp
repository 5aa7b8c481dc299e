#include "game/events/mission_pass/MissionPassConfig.h"

#include <limits>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"

namespace {

struct ListKind {
    MissionPassEnums::RewardListType kind = MissionPassEnums::RewardListType::FreeOnly;
};

}  // namespace

bool MissionPassConfig::Matches(const std::string& text, const char* pattern) {
    static thread_local std::vector<std::pair<const char*, std::regex>> cache;
    for (const auto& [p, re] : cache)
        if (p == pattern) return std::regex_match(text, re);
    cache.emplace_back(pattern, std::regex(pattern, std::regex::icase));
    return std::regex_match(text, cache.back().second);
}

namespace {

// The first comma-separated part of a mission names its kind.
std::string KindOf(const std::string& mission) { return mission.substr(0, mission.find(',')); }

// The target of a mission that matched its pattern: a number of up to 20 digits, which must fit
// an int (a larger one would read as 0 and complete at once).
bool TargetFits(const std::string& mission) {
    const size_t from = mission.find(',') + 1;
    const size_t to = mission.find(',', from);
    const std::string digits = mission.substr(from, to == std::string::npos ? to : to - from);
    if (digits.size() > 10) return false;
    return std::stoll(digits) <= std::numeric_limits<int>::max();
}

bool ChecksSide(MissionPassEnums::RewardListType kind, bool vip) {
    using K = MissionPassEnums::RewardListType;
    return kind == K::Both || (vip ? kind == K::VipOnly : kind == K::FreeOnly);
}

}  // namespace

MissionPassEnums::RewardListType& MissionPassConfig::RewardListType() {
    return engine::PerEngine<ListKind>().kind;
}

bool MissionPassConfig::VerifyConfig(const std::string& text) {
    if (text.empty()) return false;
    std::string error;
    const engine::JsonNode root = engine::JsonNode::Parse(text, &error);
    if (!error.empty()) {
        engine::Log::Error("MissionPassConfig VerifyConfig: ", error);
        return false;
    }
    return VerifyCheckPoints(root);
}

bool MissionPassConfig::VerifyCheckPoints(const engine::JsonNode& root) {
    const engine::JsonNode& list = root[MissionPassConstant::KeyCheckPoints];
    if (!list.IsArray() || list.Count() == 0) return false;
    bool ok = true;
    for (const auto& element : list.Children()) {
        const engine::JsonNode& checkpoint = element[MissionPassConstant::KeyCheckPoint];
        if (!checkpoint.IsObject()) continue;
        ok = VerifyCheckPoint(checkpoint) && ok;
    }
    return ok;
}

bool MissionPassConfig::VerifyCheckPoint(const engine::JsonNode& checkpoint) {
    bool ok = VerifyMissions(checkpoint[MissionPassConstant::KeyMissions]);
    for (bool vip : {false, true}) {
        const char* key =
            vip ? MissionPassConstant::KeyRewardVip : MissionPassConstant::KeyRewardFree;
        if (!ChecksSide(RewardListType(), vip) || !checkpoint.HasKey(key)) continue;
        const engine::JsonNode& rewards = checkpoint[key];
        if (!rewards.IsArray() || !VerifyRewards(rewards)) ok = false;
    }
    return ok;
}

bool MissionPassConfig::VerifyMissions(const engine::JsonNode& missionsNode) {
    return missionsNode.IsArray() && VerifyMission(missionsNode);
}

bool MissionPassConfig::VerifyMission(const engine::JsonNode& missions) {
    if (missions.Count() == 0) return false;
    bool ok = true;
    for (const auto& node : missions.Children()) {
        const std::string& text = node.Value();
        const std::string kind = KindOf(text);
        if (kind == "L")
            ok = Matches(text, LevelPattern) && TargetFits(text) && ok;
        else if (kind == "C")
            ok = Matches(text, CollectPattern) && TargetFits(text) && ok;
        else
            ok = false;
    }
    return ok;
}

bool MissionPassConfig::VerifyRewards(const engine::JsonNode& rewards) {
    if (rewards.Count() == 0) return false;
    for (const auto& node : rewards.Children())
        if (!node.IsString() || !Matches(node.Value(), RewardRegexPattern)) return false;
    return true;
}

void MissionPassConfig::LoadFromRemoteConfig(const std::string& text) {
    if (!text.empty()) VerifyConfig(text);
}

std::string MissionPassConfigData::GetTextCompleteAllCheckPoint() const {
    return engine::Text::Replace(TextCompleteAllCheckPoint, "{0}", BonusBankName);
}

std::string MissionPassConfigData::GetTextBonusBankBenefit() const {
    return engine::Text::Replace(engine::Text::Replace(TextBonusBankBenefit, "{0}", RewardPassName),
                                 "{1}", BonusBankName);
}

void MissionPassDataMigration::CheckToMigrate(const std::string& newPrefsKey,
                                              const std::string& oldPrefsKey) {
    if (!engine::PlayerPrefs::HasKey(oldPrefsKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(oldPrefsKey, "");
    if (!text.empty())
        GameEventPrefsManager::Prefs_SetString(GameEventConstant::MISSION_PASS->Id, newPrefsKey,
                                               text);
    engine::PlayerPrefs::DeleteKey(oldPrefsKey);
}
