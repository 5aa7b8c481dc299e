/*
 * Keeps the current season's data behind static accessors. The part getters and setters all go
 * through GameEventData(), which puts an empty record in place if none exists, so a getter called
 * before a season is chosen returns null. The pointers handed out are borrowed: fetch them again
 * after a setter or Init has replaced that part.
 */
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"

#include "engine/core/PerEngine.h"

namespace {

struct DataHolder {
    std::optional<MetaLayer::MissionPass::GameEventData> data;
    bool initialized = false;
};

DataHolder& Held() { return engine::PerEngine<DataHolder>(); }

}  // namespace

MetaLayer::MissionPass::GameEventData& MissionPassGameEventDataManager::GameEventData() {
    if (!Held().data) Init({});
    return *Held().data;
}
void MissionPassGameEventDataManager::Init(MetaLayer::MissionPass::GameEventData gameEventData) {
    Held().data = std::move(gameEventData);
    Held().initialized = true;
}
const MissionPassEventConfig* MissionPassGameEventDataManager::EventConfig() {
    const auto& config = GameEventData().EventConfig;
    // Points into the held optional, so no copy is made and the caller must not delete it.
    return config ? &*config : nullptr;
}
void MissionPassGameEventDataManager::SetEventConfig(std::optional<MissionPassEventConfig> config) {
    GameEventData().EventConfig = std::move(config);
}
MissionPassUserProgress* MissionPassGameEventDataManager::UserProgress() {
    return GameEventData().UserProgress.get();
}
void MissionPassGameEventDataManager::SetUserProgress(
    std::shared_ptr<MissionPassUserProgress> progress) {
    GameEventData().UserProgress = std::move(progress);
}
MissionPassCheckPointManager* MissionPassGameEventDataManager::CheckPointManager() {
    return GameEventData().CheckPointManager.get();
}
void MissionPassGameEventDataManager::SetCheckPointManager(
    std::shared_ptr<MissionPassCheckPointManager> manager) {
    GameEventData().CheckPointManager = std::move(manager);
}
// Held apart from the season record, so Init with a new season leaves the flag as it was.
bool& MissionPassGameEventDataManager::HasShowBonusBankReward() {
    struct Flag {
        bool shown = false;
    };
    return engine::PerEngine<Flag>().shown;
}

bool MissionPassGameEventDataManager::IsCompleteAllCheckPoint() {
    const MissionPassUserProgress* progress = UserProgress();
    return progress && progress->IsCompleteAllCheckPoint();
}
