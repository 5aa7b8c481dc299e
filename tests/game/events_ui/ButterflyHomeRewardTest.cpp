// The butterfly challenge's return to the home screen: the badge of butterflies collected in the
// won levels flies into the button before anything else opens, the double-collect booster
// doubles what the levels add, and the season's end waits for that greeting before the rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyHomeRewardAnimator.h"
#include "tests/game/events_ui/ButterflyFixture.h"

namespace {

using namespace butterfly_test;
namespace BC = QVXGameEvent::ButterflyChallenge;

class ButterflyHomeReward : public ButterflyChallengeFixture {
protected:
    void WinWith(int butterflies) {
        GameEventManager::I()->OnPlayGame();
        for (int i = 0; i < butterflies; ++i) Collect();
        GameEventManager::I()->OnCompleteLevel();
    }
    BC::ObjectIcon* Badge() const {
        BC::HomeRewardPanel* panel = event->homeRewardAnimator->Panel();
        return panel ? panel->ObjectIcon2() : nullptr;
    }
    int Progress() { return event->CheckPointManager()->CurrentCheckPoint()->Progress().Current(); }
};

TEST_F(ButterflyHomeReward, TheBadgeFliesIntoTheButtonThenTheHomeGoesOn) {
    Build(1, {10});
    WinWith(2);
    WinWith(1);
    GameEventManager::I()->OnEnterHome(1);
    ASSERT_TRUE(event->homeRewardAnimator->IsAnimationPending());
    EXPECT_FALSE(event->CheckAutoShow(0)) << "the greeting comes before the popup";
    int done = 0, homeGoesOn = 0;
    BC::HomeRewardAnimator::OnDoneAnimationEvent().AddListener(event, [&done] { ++done; });
    GameEventManager::I()->CheckRewardsOnButtonAtHome([&homeGoesOn] { ++homeGoesOn; });
    BC::ObjectIcon* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(event->homeRewardAnimator->IsAnimating());
    StepSeconds(0.1);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "the flight waits 0.2 s";
    StepSeconds(0.25);
    ASSERT_TRUE(badge->gameObject().activeSelf());
    EXPECT_EQ(badge->ObjectCount()->text, "+3") << "both levels since the last visit";
    EXPECT_EQ(homeGoesOn, 0);
    StepSeconds(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(homeGoesOn, 1) << "the manager is told once the badge has landed";
    EXPECT_FALSE(badge->gameObject().activeSelf());
    EXPECT_FALSE(event->homeRewardAnimator->IsAnimating());
    EXPECT_FALSE(event->homeRewardAnimator->IsAnimationPending());
    EXPECT_TRUE(event->CheckAutoShow(0)) << "then the popup may open";

    // A visit with nothing collected has no greeting and holds nothing up.
    GameEventManager::I()->CheckRewardsOnButtonAtHome([&homeGoesOn] { ++homeGoesOn; });
    EXPECT_EQ(homeGoesOn, 2);
    StepSeconds(1.5);
    EXPECT_EQ(done, 1);
}

TEST_F(ButterflyHomeReward, TheBadgeComesInFromItsSideAndLeavesIntoTheButton) {
    Build(1, {10});
    struct Case {
        bool rightSide;
        float start, rest, leave;
    };
    const Case cases[] = {{false, 120, 60, -70}, {true, -120, -60, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightSide ? "right side" : "left side");
        auto* go = engine::GameObject::CreateUI("Badge", &slot->transform());
        auto* badge = go->AddComponent<BC::ObjectIcon>();
        badge->canvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
        badge->animationOnRightSide = c.rightSide;
        auto* button = slot->rectTransform();
        int landed = 0;
        badge->PlayAnimation(button, [&landed] { ++landed; });
        EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition.x, c.start);
        EXPECT_FLOAT_EQ(badge->canvasGroup->alpha, 0);
        StepSeconds(0.4);
        EXPECT_NEAR(go->rectTransform()->anchoredPosition.x, c.rest, 0.5f);
        EXPECT_NEAR(badge->canvasGroup->alpha, 1, 1e-3f);
        StepSeconds(0.43);
        EXPECT_EQ(landed, 0);
        EXPECT_LT(button->localScale().x, 1.0f) << "the button gives a bump as the badge hits";
        StepSeconds(0.2);
        EXPECT_EQ(landed, 1);
        EXPECT_NEAR(go->rectTransform()->anchoredPosition.x, c.leave, 0.5f);
        EXPECT_NEAR(badge->canvasGroup->alpha, 0, 1e-3f);
        EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
        engine::GameObject::Destroy(go);
    }
}

TEST_F(ButterflyHomeReward, TheDoubleCollectBoosterOfTheFirstLevelDoublesUntilTheNextVisit) {
    Build(1, {50});
    WinWith(2);
    EXPECT_EQ(Progress(), 2) << "no booster";
    GameEventManager::I()->OnEnterHome(1);
    BC::TimeBoosterData::ExtendExpireTime("DC", 30);
    ASSERT_TRUE(BC::TimeBoosterData::IsActive("DC"));
    WinWith(2);
    EXPECT_EQ(Progress(), 6);
    EXPECT_EQ(event->homeRewardAnimator->MultiplyBonus(), 2);
    WinWith(1);
    EXPECT_EQ(Progress(), 8);
    BC::TimeBoosterData::Clear();
    WinWith(1);
    EXPECT_EQ(Progress(), 10) << "kept from the first level until the next home visit";
    GameEventManager::I()->OnEnterHome(2);
    WinWith(1);
    EXPECT_EQ(Progress(), 11) << "a new visit reads the booster again";
}

TEST_F(ButterflyHomeReward, TheSeasonsEndWaitsForTheGreetingThenRebuildsTheButton) {
    Build(1, {10});
    WinWith(2);
    GameEventManager::I()->OnEnterHome(1);
    engine::Ref<BC::HomeButton> before(event->GetHomeButton());
    ASSERT_TRUE(before);
    BC::DateTimeEventManager::OnEndChallenge().Invoke();
    StepSeconds(1.5);
    EXPECT_TRUE(before) << "no rebuild while the greeting is pending";
    EXPECT_TRUE(before->Button()->IsInteractable());

    GameEventManager::I()->CheckRewardsOnButtonAtHome(nullptr);
    StepSeconds(1.2);
    EXPECT_FALSE(before->Button()->IsInteractable()) << "closed once the greeting ended";
    StepSeconds(1.2);
    EXPECT_FALSE(before) << "the old button went with the rebuild";
    ASSERT_NE(event->GetHomeButton(), nullptr) << "the season still running makes a new one";
    EXPECT_TRUE(event->GetHomeButton()->Button()->IsInteractable());
}

TEST_F(ButterflyHomeReward, PausedAtHomeTheButtonReadsOfflineUntilASecondAfterResume) {
    Build(1, {10});
    GameEventManager::I()->OnEnterHome(1);
    BC::HomeButton* button = event->GetHomeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->availableUiGroup->activeSelf());
    engine().SendApplicationPause(true);
    EXPECT_TRUE(button->offlineUiGroup->activeSelf());
    EXPECT_FALSE(button->Button()->IsInteractable());
    engine().SendApplicationPause(false);
    StepSeconds(0.5);
    EXPECT_TRUE(button->offlineUiGroup->activeSelf());
    StepSeconds(0.7);
    EXPECT_TRUE(button->availableUiGroup->activeSelf());
    EXPECT_FALSE(button->offlineUiGroup->activeSelf());
    EXPECT_TRUE(button->Button()->IsInteractable());
}

}  // namespace
