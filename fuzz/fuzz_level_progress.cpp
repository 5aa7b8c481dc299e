// The level in progress (the JSON record under "gameData"): any text either restores a level or
// is refused and deleted, without a crash; a restored level saves a record that restores to the
// same tiles, places and clock. The record read straight from the text is the one read from the
// JSON library's tree of it, and only text the library parses is read.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GameData.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/runner/SavedLevelRecord.h"
#include "game/level/play/tiles/ClockController.h"

namespace {

GameManager* runner = nullptr;

void SetUpLevel() {
    if (runner) return;
    LevelScene::Rig rig = LevelScene::BuildRig();
    runner = rig.runner;
    fuzz::Step();
    DataTable::LocalModelManager::Instance().Init();
    // Every tile type of the shipped table has a template, so saved kinds can spawn.
    for (const auto& data :
         DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects()) {
        engine::Resources::RegisterPrefab(
            data->PathID(), engine::Prefab(data->ID, [](engine::GameObject& root) {
                root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
                root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
            }));
    }
    auto* mode = engine::GameObject::Create("MainMode")->AddComponent<MainGameModeController>();
    LevelScene::WireLevelFlow(*runner, mode,
                              engine::GameObject::Create("Clock")->AddComponent<ClockController>());
    engine::PlayerPrefs::SetInt("level", 5);
}

bool Near(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b, const char* key) {
    if (!a.contains(key) || !b.contains(key)) return a.contains(key) == b.contains(key);
    const double x = a[key].get<double>(), y = b[key].get<double>();
    return x == y || std::fabs(x - y) <= 1e-3 * std::max(1.0, std::fabs(x));
}

void CheckSame(const nlohmann::ordered_json& first, const nlohmann::ordered_json& second) {
    for (const char* key : {"remainTime", "maxTime"})
        fuzz::Check(Near(first, second, key), "the clock changed on save and restore");
    fuzz::Check(first.value("starCount", 0) == second.value("starCount", 0), "stars changed");
    fuzz::Check(first.value("usingExtraBox", false) == second.value("usingExtraBox", false),
                "extra box changed");
    const auto empty = nlohmann::ordered_json::array();
    const auto& a = first.contains("dragableObjs") ? first["dragableObjs"] : empty;
    const auto& b = second.contains("dragableObjs") ? second["dragableObjs"] : empty;
    fuzz::Check(a.size() == b.size(), "tiles were lost or added on save and restore");
    for (size_t i = 0; i < a.size(); ++i) {
        fuzz::Check(a[i].value("uniqueID", "") == b[i].value("uniqueID", ""),
                    "a tile changed its kind");
        fuzz::Check(a[i].value("isHold", false) == b[i].value("isHold", false),
                    "a tile left or joined the holder");
        for (const char* key : {"posx", "posy", "posz"})
            fuzz::Check(Near(a[i], b[i], key), "a tile moved on save and restore");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    SetUpLevel();
    const std::string text(fuzz::Text(data, size));
    {
        std::string wrong, treeWrong;
        bool isJson = false;
        const auto read = SavedLevelRecord::Read(text, wrong, isJson);
        const auto tree = engine::ParseUntrusted<SavedLevelRecord::Json>(text);
        fuzz::Check(isJson == !tree.is_discarded(), "the text reader and the JSON library differ");
        if (isJson) {
            fuzz::Check(read == SavedLevelRecord::Read(tree, treeWrong) && wrong == treeWrong,
                        "the record read from the text is not the one read from its tree");
        } else {
            fuzz::Check(!read, "text that is not JSON was read");
        }
    }
    GameData::SaveGame(text);
    if (runner->Saver().RestoreGame()) {
        const std::string firstText = runner->Saver().BuildGameData();
        const auto first = nlohmann::ordered_json::parse(firstText);
        if (first.contains("dragableObjs")) {
            // A restore clears the board it finds first.
            GameData::SaveGame(firstText);
            fuzz::Check(runner->Saver().RestoreGame(), "a record the level wrote does not restore");
            CheckSame(first, nlohmann::ordered_json::parse(runner->Saver().BuildGameData()));
        }
    } else {
        fuzz::Check(!GameData::HasSaveGame(), "an unusable record was kept");
    }
    fuzz::Step();
    return 0;
}
