#include "game/events/mission_pass/MissionPassEventConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"

namespace {
const std::string& StoreId() { return GameEventConstant::MISSION_PASS->Id; }
}  // namespace

bool MissionPassEventConfig::IsValid() const {
    return DefaultEventConfig::IsValid() && levelRequired > 0 &&
           MissionPassConfig::VerifyConfig(configData);
}

int MissionPassEventConfig::GetThemeIndex() const {
    int index = 0;
    if (!themes.empty()) {
        const int season = GetSeason();
        if (season > 0) index = themes[static_cast<size_t>(season - 1) % themes.size()];
    }
    engine::Log::Info("Theme index: ", index);
    return index;
}

bool MissionPassEventConfig::Read(const nlohmann::json& j) {
    bool ok = DefaultEventConfig::Read(j);
    auto text = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            ok = false;
    };
    text("remoteConfigKey", remoteConfigKey);
    text("configData", configData);
    if (auto it = j.find("levelRequired"); it != j.end() && !it->is_null()) {
        if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN &&
            it->get<int64_t>() <= INT32_MAX)
            levelRequired = it->get<int>();
        else
            ok = false;
    }
    if (auto it = j.find("themes"); it != j.end() && !it->is_null()) {
        themes.clear();
        if (!it->is_array()) ok = false;
        for (const auto& t : it->is_array() ? *it : nlohmann::json::array()) {
            if (t.is_number_integer())
                themes.push_back(t.get<int>());
            else
                ok = false;
        }
    }
    return ok;
}

nlohmann::ordered_json MissionPassEventConfig::ToCacheJson() const {
    nlohmann::ordered_json j;
    j["SUPPORTED_FORMATS"] = SUPPORTED_FORMATS();
    j["enable"] = enable;
    j["startDate"] = startDate;
    j["endDate"] = endDate;
    if (loop)
        j["loop"] = {{"type", loop->type}, {"value", loop->value}, {"delay", loop->delay}};
    else
        j["loop"] = nullptr;
    j["remoteConfigKey"] = remoteConfigKey;
    j["levelRequired"] = levelRequired;
    j["configData"] = configData;
    j["themes"] = themes;
    return j;
}

MissionPassEventConfigList::MissionPassEventConfigList(
    std::string missionPassName_, const std::vector<MissionPassEventConfig>& configs)
    : missionPassName(std::move(missionPassName_)) {
    LoadData();
    FetchAndCacheConfigs(configs);
}

void MissionPassEventConfigList::LoadData() {
    if (!GameEventPrefsManager::Prefs_HasKey(StoreId(), GetPrefsKey())) return;
    const nlohmann::json j = engine::ParseUntrusted(
        GameEventPrefsManager::Prefs_GetString(StoreId(), GetPrefsKey(), ""));
    auto list = j.is_object() ? j.find("missionPassEventConfigs") : j.end();
    // A cache that does not read counts as none.
    if (!j.is_object() || list == j.end() || !list->is_array()) return;
    missionPassEventConfigs.clear();
    for (const auto& entry : *list) {
        MissionPassEventConfig config;
        if (entry.is_object() && config.Read(entry))
            missionPassEventConfigs.push_back(std::move(config));
    }
}

void MissionPassEventConfigList::FetchAndCacheConfigs(std::vector<MissionPassEventConfig> configs) {
    if (configs.empty()) return;
    std::vector<MissionPassEventConfig> valid;
    for (auto& entry : configs) {
        entry.configData = GameEventManager::GetEventData(entry.Key());
        const bool ok = entry.IsValid();
        if (ok) entry.remoteConfigKey = entry.Key();
        engine::Log::Info("MissionPass config ", entry.Key(), ": valid ", ok, ", level ",
                          entry.levelRequired, ", in event ", entry.IsInEvent(), ", pre event ",
                          entry.IsPreEvent(), ", enable ", entry.enable, ", ended ",
                          entry.IsEndEvent(), ", in season ", entry.IsInSeason(), ", in pause ",
                          entry.IsInDelayTime(), ", season ", entry.GetSeason(), ", themes ",
                          entry.themes.size());
        if (ok) valid.push_back(entry);
    }
    if (missionPassEventConfigs.empty()) {
        missionPassEventConfigs = std::move(valid);
    } else {
        for (const auto& entry : valid) {
            bool replaced = false;
            for (auto& cached : missionPassEventConfigs) {
                if (cached.remoteConfigKey != entry.remoteConfigKey) continue;
                cached = entry;
                replaced = true;
            }
            if (!replaced) missionPassEventConfigs.push_back(entry);
        }
    }
    SaveData();
}

void MissionPassEventConfigList::SaveData() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& c : missionPassEventConfigs) list.push_back(c.ToCacheJson());
    nlohmann::ordered_json j;
    j["missionPassEventConfigs"] = std::move(list);
    j["missionPassName"] = missionPassName;
    GameEventPrefsManager::Prefs_SetString(StoreId(), GetPrefsKey(), j.dump());
}

std::string MissionPassEventConfigList::Choose(const MissionPassConfigData& data,
                                               bool changeStore) const {
    const std::string& key = data.PrefsKeyUserProgress;
    if (changeStore && GameEventPrefsManager::Prefs_GetString(StoreId(), key, "")
                               .find(MissionPassConstant::KeyConditionUnlock) != std::string::npos)
        GameEventPrefsManager::Prefs_DeleteKey(StoreId(), key);
    const auto& list = missionPassEventConfigs;
    if (GameEventPrefsManager::Prefs_HasKey(StoreId(), key)) {
        const auto progress = MissionPassUserProgress::FromJson(
            GameEventPrefsManager::Prefs_GetString(StoreId(), key, ""));
        if (!progress) return {};
        std::string chosen;
        bool joined = false;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!it->enable || it->configData != progress->rawData || !it->IsInEvent() ||
                it->IsInDelayTime())
                continue;
            chosen = it->remoteConfigKey;
            if (it->GetSeason() == progress->currentSeason &&
                it->remoteConfigKey == progress->eventKey)
                joined = true;
        }
        if (joined) return chosen;
        // While a progress record is stored, only its own event can come back.
        chosen.clear();
        for (const auto& entry : list) {
            if (!entry.enable || entry.remoteConfigKey != progress->eventKey) continue;
            if (!changeStore && (!entry.IsInEvent() || entry.IsInDelayTime())) continue;
            chosen = progress->eventKey;
        }
        return chosen;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->enable && it->IsInEvent() && it->IsInSeason()) return it->remoteConfigKey;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->enable && it->IsInEvent()) return it->remoteConfigKey;
    return {};
}

void MissionPassEventConfigList::UpdateCurrentEvent(
    const MissionPassConfigData& missionPassConfigData) {
    _eventToJoin = Choose(missionPassConfigData, true);
}

bool MissionPassEventConfigList::AbleToUpdateConfig(
    const MissionPassConfigData& missionPassConfigData) const {
    return Choose(missionPassConfigData, false).empty();
}

const MissionPassEventConfig* MissionPassEventConfigList::GetEventConfig() const {
    for (const auto& c : missionPassEventConfigs)
        if (c.remoteConfigKey == _eventToJoin) return &c;
    return nullptr;
}
