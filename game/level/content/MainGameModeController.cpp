#include "game/level/content/MainGameModeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/NotBuilt.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/components/GameStateBackgroundManager.h"

namespace {

BaseExtraObject* InitStepExtraObject(DragableObject& owner, ExtraObjectType type,
                                     DragableObject& partner) {
    return owner.InitStepExtraObject(type, &partner);
}
// The rating prompt's thresholds and stored flag (game screens).
struct RatingNumbers {
    int first = 10;
    int step = 10;
};
RatingNumbers RatingSettings() {
    return {MainGameModeController::RatingFirstShowLevel(),
            MainGameModeController::RatingLoopShowLevel()};
}
bool IsRated() { return MainGameModeController::RatingIsRated(); }
// ---- what this mode reads of the level and drives of the screens ----

// The remaining time of the level clock; 0 without a runner or a clock.
float ClockRemainTime() {
    GameManager* runner = GameManager::Existing();
    if (!runner || !runner->Clock().GetClockController()) return 0;
    return runner->Clock().GetClockController()->RemainTime();
}

// The next level: from Thunder's unlock level through the booster selection, else at once.
void StartNextLevel(int levelNumber) {
    if (levelNumber >= BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        StateManager::I()->LoadPopup("StateBoosterSelect");
        return;
    }
    engine::Tweens::DelayedCall(0.4f, [] {
        if (GameManager* runner = GameManager::Existing())
            runner->StartNewGameWithoutPreBoosterPopup();
        else
            engine::Log::Error(
                "MainGameModeController - no level runner; the next level does not start");
    }).Clock(engine::TweenClock::Real);
}

// A pooled instance of a tile template, made a tile of the given type and prepared for a board.
DragableObject* MakeTile(engine::GameObject* go, const DataTable::ObjectDataPtr& data, int index,
                         int cloneIndex) {
    if (!go) return nullptr;
    DragableObject* tile = DragableObject::OfSpawned(*go);
    tile->ObjectData = data;
    tile->InitStep1(index, cloneIndex);
    return tile;
}

}  // namespace

const DataTable::ClassicLevelData& MainGameModeController::LevelData(int level) {
    if (!_levelData || _levelData->mLevel != level)
        _levelData =
            DataTable::LocalModelManager::Instance().LevelsDataModel().GetClassicLevelData(level);
    return *_levelData;
}

// ---- the board ----

GameModeController::TileList MainGameModeController::SpawnAllObjects(int count) {
    TileList tiles;
    ObjectLoader* loader = ObjectLoader::instance();
    const int typeCount = loader ? static_cast<int>(loader->UnPrioritizeObjects().size()) : 0;
    const int level = GameData::GetCurrentLevel();
    const DataTable::ClassicLevelData& data = LevelData(level);
    auto& rnd = engine::Random::Shared();
    // The first season whose skin is on dresses some triples; the positions are drawn first.
    const SeasonalTiles::Season* skin = SeasonalTiles::FirstSpawning();
    const int m = data.mGObject.empty() ? count : static_cast<int>(data.mGObject.size());
    const std::vector<bool> seasonal =
        skin ? SeasonalTriples(m, level, rnd) : std::vector<bool>(static_cast<size_t>(m), false);
    // Three tiles of one pack position of the skin; false (nothing made) without its model.
    auto seasonalTriple = [&](int index, int firstClone) {
        auto [tmpl, kind] = skin->LoadTileInPack(skin->GetRandomIndexInPack());
        if (!tmpl) {
            engine::Log::Warning("MainGameModeController - no model for ", kind->UniqueID(),
                                 "; a plain triple instead");
            return false;
        }
        for (int c = 0; c < 3; ++c)
            if (DragableObject* tile =
                    MakeTile(GPoolManager::I()->Spawn(tmpl), kind, index, firstClone + c))
                tiles.emplace_back(tile);
        return true;
    };

    if (!data.mGObject.empty()) {
        for (size_t j = 0; j < data.mGObject.size(); ++j) {
            if (seasonal[j] && seasonalTriple(0, 3 * static_cast<int>(j))) continue;
            const DataTable::ObjectDataPtr& entry = data.mGObject[j];
            std::shared_ptr<engine::Prefab> tmpl =
                entry ? ObjectLoader::LoadObjectTemplate(*entry) : nullptr;
            if (!tmpl) {
                engine::Log::Error("MainGameModeController - no template for entry ", j,
                                   " of level ", level);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const int jj = static_cast<int>(j);
                DragableObject* tile =
                    MakeTile(GPoolManager::I()->Spawn(tmpl), entry, jj, 3 * jj + c);
                if (tile) tiles.emplace_back(tile);
            }
        }
        return tiles;
    }

    if (!loader) {
        engine::Log::Error("MainGameModeController - no tile loader in the scene; no tiles made");
        return tiles;
    }
    const int start = GetCurrentStartIndex();
    const float share = GetPercentageOfSameObjectTypeByLevel(level);
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const int k = typeCount > 0 ? n % typeCount : n;
        const bool dressed = seasonal[static_cast<size_t>(i)] && seasonalTriple(k, 3 * i);
        for (int c = 0; c < 3 && !dressed; ++c) {
            const ObjectLoader::SpawnResult spawned = loader->SpawnNewGame(k, start);
            DragableObject* tile = MakeTile(spawned.first, spawned.second, k, 3 * i + c);
            if (tile) tiles.emplace_back(tile);
        }
        if (rnd.Value() >= share) ++n;
    }
    return tiles;
}

std::vector<bool> MainGameModeController::SeasonalTriples(int m, int level,
                                                          engine::Random& random) {
    std::vector<bool> marked(static_cast<size_t>(std::max(m, 0)), level < 4);
    if (level < 4 || m < 2) return marked;
    for (int draw = 0; draw < m / 2; ++draw) marked[static_cast<size_t>(random.Range(0, m))] = true;
    return marked;
}

int MainGameModeController::PlaceExtraObjects(const TileList& tiles, ExtraObjectType type,
                                              float percent, const AttachExtraObject& attach) {
    const int n = static_cast<int>(tiles.size());
    int attempts = static_cast<int>(percent * static_cast<float>(n) / 100.0f);
    if (attempts < 1 && percent > 0) attempts = 1;
    if (attempts < 1) return 0;
    std::vector<bool> taken(static_cast<size_t>(n), false);
    const auto usable = [&](int i) { return i >= 0 && i < n && !taken[static_cast<size_t>(i)]; };
    for (int a = 0; a < attempts; ++a) {
        const int i = FindRandomIndexHasFalseValue(taken, -1);
        if (!usable(i)) continue;
        taken[static_cast<size_t>(i)] = true;
        const int j = FindRandomIndexHasFalseValue(taken, i);
        if (!usable(j)) continue;
        DragableObject* owner = tiles[static_cast<size_t>(i)].get();
        DragableObject* partner = tiles[static_cast<size_t>(j)].get();
        if (!owner || !partner) continue;
        BaseExtraObject* placed = attach(*owner, type, *partner);
        // A linked pair takes its partner too; a hidden object only its owner.
        if (placed && placed->dependentObject.get() == partner)
            taken[static_cast<size_t>(j)] = true;
    }
    return attempts;
}

engine::Routine MainGameModeController::SetupExtraObjects(TileList tiles) {
    AllExtraObjectTypesInThisGame.clear();
    const auto kinds = GetExtraObjectTypeByLevel(GameData::GetCurrentLevel());
    if (kinds.empty()) co_return;
    for (const auto& [type, percent] : kinds) {
        if (PlaceExtraObjects(tiles, type, percent, InitStepExtraObject) < 1) continue;
        AllExtraObjectTypesInThisGame.push_back(type);
    }
    co_await engine::Wait::NextFrame();
}

void MainGameModeController::OnWeeklyChallengeLevelData(int count,
                                                        GPoolManager::Template objectTemplate,
                                                        int /*collected*/) {
    RequiredWCObjects = {count, std::move(objectTemplate)};
    _wcCallbackDone = true;
}

void MainGameModeController::OnWeeklyChallengeTutorial(bool show, std::string text) {
    RequiredWCTutorial = {show, std::move(text)};
    _wcTutorialDone = true;
}

void MainGameModeController::OnButterflyChallengeLevelData(int count,
                                                           GPoolManager::Template objectTemplate,
                                                           int /*collected*/, int nextAppear) {
    RequiredBCObjects = {count, std::move(objectTemplate), nextAppear};
}

engine::Routine MainGameModeController::SetupGameEventObjects(TileList /*tiles*/) {
    RequiredWCTutorial = {false, {}};
    RequiredWCObjects = {0, nullptr};
    _wcCallbackDone = false;
    _wcTutorialDone = false;
    // The weekly challenge answers through OnWeeklyChallengeLevelData and
    // OnWeeklyChallengeTutorial; its request carries the two answers as functions.
    engine::Log::Info("MainGameModeController - SendMessage(WeeklyChallenge::GetLevelData)");
    if (auto* weekly = ::WeeklyChallengeGameEvent::From(
            GameEventManager::IsInstanceValid()
                ? GameEventManager::I()->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE)
                : nullptr))
        weekly->GetLevelData(
            {engine::Bound(
                 this,
                 [this](int32_t count, GPoolManager::Template objectTemplate, int32_t collected) {
                     OnWeeklyChallengeLevelData(count, std::move(objectTemplate), collected);
                 }),
             engine::Bound(this, [this](bool show, std::string text) {
                 OnWeeklyChallengeTutorial(show, std::move(text));
             })});
    RequiredBCObjects = {0, nullptr, 0};
    if (auto* butterfly = ButterflyChallengeGameEvent::From(
            GameEventManager::I()->GetGameEvent(GameEventConstant::BUTTERFLY_CHALLENGE)))
        butterfly->GetLevelData(
            [this](int count, GPoolManager::Template tmpl, int taken, int nextAppear) {
                OnButterflyChallengeLevelData(count, std::move(tmpl), taken, nextAppear);
            });

    // Real time, so that a board still spawns while the game stands at time scale 0.
    float timeout = 0.2f;
    while (true) {
        if (_wcCallbackDone && _wcTutorialDone) {
            co_await engine::Wait::NextFrame();
            co_return;
        }
        timeout -= engine::Time::unscaledDeltaTime();
        if (timeout <= 0) co_return;
        co_await engine::Wait::NextFrame();
    }
}

// ---- the level's numbers ----

int MainGameModeController::GetObjectCountByLevel(int level) {
    const auto& data = LevelData(level);
    if (!data.mGObject.empty()) return static_cast<int>(data.mGObject.size());
    return JsonConfigLevelManager::GetObjectCountByLevel(level);
}

float MainGameModeController::GetTimeByLevel(int level) {
    return static_cast<float>(LevelData(level).mTime);
}

std::vector<std::pair<ExtraObjectType, float>> MainGameModeController::GetExtraObjectTypeByLevel(
    int level) {
    return LevelData(level).ExtraObjects;
}

LevelDifficulty MainGameModeController::GetLevelDifficulty(int level) {
    return LevelData(level).Difficulty;
}

float MainGameModeController::GetPercentageOfSameObjectTypeByLevel(int level) {
    switch (level) {
        case 0:
        case 1: return 0.1f;
        case 2:
        case 3: return 0.2f;
        default: return 0.3f - std::min(static_cast<float>(level) * 0.0005f, 0.1f);
    }
}

int MainGameModeController::GetCurrentStartIndex() { return GameData::GetCurrentStartIndex(); }

void MainGameModeController::IncreaseStartIndex(int amount) {
    GameData::IncreaseStartIndex(amount);
    const int level = GameData::GetCurrentLevel();
    if (level < 3) return;
    if (ObjectLoader* loader = ObjectLoader::instance())
        loader->PreloadObject(GameData::GetCurrentStartIndex(),
                              JsonConfigLevelManager::GetObjectCountByLevel(level + 1));
    else
        engine::Log::Info("MainGameModeController - no tile loader; nothing preloaded");
}

// ---- analytics ----

int MainGameModeController::RemainingTime() const {
    return static_cast<int>(std::floor(ClockRemainTime()));
}

int MainGameModeController::PlayingTime(int level, int remaining) {
    int bonus = 30 * TrackingHelper::MiniClockCount + 60 * TrackingHelper::ContinueTimeUpCount;
    if (BoosterTypeExtensions::IsPreBoosterActive(BoosterType::ExtraTime)) bonus += 60;
    return static_cast<int>(GetTimeByLevel(level) + static_cast<float>(bonus) -
                            static_cast<float>(remaining));
}

int MainGameModeController::GoalsAchieved(int level) {
    const int n = GetObjectCountByLevel(level);
    GameManager* board = GameManager::Existing();
    const int p = board ? board->Clock().PairCount() : n;
    if (n == p) return BoosterTypeExtensions::IsPreBoosterActive(BoosterType::Thunder) ? 5 : 0;
    return n - p;
}

void MainGameModeController::TrackLevelStart(std::string reason) {
    const int level = GameData::GetCurrentLevel();
    TrackingManager::TrackLevelStart(
        TrackingHelper::GetGameModeValue(), level + 1, reason,
        TrackingHelper::GetGameScreenIDValue(), static_cast<int>(GetTimeByLevel(level)),
        GetObjectCountByLevel(level), TrackingHelper::GetInternetConnectionValue(),
        TrackingHelper::GetLevelDifficultyValue(static_cast<int>(GetLevelDifficulty(level))),
        GameData::GetWinStreakForTracking());
    TrackingHelper::CachedPlacement = reason;
}

void MainGameModeController::TrackLevelEnd(bool success, std::string reason) {
    const int level = GameData::GetCurrentLevel();
    const int remaining = RemainingTime();
    const int playing = level == 0 ? 60 : PlayingTime(level, remaining);
    TrackingManager::TrackLevelEnd(
        TrackingHelper::GetGameModeValue(), level + 1, success, reason, playing, remaining,
        GoalsAchieved(level), LevelStars::StarCount(), TrackingHelper::GetGameScreenIDValue(),
        TrackingHelper::GetInternetConnectionValue(),
        TrackingHelper::GetLevelDifficultyValue(static_cast<int>(GetLevelDifficulty(level))),
        TrackingHelper::MiniLightingCount, TrackingHelper::MiniClockCount);
    TrackingHelper::ResetTrackingValues();
}

void MainGameModeController::TrackLevelFail(std::string reason) {
    const int level = GameData::GetCurrentLevel();
    const int remaining = RemainingTime();
    TrackingManager::TrackLevelFail(
        TrackingHelper::GetGameModeValue(), level + 1, PlayingTime(level, remaining), remaining,
        GoalsAchieved(level), reason, TrackingHelper::GetInternetConnectionValue(),
        TrackingHelper::GetGameScreenIDValue(),
        TrackingHelper::GetLevelDifficultyValue(static_cast<int>(GetLevelDifficulty(level))));
}

void MainGameModeController::TrackLevelContinue(std::string reason) {
    const int level = GameData::GetCurrentLevel();
    const int remaining = RemainingTime();
    TrackingManager::TrackLevelContinue(
        TrackingHelper::GetGameModeValue(), level + 1, PlayingTime(level, remaining), remaining,
        GoalsAchieved(level), reason, TrackingHelper::GetInternetConnectionValue(),
        TrackingHelper::GetGameScreenIDValue(),
        TrackingHelper::GetLevelDifficultyValue(static_cast<int>(GetLevelDifficulty(level))));
}

// ---- the end of a level ----

void MainGameModeController::OnClear() {
    const int level = GameData::GetCurrentLevel();
    // Before the level count changes, so that the preload looks at the next level.
    IncreaseStartIndex(static_cast<int>(static_cast<float>(GetObjectCountByLevel(level)) * 0.75f));
    GameData::IncreaseLevel();
    const int won = GameData::GetCurrentLevel();
    CountWinForHomeAnimation();
    GameEventManager::I()->OnCompleteLevel();
    TrackingManager::TrackLimitedEvent("CompleteLevel_" + std::to_string(won));
    GameEventLog::TrackAchievedLevel(won + 1);
    engine::PlayerPrefs::SetInt("FailCount", 0);
}

void MainGameModeController::OnFailedOrRestart() {
    GameData::FailedOnThisLevel();
    _levelData.reset();
}

void MainGameModeController::OnEnterClearState(StateClear* stateClear) {
    ClearScreenEntered(stateClear);
}

void MainGameModeController::DecideWhereToGoAfterClockAddStar() {
    std::string target = "Clear";
    if (NewPackController::HasObjectToUnlock()) {
        NewPackController::IncreaseLevelProgressUnlockPack();
        if (NewPackController::GetLevelProgressUnlockPack() >=
            NewPackController::LevelsToUnlockNewObject())
            target = "NewPackProgress";
    }
    StateManager::I()->LoadPopup(target);
}

bool MainGameModeController::IsRatingDue(int v, int first, int step, int opened, bool rated,
                                         bool gateOpen) {
    return (v == first || (v > first && opened >= step)) && !rated && gateOpen;
}

void MainGameModeController::StateClearOnNextButtonClicked() {
    const int v = GameData::GetCurrentLevel() + 1;
    const RatingNumbers rating = RatingSettings();
    const char* ratingPopup = FirebaseRemoteConfigMgr::FakeRating ? "StateFakeRating" : "Rating";
    if (IsRatingDue(v, rating.first, rating.step, ClearOpenings(), IsRated(),
                    TimeFromEventHelper::MeetConditionToExecuteNextEvent(RATING_KEY))) {
        if (StateManager::I()->FindPopupByName(ratingPopup)) {
            TimeFromEventHelper::OnEventExecute(RATING_KEY);
            StateManager::I()->ExitPopUp();
            const std::string name = ratingPopup;
            engine::Tweens::DelayedCall(0, [name] {
                StateManager::I()->LoadPopup(name);
            }).Clock(engine::TweenClock::Real);
            return;
        }
        // Without the prompt the player would be left on a closed popup; the day's prompt is
        // kept for when it exists.
        NotBuilt(engine::Log::Concat("MainGameModeController - rating popup ", ratingPopup));
    }
    StateManager::I()->ExitPopUp();
    LevelEvents::playPlacement = "play_next";
    engine::Tweens::DelayedCall(0, [v] { StartNextLevel(v); }).Clock(engine::TweenClock::Real);
}

// ---- the level in progress ----

void MainGameModeController::ClearSaveGame() { GameData::SaveGame(""); }

void MainGameModeController::SetCurrentGameData(std::string text) {
    // Kept as the text it is stored as; the tree is built only if someone asks for it.
    _currentGameDataText = std::move(text);
    _currentGameDataUnparsed = true;
}

void MainGameModeController::SaveGame() {
    // A record taken over unparsed is stored as the text it was read from.
    if (!_currentGameDataUnparsed) _currentGameDataText = _currentGameData.dump();
    GameData::SaveGame(_currentGameDataText);
}

const nlohmann::ordered_json* MainGameModeController::GetSavedGameData() {
    std::string text = GameData::GetGameData();
    if (text.empty()) return nullptr;
    // Play asks twice (whether there is a level, then the restore), and within a session the
    // stored text is usually the one written here: the same text is the same record.
    if (text == _currentGameDataText) {
        if (_currentGameDataUnparsed) {
            // Checked as JSON when it was read.
            _currentGameData = engine::ParseUntrusted<nlohmann::ordered_json>(text);
            _currentGameDataUnparsed = false;
        }
        return &_currentGameData;
    }
    nlohmann::ordered_json node = engine::ParseUntrusted<nlohmann::ordered_json>(text);
    if (node.is_discarded()) {
        // Kept in the store as it is; the player gets a new level instead of a broken one.
        engine::Log::Error(
            "MainGameModeController - saved level does not parse; no level to restore");
        return nullptr;
    }
    // Kept as the mode's current record (what the next save writes back), and handed on.
    _currentGameData = std::move(node);
    _currentGameDataText = std::move(text);
    _currentGameDataUnparsed = false;
    return &_currentGameData;
}

void MainGameModeController::ReadStored(std::string text) {
    if (text == _readText && !text.empty()) return;
    _read = SavedLevelRecord::Read(text, _readWrong, _readIsJson);
    _readText = std::move(text);
}

bool MainGameModeController::HasSaveGame() {
    std::string text = GameData::GetGameData();
    if (text.empty()) return false;
    if (text == _currentGameDataText) return true;
    // The record is large: the copy read here is the one kept to know it again.
    ReadStored(std::move(text));
    if (!_readIsJson)
        engine::Log::Error("MainGameModeController - saved level ", _readWrong,
                           "; no level to restore");
    return _readIsJson;
}

std::optional<SavedLevelRecord> MainGameModeController::ReadSavedGame(std::string& wrong) {
    std::string text = GameData::GetGameData();
    if (text.empty()) {
        wrong = "none stored";
        return std::nullopt;
    }
    if (text == _currentGameDataText && !_currentGameDataUnparsed)
        return SavedLevelRecord::Read(_currentGameData, wrong);
    // After a relaunch: the stored text read straight into the values, without a JSON tree
    // (read already when asked whether there is one; not kept again, it is large).
    std::optional<SavedLevelRecord> read;
    bool isJson = false;
    if (text == _readText) {
        wrong = _readWrong;
        read = std::move(_read);
        isJson = _readIsJson;
    } else {
        read = SavedLevelRecord::Read(text, wrong, isJson);
    }
    _readText.clear();
    if (isJson && text != _currentGameDataText) {
        // Kept as the mode's current record (what the next save writes back).
        _currentGameDataText = std::move(text);
        _currentGameDataUnparsed = true;
    }
    return read;
}

std::shared_ptr<engine::Sprite> MainGameModeController::GetGameStateBackgroundSprite() {
    if (GameStateBackgroundManager* m = GameStateBackgroundManager::instance())
        return m->MainBackgroundSprite();
    engine::Log::Info("MainGameModeController - no background manager in the scene; no background");
    return nullptr;
}

std::string MainGameModeController::GetLevelString(int level) { return std::to_string(level + 1); }

std::string MainGameModeController::GetLevelTitleString(int /*level*/) { return {}; }
