#pragma once
// The seven-day daily reward's configuration: which rewards each day holds, as remote JSON
// checked against a table of reward kinds before it is used, and the last accepted text kept in
// the settings store so that a bad remote value never takes the calendar away.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MetaLayer::DailyReward {

struct DailyRewardConstant {
    static constexpr const char* KeyUserDataFirstDayClaim = "DailyRewardFirstDayClaim";
    static constexpr const char* KeyUserDataLastTimeClaim = "DailyRewardLastTimeClaim";
    static constexpr const char* KeyUserDataDailyRewardClaimCount =
        "DailyRewardDailyRewardClaimCount";
    static constexpr const char* KeyUserDataDailyRewardRemoteConfig = "DailyRewardRemoteConfig";
    // A claim whose rewards are recorded but not yet handed over (see DailyRewardActionInitializer).
    static constexpr const char* KeyUserDataPendingGrant = "DailyRewardPendingGrant";
    static constexpr int DailyRewardBonusMultiple = 2;
    static constexpr const char* NextRewardString = "Tomorrow: ";
    static constexpr int TotalDay = 7;
};

struct RewardType {
    std::string RewardName;        // also the name of its sprite
    std::string AbbreviationName;  // in reward strings, and the reward's name when granted
    std::string ToString() const;
};

// Abbreviation -> reward name, from the reward-kind table's JSON ({"RewardTypes": [...]}).
class RewardTypeManager {
public:
    std::map<std::string, std::string> RewardTypes;

    // None when the text is not such a table or two kinds share an abbreviation.
    static std::optional<RewardTypeManager> Build(const std::string& json);
    std::optional<RewardType> GetRewardType(const std::string& abbreviation) const;
    std::string GetRewardTypeString(const std::string& abbreviation) const;
};

struct RewardData {
    RewardType Type;
    int Quantity = 0;
    std::string ToString() const;  // "<abbreviation>,<quantity>", the reward string again
    bool operator==(const RewardData& o) const {
        return Type.AbbreviationName == o.Type.AbbreviationName && Quantity == o.Quantity;
    }
};

struct RewardList {
    static constexpr const char* _regexPattern = "^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}$";
    std::vector<std::string> Rewards;
    bool HasReward = false;  // offers the bonus claim: double after a rewarded video

    static bool IsValidRawData(const std::string& s);
    // One reward string against the table; none when it fails the pattern, names an unknown
    // kind or its quantity is not a 32-bit integer.
    static std::optional<RewardData> GetRewardData(const RewardTypeManager& table,
                                                   const std::string& s);
    // The strings that parse against the table in use, in order; none when none does.
    std::optional<std::vector<RewardData>> GetListRewardData() const;
};

struct DailyRewardDay {
    std::string Note;
    std::vector<RewardList> RewardLists;  // one per week in turn
};

struct DailyRewardDataManager {
    std::vector<DailyRewardDay> DailyReward;
    // None when the text is not JSON of this shape.
    static std::optional<DailyRewardDataManager> Parse(const std::string& json,
                                                       std::string* error = nullptr);
};

class DailyRewardConfig {
public:
    // The configuration in use and the reward-kind table in use; reset with every engine.
    static std::shared_ptr<DailyRewardDataManager>& dailyRewardDataManager();
    static std::optional<RewardTypeManager>& rewardTypeManager();

    static void LoadFromRemoteConfig(const std::string& config);
    static bool VerifyConfig(const std::string& config);
    static bool HasValidConfig();
    static std::string GetRemoteConfig();
    static void SaveRemoteConfig(const std::string& text);
    static void LoadConfigFromUserData();
};

// The calendar's built-in configuration and its reward-kind table.
extern const char* const kDefaultDailyRewardConfig;
extern const char* const kDailyRewardTypesJson;

}  // namespace MetaLayer::DailyReward
