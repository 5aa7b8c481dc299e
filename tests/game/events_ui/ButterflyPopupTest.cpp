// The butterfly challenge at home: the main popup's rules of its own, its gift boxes and play
// button, the rules that open it by itself and the button that opens it by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/ui/UiDriver.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/ui/ButterflyChallengeOfferButtonGeneral.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyMainPopup.h"
#include "game/events/challenges/ui/ButterflyPopupManager.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "tests/game/events_ui/ButterflyFixture.h"

namespace {

using namespace butterfly_test;
namespace BC = QVXGameEvent::ButterflyChallenge;
namespace Rules = BC::MainPopupRules;

TEST(ButterflyMainPopupRules, TheBarFillsWithinTheCurrentCheckpointsStretch) {
    const std::vector<float> percents{0.2f, 0.5f, 0.8f};
    struct Case {
        std::optional<int32_t> index;
        int32_t current, target;
        float fill;
    };
    const Case cases[] = {
        {2, 5, 10, 0.65f},           // halfway from 0.5 to 0.8
        {0, 3, 6, 0.1f},             // the first stretch starts at 0
        {1, 0, 4, 0.2f},             // nothing yet: the previous checkpoint's mark
        {std::nullopt, 0, 0, 1.0f},  // every checkpoint full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index.value_or(-1));
        EXPECT_NEAR(Rules::TargetFill(percents, c.index, c.current, c.target), c.fill, 1e-5f);
    }
}

TEST(ButterflyMainPopupRules, TheSentenceTakesTheNumberAtItsWord) {
    const std::string pattern = "Collect 0 more butterflies";
    EXPECT_EQ(Rules::CollectSentence(pattern, 1, 7), "Collect 7 more butterflies");
    EXPECT_EQ(Rules::CollectSentence(pattern, 0, 3), "3 0 more butterflies");
    EXPECT_EQ(Rules::CollectSentence(pattern, 4, 7), pattern) << "past the words: unchanged";
    EXPECT_EQ(Rules::CollectSentence(pattern, -1, 7), pattern);
}

class ButterflyAtHome : public ButterflyChallengeFixture {
protected:
    // Butterflies collected in one won level.
    void WinWith(int butterflies) {
        GameEventManager::I()->OnPlayGame();
        for (int i = 0; i < butterflies; ++i) Collect();
        GameEventManager::I()->OnCompleteLevel();
    }
    BC::MainPopup* Popup() const {
        for (auto* p : engine::FindObjectsOfType<BC::MainPopup>())
            if (p->gameObject().activeInHierarchy()) return p;
        return nullptr;
    }
    std::vector<BC::BCCheckPointMono*> Boxes() const {
        std::vector<BC::BCCheckPointMono*> out;
        for (auto* b : engine::FindObjectsOfType<BC::BCCheckPointMono>())
            if (b->gameObject().activeInHierarchy()) out.push_back(b);
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->checkpointIndex < b->checkpointIndex; });
        return out;
    }
    bool ClickOn(engine::GameObject* go) {
        if (!go || !engine::ui::ClickObject(*go)) return false;
        Step(2);
        return true;
    }
    int Tracked(const std::string& line) const {
        return static_cast<int>(std::count(host->tracked.begin(), host->tracked.end(), line));
    }
};

TEST_F(ButterflyAtHome, TheHomeButtonOpensTheTrackWithABoxPerCheckpoint) {
    Build(1, {2, 5, 5});
    WinWith(2);
    GameEventManager::I()->OnEnterHome(1);
    ASSERT_TRUE(slot->activeSelf()) << "a running season shows the button";
    BC::HomeButton* button = event->GetHomeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->availableUiGroup->activeSelf());
    EXPECT_FALSE(button->timer->textTimeLeft->text.empty()) << "the countdown runs";

    ASSERT_TRUE(ClickOn(&button->gameObject()));
    BC::MainPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Reached and not claimed: glowing with its claim button; the others closed.
    EXPECT_TRUE(boxes[0]->buttonClaim->activeSelf());
    EXPECT_TRUE(boxes[0]->glowGiftSprite->activeSelf());
    EXPECT_FALSE(boxes[1]->buttonClaim->activeSelf());
    EXPECT_EQ(boxes[1]->giftImage->sprite, boxes[1]->closeGiftSprite);
    EXPECT_EQ(popup->progressText->text, "Collect 5 more butterflies to open the next gift");
    EXPECT_EQ(popup->mainBtnUpdater->buttonText->text, "CONTINUE");
    StepSeconds(0.6);
    EXPECT_NEAR(popup->progressBar->fillAmount(), popup->checkpointPercentList[0], 1e-3f);

    // The box grants its rewards at once and stores the claim.
    ASSERT_TRUE(ClickOn(boxes[0]->buttonClaim.get()));
    StepSeconds(2.5);
    ASSERT_FALSE(host->granted.empty());
    EXPECT_EQ(host->granted.back().rewards, (GameEventRewards{{"C", 50}}));
    EXPECT_EQ(boxes[0]->giftImage->sprite, boxes[0]->openGiftSprite);
    EXPECT_TRUE(boxes[0]->checkMark->activeSelf());
    EXPECT_FALSE(boxes[0]->buttonClaim->activeSelf());
    EXPECT_EQ(Tracked(R"(gowClaim{"checkpoint":1})"), 1);
    const auto& status =
        QVXGameEvent::ButterflyChallenge::UserProgress::Instance().CheckPointsStatus();
    ASSERT_FALSE(status.empty());
    EXPECT_TRUE(status[0].claimed);
    EXPECT_FALSE(event->NeedToBackHome()) << "nothing is left to claim";
}

TEST_F(ButterflyAtHome, AFullTrackClaimsEveryReachedBoxInOnePanelThenReadsFinished) {
    Build(1, {1, 1});
    WinWith(2);
    GameEventManager::I()->OnEnterHome(1);
    EXPECT_TRUE(event->NeedToBackHome());
    ASSERT_TRUE(ClickOn(&event->GetHomeButton()->gameObject()));
    BC::MainPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mainBtnUpdater->buttonText->text, "FINISH");
    EXPECT_EQ(popup->progressText->text, "") << "nothing left to collect";

    ASSERT_TRUE(ClickOn(&popup->mainBtnUpdater->gameObject()));
    EXPECT_FALSE(popup->mainPanel->activeSelf()) << "hidden while the rewards are claimed";
    StepSeconds(0.3);
    ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
    StepSeconds(1.5);
    ASSERT_EQ(host->granted.size(), 1u);
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"C", 100}}));
    EXPECT_EQ(Tracked(R"(gowClaim{"checkpoint":1})"), 1);
    EXPECT_EQ(Tracked(R"(gowClaim{"checkpoint":2})"), 1);
    EXPECT_EQ(Popup(), nullptr) << "the popup closed";
    EXPECT_TRUE(event->CheckPointManager()->IsClaimAll());
    EXPECT_FALSE(event->CheckAutoShow(2)) << "a claimed track opens nothing by itself";

    ASSERT_TRUE(ClickOn(&event->GetHomeButton()->gameObject()));
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mainBtnUpdater->buttonText->text, "FINISHED");
    EXPECT_FALSE(popup->mainBtnUpdater->mainButton->IsInteractable());
}

TEST_F(ButterflyAtHome, ThePopupOpensItselfOnceADayAndOnceForEachNewCheckpoint) {
    Build(1, {2, 5});
    // A player past the start level, on the run's first home entry: the daily rule.
    ASSERT_TRUE(event->CheckAutoShow(0));
    event->Show();
    ASSERT_NE(Popup(), nullptr);
    Popup()->Close();
    EXPECT_FALSE(event->CheckAutoShow(0)) << "stamped by the popup: not again today";
    EXPECT_FALSE(event->CheckAutoShow(1)) << "the first checkpoint opens nothing";
    WinWith(2);
    GameEventManager::I()->OnEnterHome(2);
    GameEventManager::I()->CheckRewardsOnButtonAtHome(nullptr);
    StepSeconds(1.2);
    EXPECT_TRUE(event->CheckAutoShow(2)) << "the second checkpoint is current";
    event->Show();
    ASSERT_NE(Popup(), nullptr);
    Popup()->Close();
    EXPECT_FALSE(event->CheckAutoShow(3)) << "once";
}

TEST_F(ButterflyAtHome, BelowTheStartLevelTheButtonShowsTheLock) {
    Build(12);
    GameEventManager::I()->OnEnterHome(1);
    BC::HomeButton* button = event->GetHomeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_TRUE(button->unavailableUiGroup->activeSelf());
    EXPECT_FALSE(button->availableUiGroup->activeSelf());
    EXPECT_EQ(button->textLevelToUnlock->text, "UNLOCK AT\nLEVEL 12");
    EXPECT_FALSE(button->Button()->IsInteractable());
    EXPECT_FALSE(event->CheckAutoShow(0));
}

}  // namespace

namespace {

TEST_F(ButterflyAtHome, TheInfoPanelFadesInItsPicturesOneByOneAndATapClosesIt) {
    Build(1, {2, 5});
    GameEventManager::I()->OnEnterHome(1);
    ASSERT_TRUE(ClickOn(&event->GetHomeButton()->gameObject()));
    BC::MainPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ButterflyChallengePanelInfo(), nullptr) << "made on first use";
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        engine::Transform* button = popup->transform().Find("MainPanel/ButtonInfo");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(ClickOn(&button->gameObject()));
        BC::InfoPopup* info = popup->ButterflyChallengePanelInfo();
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->images.size(), 3u);
        ASSERT_TRUE(info->imageOverlay->gameObject().activeInHierarchy());
        StepSeconds(0.25);
        EXPECT_NEAR(info->imageOverlay->color.a, 0.98f, 1e-3f);
        EXPECT_FLOAT_EQ(info->images[0]->transform().localScale().x, 0.0f);
        StepSeconds(0.15);
        EXPECT_GT(info->images[0]->transform().localScale().x, 0.0f) << "the first after 0.3 s";
        EXPECT_FLOAT_EQ(info->images[2]->transform().localScale().x, 0.0f);
        StepSeconds(1.1);
        for (const auto& image : info->images)
            EXPECT_NEAR(image->transform().localScale().x, 1.0f, 1e-3f);
        EXPECT_FLOAT_EQ(info->maskableGraphics[0]->color.a, 1.0f) << "the title at its own alpha";

        ASSERT_TRUE(ClickOn(&info->imageOverlay->gameObject()));
        StepSeconds(0.3);
        EXPECT_FALSE(info->imageOverlay->gameObject().activeSelf());
        EXPECT_NEAR(info->maskableGraphics[0]->color.a, 0.0f, 1e-3f);
        EXPECT_EQ(Popup(), popup) << "the main popup stays open under it";
    }
}

}  // namespace

namespace {

// A tap on a gift lists its rewards in a bubble beside the gift, not over it.
TEST_F(ButterflyAtHome, AGiftsRewardListOpensAboveTheGiftWithoutCoveringIt) {
    Build(1, {2, 5, 9});
    QVXGameEvent::ToolTip::GameEventToolTipLoader::Create(nullptr, 70);
    GameEventManager::I()->OnEnterHome(1);
    ASSERT_TRUE(ClickOn(&event->GetHomeButton()->gameObject()));
    StepSeconds(1);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (auto* box : boxes) {
        SCOPED_TRACE(box->checkpointIndex);
        ASSERT_TRUE(ClickOn(&box->giftImage->gameObject()));
        StepSeconds(0.5);
        auto* tip = QVXGameEvent::ToolTip::GameEventToolTip::Instance();
        ASSERT_TRUE(tip->IsShown());
        const auto [giftLo, giftHi] = events_ui::WorldYSpan(*box->giftImage->rectTransform());
        const auto [bubbleLo, bubbleHi] = events_ui::WorldYSpan(*tip->rectTransformBackground);
        EXPECT_GE(bubbleLo, giftHi) << "the list stays clear of the gift";
        const auto [arrowLo, arrowHi] = events_ui::WorldYSpan(*tip->transformArrow);
        EXPECT_GE(arrowLo, giftHi - 1) << "its arrow points down at the gift";
    }
}

TEST_F(ButterflyAtHome, OfferSlotsRegisterButStayHiddenAndTakeNoRoom) {
    Build(1, {2, 5});
    GameEventManager::I()->OnEnterHome(1);
    struct Case {
        const char* name;
        BC::OfferButtonType type;
    };
    const Case cases[] = {{"home", BC::OfferButtonType::InHome},
                          {"shop", BC::OfferButtonType::InShop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::CreateUI(c.name, slot->transform().parent());
        auto* node = go->AddComponent<BC::ButterflyChallengeOfferButtonGeneral>();
        node->offerButtonType = c.type;
        node->layoutElement = go->AddComponent<engine::ui::LayoutElement>();
        ASSERT_TRUE(node->OnShow());
        EXPECT_TRUE(node->DidSetup());
        EXPECT_TRUE(node->Initialized()) << "told its template by the running season";
        EXPECT_EQ(node->Instance(), nullptr);
        EXPECT_TRUE(node->layoutElement->ignoreLayout);
        GameEventManager::I()->OnEnterHome(2);
        EXPECT_EQ(node->Instance(), nullptr) << "a home entry asks to show: still nothing";
        EXPECT_TRUE(node->layoutElement->ignoreLayout);
    }
}

}  // namespace
