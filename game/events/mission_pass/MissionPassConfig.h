#pragma once
// The mission pass's track format and its checks, the pass's tuning with its texts and keys, and
// the move of a progress record kept under an older settings key.
//
// A track is JSON: {"checkpoints":[{"checkpoint":{"missions":["L,3"],"free":["C,50"],
// "vip":["H,1"]}}, ...]}. A mission is "L,<won levels>" or "C,<count>,<item kind>"; a reward is
// "<abbreviation>,<quantity>".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace MissionPassEnums {
enum class RewardListType { FreeOnly = 0, VipOnly = 1, Both = 2 };
}  // namespace MissionPassEnums

namespace MissionPassConstant {
// Where the pass's templates are registered.
inline constexpr const char* TemplateFolder = "MissionPass/Templates";
inline constexpr const char* KeyConditionUnlock = "condition_to_unlock";
inline constexpr const char* KeyCheckPoints = "checkpoints";
inline constexpr const char* KeyCheckPoint = "checkpoint";
inline constexpr const char* KeyMissions = "missions";
inline constexpr const char* KeyRewardFree = "free";
inline constexpr const char* KeyRewardVip = "vip";
inline const std::string AutoShowMissionPass = "AutoShowMissionPass";
}  // namespace MissionPassConstant

namespace MetaLayer::MissionPass {

// A reward kind of the pass: its name and its abbreviation in the track.
struct RewardType {
    std::string RewardName;
    std::string AbbreviationName;
};

// One reward line; no type when the abbreviation names no reward kind.
struct RewardData {
    std::optional<MetaLayer::MissionPass::RewardType> RewardType;
    int Quantity = 0;
};

}  // namespace MetaLayer::MissionPass

class MissionPassConfig {
public:
    static constexpr const char* RewardRegexPattern = "^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}$";
    static constexpr const char* LevelPattern = "^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}$";
    static constexpr const char* CollectPattern =
        "^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}[,][a-zA-Z0-9]{1,20}$";

    // The whole text matches the pattern, ignoring case.
    static bool Matches(const std::string& text, const char* pattern);

    // Which reward arrays are checked and read; the host bindings set Both when they start.
    static MissionPassEnums::RewardListType& RewardListType();

    static bool VerifyConfig(const std::string& text);
    static bool VerifyCheckPoints(const engine::JsonNode& root);
    static bool VerifyCheckPoint(const engine::JsonNode& checkpoint);
    static bool VerifyMissions(const engine::JsonNode& missionsNode);
    static bool VerifyMission(const engine::JsonNode& missions);
    static bool VerifyRewards(const engine::JsonNode& rewards);

    // No local copy of a track exists beside the season cache.
    static std::string GetConfigFromLocal() { return {}; }
    static bool HasValidConfig() { return false; }
    static void SaveConfigToLocal() {}
    static void LoadConfigFromUserData() {}
    static void LoadFromRemoteConfig(const std::string& text);
};

// The pass's tuning; these are the built-in values.
struct MissionPassConfigData {
    bool EnablePlusSignBetweenRewardInToolTip = false;
    bool EnableAutoShowForEachCompletedCheckpoint = true;
    std::string MissionPassName = "ClassicMissionPass";
    std::string PrefsKeyUserProgress = "kvrq_match_pass_current_check_points_data";
    std::string RewardPassName = "Mission Pass";
    std::string BonusBankName = "<color=#FFD61F>Bonus Bank</color>";
    std::string TextAlreadyClaimReward = "You already claimed this\nreward!";
    std::string TextPassLevel = "Pass levels to unlock this\nreward!";
    std::string TextCompleteAllCheckPoint = "Complete all stages to unlock {0}!";
    std::string TextCollectUnclaimedRewardsDescription = "Here are your unclaimed rewards!";
    std::string TextEndSeason = "Mission Pass";
    std::string TextBonusBankBenefit =
        "Complete all X1 {0} stages to unlock the {1} and earn X2 gold for every X3 levels passed "
        "until the events ends.";
    std::string TextBonusBankMission =
        "Earn X2 gold for every X3 levels passed until the event ends.";
    std::string TextNotEnoughLevel = "Reach level x to open";
    int BonusBankValueNeededPerClaim = 15;
    // A full bonus bank pays 2,000 coins.
    std::vector<MetaLayer::MissionPass::RewardData> BonusBankRewards = {
        {MetaLayer::MissionPass::RewardType{"Coin", "C"}, 2000}};
    bool EnableShowClaimBonusBankPopup = false;
    bool EnableBonusBankRewardProgressStep = false;
    int BonusBankMaxCoinValue = 5000;
    int BonusBankStepCoinValue = 100;
    int BonusBankLevelPerStep = 10;
    std::string BonusBankSavedDataKey = "BBProData";

    std::string GetTextCompleteAllCheckPoint() const;
    std::string GetTextBonusBankBenefit() const;
};

namespace MissionPassDataMigration {
// Moves a record from the settings store to the pass's event store.
void CheckToMigrate(const std::string& newPrefsKey, const std::string& oldPrefsKey);
}  // namespace MissionPassDataMigration
