#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EndScreensFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/screens/level_end/StatePiggyBankAnimation.h"
#include "game/screens/level_end/StateStarMultiple.h"
#include "support/screens/StarMultipleProbe.h"

namespace screens_end_test {
namespace {

class PiggyTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        piggy = PopupAs<StatePiggyBankAnimation>("StatePiggyBankAnimation");
        ASSERT_NE(piggy, nullptr);
    }
    std::string Counter() const { return piggy->PiggyQuantity->text; }
    StatePiggyBankAnimation* piggy = nullptr;
};

TEST_F(PiggyTest, CountsUpInStepsOfFiveToTheCappedProgress) {
    engine::PlayerPrefs::SetInt("PiggyBankProgress", 580);
    states->LoadPopup("StatePiggyBankAnimation");
    // Stored at once, capped at 600.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PiggyBankProgress", 0), 600);
    EXPECT_EQ(Counter(), "550");
    StepSeconds(0.7);
    EXPECT_EQ(Counter(), "555");
    StepSeconds(0.2);
    EXPECT_EQ(Counter(), "560");
    StepSeconds(2.0);
    EXPECT_EQ(Counter(), "600");
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("StatePiggyBankAnimation"));
    EXPECT_TRUE(Showing("StarMultiple"));
}

TEST_F(PiggyTest, TenCoinsFlyFromTheRightEdgeIntoThePiggyBank) {
    engine::PlayerPrefs::SetInt("PiggyBankProgress", 100);
    states->LoadPopup("StatePiggyBankAnimation");
    ASSERT_TRUE(piggy->CoinEffectParent);
    const engine::Vec3 start = piggy->RightBorder->position();
    const engine::Vec3 end = piggy->InsidePB->position();
    // A flight starts when a coin copy shows under the effect layer; pooled coins fly again.
    int flights = 0;
    std::vector<engine::GameObject*> flying;
    for (int frame = 0; frame < 240; ++frame) {
        std::vector<engine::GameObject*> now;
        for (engine::Transform* child : piggy->CoinEffectParent->gameObject().children())
            if (child->gameObject().activeSelf() &&
                child->gameObject().name() == "CoinTemplate(Clone)")
                now.push_back(&child->gameObject());
        for (engine::GameObject* coin : now) {
            if (std::find(flying.begin(), flying.end(), coin) != flying.end()) continue;
            ++flights;
            const engine::Vec3 at = coin->transform().position();
            EXPECT_LT(engine::Vec3::Distance(at, start), engine::Vec3::Distance(at, end))
                << "flight " << flights;
            ASSERT_NE(coin->GetComponent<engine::ui::Image>(), nullptr);
            EXPECT_EQ(coin->GetComponent<engine::ui::Image>()->sprite.path, "Sprites/UI/coin");
        }
        flying = now;
        Step();
    }
    EXPECT_EQ(flights, StatePiggyBankAnimation::kFlyingCoins);
    EXPECT_FALSE(Logged("cannot be copied"));
}

TEST_F(PiggyTest, AFullPiggyBankGainsNothingAndReadsFull) {
    engine::PlayerPrefs::SetInt("PiggyBankProgress", 600);
    states->LoadPopup("StatePiggyBankAnimation");
    EXPECT_EQ(Counter(), "FULL");
    StepSeconds(1.5);
    EXPECT_EQ(Counter(), "FULL");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PiggyBankProgress", 0), 600);
    StepSeconds(2.0);
    EXPECT_TRUE(Showing("StarMultiple"));
}

TEST_F(PiggyTest, ATapSkipsToTheStarMultiplierWithNoFurtherStep) {
    engine::PlayerPrefs::SetInt("PiggyBankProgress", 100);
    Open("StatePiggyBankAnimation");
    ASSERT_TRUE(Click("StatePiggyBankAnimation/SkipButton"));
    const std::string atTap = Counter();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PiggyBankProgress", 0), 150);
    StepSeconds(4);
    EXPECT_EQ(Counter(), atTap);
    EXPECT_TRUE(Showing("StarMultiple"));
    EXPECT_FALSE(Showing("StatePiggyBankAnimation"));
    // The end call was cancelled: the star multiplier is opened once, not closed again.
    EXPECT_EQ(states->ShowingPopups().size(), 1u);
}

struct ZoneCase {
    float x;
    int multiplier;
};

class StarZones : public testing::TestWithParam<ZoneCase> {};

TEST_P(StarZones, PointerPositionGivesTheZone) {
    EXPECT_EQ(StateStarMultiple::MultipleAt(GetParam().x, 310), GetParam().multiplier)
        << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Scale, StarZones,
                         testing::Values(ZoneCase{-267, 2}, ZoneCase{-234.88f, 2},
                                         ZoneCase{-234.8f, 3}, ZoneCase{-156.8f, 3},
                                         ZoneCase{-156.7f, 4}, ZoneCase{-59.61f, 4},
                                         ZoneCase{-59.5f, 5}, ZoneCase{0, 5}, ZoneCase{59.5f, 5},
                                         ZoneCase{60, 4}, ZoneCase{156.7f, 4}, ZoneCase{156.8f, 3},
                                         ZoneCase{234.8f, 3}, ZoneCase{235, 2}, ZoneCase{267, 2}));

class StarMultipleTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        star = PopupAs<StateStarMultiple>("StarMultiple");
        ASSERT_NE(star, nullptr);
    }
    // Stops the pointer at x.
    void HoldPointerAt(float x) {
        engine::Tweens::KillById("Indicator");
        Probe().Indicator()->SetAnchoredPosition({x, Probe().Indicator()->anchoredPosition.y});
    }
    testing_support::StarMultipleProbe Probe() const {
        return testing_support::StarMultipleProbe(star);
    }
    StateStarMultiple* star = nullptr;
};

TEST_F(StarMultipleTest, PointerSwingsBetweenItsLimitsAndTheLabelFollows) {
    LevelStars::SetStarCount(6);
    Open("StarMultiple");
    EXPECT_EQ(Probe().TextStarQuanlity()->text, "6");
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 150; ++i) {
        Step();
        const float x = Probe().Indicator()->anchoredPosition.x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_GE(lo, Probe().MoveLimit().x - 0.01f);
    EXPECT_LE(hi, Probe().MoveLimit().y + 0.01f);
    EXPECT_GT(hi - lo, 400);
    HoldPointerAt(0);
    Step();
    EXPECT_EQ(Probe().TextMultiple()->text, "Claim x5");
}

TEST_F(StarMultipleTest, IsTitledAndSaysWhatThePointerIsForClearOfIt) {
    Open("StarMultiple");
    StepSeconds(1);
    ASSERT_NE(star->titleDetail.get(), nullptr);
    EXPECT_EQ(star->titleDetail->titleString, "MULTIPLY STARS");
    engine::GameObject* text = engine::GameObject::Find("StarMultiple/Panel/Explanation");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetComponent<engine::ui::Text>()->text.find("video"), std::string::npos);
    // The swinging pointer passes under the words, never over them.
    using engine::ui::RectTransformUtility;
    const engine::Rect words = RectTransformUtility::ScreenRect(*text->rectTransform());
    const engine::Rect pointer = RectTransformUtility::ScreenRect(*Probe().Indicator());
    EXPECT_LE(pointer.y + pointer.height, words.y);
}

TEST_F(StarMultipleTest, ClaimOnceAddsTheStarsCappedAt1000) {
    GameData::SetStarChestProgress(995);
    LevelStars::SetStarCount(12);
    Open("StarMultiple");
    ASSERT_TRUE(Click("StarMultiple/Panel/ButtonClaim"));
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    EXPECT_FALSE(Showing("StarMultiple"));
    // The level's own stars stay as they were.
    EXPECT_EQ(LevelStars::StarCount(), 12);
}

TEST_F(StarMultipleTest, VideoClaimMultipliesByTheZoneUnderTheStoppedPointer) {
    ASSERT_TRUE(RewardedReady());
    GameData::SetStarChestProgress(0);
    engine::PlayerPrefs::SetInt("starVideo3Count", 2);
    LevelStars::SetStarCount(5);
    Open("StarMultiple");
    HoldPointerAt(-200);  // x3
    Step();
    ASSERT_TRUE(Probe().ButtonMultiple()->interactable());
    ASSERT_TRUE(Click("StarMultiple/Panel/ButtonMultiple"));
    StepSeconds(2.0);  // the video plays
    EXPECT_EQ(GameData::GetStarChestProgress(), 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starVideo3Count", 0), 3);
    EXPECT_EQ(Events("StarVideo3_3").size(), 1u);
    StepSeconds(2.0);
    EXPECT_EQ(Probe().TextStarQuanlity()->text, "15");
    EXPECT_FALSE(Showing("StarMultiple"));
}

TEST_F(StarMultipleTest, AFailedVideoResumesThePointer) {
    LevelStars::SetStarCount(5);
    GameData::SetStarChestProgress(0);
    Open("StarMultiple");
    star->OnMultipleClaimClicked();  // no ad stack: the video fails at once
    const float x = Probe().Indicator()->anchoredPosition.x;
    StepSeconds(0.3);
    EXPECT_NE(Probe().Indicator()->anchoredPosition.x, x);
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_TRUE(Showing("StarMultiple"));
}

}  // namespace
}  // namespace screens_end_test
