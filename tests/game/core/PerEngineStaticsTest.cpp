// Class-wide state of the game kept per engine: whatever a session changes, a new engine (a
// relaunch, or the next test) starts from the field's first value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/loader/SceneLoader.h"
#include "game/core/utils/QorvexLibs/Utilities.h"
#include "game/core/utils/ScreenScale.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/core/utils/Utility.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/tiles/DragableShadowCuber.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/boosters/StateUnlockBooster.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

const Case kCases[] = {
    {"holder ratio", [] { LevelBoard::RatioScale = 2.5f; },
     [] { return LevelBoard::RatioScale == 1.0f; }},
    {"pause lock", [] { GameManager::disablePause = true; },
     [] { return !GameManager::disablePause; }},
    {"level trees read", [] { JsonConfigLevelManager::DefaultDataLoaded = true; },
     [] { return !JsonConfigLevelManager::DefaultDataLoaded; }},
    {"shadow cube origin",
     [] {
         DragableShadowCuber::isFirstSpawn = false;
         DragableShadowCuber::originScale = {2, 2, 2};
     },
     [] {
         return DragableShadowCuber::isFirstSpawn &&
                DragableShadowCuber::originScale == engine::Vec3{1, 1, 1};
     }},
    {"play placement", [] { LevelEvents::playPlacement = "replay"; },
     [] { return StateBoosterSelection::Play_Placement == "play_home"; }},
    {"pre-level close button and cancel",
     [] {
         StateBoosterSelection::ActiveCloseButton = true;
         StateBoosterSelection::CancelAction = [] {};
     },
     [] {
         return !StateBoosterSelection::ActiveCloseButton && !StateBoosterSelection::CancelAction;
     }},
    {"unlocked booster", [] { StateUnlockBooster::CurrentUnlockedBooster = BoosterType::Hint; },
     [] { return StateUnlockBooster::CurrentUnlockedBooster == BoosterType::Freeze; }},
    {"connectivity gate",
     [] {
         testing_support::RemoteConfigProbe::Values().ConnectivityGateSwitch = true;
         ForceInternetChecker::IsShowingPopup = true;
     },
     [] {
         return !ForceInternetChecker::ForceInternetToPlay && !ForceInternetChecker::IsShowingPopup;
     }},
    {"save path", [] { AFramework::Utility::sSavePath = "/elsewhere"; },
     [] { return AFramework::Utility::sSavePath.empty(); }},
    {"terms panel", [] { SceneLoader::IsShowAgreeTerm = false; },
     [] { return SceneLoader::IsShowAgreeTerm; }},
    {"screen ratio", [] { ScreenScale::_ratioScale = 3; },
     [] { return ScreenScale::_ratioScale == 1; }},
    {"grey scratch colour",
     [] {
         QorvexLibs::Utilities::tempColor = engine::Color{0, 0, 0, 1};
     },
     [] { return QorvexLibs::Utilities::tempColor == engine::Color::White(); }},
    {"app-open session flag", [] { GameEventLog::sessionFlag = false; },
     [] { return GameEventLog::sessionFlag; }},
    {"merge-game ad counter", [] { AdBreakCountDown::IntersTimeCounterInMergeGame = 5; },
     [] { return AdBreakCountDown::IntersTimeCounterInMergeGame == 0; }},
    {"ads pause", [] { AdsManager::isPause = true; }, [] { return !AdsManager::isPause; }},
    {"reward clock",
     [] {
         MetaLayer::DailyReward::TimeFromEventHelper::GetCurrentDateTime = [] {
             return engine::DateTime();
         };
     },
     [] { return !MetaLayer::DailyReward::TimeFromEventHelper::GetCurrentDateTime; }},
};

class PerEngineStaticsTest : public testing_support::EngineFixture {};

TEST_F(PerEngineStaticsTest, ANewEngineStartsEachFromItsFirstValue) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.atStart());
        c.change();
        EXPECT_FALSE(c.atStart());
    }
    Restart();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.atStart());
    }
}

TEST_F(PerEngineStaticsTest, ThePlacementAliasIsTheRunnersPlacement) {
    LevelEvents::playPlacement = "restart";
    EXPECT_EQ(StateBoosterSelection::Play_Placement, "restart");
    StateBoosterSelection::Play_Placement = "play_next";
    EXPECT_EQ(LevelEvents::playPlacement, "play_next");
}

}  // namespace
