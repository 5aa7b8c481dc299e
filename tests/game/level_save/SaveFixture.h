#pragma once
// A running level whose tiles are real tile types of the shipped table (so a saved kind can be
// found again), played by the scripted mode of the runner tests but stored through the classic
// mode's own save, with the clock, the screen machine and the time-up popup in the scene.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GameData.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level_runner/RunnerFixture.h"

namespace level_save_test {

// The scripted board, saved and read back by the classic mode.
class SavingMode : public level_runner_test::ScriptedMode {
public:
    MainGameModeController* store = nullptr;
    bool saves = true;
    int levelStarts = 0;

    bool IsSaveGameEnableOnThisMode() override { return saves; }
    void TrackLevelStart(std::string) override { ++levelStarts; }
    void SetCurrentGameData(std::string text) override {
        store->SetCurrentGameData(std::move(text));
    }
    void SaveGame() override { store->SaveGame(); }
    void ClearSaveGame() override {
        ++clearSaveCalls;
        store->ClearSaveGame();
    }
    const nlohmann::ordered_json* GetSavedGameData() override { return store->GetSavedGameData(); }
    std::optional<SavedLevelRecord> ReadSavedGame(std::string& wrong) override {
        return store->ReadSavedGame(wrong);
    }
    bool HasSaveGame() override { return saves && store->HasSaveGame(); }
};

class SaveFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        BuildLevelFlow();
    }

    // A relaunch killed without a quit: a new engine over the same data folder, with the scene
    // and the level flow built again.
    void Relaunch() {
        Restart();
        kinds.clear();
        _clone = 0;
        BuildGameScene();
        BuildLevelFlow();
    }

    // The table, the tile templates, the mode, the clock and the screen machine.
    void BuildLevelFlow() {
        DataTable::LocalModelManager::Instance().Init();
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        ASSERT_GE(all.size(), 4u);
        // Kinds "A" to "D" are the table's first four tile types, each with a template.
        for (size_t i = 0; i < 4; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            kinds[name] = all[i];
            engine::Resources::RegisterPrefab(
                all[i]->PathID(), engine::Prefab(all[i]->ID, [](engine::GameObject& root) {
                    root.AddComponent<engine::BoxCollider>()->SetSize(
                        TilePackTemplates::kModelSize);
                    root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
                }));
        }

        auto* modeObject = engine::GameObject::Create("Mode");
        spawner = modeObject->AddComponent<level_runner_test::RowSpawner>();
        mode = modeObject->AddComponent<SavingMode>();
        mode->store =
            engine::GameObject::Create("MainMode")->AddComponent<MainGameModeController>();
        mode->SpawnObjectManager = spawner;
        mode->make = [this](const std::string& kind) {
            const auto& data = kinds.at(kind);
            // The mode's own list is the board.
            return SpawnOffBoard(data->PackID, data->ID, {0, -20, 0}, nullptr, _clone++);
        };
        clock = engine::GameObject::Create("Clock")->AddComponent<ClockController>();
        LevelScene::WireLevelFlow(*runner, mode, clock);
        states = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        StateManager::SetInstance(states);
        states->popups.push_back(StateTimeUp::Create());
    }

    void StartLevel(int levelIndex, std::vector<std::string> board) {
        engine::PlayerPrefs::SetInt("level", levelIndex);
        mode->kinds = std::move(board);
        runner->StartNewLevel();
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
        StepSeconds(1.5);
    }

    // The short name ("A".."D") of a tile's kind, "?" for another.
    std::string KindOf(const DragableObject* t) const {
        for (auto& [name, data] : kinds)
            if (t && t->ObjectData && t->ObjectData->UniqueID() == data->UniqueID()) return name;
        return "?";
    }
    DragableObject* OnBoard(const std::string& kind) {
        for (auto& t : runner->DragableObjects())
            if (t && KindOf(t.get()) == kind && !runner->IsHeld(t.get())) return t.get();
        return nullptr;
    }
    void Take(const std::string& kind) {
        DragableObject* t = OnBoard(kind);
        ASSERT_NE(t, nullptr) << kind;
        tap(*t);
        StepSeconds(0.6);
    }
    // The stored record, parsed (null when none or not JSON).
    static nlohmann::json Stored() {
        const std::string text = GameData::GetGameData();
        if (text.empty()) return nullptr;
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j;
    }
    bool PopupOpen(const std::string& name) const {
        for (auto& p : states->ShowingPopups())
            if (p && p->gameObject().name() == name) return true;
        return false;
    }
    int CountLogged(const std::string& fragment) const {
        int n = 0;
        for (auto& line : LogLines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::map<std::string, DataTable::ObjectDataPtr> kinds;
    level_runner_test::RowSpawner* spawner = nullptr;
    SavingMode* mode = nullptr;
    ClockController* clock = nullptr;
    StateManager* states = nullptr;
    int _clone = 0;
};

}  // namespace level_save_test
