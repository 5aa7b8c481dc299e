#pragma once
// A fresh engine with the shipped tables loaded, a tile loader, the main mode on a board of the
// level runner, and readers of the analytics that reached the local back ends.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/analytics/TrackingManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"

namespace level_modes_test {

class ModeFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DataTable::LocalModelManager::Instance().Init();
        loader = engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
        loader->InitTemplate();
        mode = engine::GameObject::Create("MainGameModeController")
                   ->AddComponent<MainGameModeController>();
        board = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LevelScene::WireLevelFlow(*board, mode, nullptr);
        TrackingManager::instance();
        Step(3);  // the analytics back ends start
    }
    // A cached description of the current level with n tile types (one per triple).
    void DescribeLevel(int level, size_t n, int time = 100) {
        DataTable::ClassicLevelData d;
        d.mLevel = level;
        d.mTime = time;
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        for (size_t i = 0; i < n; ++i) d.mGObject.push_back(all[i % all.size()]);
        mode->_levelData = d;
    }
    static std::vector<std::pair<std::string, nlohmann::json>> Sent(const std::string& backend) {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf(backend))
            out.emplace_back(r.name, testing_support::ParamsJson(r.params));
        return out;
    }
    // The parameters of the last general event of that name (null when none).
    static nlohmann::json Last(const std::string& name) {
        nlohmann::json found;
        for (auto& [n, p] : Sent("general"))
            if (n == name) found = p;
        return found;
    }

    ObjectLoader* loader = nullptr;
    MainGameModeController* mode = nullptr;
    GameManager* board = nullptr;
};

}  // namespace level_modes_test
