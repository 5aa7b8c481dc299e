// A fresh install, headless, on the real scenes: level 1 from the loader to the win, the next
// launch on the home screen, and Play there into level 2; the road read back from the analytics
// file and the settings store.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameData.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/StateHome.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"

namespace {

class HomeRoadEndToEndTest : public testing_support::EngineFixture {
protected:
    StateManager* Machine() const { return engine::FindObjectOfType<StateManager>(); }
    // Steps until pred holds, accepting the first launch's terms on the way; false after limit s.
    bool StepUntil(const std::function<bool()>& pred, double limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (pred()) return true;
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") && engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            Step();
        }
        return pred();
    }
    bool OnScreen(const std::string& name) const {
        StateManager* sm = Machine();
        return sm && sm->CurrentStateName() == name;
    }
    bool PopupUp(const std::string& name) const {
        StateManager* sm = Machine();
        return sm && !sm->IsBusy() && !sm->ShowingPopups().empty() &&
               sm->ShowingPopups().back()->gameObject().name() == name;
    }
    static bool BoardDown(int levelIndex) {
        GameManager* r = GameManager::Existing();
        return r && r->currentLevel == levelIndex && !r->dragableObjects.empty() && !r->isSpawning &&
               !r->disableTouch;
    }
    void Tap(const DragableObject& tile) {
        engine::Camera* camera = GameManager::Existing()->CameraMain.get();
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        engine::InputInjector::PointerDown({p.x, p.y});
        Step();
        engine::InputInjector::PointerUp({p.x, p.y});
        Step();
    }
    static std::map<std::string, std::vector<DragableObject*>> TilesByKind() {
        std::map<std::string, std::vector<DragableObject*>> out;
        for (auto& t : GameManager::Existing()->dragableObjects)
            if (t && t->gameObject().activeInHierarchy()) out[t->ObjectData->UniqueID()].push_back(t.get());
        return out;
    }
    // The level events in the analytics file (every back end writes its own line): "start 1",
    // "end 1 won", "end 2 lost", ... once each, in the order first seen.
    std::vector<std::string> LevelEventsInAnalyticsFile() const {
        std::vector<std::string> out;
        std::ifstream in(sdk::AnalyticsJournal::FilePath());
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.is_object() || !j.contains("params")) continue;
            const auto& params = j["params"];
            const std::string name = j.value("name", std::string());
            std::string entry;
            if (name == "level_start") entry = "start " + std::to_string(params.value("level", -1));
            if (name == "level_end")
                entry = "end " + std::to_string(params.value("level", -1)) +
                        (params.value("success", false) ? " won" : " lost");
            if (!entry.empty() && std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(entry);
        }
        return out;
    }

};

TEST_F(HomeRoadEndToEndTest, FreshInstallWinsLevelOneThenPlaysLevelTwoFromHome) {
    GameScenes::StartApp();
    // A new player goes from the loader straight into level 1.
    ASSERT_TRUE(StepUntil([] { return BoardDown(0); }));
    EXPECT_TRUE(OnScreen("Game"));
    StepSeconds(1);
    for (auto& [kind, tiles] : TilesByKind()) {
        for (DragableObject* t : tiles) {
            Tap(*t);
            StepSeconds(0.4);
        }
        StepSeconds(1);
    }
    ASSERT_EQ(GameData::GetCurrentLevel(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 0), 1);

    // The level-end road ends on the clear screen. The player leaves the app there; the next
    // launch of a returning player lands on the home screen.
    ASSERT_TRUE(StepUntil([&] { return PopupUp("Clear"); }, 30));
    engine::PlayerPrefs::Save();  // the store is written when the app is closed
    Restart();
    GameScenes::StartApp();
    ASSERT_TRUE(StepUntil([&] { return OnScreen("Home"); }, 20));
    StateHome* home = Machine()->StateHome.get();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->TextLevelChestProgress->text, "2/5");
    ASSERT_TRUE(StepUntil([&] { return !home->AutoShowPopupCheck(); }, 10));

    // Play on home: level 2 starts at once (below the booster selection's level).
    ASSERT_TRUE(Click("ButtonPlay"));
    ASSERT_TRUE(StepUntil([] { return BoardDown(1); }, 30));
    StepSeconds(1);

    // The analytics file and the settings store tell the road so far.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 0), 1);
    const std::vector<std::string> road = {"start 1", "end 1 won", "start 2"};
    EXPECT_EQ(LevelEventsInAnalyticsFile(), road);
}

}  // namespace
