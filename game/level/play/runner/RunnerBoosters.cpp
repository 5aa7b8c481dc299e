// The level runner's side of the boosters fired during a level (Freeze, Tile Return, Extra Box,
// Hint), the holder variant switch, the booster tutorial mode, and the auto hint.
#include "game/level/play/runner/RunnerBoosters.h"
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/BurstBasketInGame.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/HolderRules.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/level/play/tutorials/LessonOverlays.h"

using NewFeature::ExtraBoxState;

namespace {

bool Contains(const GameManager::TileList& list, const DragableObject* tile) {
    return std::any_of(list.begin(), list.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
}

bool HasExtra(const std::vector<engine::Ref<BaseExtraObject>>& list, ExtraObjectType type) {
    return std::any_of(list.begin(), list.end(), [type](const engine::Ref<BaseExtraObject>& e) {
        return e && e->extraObjectType == type;
    });
}

// The last vine on the tile itself, else the last among the vines it depends on.
BaseExtraObject* LastVine(const DragableObject& tile) {
    for (const auto* list : {&tile.extraObjects, &tile.dependentExtraObjects})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it && (*it)->extraObjectType == ExtraObjectType::LinkedObject) return it->get();
    return nullptr;
}

// The fixed order in which both hint searches widen.
constexpr std::array<std::pair<bool, int>, 6> kHintSteps{
    {{false, 2}, {true, 2}, {false, 1}, {true, 1}, {false, 0}, {true, 0}}};

size_t StepIndex(bool includeLinkedObject, int numberOfPair) {
    for (size_t i = 0; i < kHintSteps.size(); ++i)
        if (kHintSteps[i].first == includeLinkedObject && kHintSteps[i].second == numberOfPair)
            return i;
    return kHintSteps.size();
}

bool Unlocked(BoosterType type) {
    return GameData::GetCurrentLevel() + 1 >= BoosterTypeExtensions::RequiredLevel(type);
}

}  // namespace

// ---- the common gate, Freeze --------------------------------------------------------------------

bool RunnerBoosters::CanUseBooster() const {
    return !r_.isSpawning && r_.pairCount != 0 && !r_.disableTouch;
}

DragableObject* RunnerBoosters::SpawnMiniBoosterTile(MiniBoosterType type) {
    if (r_._screenshot_Mode) return nullptr;
    DataTable::ObjectDataPtr data = MiniBoosterTypeExtensions::GetObjectData(type);
    if (!data || !GPoolManager::I()) return nullptr;
    engine::GameObject* go =
        GPoolManager::I()->Spawn(GPoolManager::Template(ObjectLoader::LoadObjectTemplate(*data)));
    if (!go) {
        engine::Log::Error("GameManager - no template for ", data->UniqueID());
        return nullptr;
    }
    DragableObject* tile = DragableObject::OfSpawned(*go);
    tile->ObjectData = data;
    tile->SetMiniBoosterType(type);
    tile->InitStep1(0, 0);
    r_.dragableObjects.push_back(tile);
    return tile;
}

void RunnerBoosters::SpawnMiniBoosterIntroduction() {
    // The level that introduces a mini booster gets 5 of its tiles.
    const int level = GameData::GetCurrentLevel();
    if (level >= MiniBoosterTypeExtensions::RequiredLevelPalvineBurst()) return;
    for (MiniBoosterType type : MiniBoosterTypeExtensions::AllMiniBoosters)
        if (MiniBoosterTypeExtensions::RequiredLevel(type) == level)
            for (int i = 0; i < 5; ++i) SpawnMiniBoosterTile(type);
}

engine::Routine RunnerBoosters::DeliverBasket() {
    const int points = BurstStatePanel::CurrentBurstPoint();
    if (!r_._burstBasketInGame || points < 1 ||
        GameData::GetCurrentLevel() < MiniBoosterTypeExtensions::RequiredLevelPalvineBurst())
        co_return;
    BurstBasketInGame* basket = r_._burstBasketInGame.get();
    basket->Repair();
    for (MiniBoosterType type : MiniBoosterTypeExtensions::AllMiniBoosters)
        for (int i = 0; i < points; ++i)
            if (DragableObject* tile = SpawnMiniBoosterTile(type))
                basket->AddMiniBooster(tile, type);
    co_await basket->IStartAnimation();
}

void RunnerBoosters::OnFreeze() {
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Freeze, true);
    if (r_.isTutorialBooster) EndTutorialBooster(BoosterType::Freeze);
    TrackingManager::TrackEvent("UseFreeze");
    if (r_.ClockController)
        r_.ClockController->StartFreeze();
    else
        engine::Log::Error("GameManager - no level clock to freeze");
}

// ---- Tile Return --------------------------------------------------------------------------------

bool RunnerBoosters::CanTileReturnBooster() const {
    return Unlocked(BoosterType::TileReturn) && r_.holdObjects.size() > 2;
}

void RunnerBoosters::OnTileReturn() {
    r_.disableTouch = true;
    r_._mouseState = false;
    r_.StartRoutine(WaitingToTileReturnBooster());
}

engine::Routine RunnerBoosters::WaitingToTileReturnBooster() {
    while (r_.isWaitingToHolderTime) co_await engine::Wait::NextFrame();
    if (r_.holdObjects.size() <= 2) {
        r_.disableTouch = false;
        co_return;
    }
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::TileReturn, true);
    if (r_.isTutorialBooster) EndTutorialBooster(BoosterType::TileReturn);
    TrackingManager::TrackEvent("UseTileReturn");

    // Single kinds first, then anything; the rightmost slot first in both passes.
    TileList chosen;
    for (size_t i = r_.holdObjects.size(); i-- > 0 && chosen.size() < 3;) {
        const DragableObject* t = r_.holdObjects[i].get();
        if (t && SameUniqueIDInHoldObjects(KindOf(t)) == 1) chosen.push_back(r_.holdObjects[i]);
    }
    for (size_t i = r_.holdObjects.size(); i-- > 0 && chosen.size() < 3;)
        if (r_.holdObjects[i] && !Contains(chosen, r_.holdObjects[i].get()))
            chosen.push_back(r_.holdObjects[i]);

    for (auto& tile : chosen) {
        r_.holdObjects.erase(std::remove(r_.holdObjects.begin(), r_.holdObjects.end(), tile),
                             r_.holdObjects.end());
        if (tile) tile->OnContinue();
    }
    engine::Tweens::DelayedCall(0.2f, [] { AudioSystem::playEffect("Bright Pop 1", 0.7f); });
    engine::Tweens::DelayedCall(&r_, 0.5f, [this] {
        r_.Holder().OganizeHoldObjects(0.3f);
        r_.disableTouch = false;
        RunnerHolder::HolderObjectsChanged().Invoke();
    });
}

// ---- Extra Box and the holder variants ----------------------------------------------------------

bool RunnerBoosters::CanExtraBox() const {
    return Unlocked(BoosterType::ExtraBox) && !r_._isExtraBoxActive;
}

ExtraBoxState RunnerBoosters::GetExtraBoxState() const {
    if (!Unlocked(BoosterType::ExtraBox)) return ExtraBoxState::Lock;
    return r_._isExtraBoxActive ? ExtraBoxState::Actived : ExtraBoxState::Unlocked;
}

void RunnerBoosters::OnExtraBox() {
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::ExtraBox, true);
    if (r_.isTutorialBooster) EndTutorialBooster(BoosterType::ExtraBox);
    TrackingManager::TrackEvent("UseExtraBox");
    UpdateExtraBoxStatus(true, true);
}

void RunnerBoosters::SetActiveBoxManager(bool isActive) {
    BoxManager* shown = isActive ? r_.Holder().GetBoxManager() : nullptr;
    for (auto& box : r_.BoxManagers)
        if (box) box->gameObject().SetActive(box.get() == shown);
    if (!shown) return;
    if (r_.ComboBarTransform) {
        engine::Vec3 p = r_.ComboBarTransform->position();
        p.z = shown == r_.BoxManagers[0].get() ? r_._triCalculatorComboBarPos7
                                               : r_._triCalculatorComboBarPos8;
        r_.ComboBarTransform->SetPosition(p);
    }
    // The tiles take their slot spacing from the holder's slots, which follow the variant.
}

void RunnerBoosters::UpdateExtraBoxStatus(bool active, bool withAnim) {
    r_._isExtraBoxActive = active;
    SetActiveBoxManager(true);
    if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance()) {
        // A butterfly sits a little above and in front of its box.
        std::vector<engine::Vec3> points;
        if (BoxManager* box = r_.Holder().GetBoxManager())
            for (const auto& slot : box->BoxesList())
                if (slot) points.push_back(slot->position() + engine::Vec3{0, 0.2f, 0.15f});
        butterflies->SetBoxPosition(std::move(points));
    }
    r_.Holder().OganizeHoldObjects(0.3f);
    if (!active || !withAnim) return;
    if (r_.ExtraBoxParticle) r_.ExtraBoxParticle->Play();
    if (BoxManager* box = r_.Holder().GetBoxManager()) {
        engine::Transform& t = box->transform();
        const engine::Vec3 origin = box->OriginScale();
        engine::Sequence& seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::ScaleTo(
                       t, engine::Vec3{origin.x * 1.05f, origin.y, origin.z * 1.05f}, 0.1f)
                       .Ease(engine::Ease::OutQuad));
        seq.Append(engine::Tweens::ScaleTo(t, origin, 0.3f).Ease(engine::Ease::InOutQuad));
    }
    engine::Tweens::DelayedCall(0.2f, [] { AudioSystem::playEffect("Collecting Points 1", 0.8f); });
}

// ---- the booster tutorial mode ------------------------------------------------------------------

void RunnerBoosters::OnTutorialBooster() {
    AudioSystem::playEffect("Correct", 1);
    r_.isTutorialBooster = true;
}

void RunnerBoosters::EndTutorialBooster(::BoosterType boosterType) {
    if (LessonOverlays* game = LessonOverlays::Current()) game->LowLightOnBooster(boosterType);
    r_.isTutorialBooster = false;
}

void RunnerBoosters::CheatForTileReturnBooster() {
    if (r_.holdObjects.size() > 2) return;
    TileList chosen;
    for (auto& tile : r_.dragableObjects) {
        if (r_.holdObjects.size() + chosen.size() >= 3) break;
        if (!tile || r_.IsHeld(tile.get()) || Contains(chosen, tile.get())) continue;
        if (!tile->extraObjects.empty() || !tile->dependentExtraObjects.empty()) continue;
        const std::string kind = KindOf(tile.get());
        const auto sameKind = [&kind](const engine::Ref<DragableObject>& r) {
            return KindOf(r.get()) == kind;
        };
        const auto already = std::count_if(r_.holdObjects.begin(), r_.holdObjects.end(), sameKind) +
                             std::count_if(chosen.begin(), chosen.end(), sameKind);
        if (already < 2) chosen.push_back(tile);
    }
    if (r_.holdObjects.size() + chosen.size() < 3) return;
    r_.holdObjects.insert(r_.holdObjects.end(), chosen.begin(), chosen.end());
    {
        const HolderRules::Kinds kinds = RunnerHolder::KindsOf(r_.holdObjects);
        TileList sorted;
        for (size_t i : HolderRules::SortByKind(kinds, HolderRules::KindOrder(kinds)))
            sorted.push_back(r_.holdObjects[i]);
        r_.holdObjects = std::move(sorted);
    }
    BoxManager* box = r_.Holder().GetBoxManager();
    for (size_t i = 0; i < r_.holdObjects.size(); ++i) {
        DragableObject* t = r_.holdObjects[i].get();
        if (!t) continue;
        t->transform().SetLocalScale({0, 0, 0});
        if (box)
            t->transform().SetPosition(box->GetPosition(static_cast<int>(i)) +
                                       engine::Vec3{0, 0.3f, 0.1f});
        t->transform().SetEulerAngles({0, 180, 0});
    }
    r_.Holder().OganizeHoldObjects(1.0f);
}

// ---- tile classes -------------------------------------------------------------------------------

int RunnerBoosters::SameUniqueIDInHoldObjects(const std::string& uniqueID) const {
    return static_cast<int>(std::count_if(r_.holdObjects.begin(), r_.holdObjects.end(),
                                          [&uniqueID](const engine::Ref<DragableObject>& r) {
                                              return r && KindOf(r.get()) == uniqueID;
                                          }));
}

bool RunnerBoosters::IsHiddenObject(const DragableObject* tile) {
    return tile && HasExtra(tile->extraObjects, ExtraObjectType::HiddenObject);
}

bool RunnerBoosters::IsLinkedObject(const DragableObject* tile) {
    return tile && (HasExtra(tile->extraObjects, ExtraObjectType::LinkedObject) ||
                    HasExtra(tile->dependentExtraObjects, ExtraObjectType::LinkedObject));
}

bool RunnerBoosters::IsSpecialObject(const DragableObject* tile) {
    return tile && (HasExtra(tile->extraObjects, ExtraObjectType::LinkedObject) ||
                    HasExtra(tile->extraObjects, ExtraObjectType::HiddenObject) ||
                    HasExtra(tile->dependentExtraObjects, ExtraObjectType::LinkedObject));
}

// ---- Hint ---------------------------------------------------------------------------------------

bool RunnerBoosters::CanHint() const {
    if (!Unlocked(BoosterType::Hint)) return false;
    const int room = GetExtraBoxState() == ExtraBoxState::Actived ? 6 : 5;
    const int held = static_cast<int>(r_.holdObjects.size());
    if (held <= room) return true;
    int most = 0;
    for (auto& t : r_.holdObjects)
        if (t) most = std::max(most, SameUniqueIDInHoldObjects(KindOf(t.get())));
    return (held == room + 1 && most >= 2) || (held == room + 2 && most >= 3);
}

DragableObject* RunnerBoosters::FindAvailableObject(const TileList& exceptDragableObjects,
                                                    bool includeLinkedObject,
                                                    const std::string& objectUniqueID) const {
    for (auto& t : r_.dragableObjects) {
        // A tile already flying to the holder cannot be sent again.
        if (!t || KindOf(t.get()) != objectUniqueID || r_.IsHeld(t.get()) ||
            r_.Holder().IsQueued(t.get()))
            continue;
        if (!includeLinkedObject && IsLinkedObject(t.get())) continue;
        if (Contains(exceptDragableObjects, t.get())) continue;
        return t.get();
    }
    return nullptr;
}

RunnerBoosters::TileList RunnerBoosters::FindObjectsForHint(bool includeLinkedObject,
                                                            int numberOfPair) const {
    for (size_t step = StepIndex(includeLinkedObject, numberOfPair); step < kHintSteps.size();
         ++step) {
        const auto [include, pairs] = kHintSteps[step];
        TileList found;
        if (pairs > 0) {
            for (auto& held : r_.holdObjects) {
                if (!held) continue;
                const std::string kind = KindOf(held.get());
                if (SameUniqueIDInHoldObjects(kind) != pairs) continue;
                found.clear();
                while (pairs + static_cast<int>(found.size()) < 3) {
                    DragableObject* partner = FindAvailableObject(found, include, kind);
                    if (!partner) break;
                    found.push_back(partner);
                }
                if (pairs + static_cast<int>(found.size()) == 3) return found;
            }
        } else {
            for (auto& first : r_.dragableObjects) {
                if (!first || first->MiniBoosterType() != MiniBoosterType::Nope) continue;
                const std::string kind = KindOf(first.get());
                found.clear();
                for (auto& t : r_.dragableObjects) {
                    if (!t || KindOf(t.get()) != kind || r_.IsHeld(t.get()) ||
                        r_.Holder().IsQueued(t.get()))
                        continue;
                    found.push_back(t);
                    if (found.size() == 3) return found;
                }
            }
        }
    }
    return {};
}

bool RunnerBoosters::OnHint() {
    TileList chosen = FindObjectsForHint(false, 2);
    // Nothing can go: keep the booster and give touch back.
    const bool sendable = !r_.Holder().CheckFull() &&
                          std::any_of(chosen.begin(), chosen.end(), [this](const auto& t) {
                              return t && r_.IsOnBoard(t.get()) && !r_.IsHeld(t.get()) &&
                                     !r_.Holder().IsQueued(t.get());
                          });
    if (!sendable) {
        engine::Log::Info("GameManager - Hint found no tile to send");
        r_.disableTouch = false;
        return false;
    }
    r_.disableTouch = true;
    r_._mouseState = false;
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Hint, true);
    if (r_.isTutorialBooster) EndTutorialBooster(BoosterType::Hint);
    TrackingManager::TrackEvent("UseHint");
    r_.StartRoutine(IOnHint(std::move(chosen)));
    return true;
}

engine::Routine RunnerBoosters::IOnHint(TileList chosen) {
    bool first = true;
    for (auto& tile : chosen) {
        if (!tile) continue;
        if (BaseExtraObject* vine = LastVine(*tile)) {
            engine::Ref<BaseExtraObject> vineRef(vine);
            DragableObject* partnerRaw =
                vine->Owner() == tile.get() ? vine->DependentObject() : vine->Owner();
            engine::Ref<DragableObject> partner(partnerRaw);
            if (auto* link = dynamic_cast<LinkedObject*>(vine))
                co_await link->UnlockLinkedObject(0.1f, {});
            else
                co_await engine::Wait::NextFrame();
            if (!tile) continue;
            if (partner) LinkedObject::LeaveOnBoard(*partner);
            if (vineRef) vineRef->Despawn();
        }
        r_.Holder().CheckThenAddObjectToHolder(tile.get(), true, first, false);
        first = false;
    }
}

// ---- auto hint ----------------------------------------------------------------------------------

void RunnerBoosters::CheckAndInitAutoHintConfig() {
    if (!r_._autoHintConfigRead) {
        r_._autoHintConfigRead = true;
        // Start level and count-down are the first two parts; anything after them is ignored.
        const auto parts = engine::Text::Split(FirebaseRemoteConfigMgr::AutoHintConfig, '|');
        int start = 0;
        int countDown = 0;
        if (parts.size() >= 2 && engine::Text::ParseInt(parts[0], start) &&
            engine::Text::ParseInt(parts[1], countDown)) {
            r_._autoHintConfigClass = AutoHintConfigClass(start, countDown);
        } else {
            engine::Log::Error("AutoHint - Auto hint config in wrong format!");
            r_._enableAutoHint = false;
            r_._autoHintConfigClass = AutoHintConfigClass(-1, 0);
        }
    }
    r_._enableAutoHint = r_._autoHintConfigClass.IsOnForLevel(GameData::GetCurrentLevel());
    if (r_._enableAutoHint) r_.autoHintTimeCount = 0;
}

void RunnerBoosters::AutoHintStep(float deltaTime) {
    const float countDown = static_cast<float>(r_._autoHintConfigClass.CountDown);
    if (!r_._enableAutoHint || r_.autoHintTimeCount >= countDown) return;
    if (r_.GameModeController && r_.GameModeController->RequiredWCTutorial.first) return;
    r_.autoHintTimeCount += deltaTime;
    if (r_.autoHintTimeCount >= countDown) AutoHintRoutine();
}

void RunnerBoosters::AutoHintRoutine() {
    const size_t n = r_.dragableObjects.size();
    r_.sortedDraggableObjects.assign(n, {});
    size_t front = 0, back = n;
    for (size_t i = n; i-- > 0;) {
        if (IsSpecialObject(r_.dragableObjects[i].get()))
            r_.sortedDraggableObjects[--back] = r_.dragableObjects[i];
        else
            r_.sortedDraggableObjects[front++] = r_.dragableObjects[i];
    }
    r_.autoHintObjectList = FindObjectsForAutoHint(false, 2);
    for (auto& tile : r_.autoHintObjectList) {
        if (!tile) continue;
        tile->OnSelected(true, true, false, 1.2f, 0.3f);
        tile->EnableAutoHintAnim(true);
    }
}

DragableObject* RunnerBoosters::FindAvailableObjectForAutoHint(
    const TileList& exceptDragableObjects, bool includeLinkedObject,
    const std::string& objectUniqueID) const {
    for (auto& t : r_.sortedDraggableObjects) {
        if (!t || KindOf(t.get()) != objectUniqueID || r_.IsHeld(t.get()) ||
            r_.Holder().IsQueued(t.get()))
            continue;
        if (IsHiddenObject(t.get())) continue;
        if (!includeLinkedObject && IsLinkedObject(t.get())) continue;
        if (Contains(exceptDragableObjects, t.get())) continue;
        return t.get();
    }
    return nullptr;
}

RunnerBoosters::TileList RunnerBoosters::FindObjectsForAutoHint(bool includeLinkedObject,
                                                                int numberOfPair) {
    for (size_t step = StepIndex(includeLinkedObject, numberOfPair); step < kHintSteps.size();
         ++step) {
        const auto [include, pairs] = kHintSteps[step];
        const TileList starts = pairs > 0 ? r_.holdObjects : r_.sortedDraggableObjects;
        for (auto& start : starts) {
            if (!start || start->MiniBoosterType() != MiniBoosterType::Nope ||
                IsHiddenObject(start.get()))
                continue;
            const std::string kind = KindOf(start.get());
            if (SameUniqueIDInHoldObjects(kind) != pairs) continue;
            TileList found;
            bool complete = true;
            while (pairs + static_cast<int>(found.size()) < 3) {
                DragableObject* partner = FindAvailableObjectForAutoHint(found, include, kind);
                if (!partner) {
                    complete = false;
                    break;
                }
                found.push_back(partner);
            }
            if (complete && CheckValidHint(found)) return found;
        }
    }
    return {};
}

bool RunnerBoosters::CheckValidHint(const TileList& listForHint) const {
    int count = static_cast<int>(r_.holdObjects.size());
    TileList simulated = r_.holdObjects;
    const int full = GetExtraBoxState() == ExtraBoxState::Actived ? 8 : 7;
    for (auto& tile : listForHint) {
        if (!tile || Contains(simulated, tile.get())) continue;
        simulated.push_back(tile);
        ++count;
        // A linked tile takes its partner into the holder with it.
        for (auto& e : tile->extraObjects)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                simulated.push_back(e->dependentObject);
                ++count;
            }
        for (auto& e : tile->dependentExtraObjects)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                simulated.push_back(e->owner);
                ++count;
            }
        for (size_t i = 0; i < simulated.size(); ++i) {
            const std::string kind = KindOf(simulated[i].get());
            int later = 0;
            for (size_t j = i + 1; j < simulated.size(); ++j)
                if (KindOf(simulated[j].get()) == kind) ++later;
            if (later >= 2) count -= 3;
        }
        if (count >= full) return false;
    }
    return true;
}
