#pragma once
// The records a collection challenge runs from, as remote configuration sends them: a schedule
// record with the challenge's themes ("Objects", numbered from 1) and its track of checkpoints.
// The weekly challenge gives one reward per checkpoint, the butterfly challenge a pack of them
// and its own start level and butterfly interval. Both variants share one engine; each has its
// names in its own namespace.
//
// "Now" is the events' network time unless a date is given.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "game/events/framework/DefaultEventConfig.h"

namespace QVXGameEvent {

namespace ChallengeDetail {
engine::DateTime Now(std::optional<engine::DateTime> now);
}  // namespace ChallengeDetail

namespace WeeklyChallenge {
struct CheckPointData {
    int32_t name = 0;
    int32_t mission = 0;  // objects to collect
    int32_t reward = 0;   // amount
    std::string type;     // reward name
    bool operator==(const CheckPointData&) const = default;
};
}  // namespace WeeklyChallenge

namespace ButterflyChallenge {
struct RewardInPack {
    int32_t amount = 0;
    std::string type;
    bool operator==(const RewardInPack&) const = default;
};
struct CheckPointData {
    int32_t name = 0;
    int32_t mission = 0;
    std::vector<RewardInPack> rewardsInPack;
    bool operator==(const CheckPointData&) const = default;
};
}  // namespace ButterflyChallenge

// What both variants' records share.
template <class CheckPointT>
class ChallengeEventConfig : public DefaultEventConfig {
public:
    using CheckPointData = CheckPointT;

    // Missing and empty differ: a record without either list is refused.
    std::optional<std::vector<int32_t>> Objects;
    std::optional<std::vector<CheckPointT>> Checkpoints;

    int32_t IndexInList() const { return _indexInList; }
    void IndexInList(int32_t index) { _indexInList = index; }

    // 0 without a loop; else -1 outside the event or the season from 1.
    int32_t GetCurrentSeason(std::optional<engine::DateTime> now = {}) const;
    bool IsDuringDelay(std::optional<engine::DateTime> now = {}) const;
    bool IsDuringChallenge(std::optional<engine::DateTime> now = {}) const;
    std::optional<engine::DateTime> GetCurrentSeasonStartDate(
        std::optional<engine::DateTime> now = {}) const;
    std::optional<engine::DateTime> GetCurrentSeasonEndDate(
        std::optional<engine::DateTime> now = {}) const;
    // None without an end or once it has passed.
    std::optional<engine::TimeSpan> GetTimeSpanTillEndSeason(
        std::optional<engine::DateTime> now = {}) const;

    bool Read(const nlohmann::json& j) override;
    // The stored form: the schedule members, the record's own and "IndexInList".
    virtual nlohmann::json ToJson() const;

private:
    int32_t _indexInList = 0;
};

class WeeklyChallengeEventConfig : public ChallengeEventConfig<WeeklyChallenge::CheckPointData> {};

class ButterflyChallengeEventConfig
    : public ChallengeEventConfig<ButterflyChallenge::CheckPointData> {
public:
    int32_t NextAppear = 0;  // matches between two butterflies in a level
    int32_t StartLevel = 0;  // first level, counted from 1

    bool Read(const nlohmann::json& j) override;
    nlohmann::json ToJson() const override;
};

// The name pair of a timed booster: its stored key and the reward name that refers to it.
class BoosterInfo {
public:
    BoosterInfo() = default;
    BoosterInfo(std::string fullName, std::string abbreviatedName)
        : fullName(std::move(fullName)), abbreviatedName(std::move(abbreviatedName)) {}
    const std::string& FullName() const { return fullName; }
    const std::string& AbbreviatedName() const { return abbreviatedName; }

    std::string fullName;
    std::string abbreviatedName;
};

// A variant's tuning, set up with the game's assets; the initial values are the classes'.
class ChallengeConfigData {
public:
    static constexpr const char* UserProgressData = "current_progress_data";
    static constexpr const char* AutoShowNotification = "auto_show_notification";
    static constexpr const char* AutoShowNotificationAtStartLevel =
        "auto_show_notification_start_level";
    static constexpr const char* ConfigSave = "saved_config_data";
    static constexpr const char* ConfigCache = "config_cache";

    float delayIncreaseInternalItem = 0;
    bool autoShowForNewInstallOnly = true;
    int32_t startOfferLevel = 25;
    int32_t maxObjectsSpawnPerLevel = 5;
    int32_t minObjectsSpawnPerLevel = 0;
    int32_t checkConnectionInterval = 5;
    bool waitHomeAnimationEvenWithoutReward = false;
    bool gameplayUseScreenSpaceCamera = false;
    BoosterInfo doubleCollectInfo;
    bool canSkipAnimation = false;
    std::string tutorialText;

    float DelayIncreaseInternalItem() const { return delayIncreaseInternalItem; }
    bool AutoShowForNewInstallOnly() const { return autoShowForNewInstallOnly; }
    int32_t StartOfferLevel() const { return startOfferLevel; }
    int32_t MaxObjectsSpawnPerLevel() const { return maxObjectsSpawnPerLevel; }
    int32_t MinObjectsSpawnPerLevel() const { return minObjectsSpawnPerLevel; }
    int32_t CheckConnectionInterval() const { return checkConnectionInterval; }
    bool CanSkipAnimation() const { return canSkipAnimation; }
    bool WaitHomeAnimationEvenWithoutReward() const { return waitHomeAnimationEvenWithoutReward; }
    bool GameplayUseScreenSpaceCamera() const { return gameplayUseScreenSpaceCamera; }
    const BoosterInfo& DoubleCollectInfo() const { return doubleCollectInfo; }
    // The text with every backslash-n pair turned into a line break.
    std::string GetTutorialText() const;

    static std::string GetUserProgressDataKey() { return UserProgressData; }
    static std::string GetAutoShowNotificationKey() { return AutoShowNotification; }
    static std::string GetAutoShowNotificationAtStartLevelKey() {
        return AutoShowNotificationAtStartLevel;
    }
    static std::string GetConfigSaveKey() { return ConfigSave; }
    static std::string GetConfigCacheKey() { return ConfigCache; }

    // The asset's fields by name; missing ones keep their values.
    virtual void Read(const nlohmann::json& j);
    virtual ~ChallengeConfigData() = default;
};

namespace WeeklyChallenge {
class ConfigData : public ChallengeConfigData {
public:
    static constexpr const char* AutoShowWeeklyOffer = "auto_show_weekly_offer";
    static constexpr const char* CountLevelToShowWeeklyOffer = "count_level_to_show_weekly_offer";

    int32_t startLevel = 11;
    int32_t levelsToShowWeeklyOffer = 0;

    int32_t StartLevel() const { return startLevel; }
    int32_t LevelsToShowWeeklyOffer() const { return levelsToShowWeeklyOffer; }
    static std::string GetAutoShowWeeklyOfferKey() { return AutoShowWeeklyOffer; }
    static std::string GetCountLevelToShowWeeklyOfferKey() { return CountLevelToShowWeeklyOffer; }
    void Read(const nlohmann::json& j) override;
};
}  // namespace WeeklyChallenge

namespace ButterflyChallenge {
class ConfigData : public ChallengeConfigData {
public:
    static constexpr const char* AutoShowButterflyOffer = "auto_show_butterfly_offer";
    static constexpr const char* AutoShowUnlockCheckpoint = "auto_show_unlock_checkpoint";
    static constexpr const char* CountLevelToShowButterflyOffer =
        "count_level_to_show_butterfly_offer";

    int32_t levelsToShowButterflyOffer = 0;

    ConfigData() {
        autoShowForNewInstallOnly = false;
        waitHomeAnimationEvenWithoutReward = true;
    }
    int32_t LevelsToShowButterflyOffer() const { return levelsToShowButterflyOffer; }
    static std::string GetAutoShowButterflyOfferKey() { return AutoShowButterflyOffer; }
    static std::string GetAutoShowUnlockCheckpointKey() { return AutoShowUnlockCheckpoint; }
    static std::string GetCountLevelToShowButterflyOfferKey() {
        return CountLevelToShowButterflyOffer;
    }
    void Read(const nlohmann::json& j) override;
};
}  // namespace ButterflyChallenge

// Whether a reward name has a picture in the events' reward type list.
using RewardSpriteCheck = std::function<bool(const std::string& rewardName)>;
template <class RewardTypeList>
RewardSpriteCheck RewardSprites(const RewardTypeList* list) {
    return
        [list](const std::string& name) { return list && list->GetSpriteByName(name) != nullptr; };
}

// Which records are accepted, and which changes reset the player's progress.
template <class Config>
class ChallengeConfigValidator {
public:
    // A theme number must name a shipped theme (1 to localThemeDataCount).
    static bool ValidateConfig(const Config* config, const RewardSpriteCheck& rewardTypeList,
                               const ChallengeConfigData& configData, int32_t localThemeDataCount);
    // From the stored record config1 to the new record config2.
    static bool CheckIfConfigHasMajorChanges(const Config* config1, const Config* config2);
};

// The record chosen for the saved progress.
template <class Config>
struct ConfigChoice {
    std::optional<Config> config;       // the record to use
    std::optional<Config> savedConfig;  // the record the saved progress belonged to
    bool reset = true;                  // the saved progress must be reset
};

class GameEvent;

// Keeps the list of records: checks it, keeps a stored copy of each accepted record and a cache
// of the last list with an accepted record in the owning event's store, and chooses the record
// in force.
template <class Config>
class ChallengeConfigHandler {
public:
    ChallengeConfigHandler(std::vector<Config> configs, const ChallengeConfigData& configData,
                           const RewardSpriteCheck& rewardTypeList, int32_t localThemeDataCount,
                           GameEvent* gameEvent);

    ConfigChoice<Config> GetConfigToUse(bool userProgressLoadSuccess,
                                        int32_t previousSavedConfigIndex,
                                        int32_t userProgressSavedSeason,
                                        std::optional<engine::DateTime> now = {}) const;

    std::optional<Config> LoadConfig(int32_t configIndex) const;
    void SaveConfig(const Config& config, int32_t configIndex) const;
    void CacheConfigs(const std::vector<Config>& configs) const;
    std::optional<std::vector<Config>> LoadCache() const;

    const std::vector<Config>& Configs() const { return _configs; }
    const std::vector<bool>& ValidFlags() const { return _validFlags; }
    const std::vector<bool>& ResetRequiredFlags() const { return _resetRequiredFlags; }

private:
    GameEvent* _gameEvent;
    std::vector<bool> _resetRequiredFlags;
    std::vector<bool> _validFlags;
    std::vector<Config> _configs;
    const ChallengeConfigData& _configData;
};

namespace WeeklyChallenge {
using ConfigValidator = ChallengeConfigValidator<WeeklyChallengeEventConfig>;
using ConfigHandler = ChallengeConfigHandler<WeeklyChallengeEventConfig>;
}  // namespace WeeklyChallenge
namespace ButterflyChallenge {
using ConfigValidator = ChallengeConfigValidator<ButterflyChallengeEventConfig>;
using ConfigHandler = ChallengeConfigHandler<ButterflyChallengeEventConfig>;
}  // namespace ButterflyChallenge

extern template class ChallengeEventConfig<WeeklyChallenge::CheckPointData>;
extern template class ChallengeEventConfig<ButterflyChallenge::CheckPointData>;
extern template class ChallengeConfigValidator<WeeklyChallengeEventConfig>;
extern template class ChallengeConfigValidator<ButterflyChallengeEventConfig>;
extern template class ChallengeConfigHandler<WeeklyChallengeEventConfig>;
extern template class ChallengeConfigHandler<ButterflyChallengeEventConfig>;

}  // namespace QVXGameEvent
