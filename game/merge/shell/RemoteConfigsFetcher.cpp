#include "game/merge/shell/RemoteConfigsFetcher.h"

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/PerEngine.h"
#include "game/core/NotBuilt.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

namespace {
struct FetchState {
    bool finishFetching = false;
};

// The integers of an array member with at least `count` of them, or none.
std::optional<std::vector<int>> IntArray(const nlohmann::json& doc, const char* key, size_t count) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array() || it->size() < count) return std::nullopt;
    std::vector<int> out;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        const auto n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        out.push_back(static_cast<int>(n));
    }
    return out;
}

int IntOr(const nlohmann::json& doc, const char* key, int fallback) {
    int value = fallback;
    return engine::ReadIntMember(doc, key, value) ? value : fallback;
}

void Set(const std::shared_ptr<SoSystem::IntegerVariable>& variable, int value) {
    if (variable) variable->SetValue(value);
}

bool Fail(const std::string& what) {
    MergeGameLogger::LogError("RemoteConfigsFetcher - " + what);
    return false;
}
}  // namespace

bool RemoteConfigsFetcher::FinishFetching() {
    return engine::PerEngine<FetchState>().finishFetching;
}

void RemoteConfigsFetcher::FetchRemoteConfigs() {
    NotBuilt("RemoteConfigsFetcher - the fetch of \"VeradEvezu\" (nothing applied)");
}

bool RemoteConfigsFetcher::ParseJsonConfig(const std::string& json) {
    const auto doc = engine::ParseUntrusted(json);
    if (doc.is_discarded() || !doc.is_object())
        return Fail("the configuration is not a JSON object");

    const auto size = IntArray(doc, "boardsize", 2);
    if (!size) return Fail("\"boardsize\" needs two integers");
    if ((*size)[0] < 1 || (*size)[0] > kMaxBoardSide || (*size)[1] < 1 ||
        (*size)[1] > kMaxBoardSide)
        return Fail("\"boardsize\" is out of range");
    const int blocker = IntOr(doc, "blocker", 50);
    if (_boardDescriptionList)
        _boardDescriptionList->AdjustConfigsForLevel(2, (*size)[0], (*size)[1], blocker);

    const auto capacityCost = IntArray(doc, "capacity_cost", 2);
    if (!capacityCost) return Fail("\"capacity_cost\" needs two integers");
    if (MaterialFlowerContainer* container = _materialFlowerContainer.get())
        container->SetCostValues((*capacityCost)[0], (*capacityCost)[1]);
    const auto crossbreed = IntArray(doc, "crossbreed_cost", 3);
    if (!crossbreed) return Fail("\"crossbreed_cost\" needs three integers");
    std::optional<std::vector<int>> slot;
    if (doc.contains("album_slot_cost")) {
        slot = IntArray(doc, "album_slot_cost", 2);
        if (!slot) return Fail("\"album_slot_cost\" needs two integers");
    }
    if (_flowerCollection) {
        _flowerCollection->SetFusionCost((*crossbreed)[0], (*crossbreed)[1], (*crossbreed)[2]);
        if (slot) {
            _flowerCollection->SetSlotBaseCost((*slot)[0]);
            _flowerCollection->SetSlotExtraCostMultiplier((*slot)[1]);
            _flowerCollection->SetInitialSlot(kAlbumInitialSlots);
        }
    }

    Set(_greenHeartGenCooldown, IntOr(doc, "regen", 0));

    const auto gem = IntArray(doc, "gem_convert", 3);
    if (!gem) return Fail("\"gem_convert\" needs three integers");
    Set(_energyGemCost, (*gem)[0]);
    Set(_energyGemExtraCost, (*gem)[1]);
    Set(_energyGemCostCap, (*gem)[2]);
    Set(_energyGemGain, 100);  // one purchase always gives 100 green hearts
    Set(_energyAdGain, IntOr(doc, "reward_energy", 0));

    auto mission = doc.find("mission");
    if (mission == doc.end() || !mission->is_array()) return Fail("\"mission\" is missing");
    std::vector<RewardConfigs::MissionReward> rewards;
    for (const auto& entry : *mission) {
        const nlohmann::json pair = {{"p", entry}};
        const auto coins = IntArray(pair, "p", 2);
        if (!coins) return Fail("a \"mission\" entry needs two integers");
        rewards.push_back({{}, {{(*coins)[0], (*coins)[1]}}});
    }
    const auto bonus = IntArray(doc, "bonus", 3);
    if (!bonus) return Fail("\"bonus\" needs three integers");
    const int cap =
        IntOr(doc, "dailyMissionCap", _rewardConfigs ? _rewardConfigs->DailyMissionCap() : 0);
    // Each mission of the day is made when the day starts.
    if (cap < 0 || cap > kMaxDailyMissions) return Fail("\"dailyMissionCap\" is out of range");
    if (_rewardConfigs) _rewardConfigs->Init(std::move(rewards), {}, *bonus, cap);

    if (const int unlock = IntOr(doc, "level_unlock", 0); unlock != 0)
        Set(_unlockVeradEvezuLevel, unlock);
    Set(_energyPerYorlanLevel, IntOr(doc, "energy_per_level", 0));
    engine::PerEngine<FetchState>().finishFetching = true;
    return true;
}

}  // namespace MergeGame
