#pragma once
// A fresh engine with the shipped tile tables loaded and an ObjectLoader in the scene. A test
// may put its own level table into the data folder before Load().
#include <algorithm>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"
#include "support/EngineFixture.h"

namespace level_loader_test {

class LevelLoaderFixture : public testing_support::EngineFixture {
protected:
    void WriteLevelTable(const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic("Configs/ConfigLevels.txt", text));
    }
    // Reads the tables and builds the models; then creates the loader.
    void Load() {
        DataTable::LocalModelManager::Instance().Init();
        loader = engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
    }
    void SetPacks(int a, int b) {
        NewPackController::SetTotalPackUnlocked(a);
        NewPackController::SetTotalObjectUnlocked(b);
    }
    static std::vector<std::string> Ids(const DataTable::ObjectDataList& list) {
        std::vector<std::string> out;
        for (const auto& o : list) out.push_back(o->UniqueID());
        return out;
    }
    // The sorted tile types of the packs, in pack order.
    static std::vector<std::string> PackIds(const std::vector<std::string>& packs) {
        std::vector<std::string> out;
        auto& model = DataTable::LocalModelManager::Instance().ObjectDataModel();
        for (const auto& p : packs)
            for (const auto& o : model.GetObjectsByPackedName(p, 4)) out.push_back(o->UniqueID());
        return out;
    }
    static std::vector<std::string> Rows(int from, int to) {  // table rows from..to-1 by name
        std::vector<std::string> out;
        for (int i = from; i < to; ++i)
            out.push_back(NewPackController::PackDetails()[static_cast<size_t>(i)].first);
        return out;
    }
    size_t CountLogged(const std::string& fragment) const {
        return static_cast<size_t>(
            std::count_if(LogLines().begin(), LogLines().end(),
                          [&](const auto& l) { return l.find(fragment) != std::string::npos; }));
    }

    ObjectLoader* loader = nullptr;
};

}  // namespace level_loader_test
