#include "game/level/play/runner/RunnerHolder.h"

#include <algorithm>
#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tutorials/LessonOverlays.h"

namespace {

StateManager* States() { return StateManager::I(); }

}  // namespace

namespace {
struct HolderEvent {
    engine::ui::UiEvent<> event;
};
}  // namespace

engine::ui::UiEvent<>& RunnerHolder::HolderObjectsChanged() {
    return engine::PerEngine<HolderEvent>().event;
}

const RunnerHolder::TileList& RunnerHolder::HoldObjects() const { return r_.holdObjects; }

const std::vector<RunnerHolder::HolderEntry>& RunnerHolder::TilesFlyingToHolder() const {
    return r_.WaitingToHolderList;
}

bool RunnerHolder::IsExtraBoxActive() const {
    return r_.boosters_.GetExtraBoxState() == NewFeature::ExtraBoxState::Actived;
}

int RunnerHolder::HolderCapacity() const {
    return IsExtraBoxActive() ? GameManager::kHolderCapacityExtraBox : GameManager::kHolderCapacity;
}

bool RunnerHolder::IsQueued(const DragableObject* tile) const {
    return std::any_of(r_.WaitingToHolderList.begin(), r_.WaitingToHolderList.end(),
                       [tile](const HolderEntry& e) { return e.tile.get() == tile; });
}

bool RunnerHolder::MayEnterHolder(const DragableObject* tile) const {
    return !r_.IsHeld(tile) && !CheckFull() && r_.IsOnBoard(tile) && !IsQueued(tile);
}

int RunnerHolder::HeldAndQueuedOfKind(const DataTable::ObjectData* data) const {
    if (!data) return 0;
    const std::string kind = data->UniqueID();
    int n = static_cast<int>(Check(data).size());
    for (auto& e : r_.WaitingToHolderList)
        if (e.tile && KindOf(e.tile.get()) == kind) ++n;
    return n;
}

void RunnerHolder::CheckThenAddObjectToHolder(DragableObject* dobj, bool isHint, bool vibrate,
                                              bool restore) {
    if (!dobj) return;
    if (!MayEnterHolder(dobj)) {
        engine::Log::Info(
            "GameManager - tile not sent to the holder: held, queued, off the board or holder full");
        return;
    }
    r_.lessons_.CheckDragTutorial();
    r_.autoHintTimeCount = 0;

    if (isHint) {
        dobj->OnSelected(true, true, false, 1.2f, 0.3f);
        engine::Transform& t = dobj->transform();
        engine::Vec3 lifted = t.position();
        lifted.y = 2;
        engine::Ref<DragableObject> tile(dobj);
        engine::Tweens::MoveTo(t, lifted, 0.3f)
            .OnComplete(engine::Bound(&r_, [this, tile, isHint, vibrate] {
                if (tile) r_.StartRoutine(AddObjectToHolder(tile, isHint, vibrate));
            }));
        return;
    }

    engine::Ref<BaseExtraObject> link;
    for (auto& e : dobj->extraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
            link = e;
            break;
        }
    if (!link)
        for (auto& e : dobj->dependentExtraObjects)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                link = e;
                break;
            }

    DragableObject* owner = link ? link->Owner() : nullptr;
    DragableObject* dependent = link ? link->DependentObject() : nullptr;
    if (!owner || !dependent) {
        SendToHolder(dobj, isHint, vibrate, restore);
        return;
    }
    engine::Ref<DragableObject> first(dobj);
    engine::Ref<DragableObject> partner(dobj == owner ? dependent : owner);
    if (KindOf(partner.get()) == KindOf(dobj)) {
        SendToHolder(dobj, isHint, vibrate, restore);
        if (partner) SendToHolder(partner.get(), isHint, vibrate, restore);
        return;
    }
    // The tile that completes a triple goes first.
    const int a = HeldAndQueuedOfKind(dobj->ObjectData.get());
    const int b = HeldAndQueuedOfKind(partner->ObjectData.get());
    engine::Ref<DragableObject> o(owner), d(dependent);
    if (a % 3 == 2) {
        o = first;
        d = partner;
    } else if (b % 3 == 2) {
        o = partner;
        d = first;
    }
    if (o) SendToHolder(o.get(), isHint, vibrate, restore);
    if (d) SendToHolder(d.get(), isHint, vibrate, restore);
}

void RunnerHolder::SendToHolder(DragableObject* tile, bool isHint, bool vibrate, bool restore) {
    if (!restore) tile->SetWillPlayAnimationMoveUp();
    r_.StartRoutine(AddObjectToHolder(tile, isHint, vibrate));
}

engine::Routine RunnerHolder::AddObjectToHolder(engine::Ref<DragableObject> dobj, bool isHint1,
                                                bool vibrate) {
    if (!dobj || !MayEnterHolder(dobj.get())) co_return;
    r_.WaitingToHolderList.push_back({dobj, isHint1, vibrate});
    dobj->StartRoutine(dobj->ActionBeforeDropToHolder(isHint1));
    if (r_.isWaitingToHolderTime) co_return;
    r_.isWaitingToHolderTime = true;
    const int generation = r_._holderQueueGeneration;

    while (!r_.WaitingToHolderList.empty()) {
        if (CheckFull()) {
            for (auto& e : r_.WaitingToHolderList) {
                if (!e.tile) continue;
                e.tile->OnContinue();
                if (engine::Rigidbody* rig = e.tile->Rig()) rig->SetVelocity({});
            }
            r_.WaitingToHolderList.clear();
            break;
        }
        engine::Ref<DragableObject> t = r_.WaitingToHolderList.front().tile;
        while (t && !t->ReadyForDropToHolder && t->gameObject().activeInHierarchy() &&
               r_.IsOnBoard(t.get())) {
            co_await engine::Wait::NextFrame();
            if (generation != r_._holderQueueGeneration) co_return;
        }
        const GameManager::HolderEntry entry = r_.WaitingToHolderList.front();
        r_.WaitingToHolderList.erase(r_.WaitingToHolderList.begin());
        // A tile that left the board while flying (struck, or back to the pool) is dropped: it
        // must not take a slot.
        if (!t || !t->gameObject().activeInHierarchy() || !r_.IsOnBoard(t.get())) continue;

        if (entry.vibrate) {
            QorvexLibs::Vibrate::VibrateManager::Haptic(
                QorvexLibs::Vibrate::HapticTypes::LightImpact);
            if (t->EnableTapSound()) AudioSystem::playEffect("TapTiles", 1);
        }
        t->DisableOutLine(0.2f, 0);
        r_.holdObjects.push_back(t);
        OganizeHoldObjects(0.3f);

        TileList same = Check(t->ObjectData.get());
        if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
            butterflies->OnObjStartGoingToBox(GetIdObjArray(r_.holdObjects));
        else
            GetIdObjArray(r_.holdObjects);

        if (same.size() == 3) {
            if (r_.isStartTutorial && r_.tutorialIndex == 1) {
                r_.tutorialIndex = 2;
                if (LessonOverlays* game = LessonOverlays::Current()) game->ShowTutAnimation2();
            }
            GameManager::disablePause = true;
            const std::string kind = KindOf(t.get());
            int start = 0;
            for (size_t i = 0; i < r_.holdObjects.size(); ++i) {
                if (r_.holdObjects[i] && KindOf(r_.holdObjects[i].get()) == kind) {
                    start = static_cast<int>(i);
                    break;
                }
            }
            r_.WaitingToRemoveList.push_back({start, same});
            const auto inTriple = [&same](const engine::Ref<DragableObject>& r) {
                return std::find(same.begin(), same.end(), r) != same.end();
            };
            r_.dragableObjects.erase(
                std::remove_if(r_.dragableObjects.begin(), r_.dragableObjects.end(), inTriple),
                r_.dragableObjects.end());
            r_.holdObjects.erase(
                std::remove_if(r_.holdObjects.begin(), r_.holdObjects.end(), inTriple),
                r_.holdObjects.end());
            HolderObjectsChanged().Invoke();
            const bool hint = entry.isHint;
            engine::Tweens::DelayedCall(&r_, hint ? 0.2f : 0.3f, [this, t, hint, same] {
                r_.StartRoutine(Match3WithOutWaitingTime(t, hint, same));
            });
            continue;
        }

        HolderObjectsChanged().Invoke();
        co_await engine::Wait::Seconds(0.2f);
        if (generation != r_._holderQueueGeneration) co_return;
        if (t && t->gameObject().activeInHierarchy())
            t->StartRoutine(t->ActionAfterDropToHolder([] {
                GameManager* runner = GameManager::Existing();
                ButterflyLogicManager* butterflies = ButterflyLogicManager::instance();
                if (runner && butterflies)
                    butterflies->OnObjDoneGoingToBox(
                        runner->holder_.GetIdObjArray(runner->holdObjects));
            }));
        if (CheckFull()) OnOutOfSpace();
    }
    r_.isWaitingToHolderTime = false;
}

void RunnerHolder::OnOutOfSpace() {
    AudioSystem::playEffect("ClockEnd", 1);
    r_.isOutOfBox = true;
    LevelEvents::IsTimeUp(false);
    States()->LoadPopup("TimeUp");
    ComboBar::PauseComboBar();
}

engine::Routine RunnerHolder::Match3WithOutWaitingTime(engine::Ref<DragableObject> t, bool isHint,
                                                       TileList same) {
    if (t && t->gameObject().activeInHierarchy()) co_await t->ActionAfterDropToHolder(nullptr);
    Match(same);
    GameManager::disablePause = false;
    if (isHint && States() && States()->ShowingPopups().empty()) r_.disableTouch = false;
}

void RunnerHolder::Match(TileList objects) {
    if (objects.size() < 3) return;
    const engine::Vec3 target = objects[1] ? objects[1]->transform().position() : engine::Vec3{};
    const int level = r_.currentLevel;
    engine::Tweens::DelayedCall(&r_, 0.2f, [this, target, level] {
        AudioSystem::playEffect("Sound -004", 0.45f);
        if (r_.ParticleSystem) {
            r_.ParticleSystem->transform().SetPosition(target + engine::Vec3{0, 0.3f, 0});
            r_.ParticleSystem->Play();
        }
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::MediumImpact);
        if (level > 0) LevelStars::OnMatch(target, ComboBar::ComboIndex());
    });
    for (auto& tile : objects) {
        if (!tile) continue;
        engine::Tweens::Kill(tile->transform(), true);
        tile->Despawn(0.2f);
        engine::Tweens::MoveTo(tile->transform(), target, 0.2f).Ease(engine::Ease::InBack);
    }
    OnDragableObjectsRemove();
    r_.lessons_.PlayAnimHand();
    engine::Ref<DragableObject> first = objects[0];
    engine::Tweens::DelayedCall(&r_, 0.3f, [this, first] {
        auto& list = r_.WaitingToRemoveList;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (!it->second.empty() && it->second[0] == first) {
                list.erase(it);
                break;
            }
        OganizeHoldObjects(0.3f);
        if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
            butterflies->OnFinishMatching(static_cast<int>(r_.holdObjects.size()), r_.pairCount);
    });
}

void RunnerHolder::OnDragableObjectsRemove() {
    for (auto& tile : r_.dragableObjects)
        if (tile && !r_.IsHeld(tile.get()) && !IsQueued(tile.get()) && tile->IsOut())
            tile->Relocate();
    r_.clock_.UpdatePairCount();
    if (r_.pairCount > 0) {
        if (r_.currentLevel > 1)
            if (ComboBar* bar = ComboBar::I()) bar->IncreaseCombo();
        AdCheckMap map;
        map["pair_count_is_not_0"] = true;
        map["enough_cool_down_general"] = States() && States()->EnoughCDTimeToShowInterGeneral();
        map["enough_cool_down_gameplay"] = r_.clock_.CanShowIntersGame();
        if (!map["enough_cool_down_general"] || !map["enough_cool_down_gameplay"]) return;
        if (r_.clock_.BasicCheckCanShowInterWhenMatch(map)) {
            r_.disableTouch = true;
            engine::Tweens::DelayedCall(&r_, 1.0f, [this] { r_.disableTouch = false; });
            AdsManager::ShowInterstitial(
                engine::Bound(&r_, [this](bool) { r_.disableTouch = false; }), "Match", false, map);
        } else {
            const std::string container =
                AdsManager::GetCurrentAdContainerId(AdsType::Interstitial);
            if (container != r_.lastAdContainerId) {
                r_.lastAdContainerId = container;
                AdsManager::TrackAdCheck(map, AdsType::Interstitial, "Match");
            }
        }
        return;
    }

    AdCheckMap map;
    map["pair_count_is_0"] = true;
    map["not_complete_level_yet"] = !r_.isComplete;
    if (r_.isComplete) {
        AdsManager::TrackAdCheck(map, AdsType::Interstitial, "Clear");
        return;
    }
    r_.isComplete = true;
    // An emptied holder never reaches a butterfly still waiting on its box: it goes with the
    // board instead of staying over the level-end screens.
    if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
        butterflies->ResetLogic();
    if (r_.GameModeController) r_.GameModeController->ClearSaveGame();
    if (States()) States()->EnableShield();
    if (LessonOverlays* game = LessonOverlays::Current()) game->EndTut();
    map["use_new_ads_logic"] = true;
    map["is_not_level_1"] = r_.currentLevel != 0;
    r_.disableTouch = true;
    if (r_.currentLevel > 0) {
        map["enough_level_to_show_inter"] = States() && States()->EnoughLevelToShowInterGeneral();
        map["enough_cool_down_general"] = States() && States()->EnoughCDTimeToShowInterGeneral();
        const int level = r_.currentLevel;
        if (map["enough_level_to_show_inter"] && map["enough_cool_down_general"]) {
            engine::Tweens::DelayedCall(&r_, 1.0f, [this, map, level] {
                r_.OnClear();
                AdsManager::ShowInterstitial(
                    engine::Bound(&r_,
                                  [this, level](bool) {
                                      if (r_.ClockController) r_.ClockController->OnClear();
                                      if (level > 1)
                                          if (ComboBar* bar = ComboBar::I()) bar->OnLevelComplete();
                                  }),
                    "Clear", false, map);
            });
        } else {
            AdsManager::TrackAdCheck(map, AdsType::Interstitial, "Clear");
            r_.OnClear();
            if (r_.ClockController) r_.ClockController->OnClear();
            if (level > 1)
                if (ComboBar* bar = ComboBar::I()) bar->OnLevelComplete();
        }
        return;
    }
    AdsManager::TrackAdCheck(map, AdsType::Interstitial, "Clear");
    r_.OnClear();
    r_.AfterClockAddStar();
}

HolderRules::Kinds RunnerHolder::KindsOf(const TileList& tiles) {
    HolderRules::Kinds kinds;
    kinds.reserve(tiles.size());
    for (auto& tile : tiles) kinds.push_back(KindOf(tile.get()));
    return kinds;
}

void RunnerHolder::OganizeHoldObjects(float duration) {
    for (size_t i = r_.holdObjects.size(); i-- > 0;) {
        if (!r_.holdObjects[i]) {
            TrackingManager::TrackEvent("BugRecord_HoldObjectsWithNull");
            engine::Log::Error("GameManager - a holder tile no longer exists");
            r_.holdObjects.erase(r_.holdObjects.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (r_.holdObjects[i]->IsPrepareToDespawn()) {
            TrackingManager::TrackEvent("BugRecord_HoldObjectsWithWrong");
            r_.holdObjects.erase(r_.holdObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<HolderRules::Pending> pending;
    for (auto& [index, group] : r_.WaitingToRemoveList) pending.push_back({index, KindsOf(group)});
    const HolderRules::Kinds held = KindsOf(r_.holdObjects);
    if (std::find(held.begin(), held.end(), std::string()) != held.end())
        engine::Log::Error("CompareObjectIndex ObjectData is null!!!");
    const HolderRules::Arrangement arranged =
        HolderRules::OganizeHoldObjects(held, pending, GameManager::kHolderWorkSlots);

    TileList display;
    const auto place = [&display](int slot, const engine::Ref<DragableObject>& tile) {
        if (slot < 0) return;
        if (static_cast<size_t>(slot) >= display.size())
            display.resize(static_cast<size_t>(slot) + 1);
        display[static_cast<size_t>(slot)] = tile;
    };
    for (size_t i = 0; i < r_.holdObjects.size(); ++i)
        place(arranged.heldSlots[i], r_.holdObjects[i]);
    for (size_t g = 0; g < r_.WaitingToRemoveList.size(); ++g)
        for (size_t k = 0; k < r_.WaitingToRemoveList[g].second.size(); ++k)
            place(arranged.pendingSlots[g][k], r_.WaitingToRemoveList[g].second[k]);

    TileList ordered;
    ordered.reserve(r_.holdObjects.size());
    for (size_t i : arranged.order) ordered.push_back(r_.holdObjects[i]);
    r_.holdObjects = std::move(ordered);
    r_._listIndexesForCompareObject = HolderRules::KindOrder(KindsOf(display));

    BoxManager* box = GetBoxManager();
    if (!box) return;
    for (size_t i = 0; i < display.size(); ++i)
        if (display[i])
            display[i]->OnDropToTarget(
                box->GetPosition(static_cast<int>(i)) + engine::Vec3{0, 0.3f, 0.1f}, duration);
}

std::vector<std::string>& RunnerHolder::GetIdObjArray(const TileList& holdObjs) {
    r_.IdObjArray.clear();
    for (auto& tile : holdObjs) r_.IdObjArray.push_back(KindOf(tile.get()));
    return r_.IdObjArray;
}

bool RunnerHolder::CheckFull() const {
    return HolderRules::CheckFull(KindsOf(r_.holdObjects), HolderCapacity());
}

RunnerHolder::TileList RunnerHolder::Check(const DataTable::ObjectData* objectData) const {
    TileList same;
    if (!objectData) return same;
    for (size_t i : HolderRules::Check(KindsOf(r_.holdObjects), objectData->UniqueID()))
        same.push_back(r_.holdObjects[i]);
    return same;
}

BoxManager* RunnerHolder::GetBoxManager() const {
    return r_.BoxManagers[IsExtraBoxActive() ? 1 : 0].get();
}

BoxManager* RunnerHolder::HolderBox(int index) const {
    return r_.BoxManagers[static_cast<size_t>(index)].get();
}
