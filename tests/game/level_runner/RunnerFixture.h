#pragma once
// The game scene with a level runner that plays a small scripted mode: the mode deals the tiles
// of `kinds` (pack "P", one tile per entry), its spawner lays them out in a row over a few
// frames, and the clock, the screen machine and the time-up popup are in the scene.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/SpawnObjectManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "support/level/GameSceneFixture.h"
#include "support/level/Lessons.h"

namespace level_runner_test {

class RowSpawner : public SpawnObjectManager {
public:
    int described = 0;
    int spawnFrames = 5;
    TileList placed;

    int InitMapWithMetaData(const MapMetaData&) override { return described; }
    engine::Routine ISpawnObjects(TileList tiles) override {
        placed = tiles;
        int i = 0;
        for (auto& t : tiles) {
            if (!t) continue;
            const float x = -3.75f + static_cast<float>(i % 6) * 1.5f;
            const float z = 1.5f + static_cast<float>(i / 6) * 2.0f;
            t->InitStep2({x, 0.4f, z}, t->OriginRotate, nullptr, 1);
            ++i;
        }
        for (int i = 0; i < spawnFrames; ++i) co_await engine::Wait::NextFrame();
    }
};

class ScriptedMode : public GameModeController {
public:
    std::vector<std::string> kinds;
    float time = 90;
    int askedCount = -1;
    int clearSaveCalls = 0;
    std::function<DragableObject*(const std::string&)> make;

    TileList SpawnAllObjects(int count) override {
        askedCount = count;
        TileList tiles;
        for (auto& k : kinds) tiles.push_back(make(k));
        return tiles;
    }
    engine::Routine SetupExtraObjects(TileList) override { co_await engine::Wait::NextFrame(); }
    engine::Routine SetupGameEventObjects(TileList) override { co_await engine::Wait::NextFrame(); }
    int GetObjectCountByLevel(int) override { return static_cast<int>(kinds.size()); }
    float GetTimeByLevel(int) override { return time; }
    std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectTypeByLevel(int) override {
        return {};
    }
    void TrackLevelStart(std::string) override {}
    void TrackLevelEnd(bool, std::string) override {}
    void TrackLevelFail(std::string) override {}
    void TrackLevelContinue(std::string) override {}
    int GetCurrentStartIndex() override { return 0; }
    void IncreaseStartIndex(int) override {}
    float GetPercentageOfSameObjectTypeByLevel(int) override { return 0; }
    void OnClear() override {}
    void OnFailedOrRestart() override {}
    void DecideWhereToGoAfterClockAddStar() override {}
    void OnEnterClearState(StateClear*) override {}
    void StateClearOnNextButtonClicked() override {}
    bool IsSaveGameEnableOnThisMode() override { return true; }
    void ClearSaveGame() override {
        ++clearSaveCalls;
        GameData::SaveGame("");
    }
    void SaveGame() override {}
    const nlohmann::ordered_json* GetSavedGameData() override { return nullptr; }
    std::shared_ptr<engine::Sprite> GetGameStateBackgroundSprite() override { return nullptr; }
    std::string GetLevelString(int level) override { return std::to_string(level + 1); }
    std::string GetLevelTitleString(int) override { return {}; }
};

class RunnerFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        auto* modeObject = engine::GameObject::Create("Mode");
        spawner = modeObject->AddComponent<RowSpawner>();
        mode = modeObject->AddComponent<ScriptedMode>();
        mode->SpawnObjectManager = spawner;
        mode->make = [this](const std::string& kind) {
            // The mode's own list is the board.
            return SpawnOffBoard("P", kind, {0, -20, 0}, nullptr, _clone++);
        };
        clock = engine::GameObject::Create("Clock")->AddComponent<ClockController>();
        LevelScene::WireLevelFlow(*runner, mode, clock);

        states = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        StateManager::SetInstance(states);
        timeUp = StateTimeUp::Create();
        states->popups.push_back(timeUp);
        testing_support::MarkBoosterLessonsSeen();
    }

    // Sets the level index and starts a level of these kinds, stepping until the board is down.
    void StartLevel(int levelIndex, std::vector<std::string> kinds) {
        engine::PlayerPrefs::SetInt("level", levelIndex);
        mode->kinds = std::move(kinds);
        runner->StartNewLevel();
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
        StepSeconds(1.5);  // tiles settle, the clock's first-second hold ends
    }

    DragableObject* Tile(size_t i) { return runner->DragableObjects().at(i).get(); }
    DragableObject* TileOfKind(const std::string& kind, int nth = 0) {
        for (auto& t : runner->DragableObjects())
            if (t && t->ObjectData && t->ObjectData->ID == kind && !runner->IsHeld(t.get()) &&
                nth-- == 0)
                return t.get();
        return nullptr;
    }
    std::vector<std::string> HolderKinds() const {
        std::vector<std::string> out;
        for (auto& t : runner->Holder().HoldObjects()) out.push_back(t ? t->ObjectData->ID : "?");
        return out;
    }
    // Taps the tile of that kind still on the board and lets it land.
    void TakeKind(const std::string& kind) {
        DragableObject* t = TileOfKind(kind);
        ASSERT_NE(t, nullptr) << kind;
        tap(*t);
        StepSeconds(0.6);
    }
    int CountLogged(const std::string& fragment) const {
        int n = 0;
        for (auto& line : LogLines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
    bool TimeUpOpen() const {
        for (auto& p : states->ShowingPopups())
            if (p && p->gameObject().name() == "TimeUp") return true;
        return false;
    }

    RowSpawner* spawner = nullptr;
    ScriptedMode* mode = nullptr;
    ClockController* clock = nullptr;
    StateManager* states = nullptr;
    StateTimeUp* timeUp = nullptr;
    int _clone = 0;
};

}  // namespace level_runner_test
