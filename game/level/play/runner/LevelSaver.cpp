// The level in progress: one JSON record of the board, the holder, the clock and the level's
// event objects, stored through the game mode and rebuilt from it; and the flight of a collected
// weekly-challenge tile.
#include "game/level/play/runner/LevelSaver.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/runner/SavedLevelRecord.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"

namespace {

using engine::JsonWriter;

void WritePlace(JsonWriter& w, const engine::Transform& t) {
    const engine::Vec3 p = t.position();
    const engine::Vec3 r = t.localEulerAngles();
    w.Member("posx", p.x).Member("posy", p.y).Member("posz", p.z);
    w.Member("rotx", r.x).Member("roty", r.y).Member("rotz", r.z);
}

// The object data of a saved kind: only known tile types are looked up, never a free path.
DataTable::ObjectDataPtr FindObjectData(const std::string& kind) {
    if (auto data =
            DataTable::LocalModelManager::Instance().ObjectDataModel().GetObjectByUniqueID(kind))
        return data;
    if (kind.find(MiniBoosterTypeExtensions::kPackID) != std::string::npos)
        return MiniBoosterTypeExtensions::CheckMiniBoosterObjectData(kind);
    // A seasonal skin's kind comes back inside its window or outside it.
    if (const SeasonalTiles::Season* season = SeasonalTiles::SeasonOfKind(kind))
        return season->GetObjectData(kind);
    return nullptr;
}

// The board tile a saved reference names: by spawn index when its id is a whole number, else by
// unique id; both with the clone index.
DragableObject* FindTile(const GameManager::TileList& board,
                         const BaseExtraObject::TileReference& ref) {
    int index = 0;
    const bool byIndex = engine::Text::ParseInt(ref.id, index);
    for (auto& t : board) {
        if (!t || t->CloneIndex() != ref.cloneIndex) continue;
        if (byIndex ? t->OldIndexOnlyUseForOldLogic() == index
                    : (!ref.id.empty() && KindOf(t.get()) == ref.id))
            return t.get();
    }
    return nullptr;
}

}  // namespace

// ---- saving ---------------------------------------------------------------------------------

void LevelSaver::CheckAndSaveGame() {
    if (r_.isStarted && !r_.isComplete && !r_.isSpawning && r_.currentLevel > 0 && !_lost)
        UpdateGameData();
}

void LevelSaver::UpdateGameData() {
    if (!r_.GameModeController) {
        engine::Log::Error("GameManager - no game mode; the level in progress is not saved");
        return;
    }
    if (!r_.GameModeController->IsSaveGameEnableOnThisMode()) return;
    if (r_.dragableObjects.empty()) {
        engine::Log::Info("GameManager - UpdateGameData: the board is empty; nothing saved");
        return;
    }
    GameEventManager::I()->OnSaveCurrentGame();
    r_.GameModeController->SetCurrentGameData(BuildGameData());
    SaveGame();
}

std::string LevelSaver::BuildGameData() {
    // Written as text straight away: a level writes some 3,000 keys, and a tree of them would be
    // built only to be dumped.
    JsonWriter w;
    w.Reserve(200 * (r_.dragableObjects.size() + 1));
    w.BeginObject();
    w.Member("remainTime", r_.ClockController ? r_.ClockController->RemainTimeWithBonuses() : 0.0f);
    w.Member("maxTime", r_.ClockController ? r_.ClockController->MAXTime() : 0.0f);
    w.Member("starCount", LevelStars::StarCount());
    w.Member("usingExtraBox", r_._isExtraBoxActive);
    w.Member("isOutOfBox", r_.isOutOfBox);

    bool anyTile = false;
    std::vector<nlohmann::ordered_json> extras;
    for (auto& tile : r_.dragableObjects) {
        if (!tile || !tile->gameObject().activeInHierarchy()) continue;
        if (!anyTile) w.Key("dragableObjs").BeginArray();
        anyTile = true;
        w.BeginObject();
        WritePlace(w, tile->transform());
        if (tile->ObjectData) w.Member("uniqueID", tile->ObjectData->UniqueID());
        w.Member("cloneIndex", tile->CloneIndex());
        w.Member("isHold", r_.IsHeld(tile.get()));
        w.EndObject();
        // Only owned objects: a link is written once, by its owner.
        for (auto& e : tile->extraObjects)
            if (e)
                if (auto saved = e->ToJsonObjectForSave()) extras.push_back(std::move(*saved));
    }
    if (anyTile) w.EndArray();
    if (!extras.empty()) {
        w.Key("extraObjs").BeginArray();
        for (const auto& e : extras) w.Value(e);
        w.EndArray();
    }

    bool anyCollectible = false;
    for (auto& tile : r_.weeklyChallengeDragableObjects) {
        if (!tile || !tile->gameObject().activeInHierarchy()) continue;
        const WeeklyChallengeObject* wc = tile->GetComponent<WeeklyChallengeObject>();
        if (!wc) continue;
        if (!anyCollectible) w.Key("wcDragableObjs").BeginArray();
        anyCollectible = true;
        w.BeginObject();
        WritePlace(w, tile->transform());
        w.Member("wcObjectPath", wc->filepath);
        w.EndObject();
    }
    if (anyCollectible) w.EndArray();

    ButterflyLogicManager* bc = ButterflyLogicManager::instance();
    if (bc && bc->IsEnable()) {
        w.Key("bcLogicManager").BeginObject();
        w.Member("bcIsFirstTimeSpawn", bc->IsFirstTimeSpawn());
        w.Member("bcMatchCount", bc->MatchCount());
        w.Member("bcNextAppear", bc->NextAppear());
        w.Member("bcThemeIndex", bc->BcObjThemeIndex());
        w.Member("bcGOPath", bc->BcObjPath());
        bool anyButterfly = false;
        for (auto& obj : bc->GetSpawnedButterflyObjs()) {
            if (!obj) continue;
            if (!anyButterfly) w.Key("bcDraggableObjs").BeginArray();
            anyButterfly = true;
            w.BeginObject();
            WritePlace(w, obj->transform());
            w.Member("bcObjectState", static_cast<int>(obj->currentState));
            w.Member("bcObjectBox", obj->boardingBox);
            w.EndObject();
        }
        if (anyButterfly) w.EndArray();
        w.EndObject();
    }
    w.EndObject();
    return w.Take();
}

void LevelSaver::SaveGame() {
    if (r_.GameModeController) r_.GameModeController->SaveGame();
}

void LevelSaver::ForgetLostLevel() {
    _lost = true;
    ClearSaveGame();
}

void LevelSaver::ClearSaveGame() {
    if (r_.GameModeController) r_.GameModeController->ClearSaveGame();
}

// ---- restoring ------------------------------------------------------------------------------

void LevelSaver::RestoreExtraObjectRecord(const nlohmann::ordered_json& saved) {
    const auto record = BaseExtraObject::CreateExtraObject(saved);
    if (!record) return;
    DragableObject* owner =
        record->owner.id.empty() ? nullptr : FindTile(r_.dragableObjects, record->owner);
    if (!owner) {
        engine::Log::Info("GameManager - saved extra object without its tile: ", saved.dump());
        return;
    }
    DragableObject* dependent =
        record->dependent.id.empty() ? nullptr : FindTile(r_.dragableObjects, record->dependent);
    owner->RestoreExtraObject(record->type, dependent, record->localPosAndRot);
    auto& types = r_.GameModeController->AllExtraObjectTypesInThisGame;
    if (std::find(types.begin(), types.end(), record->type) == types.end())
        types.push_back(record->type);
}

bool LevelSaver::RestoreGame() {
    _lost = false;
    if (!r_.GameModeController) {
        engine::Log::Error("GameManager - no game mode; no saved level to restore");
        return false;
    }
    // Read and checked before anything changes, so an unusable record costs the player nothing
    // but the record itself.
    std::string wrong;
    const std::optional<SavedLevelRecord> saved = r_.GameModeController->ReadSavedGame(wrong);
    if (!saved) {
        engine::Log::Error("GameManager - RestoreGame: the saved level is unusable (", wrong,
                           "); it is deleted and a new level starts");
        ClearSaveGame();
        return false;
    }
    const SavedLevelRecord& data = *saved;

    r_.FirstUpdateBoosterPosition();
    r_.layerMask = engine::LayerMask::GetMask({"Dragable"});
    r_._playCountOnThisSession += 1;

    r_.isOutOfBox = false;
    r_.isSpawning = true;
    r_._mouseState = false;
    r_.Clock().ResetInterTimeCounter(false);
    r_.currentSelectedDragableObject.reset();
    r_.disableTouch = false;
    r_.countDownForDragTutorial = 0;
    if (r_._planeManager) r_._planeManager->SetReceiveShadows(true);

    GameEventManager::I()->OnRestorePreviousGame();

    r_.ClearBoardAndHolder();
    r_.isComplete = false;
    r_.currentLevel = GameData::GetCurrentLevel();
    // Scene searches are done here, once, while the board is empty: after the tiles are back
    // every search that finds nothing walks all of them.
    const engine::Ref<ButterflyLogicManager> bcLogic(ButterflyLogicManager::instance());
    r_.AnnounceLevelStart();
    ObjectLoader* loader = ObjectLoader::instance();

    if (r_.currentLevel == 0) {
        // The tutorial board is always built afresh.
        if (loader) loader->CheckAndMergeTemplatesAndTempTemplates(true);
        r_.boosters_.UpdateExtraBoxStatus(false, false);
        r_.lessons_.SpawnTutorial();
        TrackingManager::TrackEvent("StartTutorial");
        r_.isSpawning = false;
        r_.boosters_.CheckAndInitAutoHintConfig();
        return true;
    }

    if (loader) loader->CheckAndMergeTemplatesAndTempTemplates(!data.anyEventObject);
    const int startIndex = r_.GameModeController->GetCurrentStartIndex();
    r_.boosters_.UpdateExtraBoxStatus(data.usingExtraBox, false);

    // Moves of the play area reach the world while the board is empty: a wall moved later
    // would wake every tile that touches it.
    engine::Physics::SyncTransforms();

    RestoreTiles(data, loader, startIndex);

    SettleRestoredBoard();

    if (r_.dragableObjects.empty()) {
        // No saved tile could be found again: a board without tiles could never be won.
        engine::Log::Error(
            "GameManager - RestoreGame: no saved tile could be restored; a new level starts");
        ClearSaveGame();
        r_.isSpawning = false;
        return false;
    }

    RestoreCollectibles(data, loader);
    RestoreButterflies(data, loader, bcLogic);

    FinishRestore(data);
    return true;
}

void LevelSaver::RestoreTiles(const SavedLevelRecord& data, ObjectLoader* loader, int startIndex) {
    GPoolManager* pool = GPoolManager::I();
    // A board holds each kind a few times over: its data and template are looked up once.
    struct Kind {
        DataTable::ObjectDataPtr data;
        std::shared_ptr<engine::Prefab> tmpl;
    };
    std::unordered_map<std::string_view, Kind> kinds;
    kinds.reserve(data.tiles.size() / 3 + 1);
    for (const SavedLevelRecord::Tile& r : data.tiles) {
        const SavedLevelRecord::Place& place = r.place;
        const int index = r.index;
        const std::string& kind = r.kind;
        const int clone = r.cloneIndex;
        const bool hold = r.isHold;

        engine::GameObject* go = nullptr;
        DataTable::ObjectDataPtr objectData;
        if (kind.empty()) {
            if (!loader) {
                engine::Log::Error("GameManager - no tile loader; the saved tile of index ", index,
                                   " is skipped");
                continue;
            }
            std::tie(go, objectData) = loader->SpawnRestore(index, startIndex);
        } else {
            auto [known, fresh] = kinds.try_emplace(kind);
            if (fresh) {
                known->second.data = FindObjectData(kind);
                if (known->second.data)
                    known->second.tmpl = ObjectLoader::LoadObjectTemplate(*known->second.data);
            }
            objectData = known->second.data;
            if (!objectData) {
                engine::Log::Info("AAAAA ObjectData (uniqueID: " + kind + ") not found!!! ");
                continue;
            }
            const auto& tmpl = known->second.tmpl;
            go = tmpl ? pool->SpawnSwitchedOff(GPoolManager::Template(tmpl)) : nullptr;
        }
        if (!go || !objectData) {
            engine::Log::Error("GameManager - no template for the saved tile ",
                               kind.empty() ? std::to_string(index) : kind, "; skipped");
            if (go) pool->Despawn(go);
            continue;
        }

        go->transform().SetPosition(place.position);
        go->transform().SetLocalEulerAngles(place.rotation);
        DragableObject* tile = DragableObject::OfSpawned(*go);
        tile->InitStep1(index, clone);
        r_.dragableObjects.emplace_back(tile);
        if (hold) r_.holdObjects.emplace_back(tile);
        if (!hold) {
            // Fully placed while switched off, before InitStep2 switches the tile on and builds
            // its body once: the body starts where it was saved, with no move left for the
            // physics to catch up with.
            tile->transform().SetLocalScale(tile->OriginScale());
            tile->FixedThisPositionOnInitStep2();
            // The saved board was at rest: the body joins the world asleep, and the few found
            // in the air below are woken, rather than every one made awake and put to sleep.
            if (engine::Rigidbody* rig = tile->Rig()) rig->Sleep();
        }
        tile->InitStep2(place.position, place.rotation, nullptr, 1);
        // A holder tile keeps its place and shows at the holder's size.
        if (hold) {
            tile->transform().SetPosition(place.position);
            tile->transform().SetLocalScale(tile->HolderScale());
        }
        tile->ObjectData = objectData;
    }
}

void LevelSaver::SettleRestoredBoard() {
    // The record lists tiles in board order; the holder comes back in the order of its slots,
    // which the held tiles' saved places give.
    if (const BoxManager* box = r_.Holder().GetBoxManager(); box && r_.holdObjects.size() > 1) {
        const engine::Vec3 first = box->GetPosition(0);
        const engine::Vec3 along = box->GetPosition(1) - first;
        const auto slotOf = [&](const engine::Ref<DragableObject>& t) {
            return engine::Vec3::Dot(t->transform().position() - first, along);
        };
        std::stable_sort(r_.holdObjects.begin(), r_.holdObjects.end(),
                         [&](const auto& a, const auto& b) { return slotOf(a) < slotOf(b); });
    }

    // Tiles resting on something stay asleep where they were saved and wake as tiles around
    // them go; a tile saved in the air falls.
    engine::Physics::SyncTransforms();
    std::array<engine::Ref<engine::Collider>, 2> touching;
    for (auto& tile : r_.dragableObjects) {
        engine::Rigidbody* rig = tile && !r_.IsHeld(tile.get()) ? tile->Rig() : nullptr;
        if (!rig) continue;
        if (engine::Physics::OverlapSphereNonAlloc(tile->transform().position(),
                                                   GameManager::kRestProbeRadius, touching) <= 1)
            rig->WakeUp();
    }
}

void LevelSaver::RestoreCollectibles(const SavedLevelRecord& data, ObjectLoader* loader) {
    GPoolManager* pool = GPoolManager::I();
    // Collectibles come back only from the running challenge's own templates, of its theme.
    ::WeeklyChallengeGameEvent* weekly = r_.WeeklyChallengeGameEvent();
    if (weekly) {
        for (const SavedLevelRecord::Collectible& r : data.collectibles) {
            const std::string& path = r.path;
            if (!weekly->IsOwnObjectPath(path)) {
                engine::Log::Info("GameManager - saved collectible of an unknown template \"", path,
                                  "\" dropped");
                continue;
            }
            engine::GameObject* go = loader ? loader->SpawnRestoreWCObject(path) : nullptr;
            if (!go) continue;
            const SavedLevelRecord::Place& place = r.place;
            go->transform().SetPosition(place.position);
            go->transform().SetLocalEulerAngles(place.rotation);
            DragableObject* tile = DragableObject::OfSpawned(*go);
            const WeeklyChallengeObject* wc = go->GetComponent<WeeklyChallengeObject>();
            if (wc && wc->themeIndex == weekly->ThemeIndex()) {
                tile->InitStep1(0, 0);
                r_.weeklyChallengeDragableObjects.emplace_back(tile);
                tile->InitStep2(place.position, place.rotation, nullptr, 1);
            } else {
                pool->Despawn(go);
            }
        }
    }
}

void LevelSaver::RestoreButterflies(const SavedLevelRecord& data, ObjectLoader* loader,
                                    const engine::Ref<ButterflyLogicManager>& bcLogic) {
    GPoolManager* pool = GPoolManager::I();
    ButterflyChallengeGameEvent* butterfly = ButterflyChallengeGameEvent::From(
        GameEventManager::I()->GetGameEvent(GameEventConstant::BUTTERFLY_CHALLENGE));
    if (butterfly && bcLogic && data.hasButterflies) {
        const SavedLevelRecord::Butterflies& b = data.butterflies;
        const std::string& path = b.path;
        const int theme = b.themeIndex;
        auto tmpl = theme == butterfly->ThemeIndex() && butterfly->IsOwnObjectPath(path) && loader
                        ? loader->GetLoadedGOFromPath(path)
                        : nullptr;
        if (tmpl) {
            std::vector<engine::Ref<ButterflyObjectState>> objects;
            for (const SavedLevelRecord::Butterfly& o : b.objects) {
                engine::GameObject* go = pool->Spawn(GPoolManager::Template(tmpl));
                if (!go) continue;
                const SavedLevelRecord::Place& place = o.place;
                go->transform().SetPosition(place.position);
                go->transform().SetLocalEulerAngles(place.rotation);
                ButterflyObjectState* state = go->GetComponent<ButterflyObjectState>();
                if (!state) state = go->AddComponent<ButterflyObjectState>();
                state->RestoreValue(o.state, o.box);
                objects.emplace_back(state);
            }
            bcLogic->RestoreLogic(b.isFirstTimeSpawn, b.matchCount, b.nextAppear,
                                  GPoolManager::Template(tmpl), std::move(objects), path, theme);
        }
    }
}

void LevelSaver::FinishRestore(const SavedLevelRecord& data) {
    r_.GameModeController->AllExtraObjectTypesInThisGame = {};
    for (const nlohmann::ordered_json& saved : data.extraObjects) RestoreExtraObjectRecord(saved);

    r_.boosters_.UpdateExtraBoxStatus(data.usingExtraBox, false);

    if (r_.ClockController)
        r_.ClockController->Init(data.remainTime, data.maxTime);
    else
        engine::Log::Error("GameManager - no level clock in the scene");
    LevelStars::SetStarCount(data.starCount);
    LevelEvents::StarsRestored().Invoke();

    r_.isStartTutorial = false;
    r_.isOutOfBox = data.isOutOfBox;
    r_.Clock().UpdatePairCount();
    r_.isSpawning = false;

    // A lesson due on the restored board runs first; the audio-ad check follows it.
    const auto afterLessons = engine::Bound(&r_, [this] {
        StateHomeTransition* transition = StateHomeTransition::instance.get();
        if (transition && transition->IsPlayingShowAnimation) {
            engine::Tweens::DelayedCall(&r_,
                                        transition->WaittingDuration + transition->FadeOutDuration,
                                        [this] { r_.Clock().CheckAndShowAudioAds(); });
        } else {
            r_.Clock().CheckAndShowAudioAds();
        }
    });
    if (!r_.lessons_.CheckAndShowExtraObjectTutorial(afterLessons)) afterLessons();
    RunnerHolder::HolderObjectsChanged().Invoke();

    if (r_.isOutOfBox) {
        LevelEvents::IsTimeUp(false);
        if (StateManager* states = StateManager::I()) states->LoadPopup("TimeUp");
        if (r_.ClockController && r_.ClockController->RemainTime() == 0)
            r_.ClockController->RemainTime(1);
    } else if (r_.ClockController && r_.ClockController->RemainTime() == 0) {
        r_.ClockController->RestoreTimeUp();
        r_.disableTouch = true;
    }

    r_.boosters_.CheckAndInitAutoHintConfig();
}

// ---- weekly-challenge tiles -----------------------------------------------------------------
