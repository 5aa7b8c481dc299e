#pragma once
// The game scene with the screens a player passes through into and out of a level: a home
// screen that records its calls, the in-level screen, the home transition, the booster
// selection, the pause popup and the restart confirmation, over a level runner that plays a
// small scripted mode (it records the analytics reasons and the fail hook it is given).
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core_screens/ScreenTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/SpawnObjectManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level_runner/RunnerFixture.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StatePause.h"
#include "game/screens/level/StateRestartConfirm.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/level/GameSceneFixture.h"

namespace screens_flow_test {

class RowSpawner : public SpawnObjectManager {
public:
    int InitMapWithMetaData(const MapMetaData&) override { return 0; }
    engine::Routine ISpawnObjects(TileList tiles) override {
        int i = 0;
        for (auto& t : tiles) {
            if (!t) continue;
            t->InitStep2({-3.0f + static_cast<float>(i % 5) * 1.5f, 0.4f,
                          1.5f + static_cast<float>(i / 5) * 2},
                         t->OriginRotate, nullptr, 1);
            ++i;
        }
        co_await engine::Wait::NextFrame();
    }
};

// The runner tests' scripted mode dealing three "a" tiles, writing down what the runner and the
// screens tell it.
class FlowMode : public level_runner_test::ScriptedMode {
public:
    std::vector<std::string>
        journal;  // "start:<reason>", "end:<success>:<reason>", "failedOrRestart"
    // Every level start clears the saved level first: counted here.
    int starts = 0;

    FlowMode() { kinds = {"a", "a", "a"}; }
    // Answers as the classic mode when told to (the basket's streak counts only there).
    bool mainMode = false;
    bool IsMainMode() const override { return mainMode; }

    void TrackLevelStart(std::string reason) override { journal.push_back("start:" + reason); }
    void TrackLevelEnd(bool success, std::string reason) override {
        journal.push_back(std::string("end:") + (success ? "won:" : "lost:") + reason);
    }
    void OnFailedOrRestart() override {
        journal.push_back("failedOrRestart");
        engine::Log::Info("FlowMode - failed or restart");
    }
    void ClearSaveGame() override {
        ++starts;
        GameData::ClearSaveGame();
    }
    const nlohmann::ordered_json* GetSavedGameData() override {
        if (!GameData::HasSaveGame()) return nullptr;
        _currentGameData = nlohmann::ordered_json::object();
        return &_currentGameData;
    }
};

using RecordingHome = screens_test::RecordingState;

class FlowFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        TrackingManager::instance();
        engine::PlayerPrefs::SetInt("level", 5);

        auto* modeObject = engine::GameObject::Create("Mode");
        mode = modeObject->AddComponent<FlowMode>();
        mode->SpawnObjectManager = modeObject->AddComponent<RowSpawner>();
        mode->make = [this](const std::string& kind) {
            // The mode's own list is the board.
            return SpawnOffBoard("P", kind, {0, -20, 0}, nullptr, _clone++);
        };
        LevelScene::WireLevelFlow(
            *runner, mode, engine::GameObject::Create("Clock")->AddComponent<ClockController>());

        states = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        StateManager::SetInstance(states);
        home = GameState::CreateScreen<RecordingHome>("Home");
        game = StateGame::Create();
        states->StateGame = game;
        states->states = {engine::Ref<GameState>(home), engine::Ref<GameState>(game)};
        transition = StateHomeTransition::Create();
        selection = StateBoosterSelection::Create();
        pause = StatePause::Create();
        confirm = StateRestartConfirm::Create();
        states->popups = {engine::Ref<GameState>(selection), engine::Ref<GameState>(pause),
                          engine::Ref<GameState>(confirm)};
        Step();  // the machine's Start: every screen initialised
        states->LoadState("Home", false);
        Step(2);
        sdk::AnalyticsJournal::Clear();
        ClearLog();
    }

    // Steps frames until `seconds` of real time have passed since `since`.
    void StepTo(float since, float seconds) {
        while (engine::Time::unscaledTime() - since < seconds - 1e-4f) Step();
    }

    std::vector<std::string> ShowingPopups() const {
        std::vector<std::string> out;
        for (auto& p : states->ShowingPopups())
            if (p && p->CanvasEnabled()) out.push_back(p->gameObject().name());
        return out;
    }
    bool Showing(const std::string& name) const {
        for (auto& n : ShowingPopups())
            if (n == name) return true;
        return false;
    }

    struct Sent {
        std::string name;
        nlohmann::json params;
    };
    static std::vector<Sent> General() {
        std::vector<Sent> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
            nlohmann::json j = nlohmann::json::object();
            for (const auto& [k, v] : r.params) std::visit([&](const auto& x) { j[k] = x; }, v);
            out.push_back({r.name, j});
        }
        return out;
    }
    static int CountSent(const std::string& name) {
        int n = 0;
        for (auto& s : General()) n += s.name == name;
        return n;
    }
    static std::vector<nlohmann::json> AdChecks(const std::string& reason) {
        std::vector<nlohmann::json> out;
        for (auto& s : General())
            if (s.name == "ad_check" && s.params.value("reason", "") == reason)
                out.push_back(s.params);
        return out;
    }

    // Starts a level of the current index and lets the board come down.
    void PlayLevel() {
        runner->StartNewLevel();
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
        if (states->CurrentStateName() != "Game") {
            states->LoadState("Game", false);
            Step(2);
        }
    }

    FlowMode* mode = nullptr;
    StateManager* states = nullptr;
    RecordingHome* home = nullptr;
    StateGame* game = nullptr;
    StateHomeTransition* transition = nullptr;
    StateBoosterSelection* selection = nullptr;
    StatePause* pause = nullptr;
    StateRestartConfirm* confirm = nullptr;
    int _clone = 0;
};

}  // namespace screens_flow_test
