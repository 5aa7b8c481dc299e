#include "game/merge/shell/RemoteConfigsFetcher.h"

#include <atomic>

#include "engine/core/Json.h"
#include "engine/core/PerEngine.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/cloud/CloudFields.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

namespace MergeGame {

namespace {
struct FetchState {
    bool finishFetching = false;
};

std::optional<std::vector<int>> IntArray(const nlohmann::json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<int> out;
    for (const auto& item : v) {
        const auto n = Cloud::Fields::Int32Of(item);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

void ReadArray(const nlohmann::json& doc, const char* key, std::optional<std::vector<int>>& out) {
    if (auto it = doc.find(key); it != doc.end()) out = IntArray(*it);
}

// An array of the table's size or more.
bool Sized(const std::optional<std::vector<int>>& array, size_t count) {
    return array && array->size() >= count;
}

void Set(const std::shared_ptr<SoSystem::IntegerVariable>& variable, int value) {
    if (variable) variable->SetValue(value);
}

bool Fail(const std::string& what) {
    MergeGameLogger::LogError("RemoteConfigsFetcher - " + what);
    return false;
}
}  // namespace

std::optional<RemoteConfigsData> RemoteConfigsData::Read(const std::string& json) {
    const auto doc = engine::ParseUntrusted(json);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    RemoteConfigsData d;
    ReadArray(doc, "boardsize", d.boardsize);
    Cloud::Fields::Read(doc, "blocker", d.blocker);
    Cloud::Fields::Read(doc, "rare", d.rare);
    ReadArray(doc, "capacity_cost", d.capacity_cost);
    ReadArray(doc, "crossbreed_cost", d.crossbreed_cost);
    ReadArray(doc, "album_slot_cost", d.album_slot_cost);
    Cloud::Fields::Read(doc, "regen", d.regen);
    ReadArray(doc, "gem_convert", d.gem_convert);
    Cloud::Fields::Read(doc, "reward_energy", d.reward_energy);
    if (auto it = doc.find("mission"); it != doc.end() && it->is_array()) {
        std::vector<std::vector<int>> entries;
        bool whole = true;
        for (const auto& entry : *it) {
            auto numbers = IntArray(entry);
            if (!numbers) {
                whole = false;
                break;
            }
            entries.push_back(std::move(*numbers));
        }
        if (whole) d.mission = std::move(entries);
    }
    ReadArray(doc, "bonus", d.bonus);
    Cloud::Fields::Read(doc, "dailyMissionCap", d.dailyMissionCap);
    Cloud::Fields::Read(doc, "level_unlock", d.level_unlock);
    Cloud::Fields::Read(doc, "energy_per_level", d.energy_per_level);
    return d;
}

bool RemoteConfigsFetcher::FinishFetching() {
    return engine::PerEngine<FetchState>().finishFetching;
}

void RemoteConfigsFetcher::FetchRemoteConfigs() {
    if (_dependentMode && _dependentMode->Value())
        StartRoutine(DependentFetch());
    else
        StartRoutine(StandaloneFetch());
}

engine::Routine RemoteConfigsFetcher::DependentFetch() {
    engine::Ref<RemoteConfigsFetcher> self(this);
    auto active = [self] { return self && self->_active; };
    co_await engine::Wait::Until(active);
    auto tileGameRead = [] { return FirebaseRemoteConfigMgr::isFinish; };
    co_await engine::Wait::Until(tileGameRead);
    const std::string remote = sdk::IRemoteConfig::Current().GetValue(ConfigKey).StringValue();
    if (!remote.empty() && _localRemoteConfigs) _localRemoteConfigs->SetValue(remote);
    ParseJsonConfig(_localRemoteConfigs ? _localRemoteConfigs->Value() : std::string());
}

engine::Routine RemoteConfigsFetcher::StandaloneFetch() {
    engine::Ref<RemoteConfigsFetcher> self(this);
    auto active = [self] { return self && self->_active; };
    co_await engine::Wait::Until(active);
    // The service may answer on one of its own threads: its answers only raise these flags,
    // and everything else happens here, on the main thread.
    auto fetched = std::make_shared<std::atomic<bool>>(false);
    sdk::IRemoteConfig::Current().Fetch(0, [fetched](sdk::FetchStatus) { fetched->store(true); });
    auto fetchDone = [fetched] { return fetched->load(); };
    co_await engine::Wait::Until(fetchDone);
    auto activated = std::make_shared<std::atomic<bool>>(false);
    sdk::IRemoteConfig::Current().Activate([activated](bool) { activated->store(true); });
    auto activateDone = [activated] { return activated->load(); };
    co_await engine::Wait::Until(activateDone);
    ParseJsonConfig(sdk::IRemoteConfig::Current().GetValue(ConfigKey).StringValue());
}

bool RemoteConfigsFetcher::ParseJsonConfig(const std::string& json) {
    const auto read = RemoteConfigsData::Read(json);
    if (!read) return Fail("the configuration is not a JSON object");
    const RemoteConfigsData& d = *read;

    if (!Sized(d.boardsize, 2)) return Fail("\"boardsize\" needs two integers");
    const int columns = (*d.boardsize)[0], rows = (*d.boardsize)[1];
    if (columns < 1 || columns > kMaxBoardSide || rows < 1 || rows > kMaxBoardSide)
        return Fail("\"boardsize\" is out of range");
    if (_boardDescriptionList)
        _boardDescriptionList->AdjustConfigsForLevel(2, columns, rows, d.blocker);

    if (!Sized(d.capacity_cost, 2)) return Fail("\"capacity_cost\" needs two integers");
    if (MaterialFlowerContainer* container = _flowerContainer.get())
        container->SetCostValues((*d.capacity_cost)[0], (*d.capacity_cost)[1]);

    if (!Sized(d.crossbreed_cost, 3)) return Fail("\"crossbreed_cost\" needs three integers");
    if (d.album_slot_cost && !Sized(d.album_slot_cost, 2))
        return Fail("\"album_slot_cost\" needs two integers");
    if (_flowerCollection) {
        const auto& c = *d.crossbreed_cost;
        _flowerCollection->SetFusionCost(c[0], c[1], c[2]);
        if (d.album_slot_cost) {
            _flowerCollection->SetSlotBaseCost((*d.album_slot_cost)[0]);
            _flowerCollection->SetInitialSlot(kAlbumInitialSlots);
            _flowerCollection->SetSlotExtraCostMultiplier((*d.album_slot_cost)[1]);
        }
    }

    Set(_greenHeartGenCooldown, d.regen);

    if (!Sized(d.gem_convert, 3)) return Fail("\"gem_convert\" needs three integers");
    Set(_energyGemCost, (*d.gem_convert)[0]);
    Set(_energyGemExtraCost, (*d.gem_convert)[1]);
    Set(_energyGemCostCap, (*d.gem_convert)[2]);
    Set(_energyGemGain, kEnergyGemGain);
    Set(_energyAdGain, d.reward_energy);

    if (!d.mission) return Fail("\"mission\" is missing");
    std::vector<RewardConfigs::MissionReward> rewards;
    for (const auto& entry : *d.mission) {
        if (entry.size() < 2) return Fail("a \"mission\" entry needs two integers");
        rewards.push_back({{}, {{entry[0], entry[1]}}});
    }
    // Claiming the grand reward reads coins, gems and green hearts from it.
    if (!Sized(d.bonus, 3)) return Fail("\"bonus\" needs three integers");
    // Each mission of the day is made when the day starts.
    if (d.dailyMissionCap < 0 || d.dailyMissionCap > kMaxDailyMissions)
        return Fail("\"dailyMissionCap\" is out of range");
    if (_rewardConfigs) _rewardConfigs->Init(std::move(rewards), {}, *d.bonus, d.dailyMissionCap);

    if (d.level_unlock != 0) Set(_unlockVeradEvezuLevel, d.level_unlock);
    Set(_energyPerYorlanLevel, d.energy_per_level);
    engine::PerEngine<FetchState>().finishFetching = true;
    return true;
}

}  // namespace MergeGame
