// A fresh install, headless, on the real scenes: level 1 from the loader to the win, home, level 2
// lost, and home again; the road read back from the analytics file and the settings store.
// After level 1 the clear screen offers only Next (Home shows from level 3 on, and only when a
// reward waits), so one road reaches home by a new launch and the other plays level 2 at once.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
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
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/home/StateHome.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/HomeProbe.h"

using testing_support::RunnerProbe;

namespace {

using testing_support::HomeProbe;

class HomeRoadEndToEndTest : public testing_support::EngineFixture {
protected:
    StateManager* Machine() const { return engine::FindObjectOfType<StateManager>(); }
    // Steps until pred holds, accepting the first launch's terms on the way; false after limit s.
    bool StepUntil(const std::function<bool()>& pred, double limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (pred()) return true;
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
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
    // The second level opens with its clock lesson; the player goes on with Continue.
    void DismissClockLesson() {
        StepSeconds(0.5);
        ASSERT_TRUE(Click("Game/Panel/BoosterTut/TutorialContinueButton"));
        StepSeconds(1);
    }
    static bool BoardDown(int levelIndex) {
        GameManager* r = GameManager::Existing();
        return r && r->CurrentLevel() == levelIndex && !r->DragableObjects().empty() &&
               !r->IsSpawning() && !r->DisableTouch();
    }
    void Tap(const DragableObject& tile) {
        engine::Camera* camera = GameManager::Existing()->GetCameraMain();
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        engine::InputInjector::PointerDown({p.x, p.y});
        Step();
        engine::InputInjector::PointerUp({p.x, p.y});
        Step();
    }
    static std::map<std::string, std::vector<DragableObject*>> TilesByKind() {
        std::map<std::string, std::vector<DragableObject*>> out;
        for (auto& t : GameManager::Existing()->DragableObjects())
            if (t && t->gameObject().activeInHierarchy())
                out[t->ObjectData->UniqueID()].push_back(t.get());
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
            if (!entry.empty() && std::find(out.begin(), out.end(), entry) == out.end())
                out.push_back(entry);
        }
        return out;
    }

    // The parameters of every analytics event of that name in the file, once per back end line.
    std::vector<nlohmann::json> EventsInAnalyticsFile(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(sdk::AnalyticsJournal::FilePath());
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.is_object() || j.value("name", std::string()) != name)
                continue;
            if (j.contains("params")) out.push_back(j["params"]);
        }
        return out;
    }

    // Plays level 1 of a fresh install from the loader to the clear screen.
    void WinLevelOne() {
        // The day's special offer was shown already: home opens nothing over the road.
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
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
        ASSERT_TRUE(StepUntil([&] { return PopupUp("Clear"); }, 30));
        // After level 1 the only way on is Next.
        EXPECT_TRUE(engine::GameObject::Find("Clear/Panel/ButtonNext"));
        EXPECT_FALSE(engine::GameObject::Find("Clear/Panel/ButtonHome"));
    }

    // Gives up on the time-up popup, through its loss panels, until the fail screen is up.
    void DeclineUntilFail() {
        for (int i = 0; i < 4 && !PopupUp("Fail"); ++i) {
            ASSERT_TRUE(StepUntil([&] { return PopupUp("TimeUp"); }, 5));
            const char* declines[] = {"TimeUp/Panel/Step2Panel/NoThanks",
                                      "TimeUp/Panel/Step1Panel/NoThanks", "TimeUp/Panel/NoThanks"};
            for (const char* path : declines) {
                if (!engine::GameObject::Find(path)) continue;
                ASSERT_TRUE(Click(path));
                break;
            }
            StepUntil([&] { return PopupUp("Fail"); }, 3);
        }
        ASSERT_TRUE(PopupUp("Fail"));
    }

    // Home from the fail screen, behind the transition.
    void FailToHome() {
        ASSERT_TRUE(Click("Fail/Panel/Home"));
        ASSERT_TRUE(StepUntil([&] { return OnScreen("Home") && !Machine()->IsBusy(); }, 10));
        EXPECT_TRUE(Machine()->ShowingPopups().empty());
        GameManager* runner = GameManager::Existing();
        ASSERT_TRUE(runner);
        EXPECT_TRUE(runner->DragableObjects().empty());
    }

    // What the store holds after level 2 was lost once.
    // The stored loss, the level road in the analytics file, the last start's placement and the
    // last fail's reason.
    void ExpectLevelTwoLostInTheAnalytics(const std::string& placement,
                                          const std::string& reason) const {
        ExpectOneLossOfLevelTwoStored();
        const std::vector<std::string> road = {"start 1", "end 1 won", "start 2", "end 2 lost"};
        EXPECT_EQ(LevelEventsInAnalyticsFile(), road);
        const auto starts = EventsInAnalyticsFile("level_start");
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back().value("param_placement", std::string()), placement);
        const auto fails = EventsInAnalyticsFile("level_fail");
        ASSERT_FALSE(fails.empty());
        EXPECT_EQ(fails.back().value("fail_reason", std::string()), reason);
    }

    static void ExpectOneLossOfLevelTwoStored() {
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 0), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("FailedOnThisLevel", 0), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("WinningStreakOnThisLevel", -1), 0);
        // The lost level is not offered again as a level in progress.
        EXPECT_FALSE(GameData::HasSaveGame());
    }
};

TEST_F(HomeRoadEndToEndTest, WinsLevelOneRelaunchesHomeLosesLevelTwoToTheClockAndGoesHome) {
    WinLevelOne();
    if (HasFatalFailure()) return;
    // The player leaves the app on the clear screen; the next launch of a returning player
    // lands on the home screen.
    engine::PlayerPrefs::Save();  // the store is written when the app is closed
    Restart();
    GameScenes::StartApp();
    ASSERT_TRUE(StepUntil([&] { return OnScreen("Home"); }, 20));
    StateHome* home = Machine()->StateHome.get();
    ASSERT_TRUE(home);
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "2/5");
    ASSERT_TRUE(StepUntil([&] { return !home->AutoShowPopupCheck(); }, 10));

    // Play on home: level 2 starts at once (below the booster selection's level), under the
    // transition, on the level screen.
    ASSERT_TRUE(Click("ButtonPlay"));
    ASSERT_TRUE(StepUntil([] { return BoardDown(1); }, 30));
    EXPECT_TRUE(OnScreen("Game"));
    DismissClockLesson();

    // Nothing is tapped: the clock runs out and the time-up popup offers its continues.
    GameManager* runner = GameManager::Existing();
    const float limit = runner->Clock().GetTimeByLevel(1);
    ASSERT_GT(limit, 0);
    ASSERT_TRUE(StepUntil([&] { return PopupUp("TimeUp"); }, limit + 10));
    DeclineUntilFail();
    if (HasFatalFailure()) return;
    FailToHome();
    if (HasFatalFailure()) return;

    ExpectLevelTwoLostInTheAnalytics("play_home", "time_up");
    if (HasFatalFailure()) return;
    const auto fails = EventsInAnalyticsFile("level_fail");
    EXPECT_EQ(fails.back().value("level", -1), 2);
    const auto ends = EventsInAnalyticsFile("level_end");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back().value("remaining_time", -1), 0);
}

TEST_F(HomeRoadEndToEndTest, NextAfterLevelOnePlaysLevelTwoAtOnceWhichAFullHolderLosesThenHome) {
    WinLevelOne();
    if (HasFatalFailure()) return;
    // The progress bar fills first; the popup takes no input meanwhile.
    StepSeconds(1.5);
    ASSERT_TRUE(Click("Clear/Panel/ButtonNext"));
    // Level 2 follows on the level screen; home is never shown on the way.
    ASSERT_TRUE(StepUntil([] { return BoardDown(1); }, 10));
    EXPECT_TRUE(OnScreen("Game"));
    DismissClockLesson();

    // Tiles of kinds the holder holds fewer than two of, highest first, until it is full
    // without a triple. A tap lands on whatever tile is on top there: a tile whose tap took
    // nothing is not tried again.
    GameManager* runner = GameManager::Existing();
    std::set<const DragableObject*> tried;
    for (int taps = 0; taps < 80 && !PopupUp("TimeUp"); ++taps) {
        std::map<std::string, int> held;
        for (auto& t : runner->Holder().HoldObjects())
            if (t) ++held[t->ObjectData->UniqueID()];
        DragableObject* next = nullptr;
        for (auto& [kind, tiles] : TilesByKind()) {
            if (held[kind] >= 2) continue;
            for (DragableObject* t : tiles) {
                if (runner->IsHeld(t) || runner->Holder().IsQueued(t) || tried.count(t)) continue;
                if (!next || t->transform().position().y > next->transform().position().y) next = t;
            }
        }
        ASSERT_TRUE(next) << "no tile left to take";
        const size_t before = runner->Holder().HoldObjects().size();
        Tap(*next);
        StepSeconds(0.6);
        if (runner->Holder().HoldObjects().size() == before) tried.insert(next);
    }
    ASSERT_TRUE(StepUntil([&] { return PopupUp("TimeUp"); }, 5));
    EXPECT_TRUE(RunnerProbe(runner).isOutOfBox());
    DeclineUntilFail();
    if (HasFatalFailure()) return;
    FailToHome();
    if (HasFatalFailure()) return;

    ExpectLevelTwoLostInTheAnalytics("play_next", "out_of_boxes");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(EventsInAnalyticsFile("OutOfBox").empty());
}

}  // namespace
