#include "game/events/challenges/ButterflyLogicManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/framework/GameEventManager.h"

namespace {
// The counter's hit plays when the butterfly's own flight reaches it.
constexpr float kCollectedDelay = 2;
constexpr float kSpawnScale = 0.65f;
using S = ButterflyObjectState::State;
}  // namespace

int ButterflyRules::LowestBox(int minBoxLocation, int boxLength, int boxDistance) {
    return std::max(minBoxLocation, boxLength + boxDistance + 1);
}

bool ButterflyRules::CheckMatching(const std::vector<std::string>& idList) {
    for (size_t i = 2; i < idList.size(); ++i)
        if (idList[i] == idList[i - 1] && idList[i] == idList[i - 2]) return true;
    return false;
}

engine::Vec3 ButterflyRules::WaitingSpot(engine::Vec3 lastBox, int boxCount) {
    return {lastBox.x + (boxCount <= 7 ? 0.65f : 0.45f), lastBox.y, lastBox.z - 1};
}

void ButterflyLogicManager::Awake() { SetInstance(this); }

void ButterflyLogicManager::InitBCObj(GPoolManager::Template bcObj, int nextAppear) {
    _bcObjToSpawn = std::move(bcObj);
    _nextAppear = nextAppear;
    isEnable = true;
    // What a save records of the template is set on the template itself: read it off one copy.
    if (GPoolManager* pool = GPoolManager::I()) {
        if (engine::GameObject* probe = pool->Spawn(_bcObjToSpawn)) {
            if (auto* state = probe->GetComponent<ButterflyObjectState>()) {
                _bcObjPath = state->filePath;
                _bcObjThemeIndex = state->themeIndex;
            }
            pool->Despawn(probe);
        }
    }
}

void ButterflyLogicManager::ResetLogic() {
    _isFirstTimeSpawn = true;
    _matchCount = 0;
    identifierArray.clear();
    identifierList.clear();
    isEnable = false;
    DespawnAllButterflyObjs();
}

void ButterflyLogicManager::DespawnAllButterflyObjs() {
    GPoolManager* pool = GPoolManager::I();
    for (auto& obj : spawnedObjArray)
        if (obj && obj->gameObject().activeSelf() && pool) pool->Despawn(&obj->gameObject());
    spawnedObjArray.clear();
}

void ButterflyLogicManager::RestoreLogic(bool isFirstTimeSpawn, int matchCount, int nextAppear,
                                         GPoolManager::Template objToSpawn,
                                         std::vector<engine::Ref<ButterflyObjectState>> objects,
                                         std::string objPath, int objThemeIndex) {
    _bcObjToSpawn = std::move(objToSpawn);
    _isFirstTimeSpawn = isFirstTimeSpawn;
    _matchCount = matchCount;
    _nextAppear = nextAppear;
    _bcObjPath = std::move(objPath);
    _bcObjThemeIndex = objThemeIndex;
    isEnable = true;
    for (auto& obj : objects) spawnedObjArray.push_back(std::move(obj));
}

int ButterflyLogicManager::GetDestinationBox(int boxLength) const {
    const int lo = ButterflyRules::LowestBox(minBoxLocation, boxLength, boxDistance);
    if (lo <= BoxCount()) return engine::Random::Shared().Range(lo, BoxCount() + 1);
    return lo;
}

bool ButterflyLogicManager::CheckConditionSpawnObj() {
    for (const auto& obj : spawnedObjArray)
        if (obj) return false;
    if (_isFirstTimeSpawn) {
        if (CheckDifferentType() < differentAmountToFirstSpawn) return false;
        _isFirstTimeSpawn = false;
        return true;
    }
    if (_matchCount < _nextAppear) return false;
    _matchCount = 0;
    return true;
}

void ButterflyLogicManager::UpdateIdentifierArray(const std::vector<std::string>& idList) {
    identifierArray = std::set<std::string>(idList.begin(), idList.end());
    identifierList.assign(identifierArray.begin(), identifierArray.end());
}

engine::Vec3 ButterflyLogicManager::BoxPoint(int box) const {
    if (boxPosition.empty()) return {};
    if (box >= 1 && box <= BoxCount()) return boxPosition[static_cast<size_t>(box - 1)];
    return ButterflyRules::WaitingSpot(boxPosition.back(), BoxCount());
}

void ButterflyLogicManager::FlyingToPosition(ButterflyObjectState& obj, engine::Vec3 departure,
                                             engine::Vec3 destination,
                                             PathManager::PathType pathType, float duration,
                                             std::function<void()> callback) {
    Butterfly* wings = obj.gameObject().GetComponent<Butterfly>();
    if (!wings) wings = obj.gameObject().AddComponent<Butterfly>();
    wings->FlyAway(departure, destination, pathType, duration, std::move(callback));
}

void ButterflyLogicManager::FlyToBox(ButterflyObjectState& obj, PathManager::PathType pathType,
                                     float duration) {
    const bool waits = obj.boardingBox > BoxCount();
    engine::Ref<ButterflyObjectState> ref(&obj);
    // The arrival's state is the flight's: a redirect before it lands replaces this flight.
    FlyingToPosition(obj, obj.transform().position(), BoxPoint(obj.boardingBox), pathType, duration,
                     [ref, waits] {
                         if (ref) ref->currentState = waits ? S::Waiting : S::OnBoard;
                     });
}

void ButterflyLogicManager::SpawnObj(int boxLength) {
    GPoolManager* pool = GPoolManager::I();
    engine::GameObject* go = pool ? pool->Spawn(_bcObjToSpawn) : nullptr;
    if (!go) {
        engine::Log::Warning("Butterfly Challenge - no butterfly to spawn");
        return;
    }
    const int box = GetDestinationBox(boxLength);
    go->transform().SetLocalScale(engine::Vec3{1, 1, 1} * kSpawnScale);
    auto* obj = go->GetComponent<ButterflyObjectState>();
    if (!obj) obj = go->AddComponent<ButterflyObjectState>();
    spawnedObjArray.emplace_back(obj);
    go->transform().SetPosition(spawningPosition);
    obj->currentState = S::Flying;
    obj->boardingBox = box;
    AudioSystem::playEffect("Butterfly_Challenge_1", 1);
    FlyToBox(*obj, PathManager::PathType::Spawning, 2);
}

void ButterflyLogicManager::OnObjDoneGoingToBox(const std::vector<std::string>& idList) {
    if (!isEnable || !_isFirstTimeSpawn) return;
    UpdateIdentifierArray(idList);
    if (CheckConditionSpawnObj()) SpawnObj(static_cast<int>(idList.size()));
}

void ButterflyLogicManager::OnObjStartGoingToBox(const std::vector<std::string>& idList) {
    if (!isEnable) return;
    const int n = static_cast<int>(idList.size());
    if (!ButterflyRules::CheckMatching(idList)) CheckAndUpdateFlyingObjDestination(n);
    CheckAndCollectObject(n);
}

void ButterflyLogicManager::CheckAndUpdateFlyingObjDestination(int boxLength) {
    for (auto& obj : spawnedObjArray) {
        // The new tile covers this box or the one before it.
        if (!obj || obj->currentState != S::Flying || obj->boardingBox > boxLength + 1) continue;
        const int old = obj->boardingBox;
        obj->boardingBox = GetDestinationBox(boxLength);
        engine::Log::Info("test boarding box old: ", old);
        engine::Log::Info("test boarding box new: ", obj->boardingBox);
        FlyToBox(*obj, PathManager::PathType::Flying, 1.5f);
    }
}

void ButterflyLogicManager::CheckAndCollectObject(int currentBoxCount) {
    for (auto it = spawnedObjArray.begin(); it != spawnedObjArray.end();) {
        engine::Ref<ButterflyObjectState> obj = *it;
        if (!obj || obj->currentState != S::OnBoard || obj->boardingBox > currentBoxCount) {
            ++it;
            continue;
        }
        it = spawnedObjArray.erase(it);
        obj->currentState = S::None;
        nlohmann::json message = {{"delayBeforeAnim", kCollectedDelay}};
        if (GameEventManager* hub = GameEventManager::I())
            hub->SendMessage(GameEventFunction::ButterflyChallenge::OnMatch, message);
        AudioSystem::playEffect("Butterfly_Challenge_2", 1);
        FlyingToPosition(*obj, obj->transform().position(), GetGamePlayIconPosition(),
                         PathManager::PathType::Collecting, 2, nullptr);
    }
}

void ButterflyLogicManager::OnFinishMatching(int boxLength, int remainPair) {
    if (!isEnable || _isFirstTimeSpawn || remainPair < minRemainObjPairsToSpawn) return;
    const bool alive = std::any_of(spawnedObjArray.begin(), spawnedObjArray.end(),
                                   [](const auto& obj) { return static_cast<bool>(obj); });
    if (!alive) ++_matchCount;
    if (CheckConditionSpawnObj()) SpawnObj(boxLength);
    CheckAndHandleObjFromWaitingPosition();
}

void ButterflyLogicManager::CheckAndHandleObjFromWaitingPosition() {
    for (auto& obj : spawnedObjArray) {
        if (!obj || obj->currentState != S::Waiting) continue;
        const int old = obj->boardingBox;
        obj->boardingBox = BoxCount();
        obj->currentState = S::Flying;
        engine::Log::Info("test boarding box old: ", old);
        engine::Log::Info("test boarding box new: ", obj->boardingBox);
        FlyToBox(*obj, PathManager::PathType::Waiting, 0.8f);
    }
}

engine::Vec3 ButterflyLogicManager::GetGamePlayIconPosition() {
    if (destinationPosition) return *destinationPosition;
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!camera) return {};
    // Without the counter on screen the butterflies leave by the top right corner.
    engine::Vec3 screen{0.85f * static_cast<float>(engine::Screen::Width()),
                        0.9f * static_cast<float>(engine::Screen::Height()), 0};
    if (butterflyChallengeGameplayIcon) screen = butterflyChallengeGameplayIcon->position();
    destinationPosition = camera->ScreenToWorldPoint({screen.x, screen.y, 11});
    return *destinationPosition;
}

void ButterflyLogicManager::SetBoxPosition(std::vector<engine::Vec3> positionList) {
    boxPosition = std::move(positionList);
    UpdateButterflyPosition(0.3f);
}

void ButterflyLogicManager::UpdateButterflyPosition(float duration) {
    for (auto& obj : spawnedObjArray) {
        if (!obj) continue;
        if (obj->currentState == S::Flying) {
            FlyToBox(*obj, PathManager::PathType::Flying, 1.5f);
        } else if (obj->currentState == S::OnBoard) {
            Butterfly* wings = obj->gameObject().GetComponent<Butterfly>();
            if (wings) wings->StopFlight();
            if (wings) wings->UpdateWingsAnim(true);
            engine::Ref<Butterfly> beating(wings);
            engine::Tweens::MoveTo(obj->transform(), BoxPoint(obj->boardingBox), duration * 0.666f)
                .OnComplete([beating] {
                    if (beating) beating->UpdateWingsAnim(false);
                });
        }
    }
}
