// The bottom of the level screen fitted to the device: booster row, holders, combo bar and
// the bottom of the play field.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/ads/BannerCalculator.h"
#include "game/core/data/GameData.h"
#include "game/level/content/BoxManager.h"
#include "game/level/play/runner/GameManager.h"
#include "support/level/GameSceneFixture.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

using engine::Vec3;

class HolderLayoutTest : public testing_support::GameSceneFixture {
protected:
    void TearDown() override {
        engine::Screen::ResetForTests();
        GameSceneFixture::TearDown();
    }
    // Depth on the board of a canvas height, seen at the holder's height.
    float DepthOf(float canvasY) {
        const float d = kCameraHeight - holder7->transform().position().y;
        return camera->ScreenToWorldPoint({engine::Screen::Width() / 2.0f, canvasY, d}).z;
    }
};

struct RatioCase {
    const char* name;
    int width, height;
    float ratio;
};

class RatioTest : public HolderLayoutTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(RatioTest, HoldersScaleWithTheAspectUpToTheCap) {
    const RatioCase c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    runner->FirstUpdateBoosterPosition();
    EXPECT_NEAR(RunnerProbe(runner).ratioScale(), c.ratio, 1e-4f);
    EXPECT_FLOAT_EQ(GameManager::RatioScale, RunnerProbe(runner).ratioScale());
    const Vec3 s7 = holder7->transform().localScale();
    EXPECT_NEAR(s7.x, 0.86020005f * c.ratio, 1e-5f);
    EXPECT_NEAR(s7.z, 0.20881014f * c.ratio, 1e-5f);
    const Vec3 s8 = holder8->transform().localScale();
    EXPECT_NEAR(s8.y, 0.1252679f * c.ratio, 1e-5f);
    EXPECT_EQ(holder7->OriginScale(), s7);
    EXPECT_EQ(holder8->OriginScale(), s8);
}

INSTANTIATE_TEST_SUITE_P(Screens, RatioTest,
                         ::testing::Values(RatioCase{"NineBySixteen", 1080, 1920, 856.125f / 852},
                                           RatioCase{"ThreeByFourCapped", 1536, 2048, 1.15f},
                                           RatioCase{"TallPhone", 1080, 2400,
                                                     1080.0f / 2400 * 1522 / 852}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both holders, each slot with half a slot's pitch either side, stay on the screen, so a tile
// in the first or last slot of the opened eighth slot is seen whole.
TEST_P(RatioTest, EveryHoldersSlotsStayOnTheScreen) {
    const RatioCase c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    runner->FirstUpdateBoosterPosition();
    for (BoxManager* holder : {holder7, holder8}) {
        const size_t n = holder->ListBoxes.size();
        const float first = camera->WorldToScreenPoint(holder->GetPosition(0)).x;
        const float last = camera->WorldToScreenPoint(holder->GetPosition(n - 1)).x;
        const float halfPitch = (last - first) / static_cast<float>(n - 1) / 2;
        EXPECT_GE(first - halfPitch, 0) << n << " slots";
        EXPECT_LE(last + halfPitch, static_cast<float>(c.width)) << n << " slots";
    }
}

TEST_F(HolderLayoutTest, ThreeByFourWouldBeAboutOnePointThreeFourBeforeTheCap) {
    EXPECT_NEAR(3.0f / 4 * 1522 / 852, 1.34f, 0.01f);
    EXPECT_FLOAT_EQ(RunnerProbe::ComputeRatioScale(3, 4), 1.15f);
}

TEST_F(HolderLayoutTest, BoostersSitOnTheBaseLineAndHoldersUnderThem) {
    // The base line is the top of the banner spacer at the bottom of the screen.
    const float y0 = BannerCalculator::kBannerHeight;
    for (auto* b : boosters) {
        EXPECT_FLOAT_EQ(b->anchoredPosition.y, y0 + kBoosterOffset);
        EXPECT_TRUE(b->gameObject().activeSelf());
    }
    EXPECT_FLOAT_EQ(boosters[0]->anchoredPosition.x, -1.5f * 220);
    const float r = DepthOf(y0 + kUnderBoxOffset);
    EXPECT_NEAR(holder7->transform().position().z, r, 1e-3f);
    EXPECT_NEAR(holder8->transform().position().z, r + (kHolder8Depth - kHolder7Depth), 1e-3f);
    EXPECT_FLOAT_EQ(holder7->transform().position().x, 0);
    EXPECT_FLOAT_EQ(holder7->transform().position().y, kHolderHeight);
    EXPECT_NEAR(runner->BotLimit(), DepthOf(y0 + kUnderBoxOffset - 120), 1e-3f);
    EXPECT_NEAR(walls[1]->transform().position().z, runner->BotLimit(), 1e-4f);
    EXPECT_NEAR(walls[3]->transform().position().x, RunnerProbe(runner).screenBounds().x + 2,
                1e-4f);
    EXPECT_NEAR(walls[2]->transform().position().x, -RunnerProbe(runner).screenBounds().x - 2,
                1e-4f);
}

TEST_F(HolderLayoutTest, ComboBarIsMeasuredAndScaledOnceAndFollowsTheHolders) {
    const float ratio = RunnerProbe(runner).ratioScale();
    EXPECT_NEAR(RunnerProbe(runner)._triCalculatorDistantPos7(), kComboBarDepth - kHolder7Depth,
                1e-4f);
    EXPECT_NEAR(RunnerProbe(runner)._triCalculatorDistantPos8(), kComboBarDepth - kHolder8Depth,
                1e-4f);
    EXPECT_NEAR(comboBar->transform().localScale().x, ratio, 1e-5f);
    EXPECT_NEAR(RunnerProbe(runner)._triCalculatorComboBarPos7(),
                (kComboBarDepth - kHolder7Depth) * ratio + holder7->transform().position().z,
                1e-4f);

    engine::Screen::SetSize(1536, 2048);
    runner->FirstUpdateBoosterPosition();
    EXPECT_NEAR(comboBar->transform().localScale().x, ratio, 1e-5f);  // not scaled again
    EXPECT_NEAR(RunnerProbe(runner)._triCalculatorComboBarPos8(),
                (kComboBarDepth - kHolder8Depth) * 1.15f + holder8->transform().position().z,
                1e-4f);
}

TEST_F(HolderLayoutTest, NotchLowersTheBaseLineBy40) {
    engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    runner->FirstUpdateBoosterPosition();
    EXPECT_FLOAT_EQ(boosters[0]->anchoredPosition.y,
                    BannerCalculator::kBannerHeight - 40 + kBoosterOffset);
}

TEST_F(HolderLayoutTest, RemovingAdsPutsTheRowSixtyAboveTheSpacerAtTheNextLayout) {
    EXPECT_FALSE(RunnerProbe(runner).isFirstUpdateBooster_RemoveAdsState());
    GameData::SetRemoveAds();
    EXPECT_FLOAT_EQ(boosters[0]->anchoredPosition.y,
                    BannerCalculator::kBannerHeight + kBoosterOffset);
    runner->FirstUpdateBoosterPosition();
    EXPECT_TRUE(RunnerProbe(runner).isFirstUpdateBooster_RemoveAdsState());
    EXPECT_FLOAT_EQ(boosters[0]->anchoredPosition.y, 60 + kBoosterOffset);
}

TEST_F(HolderLayoutTest, HiddenBoostersAndHoldersComeBackWithTheNextLayout) {
    RunnerProbe(runner).HideBoostersUntilLayout();
    EXPECT_FALSE(boosters[0]->gameObject().activeSelf());
    EXPECT_FALSE(holder7->gameObject().activeSelf());
    EXPECT_TRUE(RunnerProbe(runner).isFirstUpdateBoosterPosition());
    runner->FirstUpdateBoosterPosition();
    EXPECT_TRUE(boosters[0]->gameObject().activeSelf());
}

TEST_F(HolderLayoutTest, CanvasPositionOfAWorldPoint) {
    auto* canvas = canvasObject->rectTransform();
    const Vec3 p{1, 0, 2};
    const Vec3 v = camera->WorldToViewportPoint(p);
    const engine::Vec2 c = GameManager::WorldToCanvasPosition(*canvas, *camera, p);
    EXPECT_NEAR(c.x, v.x * 1080 - 540, 1e-2f);
    EXPECT_NEAR(c.y, v.y * 1920 - 960, 1e-2f);
}

TEST_F(HolderLayoutTest, SlotsPastTheLastGoOnWithTheFirstSpacing) {
    const Vec3 s0 = holder7->GetPosition(0), s1 = holder7->GetPosition(1);
    const Vec3 s7 = holder7->GetPosition(7);
    EXPECT_NEAR(s7.x, s0.x + (s1.x - s0.x) * 7, 1e-4f);
    EXPECT_NEAR(s7.z, s0.z, 1e-4f);
}

TEST_F(HolderLayoutTest, TopLimitIsComputedOnce) {
    const float top = runner->TopLimit();
    EXPECT_GT(top, 0);
    camera->transform().SetPosition({0, kCameraHeight, 3});
    EXPECT_FLOAT_EQ(runner->TopLimit(), top);
}

}  // namespace
