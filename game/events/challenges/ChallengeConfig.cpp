#include "game/events/challenges/ChallengeConfig.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

namespace QVXGameEvent {

engine::DateTime ChallengeDetail::Now(std::optional<engine::DateTime> now) {
    return now ? *now : TimeServer::TimeServerManager::CurrentDateTime();
}

namespace {

using ChallengeDetail::Now;

// A member that is absent or null keeps the default; one of another kind refuses the record.
bool ReadInt(const nlohmann::json& j, const char* name, int32_t& out) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<int32_t>();
    return true;
}

bool ReadText(const nlohmann::json& j, const char* name, std::string& out) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

template <class T, class ReadOne>
bool ReadList(const nlohmann::json& j, const char* name, std::optional<std::vector<T>>& out,
              ReadOne readOne) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    std::vector<T> list;
    for (const auto& entry : *it) {
        T value{};
        if (!readOne(entry, value)) return false;
        list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
}

bool ReadCheckPoint(const nlohmann::json& j, WeeklyChallenge::CheckPointData& c) {
    return j.is_object() && ReadInt(j, "name", c.name) && ReadInt(j, "mission", c.mission) &&
           ReadInt(j, "reward", c.reward) && ReadText(j, "type", c.type);
}

bool ReadCheckPoint(const nlohmann::json& j, ButterflyChallenge::CheckPointData& c) {
    if (!j.is_object() || !ReadInt(j, "name", c.name) || !ReadInt(j, "mission", c.mission))
        return false;
    std::optional<std::vector<ButterflyChallenge::RewardInPack>> pack;
    if (!ReadList(j, "rewardsInPack", pack, [](const nlohmann::json& e, auto& r) {
            return e.is_object() && ReadInt(e, "amount", r.amount) && ReadText(e, "type", r.type);
        }))
        return false;
    c.rewardsInPack = pack.value_or(std::vector<ButterflyChallenge::RewardInPack>{});
    return true;
}

nlohmann::json ToJson(const WeeklyChallenge::CheckPointData& c) {
    return {{"name", c.name}, {"mission", c.mission}, {"reward", c.reward}, {"type", c.type}};
}

nlohmann::json ToJson(const ButterflyChallenge::CheckPointData& c) {
    nlohmann::json pack = nlohmann::json::array();
    for (const auto& r : c.rewardsInPack) pack.push_back({{"amount", r.amount}, {"type", r.type}});
    return {{"name", c.name}, {"mission", c.mission}, {"rewardsInPack", pack}};
}

bool CheckPointAccepted(const WeeklyChallenge::CheckPointData& c, const RewardSpriteCheck& sprites,
                        const std::string& doubleCollect) {
    return c.mission >= 1 && c.reward >= 1 &&
           ((sprites && sprites(c.type)) || c.type == doubleCollect);
}

bool CheckPointAccepted(const ButterflyChallenge::CheckPointData& c,
                        const RewardSpriteCheck& sprites, const std::string& doubleCollect) {
    if (c.mission < 1) return false;
    return std::all_of(c.rewardsInPack.begin(), c.rewardsInPack.end(), [&](const auto& r) {
        return r.amount >= 1 && ((sprites && sprites(r.type)) || r.type == doubleCollect);
    });
}

}  // namespace

// --- records ---

template <class C>
int32_t ChallengeEventConfig<C>::GetCurrentSeason(std::optional<engine::DateTime> now) const {
    return IsLoop() ? GetSeason(Now(now)) : 0;
}

template <class C>
bool ChallengeEventConfig<C>::IsDuringDelay(std::optional<engine::DateTime> now) const {
    return IsLoop() && IsInDelayTime(Now(now));
}

template <class C>
bool ChallengeEventConfig<C>::IsDuringChallenge(std::optional<engine::DateTime> now) const {
    return IsLoop() ? IsInSeason(Now(now)) : IsInEvent(Now(now));
}

template <class C>
std::optional<engine::DateTime> ChallengeEventConfig<C>::GetCurrentSeasonStartDate(
    std::optional<engine::DateTime> now) const {
    return GetSeasonStartDate(GetSeason(Now(now)));
}

template <class C>
std::optional<engine::DateTime> ChallengeEventConfig<C>::GetCurrentSeasonEndDate(
    std::optional<engine::DateTime> now) const {
    return GetSeasonEndDate(GetSeason(Now(now)));
}

template <class C>
std::optional<engine::TimeSpan> ChallengeEventConfig<C>::GetTimeSpanTillEndSeason(
    std::optional<engine::DateTime> now) const {
    const engine::DateTime at = Now(now);
    const std::optional<engine::DateTime> end = IsLoop() ? GetCurrentSeasonEndDate(at) : EndDate();
    if (!end || *end < at) return std::nullopt;
    return *end - at;
}

template <class C>
bool ChallengeEventConfig<C>::Read(const nlohmann::json& j) {
    if (!DefaultEventConfig::Read(j)) return false;
    if (!ReadList(j, "Objects", Objects, [](const nlohmann::json& e, int32_t& v) {
            if (!e.is_number_integer()) return false;
            v = e.get<int32_t>();
            return true;
        }))
        return false;
    if (!ReadList(j, "Checkpoints", Checkpoints,
                  [](const nlohmann::json& e, C& c) { return ReadCheckPoint(e, c); }))
        return false;
    return ReadInt(j, "IndexInList", _indexInList);
}

template <class C>
nlohmann::json ChallengeEventConfig<C>::ToJson() const {
    nlohmann::json j = {{"_key", _key},
                        {"enable", enable},
                        {"startDate", startDate},
                        {"endDate", endDate},
                        {"IndexInList", _indexInList}};
    if (loop) j["loop"] = {{"type", loop->type}, {"value", loop->value}, {"delay", loop->delay}};
    if (Objects) j["Objects"] = *Objects;
    if (Checkpoints) {
        nlohmann::json list = nlohmann::json::array();
        for (const C& c : *Checkpoints) list.push_back(QVXGameEvent::ToJson(c));
        j["Checkpoints"] = list;
    }
    return j;
}

bool ButterflyChallengeEventConfig::Read(const nlohmann::json& j) {
    return ChallengeEventConfig::Read(j) && ReadInt(j, "NextAppear", NextAppear) &&
           ReadInt(j, "StartLevel", StartLevel);
}

nlohmann::json ButterflyChallengeEventConfig::ToJson() const {
    nlohmann::json j = ChallengeEventConfig::ToJson();
    j["NextAppear"] = NextAppear;
    j["StartLevel"] = StartLevel;
    return j;
}

// --- tuning ---

std::string ChallengeConfigData::GetTutorialText() const {
    std::string out;
    for (size_t i = 0; i < tutorialText.size(); ++i) {
        if (tutorialText[i] == '\\' && i + 1 < tutorialText.size() && tutorialText[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += tutorialText[i];
        }
    }
    return out;
}

void ChallengeConfigData::Read(const nlohmann::json& j) {
    if (!j.is_object()) return;
    delayIncreaseInternalItem = j.value("delayIncreaseInternalItem", delayIncreaseInternalItem);
    autoShowForNewInstallOnly = j.value("autoShowForNewInstallOnly", autoShowForNewInstallOnly);
    startOfferLevel = j.value("startOfferLevel", startOfferLevel);
    maxObjectsSpawnPerLevel = j.value("maxObjectsSpawnPerLevel", maxObjectsSpawnPerLevel);
    minObjectsSpawnPerLevel = j.value("minObjectsSpawnPerLevel", minObjectsSpawnPerLevel);
    checkConnectionInterval = j.value("checkConnectionInterval", checkConnectionInterval);
    waitHomeAnimationEvenWithoutReward =
        j.value("waitHomeAnimationEvenWithoutReward", waitHomeAnimationEvenWithoutReward);
    gameplayUseScreenSpaceCamera =
        j.value("gameplayUseScreenSpaceCamera", gameplayUseScreenSpaceCamera);
    if (const auto it = j.find("doubleCollectInfo"); it != j.end() && it->is_object()) {
        doubleCollectInfo.fullName = it->value("fullName", doubleCollectInfo.fullName);
        doubleCollectInfo.abbreviatedName =
            it->value("abbreviatedName", doubleCollectInfo.abbreviatedName);
    }
    canSkipAnimation = j.value("canSkipAnimation", canSkipAnimation);
    tutorialText = j.value("tutorialText", tutorialText);
}

void WeeklyChallenge::ConfigData::Read(const nlohmann::json& j) {
    ChallengeConfigData::Read(j);
    if (!j.is_object()) return;
    startLevel = j.value("startLevel", startLevel);
    levelsToShowWeeklyOffer = j.value("levelsToShowWeeklyOffer", levelsToShowWeeklyOffer);
}

void ButterflyChallenge::ConfigData::Read(const nlohmann::json& j) {
    ChallengeConfigData::Read(j);
    if (!j.is_object()) return;
    levelsToShowButterflyOffer = j.value("levelsToShowButterflyOffer", levelsToShowButterflyOffer);
}

// --- validation ---

template <class Config>
bool ChallengeConfigValidator<Config>::ValidateConfig(const Config* config,
                                                      const RewardSpriteCheck& rewardTypeList,
                                                      const ChallengeConfigData& configData,
                                                      int32_t localThemeDataCount) {
    if (!config || !config->IsValid()) return false;
    if (!config->Checkpoints) return false;
    if (!config->Objects || static_cast<int32_t>(config->Objects->size()) > localThemeDataCount)
        return false;
    for (int32_t theme : *config->Objects)
        if (theme < 1 || theme > localThemeDataCount) return false;
    if (config->Checkpoints->empty()) return false;
    const std::string& doubleCollect = configData.DoubleCollectInfo().AbbreviatedName();
    for (const auto& c : *config->Checkpoints)
        if (!CheckPointAccepted(c, rewardTypeList, doubleCollect)) return false;
    return true;
}

template <class Config>
bool ChallengeConfigValidator<Config>::CheckIfConfigHasMajorChanges(const Config* config1,
                                                                    const Config* config2) {
    if (!config1 || !config2) return true;
    if (config1->enable != config2->enable) return true;
    if (config1->IsValid() != config2->IsValid()) return true;
    if (config1->StartDate() != config2->StartDate()) return true;
    const std::vector<int32_t> none;
    const auto& objects1 = config1->Objects ? *config1->Objects : none;
    const auto& objects2 = config2->Objects ? *config2->Objects : none;
    if (objects1.size() != objects2.size()) return true;
    if (config1->IsLoop() != config2->IsLoop()) return true;
    if (config1->IsLoop() && config1->loop && config2->loop &&
        (config1->loop->delay != config2->loop->delay ||
         config1->loop->value != config2->loop->value ||
         config1->loop->type != config2->loop->type))
        return true;
    return objects1 != objects2;
}

// --- the keeper of the list ---

template <class Config>
ChallengeConfigHandler<Config>::ChallengeConfigHandler(std::vector<Config> configs,
                                                       const ChallengeConfigData& configData,
                                                       const RewardSpriteCheck& rewardTypeList,
                                                       int32_t localThemeDataCount,
                                                       GameEvent* gameEvent)
    : _gameEvent(gameEvent),
      _resetRequiredFlags(configs.size(), false),
      _validFlags(configs.size(), false),
      _configs(std::move(configs)),
      _configData(configData) {
    using Validator = ChallengeConfigValidator<Config>;
    int accepted = 0;
    for (size_t i = 0; i < _configs.size(); ++i) {
        Config& config = _configs[i];
        const bool valid =
            Validator::ValidateConfig(&config, rewardTypeList, _configData, localThemeDataCount);
        config.IndexInList(static_cast<int32_t>(i));
        if (valid) {
            const std::optional<Config> stored = LoadConfig(static_cast<int32_t>(i));
            _resetRequiredFlags[i] =
                Validator::CheckIfConfigHasMajorChanges(stored ? &*stored : nullptr, &config);
            SaveConfig(config, static_cast<int32_t>(i));
            ++accepted;
        }
        _validFlags[i] = valid;
    }
    if (accepted > 0) {
        CacheConfigs(_configs);
        return;
    }
    std::optional<std::vector<Config>> cache = LoadCache();
    if (!cache) {
        _configs.clear();
        _resetRequiredFlags.clear();
        _validFlags.clear();
        return;
    }
    _configs = std::move(*cache);
    _resetRequiredFlags.assign(_configs.size(), false);
    _validFlags.assign(_configs.size(), false);
    for (size_t i = 0; i < _configs.size(); ++i)
        _validFlags[i] = Validator::ValidateConfig(&_configs[i], rewardTypeList, _configData,
                                                   localThemeDataCount);
}

template <class Config>
ConfigChoice<Config> ChallengeConfigHandler<Config>::GetConfigToUse(
    bool userProgressLoadSuccess, int32_t previousSavedConfigIndex, int32_t userProgressSavedSeason,
    std::optional<engine::DateTime> now) const {
    const engine::DateTime at = ChallengeDetail::Now(now);
    ConfigChoice<Config> choice;
    if (_configs.empty()) return choice;
    const bool savedIndexInList = userProgressLoadSuccess && previousSavedConfigIndex >= 0 &&
                                  previousSavedConfigIndex < static_cast<int32_t>(_configs.size());
    if (savedIndexInList) {
        const size_t i = static_cast<size_t>(previousSavedConfigIndex);
        if (_configs[i].enable && _validFlags[i]) choice.savedConfig = _configs[i];
    }
    const Config* savedInDelay = nullptr;
    if (savedIndexInList) {
        const size_t i = static_cast<size_t>(previousSavedConfigIndex);
        const Config& saved = _configs[i];
        if (saved.enable && _validFlags[i] && !_resetRequiredFlags[i] &&
            userProgressSavedSeason == saved.GetCurrentSeason(at)) {
            if (!saved.IsDuringDelay(at)) {
                choice.config = saved;
                choice.reset = false;
                return choice;
            }
            savedInDelay = &saved;
        }
    }
    const Config* delayed = nullptr;
    const Config* upcoming = nullptr;
    for (size_t k = _configs.size(); k-- > 0;) {
        const Config& c = _configs[k];
        if (!c.enable || !_validFlags[k]) continue;
        if (c.IsDuringChallenge(at)) {
            choice.config = c;
            return choice;
        }
        if (c.IsDuringDelay(at) && !delayed) delayed = &c;  // the highest position first
        if (c.StartDate() >= at && (!upcoming || c.StartDate() < upcoming->StartDate()))
            upcoming = &c;
    }
    if (savedInDelay)
        choice.config = *savedInDelay;
    else if (delayed)
        choice.config = *delayed;
    else if (upcoming)
        choice.config = *upcoming;
    return choice;
}

template <class Config>
std::optional<Config> ChallengeConfigHandler<Config>::LoadConfig(int32_t configIndex) const {
    if (!_gameEvent) return std::nullopt;
    const std::string text = GameEventPrefsExtensions::GetString(
        _gameEvent->Prefs(),
        std::string(ChallengeConfigData::ConfigSave) + "_" + std::to_string(configIndex), "");
    if (text.empty()) return std::nullopt;
    const auto doc = engine::ParseUntrusted(text);
    Config config;
    if (doc.is_discarded() || !config.Read(doc)) return std::nullopt;
    return config;
}

template <class Config>
void ChallengeConfigHandler<Config>::SaveConfig(const Config& config, int32_t configIndex) const {
    if (!_gameEvent) return;
    GameEventPrefsExtensions::SetString(
        _gameEvent->Prefs(),
        std::string(ChallengeConfigData::ConfigSave) + "_" + std::to_string(configIndex),
        config.ToJson().dump());
}

template <class Config>
void ChallengeConfigHandler<Config>::CacheConfigs(const std::vector<Config>& configs) const {
    if (!_gameEvent) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Config& c : configs) list.push_back(c.ToJson());
    GameEventPrefsExtensions::SetString(_gameEvent->Prefs(), ChallengeConfigData::ConfigCache,
                                        list.dump());
}

template <class Config>
std::optional<std::vector<Config>> ChallengeConfigHandler<Config>::LoadCache() const {
    if (!_gameEvent) return std::nullopt;
    const std::string text = GameEventPrefsExtensions::GetString(
        _gameEvent->Prefs(), ChallengeConfigData::ConfigCache, "");
    if (text.empty()) return std::nullopt;
    const auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
    std::vector<Config> out;
    for (const auto& entry : doc) {
        Config c;
        if (!c.Read(entry)) return std::nullopt;  // the challenge wrote it: damaged as a whole
        out.push_back(std::move(c));
    }
    return out;
}

template class ChallengeEventConfig<WeeklyChallenge::CheckPointData>;
template class ChallengeEventConfig<ButterflyChallenge::CheckPointData>;
template class ChallengeConfigValidator<WeeklyChallengeEventConfig>;
template class ChallengeConfigValidator<ButterflyChallengeEventConfig>;
template class ChallengeConfigHandler<WeeklyChallengeEventConfig>;
template class ChallengeConfigHandler<ButterflyChallengeEventConfig>;

}  // namespace QVXGameEvent
