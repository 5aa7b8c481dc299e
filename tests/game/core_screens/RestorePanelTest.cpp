#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/overlays/RestorePanelForOfflineAds.h"
#include "support/EngineFixture.h"

namespace {

class RestorePanelTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        panel = RestorePanel::instance();
    }
    std::string Status() const { return panel->txtRestoreStatus->text; }
    bool TextAndSpinnerShown() const {
        return panel->txtRestoreStatus->gameObject().activeSelf() &&
               panel->imgLoading->gameObject().activeSelf();
    }
    RestorePanel* panel = nullptr;
};

TEST_F(RestorePanelTest, StartsClosedWithItsLayout) {
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(panel->_panelTV->activeSelf());
    EXPECT_TRUE(TextAndSpinnerShown());
    EXPECT_EQ(panel->root->parentObject(), &panel->gameObject());
    panel->Show("LOADING");
    EXPECT_EQ(engine::GameObject::Find("RestorePanelRoot"), panel->root.get());
}

TEST_F(RestorePanelTest, LoadingClosedWithAMessageShowsItForTwoSeconds) {
    GameEventLog::sessionFlag = true;
    panel->Show("LOADING");
    EXPECT_FALSE(GameEventLog::sessionFlag);
    EXPECT_TRUE(panel->IsStarted());
    panel->Hide("Please check\nyour internet connection");
    EXPECT_FALSE(panel->IsStarted());
    EXPECT_EQ(Status(), "Please check\nyour internet connection");
    StepSeconds(1.9);
    EXPECT_TRUE(panel->IsShowing());
    StepSeconds(0.2);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(RestorePanelTest, HideLeavesOverlaysThatAreNotWaits) {
    for (const char* text : {"Loading...", "AD BREAK..."}) {
        GameEventLog::sessionFlag = true;
        panel->Show(text);
        EXPECT_TRUE(GameEventLog::sessionFlag) << text;
        panel->Hide("NO INTERNET");
        StepSeconds(3);
        EXPECT_TRUE(panel->IsShowing()) << text;
        panel->InstantHide();
        EXPECT_FALSE(panel->IsShowing()) << text;
    }
    EXPECT_TRUE(Logged("RestorePanel Hide 1"));
}

TEST_F(RestorePanelTest, AWaitLeftOpenTimesOutOnRealTime) {
    engine::Time::SetTimeScale(0);
    panel->Show("LOADING AD...");
    StepSeconds(RestorePanel::kTimeOutSeconds - 0.5);
    EXPECT_EQ(Status(), "LOADING AD...");
    StepSeconds(1.0);
    EXPECT_EQ(Status(), "TIME OUT");
    EXPECT_TRUE(panel->IsShowing());
    StepSeconds(2.1);
    EXPECT_FALSE(panel->IsShowing());
    engine::Time::SetTimeScale(1);
}

TEST_F(RestorePanelTest, AdBreakFillStartsAfterPointThreeAndIsFullPointNineLater) {
    panel->Show("AD BREAK...");
    EXPECT_TRUE(panel->_panelTV->activeSelf());
    EXPECT_FALSE(TextAndSpinnerShown());
    StepSeconds(0.28);
    EXPECT_FLOAT_EQ(panel->_imgProgress->fillAmount(), 0.0f);
    StepSeconds(0.47);
    EXPECT_NEAR(panel->_imgProgress->fillAmount(), 0.5f, 0.05f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->_imgProgress->fillAmount(), 1.0f);

    panel->InstantHide();
    panel->Show("Loading...");  // a plain text after an ad break: text and spinner again
    EXPECT_TRUE(TextAndSpinnerShown());
    EXPECT_FALSE(panel->_panelTV->activeSelf());
}

TEST_F(RestorePanelTest, ShowCancelsTheDelayedCloseOfAnEarlierHide) {
    panel->Show("LOADING");
    panel->Hide("NO INTERNET");
    StepSeconds(1.0);
    panel->Show("LOADING");
    StepSeconds(1.5);  // past the earlier close
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(Status(), "LOADING");
    EXPECT_TRUE(panel->IsStarted());
    panel->Hide("done");
    StepSeconds(2.1);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(RestorePanelTest, OfflineAdsAmounts) {
    auto* block = panel->_restorePanelForOfflineAds.get();
    panel->Show("LOADING AD...");
    panel->SetAmountForOfflineAds(0, 5);
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_FALSE(block->coinsText->gameObject().parentObject()->activeSelf());
    EXPECT_TRUE(block->starsText->gameObject().parentObject()->activeSelf());
    EXPECT_EQ(block->starsText->text, "+5");
    EXPECT_TRUE(Logged("SetAmountForOfflineAds: coin = 0, star = 5"));

    panel->SetAmountForOfflineAds(0, 0);
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_TRUE(Logged("SetAmountForOfflineAds: coin <= 0 && star <= 0"));

    panel->SetAmountForOfflineAds(30, 2);
    panel->InstantHide();  // a close hides and forgets the block
    EXPECT_FALSE(block->gameObject().activeSelf());
}

TEST_F(RestorePanelTest, OfflineAdsWithoutTheBlockLogs) {
    panel->_restorePanelForOfflineAds.reset();
    panel->SetAmountForOfflineAds(10, 0);
    EXPECT_TRUE(Logged("SetAmountForOfflineAds: RestorePanelForOfflineAds is null"));
}

TEST_F(RestorePanelTest, FillImageAndStatusUpdates) {
    panel->Show("Loading...");
    panel->UpdateStatus("Almost there");
    EXPECT_EQ(Status(), "Almost there");
    panel->UpdateFillImage(0.25f);
    EXPECT_FLOAT_EQ(panel->_imgProgress->fillAmount(), 0.25f);
    EXPECT_TRUE(Logged("RestorePanel - percent 0.25"));
}

}  // namespace
