// The lessons the level runner gives inside a level: the first level's fixed board with its
// pointing hand, the chain of one-off lessons after a board is built (timer, combo bar, boosters,
// hidden and linked tiles, mini boosters, the weekly-challenge tile) and the drag lesson.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFade.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/StateDynamicLoading.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelLessons.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/level/play/tutorials/LessonOverlays.h"
#include "game/level/play/tutorials/TutorialHand.h"

namespace {

// The first level's board places, in spawn order (x, height, z), before the step forward.
constexpr engine::Vec3 kTutorialPlaces[] = {{-2, 0.5f, -1}, {0, 0.5f, -1}, {2, 0.5f, -1},
                                            {0, 0.5f, -3},  {0, 0.5f, 1},  {2, 0.5f, 1},
                                            {-2, 0.5f, -3}, {2, 0.5f, -3}, {-2, 0.5f, 1}};
constexpr float kTutorialRatio = 1.2f;
constexpr engine::Vec3 kLessonSpot{0, 3, 0};
constexpr float kLessonMove = 0.3f;
constexpr float kDragCountdown = 5;

// Whole degrees of an angle, folded into 0..180.
int Folded(float angle) {
    int a = (static_cast<int>(angle) + 3600) % 360;
    if (a < 0) a += 360;
    return a >= 180 ? 360 - a : a;
}

}  // namespace

// ---- the first level's board ----------------------------------------------------------------

void LevelLessons::SpawnTutorial() {
    DataTable::ObjectDataList kinds =
        DataTable::LocalModelManager::Instance().ObjectDataModel().GetObjectsByPackedName(
            ObjectLoader::kTutorialPack, 3);
    // In a season's window the board wears the first season's skin, when its models are there.
    if (const SeasonalTiles::Season* season = SeasonalTiles::FirstSpawning()) {
        const auto skin = season->GetListObjDataForTutorial();
        if (std::all_of(skin.begin(), skin.end(), [](const auto& k) {
                return ObjectLoader::LoadObjectTemplate(*k) != nullptr;
            }))
            kinds.assign(skin.begin(), skin.end());
        else
            engine::Log::Warning("GameManager - no ", season->word,
                                 " tile models; the usual kinds stay");
    }
    if (kinds.size() < 3) {
        engine::Log::Error("GameManager - the tutorial pack has ", kinds.size(),
                           " tile types, 3 needed; no first-level board");
        return;
    }
    r_._tutorialFirstTileUniqueID = kinds[0]->UniqueID();
    size_t place = 0;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        auto data = std::make_shared<DataTable::ObjectData>(*kinds[kind]);
        const GPoolManager::Template tmpl = ObjectLoader::LoadObjectTemplate(*data);
        for (int clone = 0; clone < 3; ++clone, ++place) {
            engine::GameObject* go = GPoolManager::I()->Spawn(tmpl);
            if (!go) {
                engine::Log::Error("GameManager - no template for ", data->PathID());
                continue;
            }
            go->transform().SetEulerAngles({0, 180, 0});
            auto* tile = DragableObject::OfSpawned(*go);
            tile->ObjectData = data;
            tile->InitStep1(static_cast<int>(kind), clone);
            const engine::Vec3 at = kTutorialPlaces[place] + engine::Vec3{0, 0, 1};
            tile->InitStep2(at, tile->OriginRotate, nullptr, kTutorialRatio);
            r_.dragableObjects.push_back(tile);
        }
    }
    r_.isStartTutorial = true;
    r_.isSpawning = false;
    r_.tutorialIndex = 1;
    r_.Clock().UpdatePairCount();
    engine::Tweens::DelayedCall(&r_, 0.5f, [this] {
        PlayAnimHand();
        if (LessonOverlays* game = LessonOverlays::Current()) game->ShowTutAnimation1();
    });
}

DragableObject* LevelLessons::TutorialHandTarget() const {
    for (auto it = r_.dragableObjects.rbegin(); it != r_.dragableObjects.rend(); ++it) {
        DragableObject* tile = it->get();
        if (tile && !r_._tutorialFirstTileUniqueID.empty() &&
            KindOf(tile) == r_._tutorialFirstTileUniqueID && !r_.IsHeld(tile) &&
            !r_.Holder().IsQueued(tile))
            return tile;
    }
    return nullptr;
}

void LevelLessons::PlayAnimHand() {
    if (!r_.isStartTutorial) return;
    DragableObject* tile = TutorialHandTarget();
    if (!tile || !r_.HandImage || !r_.HandTransform) return;
    r_.HandImage->gameObject().SetActive(true);
    ExtensionMethods::SetAlpha(*r_.HandImage, 0);
    engine::ui::Fade(*r_.HandImage, 1.0f, 0.3f);
    if (auto at = r_.ToLevelCanvas(tile->transform().position()))
        r_.HandTransform->SetAnchoredPosition(*at);
    TutorialHand::Pulse(r_._sequence, *r_.HandTransform);
}

// ---- the lesson chain -------------------------------------------------------------------------

void LevelLessons::ShowTutorialStep1() {
    if (r_._screenshot_Mode) return ShowTutorialStep2();
    LessonOverlays* game = LessonOverlays::Current();
    const auto again = engine::Bound(&r_, [this] { ShowTutorialStep1(); });
    if (game && r_.currentLevel == 2 && r_.needToShowComboBarTutorial) {
        r_.needToShowComboBarTutorial = false;
        game->ShowTutorialAnimation(LessonOverlays::TutorialType::ComboBar, again);
        return;
    }
    if (game && r_.currentLevel == 1 && r_.needToShowTimerAndTrayTutorial) {
        r_.needToShowTimerAndTrayTutorial = false;
        game->ShowTutorialAnimation(LessonOverlays::TutorialType::Timer, again);
        return;
    }
    if (game && game->CheckAndShowBoosterTut(again)) return;
    ShowTutorialStep2();
}

void LevelLessons::ShowTutorialStep2() {
    if (!r_._screenshot_Mode) {
        const auto again = engine::Bound(&r_, [this] { ShowTutorialStep2(); });
        if (CheckAndShowExtraObjectTutorial(again)) return;
        if (CheckAndShowMiniBoosterTutorial(again)) return;
        r_.Clock().CheckAndShowAudioAds();
    }
    ShowTutorialStep3();
}

void LevelLessons::ShowTutorialStep3() {
    if (r_._screenshot_Mode || !r_.GameModeController ||
        !r_.GameModeController->RequiredWCTutorial.first)
        return;
    DragableObject* nearest = nullptr;
    float best = 0;
    for (auto& t : r_.weeklyChallengeDragableObjects) {
        if (!t) continue;
        const engine::Vec3 p = t->transform().position();
        const float d = p.x * p.x + p.z * p.z;
        if (!nearest || d < best) {
            nearest = t.get();
            best = d;
        }
    }
    LessonOverlays* game = LessonOverlays::Current();
    const std::string& message = r_.GameModeController->RequiredWCTutorial.second;
    if (!nearest) {
        if (game) game->ShowCustomTutAnimation(message, std::nullopt);
        return;
    }
    const std::optional<engine::Vec2> at = r_.ToLevelCanvas(nearest->transform().position());
    if (engine::Rigidbody* rig = nearest->Rig()) {
        rig->SetUseGravity(false);
        rig->SetVelocity({});
    }
    if (engine::Collider* c = nearest->BoxCollider()) c->SetIsTrigger(true);
    nearest->EnableOutline(0.3f);
    engine::Tweens::LocalMoveY(nearest->transform(), 3, 0.3f);
    if (game) game->ShowCustomTutAnimation(message, at);
}

// ---- showing one tile for a lesson -------------------------------------------------------------

void LevelLessons::MoveToTutorialLayer(engine::GameObject* go) {
    if (!go) return;
    r_.layerDict.emplace_back(go, go->layer());
    go->SetLayer(engine::LayerMask::NameToLayer(r_.tutorialLayerName));
    // A tile's look is a child object: the lesson camera draws it only on the lesson's layer too.
    for (int i = 0; i < go->transform().childCount(); ++i)
        MoveToTutorialLayer(&go->transform().GetChild(i)->gameObject());
}

void LevelLessons::LiftForLesson(engine::GameObject& shown, engine::Vec3 turnTo,
                                 engine::Rigidbody* body, engine::Collider* collider) {
    engine::Tweens::Kill(&shown.transform());
    if (body) body->SetIsKinematic(true);
    if (collider) collider->SetEnabled(false);
    r_.layerMask = engine::LayerMask::GetMask({r_.tutorialLayerName});
    engine::Tweens::MoveTo(shown.transform(), kLessonSpot, kLessonMove);
    engine::Ref<engine::Collider> c(collider);
    engine::Tweens::RotateTo(shown.transform(), turnTo, kLessonMove).OnComplete([c] {
        if (c) c->SetEnabled(true);
    });
}

bool LevelLessons::CheckAndShowExtraObjectTutorial(std::function<void()> onCompleteAction) {
    if (r_.currentLevel + 1 == 1 || !r_.GameModeController) return false;
    const auto& types = r_.GameModeController->AllExtraObjectTypesInThisGame;
    if (types.empty()) return false;
    const auto has = [&types](ExtraObjectType t) {
        return std::find(types.begin(), types.end(), t) != types.end();
    };
    LessonOverlays* game = LessonOverlays::Current();

    if (!GameData::DidShowVideoTutorial("HiddenObject") && has(ExtraObjectType::HiddenObject)) {
        DragableObject* chosen = nullptr;
        for (auto it = r_.dragableObjects.rbegin(); it != r_.dragableObjects.rend() && !chosen;
             ++it) {
            DragableObject* t = it->get();
            if (t && t->dependentExtraObjects.empty() && t->extraObjects.size() == 1 &&
                t->extraObjects[0] &&
                t->extraObjects[0]->extraObjectType == ExtraObjectType::HiddenObject)
                chosen = t;
        }
        if (chosen) {
            r_.layerDict.clear();
            MoveToTutorialLayer(&chosen->extraObjects[0]->gameObject());
            MoveToTutorialLayer(&chosen->gameObject());
            LiftForLesson(chosen->gameObject(), chosen->OriginRotate, chosen->Rig(),
                          chosen->BoxCollider());
            r_._onCompleteExtraObjectTutorialAction = std::move(onCompleteAction);
            r_.isExtraObjectTutorial = true;
            r_.tutorialStringType = "HiddenObject";
            if (game)
                game->ShowTutorialAnimationOnTransform(
                    "Tap to reveal\nthe <color=#E6D427>mysterious tiles</color>",
                    &chosen->transform());
            return true;
        }
    }

    if (!GameData::DidShowVideoTutorial("LinkedObject") && has(ExtraObjectType::LinkedObject)) {
        LinkedObject* vine = nullptr;
        for (auto it = r_.dragableObjects.rbegin(); it != r_.dragableObjects.rend(); ++it) {
            engine::Transform* parent = *it ? (*it)->transform().parent() : nullptr;
            if (!parent) continue;
            vine = parent->gameObject().GetComponent<LinkedObject>();
            break;
        }
        if (!vine) return false;
        r_.layerDict.clear();
        for (DragableObject* tile : {vine->Owner(), vine->DependentObject()}) {
            if (!tile) continue;
            MoveToTutorialLayer(&tile->gameObject());
            for (auto& e : tile->extraObjects)
                if (e && e->extraObjectType == ExtraObjectType::HiddenObject)
                    MoveToTutorialLayer(&e->gameObject());
        }
        MoveToTutorialLayer(vine->LinkingObj());
        LiftForLesson(vine->gameObject(), {0, 180, 0}, vine->RigComp(), vine->ColliderComp());
        r_._onCompleteExtraObjectTutorialAction = std::move(onCompleteAction);
        r_.isExtraObjectTutorial = true;
        r_.tutorialStringType = "LinkedObject";
        if (game)
            game->ShowTutorialAnimationOnTransform(
                "Tiles attached with\n<color=#E6D427>VINES</color> move together",
                &vine->transform());
        return true;
    }
    return false;
}

bool LevelLessons::CheckAndShowMiniBoosterTutorial(std::function<void()> onCompleteAction) {
    if (r_.currentLevel + 1 < 2) return false;
    for (MiniBoosterType type : {MiniBoosterType::MiniClock, MiniBoosterType::MiniLighting}) {
        if (MiniBoosterTypeExtensions::CheckDidShowTut(type)) continue;
        DragableObject* chosen = nullptr;
        for (auto& t : r_.dragableObjects)
            if (t && t->MiniBoosterType() == type) {
                chosen = t.get();
                break;
            }
        if (!chosen) continue;
        r_.layerDict.clear();
        MoveToTutorialLayer(&chosen->gameObject());
        LiftForLesson(chosen->gameObject(), chosen->OriginRotate, chosen->Rig(),
                      chosen->BoxCollider());
        r_._onCompleteMiniBoosterTutorialAction = std::move(onCompleteAction);
        r_.isMiniBoosterTutorial = true;
        r_.tutorialMiniBoosterTypeType = type;
        if (LessonOverlays* game = LessonOverlays::Current())
            game->ShowTutorialAnimationOnTransform(
                MiniBoosterTypeExtensions::ToStringForTutorial(type), &chosen->transform());
        return true;
    }
    return false;
}

void LevelLessons::EndExtraObjectTutorials() {
    if (!r_.isExtraObjectTutorial && !r_.isMiniBoosterTutorial) return;
    const bool extra = r_.isExtraObjectTutorial;
    r_.isExtraObjectTutorial = false;
    r_.isMiniBoosterTutorial = false;
    auto done = engine::Bound(&r_, [this, extra] {
        for (auto& [go, layer] : r_.layerDict)
            if (go) go->SetLayer(layer);
        r_.layerDict.clear();
        r_.layerMask = DragableObject::DragableLayerMask();
        std::function<void()> then;
        if (extra) {
            GameData::SetShowVideoTutorial(r_.tutorialStringType);
            then = std::move(r_._onCompleteExtraObjectTutorialAction);
        } else {
            MiniBoosterTypeExtensions::DidShowTut(r_.tutorialMiniBoosterTypeType);
            then = std::move(r_._onCompleteMiniBoosterTutorialAction);
        }
        if (then) then();
    });
    if (LessonOverlays* game = LessonOverlays::Current())
        game->HideTutorialAnimationOnTransform(done);
    else
        done();
}

void LevelLessons::CheckAndPreloadExtraObjectTutorial() {
    if (r_.currentLevel + 1 < 2 || !r_.GameModeController ||
        r_.GameModeController->RequiredWCTutorial.first)
        return;
    const auto& types = r_.GameModeController->AllExtraObjectTypesInThisGame;
    const auto has = [&types](ExtraObjectType t) {
        return std::find(types.begin(), types.end(), t) != types.end();
    };
    if (!GameData::DidShowVideoTutorial("HiddenObject") && has(ExtraObjectType::HiddenObject))
        StateDynamicLoading::PreloadDynamicState("HiddenObjectTutorial");
    else if (!GameData::DidShowVideoTutorial("LinkedObject") && has(ExtraObjectType::LinkedObject))
        StateDynamicLoading::PreloadDynamicState("LinkedObjectTutorial");
}

// ---- the drag lesson --------------------------------------------------------------------------

bool LevelLessons::LiesOnASide(const DragableObject& tile) {
    const engine::Vec3 e = tile.transform().localEulerAngles();
    return Folded(e.x) + Folded(e.z) >= 90;
}

void LevelLessons::CheckDragTutorial() {
    const int needed = FirebaseRemoteConfigMgr::tutorialDrag;
    if (needed < 1 || r_.currentLevel + 1 < 4 || GameData::DidShowVideoTutorial("Drag") ||
        GameData::GetFailedOnThisLevel() < needed)
        return;
    if (r_.countDownForDragTutorial > 0) {
        r_.countDownForDragTutorial = kDragCountdown;
        return;
    }
    int onSide = 0;
    for (auto& t : r_.dragableObjects) {
        if (!t || !LiesOnASide(*t)) continue;
        if (++onSide == 3) {
            r_.countDownForDragTutorial = kDragCountdown;
            return;
        }
    }
}

void LevelLessons::DragTutorialStep(float dt) {
    if (r_.countDownForDragTutorial <= 0) return;
    const float before = r_.countDownForDragTutorial;
    r_.countDownForDragTutorial -= dt;
    if (before > 2 && r_.countDownForDragTutorial <= 2)
        StateDynamicLoading::PreloadDynamicState("DragTutorial");
    if (r_.countDownForDragTutorial <= 0) StartDragTutorial();
}

void LevelLessons::StartDragTutorial() {
    r_.isTutorialBooster = true;
    if (StateManager* states = StateManager::I()) states->LoadPopup("DragTutorial");
}

bool LevelLessons::IsExtraObjectTutorial() const { return r_.isExtraObjectTutorial; }

bool LevelLessons::IsMiniBoosterTutorial() const { return r_.isMiniBoosterTutorial; }

float LevelLessons::DragTutorialCountdown() const { return r_.countDownForDragTutorial; }

bool LevelLessons::IsTutorialBooster() const { return r_.isTutorialBooster; }

void LevelLessons::IsTutorialBooster(bool v) { r_.isTutorialBooster = v; }
