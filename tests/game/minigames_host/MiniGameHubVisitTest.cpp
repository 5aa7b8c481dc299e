// A visit to the campaign's linking game from the home hub, in the game scene as the app builds
// it: a row played hides home under the transition and starts the game; the game's way home
// brings home back with the level list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteValues.h"

namespace {

constexpr const char* kRows = "ScreensCanvas/StateSelectFakeAdMGLevel/Panel/Viewport/Content/";

class MiniGameHubVisitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::SetRemoteValue("MiniGameForCampaign", "true", [this] { Step(); });
        engine::PlayerPrefs::SetString("MiniGameForCampaign", "Linking");
        engine::PlayerPrefs::SetInt("level", 1);
        // Nothing else opens over home: no chest due, the day's offers already shown, and the
        // hub's button tutorial done. Nor over the game: level 2's booster tutorial was shown.
        Pellarin::SaveGameManager::instance()->addLevelTutorial(2);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        engine::PlayerPrefs::SetInt(FakeAdMGHomeManager::kTutorialKey, 1);
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        TimeFromEventHelper::OnEventExecute("AutoShowPiggyBank");
        TrackingManager::instance();
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        StepSeconds(2);
        states = StateManager::I();
        hub = FakeAdMGHomeManager::instance();
        ASSERT_TRUE(states && hub && hub->IsEnable());
        ASSERT_FALSE(hub->disableObjects.empty());
        ASSERT_TRUE(hub->mainGameCamera);
    }
    bool HomeShown() const {
        for (const auto& go : hub->disableObjects)
            if (!go || !go->activeSelf()) return false;
        return true;
    }
    bool ListShowing() const { return states->IsPopupShowing("StateSelectFakeAdMGLevel"); }
    void PlayRow(int level) {
        hub->OnMiniGameBtnClick();
        StepSeconds(1);
        ASSERT_TRUE(ListShowing());
        ASSERT_TRUE(
            Click(std::string(kRows) + "Level" + std::to_string(level) + "/UnlockPart/ButtonPlay"));
    }
    static std::vector<std::string> MiniGameEvents() {
        std::vector<std::string> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name.rfind("minigame_", 0) == 0) {
                std::string line = r.name;
                if (auto it = r.params.find("level"); it != r.params.end())
                    line += " " + std::to_string(std::get<int64_t>(it->second));
                out.push_back(line);
            }
        return out;
    }

    StateManager* states = nullptr;
    FakeAdMGHomeManager* hub = nullptr;
};

TEST_F(MiniGameHubVisitTest, ARowPlayedHidesHomeUnderTheTransitionAndTheGamesHomeBringsItBack) {
    PlayRow(2);
    const Pellarin::UserData& record = Pellarin::CurrentUserData();
    EXPECT_EQ(record.currentLevel, 2);
    EXPECT_EQ(record.coinReward, 2);
    ASSERT_TRUE(PellarinManager::IsInstanceValid());
    PellarinManager* board = PellarinManager::I();
    EXPECT_TRUE(board->gameObject().activeInHierarchy());
    // Home goes once the transition covers the screen; the tile game's camera 1.2 s later.
    EXPECT_TRUE(HomeShown());
    StepSeconds(0.6);
    EXPECT_FALSE(ListShowing());
    EXPECT_FALSE(HomeShown());
    StepSeconds(1.0);
    EXPECT_TRUE(hub->mainGameCamera->enabled());
    StepSeconds(0.4);
    EXPECT_FALSE(hub->mainGameCamera->enabled());
    Step(2);
    EXPECT_EQ(MiniGameEvents(), (std::vector<std::string>{"minigame_entry", "minigame_start 2"}));

    ASSERT_TRUE(Click("LinkingGame(Clone)/SafeArea/Top/Home"));
    StepSeconds(0.6);
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(hub->mainGameCamera->enabled());
    EXPECT_FALSE(board->gameObject().activeInHierarchy());
    StepSeconds(1.5);
    EXPECT_TRUE(ListShowing());

    // The entry is sent only the first time.
    ASSERT_TRUE(Click(std::string(kRows) + "Level1/UnlockPart/ButtonPlay"));
    Step(2);
    EXPECT_EQ(MiniGameEvents(),
              (std::vector<std::string>{"minigame_entry", "minigame_start 2", "minigame_start 1"}));
}

TEST_F(MiniGameHubVisitTest, LeavingBeforeTheCameraGoesKeepsTheTileGamesCameraOn) {
    PlayRow(1);
    StepSeconds(0.6);  // covered: home is hidden, the camera's switch is still pending
    ASSERT_FALSE(HomeShown());
    hub->ExitMiniGamePlayScreen({});
    StepSeconds(2);
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(hub->mainGameCamera->enabled());
}

}  // namespace
