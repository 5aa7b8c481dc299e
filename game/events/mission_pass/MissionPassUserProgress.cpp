/*
 * Turns a season's progress into JSON text and back, and keeps the stored text in step with
 * changes in memory. The counting, subtracting and setter methods change fields and then call
 * SaveData, which rewrites the whole record under prefsKey; LoadData reads that text into a new
 * object. The bonus bank's step record lives under its own key, taken from config, and has to be
 * brought in by InitDataForBonusBankRewardPerStep before the step methods have an effect. Reading
 * is lenient: a field that is absent or of the wrong type keeps its default.
 */
#include "game/events/mission_pass/MissionPassUserProgress.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassServices.h"

namespace {

using Json = nlohmann::ordered_json;
using MetaLayer::MissionPass::Data::CheckPoint;
namespace Data = MetaLayer::MissionPass::Data;

const std::string& StoreId() { return GameEventConstant::MISSION_PASS->Id; }

// Leaves `out` untouched when the key is absent or the value has another type, so the caller's
// initial value acts as the default. Any T other than bool and int is read as a string.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        engine::ReadIntMember(j, key, out);  // a value out of range keeps the default
    } else {
        if (it->is_string()) out = it->get<std::string>();
    }
}

// A missing reward is written as null, which ReadReward turns back into none because null is not
// an object.
Json RewardJson(const std::optional<Data::RewardData>& r) {
    if (!r) return nullptr;
    return Json{{"isUnlocked", r->isUnlocked}, {"isClaimed", r->isClaimed}};
}

std::optional<Data::RewardData> ReadReward(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return std::nullopt;
    // An empty object still gives a reward with both flags false, which is different from having
    // no reward.
    Data::RewardData r;
    Read(*it, "isUnlocked", r.isUnlocked);
    Read(*it, "isClaimed", r.isClaimed);
    return r;
}

}  // namespace

int CountableMissionData::Subtract(int value) {
    // The 64-bit difference cannot overflow. With quantity 3 and value 5, `left` is -2: the
    // quantity becomes 0 and the caller gets -2, a shortfall of 2.
    const int64_t left = static_cast<int64_t>(quantity) - value;
    quantity = static_cast<int>(std::max<int64_t>(0, left));
    return static_cast<int>(std::max<int64_t>(left, std::numeric_limits<int>::min()));
}

void BonusBankProgressData::ResetRemainingCount() {
    // Without an installed pass event the built-in tuning's step applies.
    const MissionPassConfigData* installed = MissionPassGameEventManager::GetConfigData();
    const int levelPerStep = installed ? installed->BonusBankLevelPerStep
                                       : MissionPassConfigData().BonusBankLevelPerStep;
    // The two counts are pooled before one step is taken off: 3 remaining plus 4 in progress with
    // a step of 5 leaves 2, and 1 plus 2 leaves 0. ProgressLevelCount itself stays as it was.
    RemainingToLevelCount = static_cast<int>(std::max<int64_t>(
        0, static_cast<int64_t>(RemainingToLevelCount) + ProgressLevelCount - levelPerStep));
}

std::string BonusBankProgressData::ToJson() const {
    Json j;
    j["IsCompleteAllCheckPointReadyForUnlock"] = IsCompleteAllCheckPointReadyForUnlock;
    j["RemainingToLevelCount"] = RemainingToLevelCount;
    j["ProgressLevelCount"] = ProgressLevelCount;
    j["ProgressBonusBankCollectedCount"] = ProgressBonusBankCollectedCount;
    j["IsCompletedBonusBankLevelProgress"] = IsCompletedBonusBankLevelProgress;
    j["IsCompletedBonusBankCollection"] = IsCompletedBonusBankCollection;
    return j.dump();
}

// Text that does not hold a JSON object gives a record with every field at its default. The key
// names must match those in ToJson.
BonusBankProgressData BonusBankProgressData::FromJson(const std::string& text) {
    BonusBankProgressData d;
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (!j.is_object()) return d;
    Read(j, "IsCompleteAllCheckPointReadyForUnlock", d.IsCompleteAllCheckPointReadyForUnlock);
    Read(j, "RemainingToLevelCount", d.RemainingToLevelCount);
    Read(j, "ProgressLevelCount", d.ProgressLevelCount);
    Read(j, "ProgressBonusBankCollectedCount", d.ProgressBonusBankCollectedCount);
    Read(j, "IsCompletedBonusBankLevelProgress", d.IsCompletedBonusBankLevelProgress);
    Read(j, "IsCompletedBonusBankCollection", d.IsCompletedBonusBankCollection);
    return d;
}

// BonusBankData and config are not written here: the first has its own stored text, the second is
// handed over by LoadData. A new field needs a line both here and in FromJson to survive a save.
std::string MissionPassUserProgress::ToJson() const {
    Json points = Json::array();
    for (const auto& c : checkPoints)
        points.push_back({{"rewardDataFree", RewardJson(c.rewardDataFree)},
                          {"rewardDataVip", RewardJson(c.rewardDataVip)},
                          {"progresses", c.progresses},
                          {"isTracked", c.isTracked}});
    Json temp = Json::array();
    for (const auto& t : tempData)
        temp.push_back({{"missionType", static_cast<int>(t.missionType)},
                        {"quantity", t.quantity},
                        {"customItemName", t.customItemName}});
    Json j;
    j["rawData"] = rawData;
    j["currentSeason"] = currentSeason;
    j["openCount"] = openCount;
    j["checkPoints"] = std::move(points);
    j["tempData"] = std::move(temp);
    j["bonusBankLevel"] = bonusBankLevel;
    j["bonusBankTempData"] = bonusBankTempData;
    j["isActivePass"] = isActivePass;
    j["currentCheckPoint"] = currentCheckPoint;
    j["isCompleteAllCheckPoint"] = isCompleteAllCheckPoint;
    j["levelNeedPassToClaimBonusBank"] = levelNeedPassToClaimBonusBank;
    j["prefsKey"] = prefsKey;
    j["eventKey"] = eventKey;
    return j.dump();
}

std::optional<MissionPassUserProgress> MissionPassUserProgress::FromJson(const std::string& text) {
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (!j.is_object()) return std::nullopt;
    MissionPassUserProgress p;
    Read(j, "rawData", p.rawData);
    Read(j, "currentSeason", p.currentSeason);
    Read(j, "openCount", p.openCount);
    if (auto it = j.find("checkPoints"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            // An entry that is not an object is dropped, while the rest of the list is still read.
            if (!c.is_object()) continue;
            CheckPoint point;
            point.rewardDataFree = ReadReward(c, "rewardDataFree");
            point.rewardDataVip = ReadReward(c, "rewardDataVip");
            if (auto pr = c.find("progresses"); pr != c.end() && pr->is_array())
                for (const auto& v : *pr)
                    point.progresses.push_back(v.is_number_integer() ? v.get<int>() : 0);
            Read(c, "isTracked", point.isTracked);
            p.checkPoints.push_back(std::move(point));
        }
    }
    if (auto it = j.find("tempData"); it != j.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            CountableMissionData d;
            int type = 0;
            Read(t, "missionType", type);
            // Only known numbers are mapped, so a stored 7 becomes None and no value outside the
            // enum gets in.
            d.missionType = type == 1   ? MissionType::Level
                            : type == 2 ? MissionType::Collect
                                        : MissionType::None;
            Read(t, "quantity", d.quantity);
            Read(t, "customItemName", d.customItemName);
            p.tempData.push_back(std::move(d));
        }
    }
    Read(j, "bonusBankLevel", p.bonusBankLevel);
    Read(j, "bonusBankTempData", p.bonusBankTempData);
    Read(j, "isActivePass", p.isActivePass);
    Read(j, "currentCheckPoint", p.currentCheckPoint);
    Read(j, "isCompleteAllCheckPoint", p.isCompleteAllCheckPoint);
    Read(j, "levelNeedPassToClaimBonusBank", p.levelNeedPassToClaimBonusBank);
    Read(j, "prefsKey", p.prefsKey);
    Read(j, "eventKey", p.eventKey);
    return p;
}

// prefsKey has to be set beforehand, as it names the entry that is overwritten.
void MissionPassUserProgress::SaveData() const {
    const std::string text = ToJson();
    engine::Log::Info("user progress save data with key [", prefsKey, "]: ", text);
    GameEventPrefsManager::Prefs_SetString(StoreId(), prefsKey, text);
}

MissionPassUserProgress MissionPassUserProgress::LoadData() const {
    auto loaded = FromJson(GameEventPrefsManager::Prefs_GetString(StoreId(), prefsKey, ""));
    MissionPassUserProgress out = loaded ? std::move(*loaded) : MissionPassUserProgress();
    // The tuning is not part of the text, so it is carried over from this object. The other
    // fields, prefsKey included, come from the text or from the defaults, and BonusBankData stays
    // empty.
    out.config = config;
    return out;
}

std::string MissionPassUserProgress::GetData() const {
    return GameEventPrefsManager::Prefs_GetString(StoreId(), prefsKey, "");
}

// Stores the text as given, without parsing it. This object's fields do not change; LoadData is
// what reads the new text.
void MissionPassUserProgress::SetData(const std::string& text) const {
    GameEventPrefsManager::Prefs_SetString(StoreId(), prefsKey, text);
}

bool MissionPassUserProgress::HasData() const {
    // A key that exists but holds an empty text counts as no data.
    return GameEventPrefsManager::Prefs_HasKey(StoreId(), prefsKey) && !GetData().empty();
}

// Removes both stored texts. In memory only the pass flag and the bonus bank record are cleared,
// so a later SaveData would write the remaining fields again.
void MissionPassUserProgress::DeleteData() {
    GameEventPrefsManager::Prefs_DeleteKey(StoreId(), prefsKey);
    isActivePass = false;
    DeleteBonusBankRewardPerStepData();
}

MetaLayer::MissionPass::Data::CheckPoint* MissionPassUserProgress::GetCheckPoint(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The returned pointer refers into the vector and is valid only until checkPoints is resized
    // or replaced.
    if (index < 0 || static_cast<size_t>(index) >= checkPoints.size()) return nullptr;
    return &checkPoints[static_cast<size_t>(index)];
}

const MetaLayer::MissionPass::Data::CheckPoint* MissionPassUserProgress::GetCheckPoint(
    int index) const {
    // The cast is sound because the other overload only reads, and the result is const again on
    // return.
    return const_cast<MissionPassUserProgress*>(this)->GetCheckPoint(index);
}

// Type and name together identify an entry. The pointer refers into tempData, so adding an entry
// can invalidate it.
CountableMissionData* MissionPassUserProgress::Find(MissionType missionType,
                                                    const std::string& customItemName) {
    for (auto& t : tempData)
        if (t.missionType == missionType && t.customItemName == customItemName) return &t;
    return nullptr;
}

void MissionPassUserProgress::CountTempData(MissionType missionType, int quantity,
                                            const std::string& customItemName) {
    if (CountableMissionData* entry = Find(missionType, customItemName)) {
        // Counting Level by 2 and then by 3 under the same name gives one entry of 5. An entry of
        // type None keeps the quantity it was created with.
        if (missionType != MissionType::None) entry->Add(quantity);
    } else {
        tempData.emplace_back(missionType, quantity, customItemName);
    }
    SaveData();
}

int MissionPassUserProgress::SubtractMissionData(MissionType missionType, int quantity,
                                                 const std::string& customItemName) {
    CountableMissionData* entry = Find(missionType, customItemName);
    // The lowest int tells "nothing to subtract from" apart from a true shortfall such as -2.
    // Nothing changed, so nothing is saved.
    if (!entry) return std::numeric_limits<int>::min();
    if (missionType == MissionType::None) {
        SaveData();
        return std::numeric_limits<int>::min();
    }
    // An entry that reaches 0 stays in the list, and CountTempData reuses it later.
    const int difference = entry->Subtract(quantity);
    SaveData();
    return difference;
}

int MissionPassUserProgress::GetTempMissionData(MissionType missionType,
                                                const std::string& customItemName) const {
    if (missionType != MissionType::Level && missionType != MissionType::Collect) return 0;
    for (const auto& t : tempData)
        if (t.missionType == missionType && t.customItemName == customItemName) return t.quantity;
    return 0;
}

bool MissionPassUserProgress::AnyTempMissionData() const {
    // Entries of every type are looked at, None included, whereas GetTempMissionData answers 0 for
    // None.
    return std::any_of(tempData.begin(), tempData.end(),
                       [](const auto& t) { return t.quantity > 0; });
}

void MissionPassUserProgress::SetCurrentCheckPoint(int value) {
    currentCheckPoint = value;
    SaveData();
}

void MissionPassUserProgress::SetBonusBankTempData(int value) {
    bonusBankTempData = value;
    SaveData();
}

bool MissionPassUserProgress::IsCompleteAllCheckPoint() const {
    // Only free rewards decide this: a checkpoint without one does not hold it back, and an empty
    // list counts as complete. The result is computed afresh and does not touch the stored
    // isCompleteAllCheckPoint flag.
    return std::none_of(checkPoints.begin(), checkPoints.end(), [](const auto& c) {
        return c.rewardDataFree && !c.rewardDataFree->isUnlocked;
    });
}

void MissionPassUserProgress::IncreaseBonusBankLevel(int levelToAdd) {
    // The sum is taken in 64 bits and capped at the level needed: level 8 plus 5 with 10 needed
    // gives 10, and the surplus 3 is dropped.
    bonusBankLevel = static_cast<int>(std::min<int64_t>(
        levelNeedPassToClaimBonusBank, static_cast<int64_t>(bonusBankLevel) + levelToAdd));
    SaveData();
}

void MissionPassUserProgress::ResetBonusBankLevel() {
    bonusBankLevel = 0;
    SaveData();
    // The step record has its own key, so saving the progress does not clear it.
    DeleteBonusBankRewardPerStepData();
}

void MissionPassUserProgress::InitDataForBonusBankRewardPerStep() {
    if (!GameEventPrefsManager::Prefs_GetString(StoreId(), config.BonusBankSavedDataKey, "")
             .empty()) {
        BonusBankData = LoadCurrentBonusBankData();
        return;
    }
    engine::Log::Warning("None data BonusBankRewardPerStep => Set to default");
    // The default record exists only in memory until SaveCurrentBonusBankData next runs.
    BonusBankData = BonusBankProgressData();
}

BonusBankProgressData MissionPassUserProgress::LoadCurrentBonusBankData() const {
    const std::string text =
        GameEventPrefsManager::Prefs_GetString(StoreId(), config.BonusBankSavedDataKey, "");
    return text.empty() ? BonusBankProgressData() : BonusBankProgressData::FromJson(text);
}

void MissionPassUserProgress::SaveCurrentBonusBankData(
    const std::optional<BonusBankProgressData>& data) const {
    // A given record takes precedence over the member but is not copied into it. With neither
    // present, the stored text is left alone.
    const auto& record = data ? data : BonusBankData;
    if (!record) return;
    GameEventPrefsManager::Prefs_SetString(StoreId(), config.BonusBankSavedDataKey,
                                           record->ToJson());
}

void MissionPassUserProgress::DeleteBonusBankRewardPerStepData() {
    GameEventPrefsManager::Prefs_DeleteKey(StoreId(), config.BonusBankSavedDataKey);
    // With the record gone, the step methods do nothing until InitDataForBonusBankRewardPerStep
    // runs again.
    BonusBankData.reset();
}

void MissionPassUserProgress::OnTriggerSetDataIncreaseProgress(int valueToAdd) {
    if (!BonusBankData) return;
    BonusBankProgressData& d = *BonusBankData;
    const int64_t max = config.BonusBankMaxCoinValue;
    const int64_t step = config.BonusBankStepCoinValue;
    const int64_t perStep = config.BonusBankLevelPerStep;
    // `step` is a divisor below, so zero must not get past this point.
    if (step <= 0) return;
    // Each added unit is weighed as one coin step. With max 100 and step 10, a collected count of
    // 90 accepts 1 (exactly 100) and ignores 2 (110).
    if (d.ProgressBonusBankCollectedCount + static_cast<int64_t>(valueToAdd) * step > max) return;
    d.RemainingToLevelCount += valueToAdd;
    // Levels already turned into coins are added back and compared with the levels of a full bank.
    // With 5 levels per step, max 100, step 10, 90 collected, 4 remaining and 2 in progress, 4 + 2
    // + 45 = 51 exceeds 50, so the bank is complete; exactly 50 would not be.
    d.IsCompletedBonusBankLevelProgress = d.RemainingToLevelCount + d.ProgressLevelCount +
                                              perStep * (d.ProgressBonusBankCollectedCount / step) >
                                          perStep * (max / step);
    if (d.IsCompletedBonusBankLevelProgress)
        d.RemainingToLevelCount = static_cast<int>(perStep - d.ProgressLevelCount);
    SaveCurrentBonusBankData();
}

void MissionPassUserProgress::SetCompletedBonusBankCollection() {
    if (!BonusBankData) return;
    BonusBankData->IsCompletedBonusBankCollection = true;
    SaveCurrentBonusBankData();
}
