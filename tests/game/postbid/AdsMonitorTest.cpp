#include <gtest/gtest.h>

#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/Utilities.h"
#include "game/postbid/monitor/AdsMonitor.h"
#include "support/EngineFixture.h"

namespace {

namespace PB = QvxSDK::PostBidSDK;
using PB::AdsMonitorListener;
using PB::AdType;
using PB::BiddingStrategy;
using PB::Partner;
using PB::Status;

class AdsMonitorTest : public testing_support::EngineFixture {
protected:
    PB::AdsMonitor* Make() {
        PB::AdsMonitor::Init();
        return PB::AdsMonitor::Instance();
    }
    static std::string Info(const PB::UIBiddingStrategyStatus* block) {
        return block->textMediationInfo->text;
    }
    static engine::Color Lamp(const engine::Ref<engine::ui::Image>& lamp) { return lamp->color; }
};

TEST_F(AdsMonitorTest, ItStartsHiddenAndReadsEveryFormatsOwnNameBeforeAnyHook) {
    auto* monitor = Make();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(PB::AdsMonitor::Instance(), monitor);
    PB::AdsMonitor::Init();  // a second call makes no second overlay
    EXPECT_EQ(PB::AdsMonitor::Instance(), monitor);
    EXPECT_FALSE(monitor->canvas->enabled());
    EXPECT_FALSE(PB::AdsMonitor::IsShown());
    PB::AdsMonitor::Show();
    EXPECT_TRUE(monitor->canvas->enabled());
    EXPECT_EQ(monitor->textRefreshAdFormatInfo->text,
              "Rewarded: Start wait Rewarded. Next request: Rewarded\n"
              "Interstitial: Start wait Interstitial. Next request: Interstitial\n"
              "Banner: Start wait Banner. Next request: Banner\n");

    AdsMonitorListener::OnUpdateAdFormatRequestInfo().Invoke(AdType::Banner, "3", "12:00:05");
    AdsMonitorListener::OnUpdateBannerRefreshInfo().Invoke(true, 15);
    AdsMonitorListener::OnRemoteConfigUpdated().Invoke(R"({"rv":{}})");
    EXPECT_EQ(monitor->textRefreshAdFormatInfo->text,
              "Rewarded: Start wait Rewarded. Next request: Rewarded\n"
              "Interstitial: Start wait Interstitial. Next request: Interstitial\n"
              "Banner: Start wait 3. Next request: 12:00:05\n");
    EXPECT_EQ(monitor->textBannerRefreshInfo->text,
              "BannerManualEnable: True\nBannerRefreshRate: 15s\n");
    EXPECT_EQ(monitor->textRemoteConfigData->text, R"({"rv":{}})");
}

TEST_F(AdsMonitorTest, AStatusReachesOnlyTheBlockItNames) {
    auto* monitor = Make();
    ASSERT_TRUE(monitor);
    auto* postBid = monitor->postBidUIStatus.get();
    ASSERT_EQ(postBid->postBidUIStatuses.size(), 3u);
    std::vector<std::string> before;
    for (const auto& b : postBid->postBidUIStatuses) before.push_back(Info(b.get()));
    const std::string ownBefore = postBid->textStrategyInfo->text;
    const std::string mediationBefore = Info(monitor->mediationUIStatus.get());

    AdsMonitorListener::OnUpdateBiddingStrategyStatus().Invoke(BiddingStrategy::PostBid,
                                                               Status::Loaded, Partner::Knorex);
    EXPECT_EQ(Info(postBid->postBidUIStatuses[0].get()), before[0]);
    EXPECT_EQ(Info(postBid->postBidUIStatuses[1].get()), "PostBid: Knorex - Status: Loaded");
    EXPECT_EQ(Info(postBid->postBidUIStatuses[2].get()), before[2]);
    EXPECT_EQ(postBid->textStrategyInfo->text, ownBefore);
    EXPECT_EQ(Info(monitor->mediationUIStatus.get()), mediationBefore);

    AdsMonitorListener::OnUpdateBiddingStrategyStatus().Invoke(BiddingStrategy::PostBid,
                                                               Status::Error, Partner::None);
    EXPECT_EQ(postBid->textStrategyInfo->text, "PostBid: Post Bid - Status: Error");
    AdsMonitorListener::GetMediationName().Add([] { return std::string("LevelPlay"); });
    AdsMonitorListener::OnUpdateBiddingStrategyStatus().Invoke(BiddingStrategy::Mediation,
                                                               Status::Loading, Partner::None);
    EXPECT_EQ(Info(monitor->mediationUIStatus.get()), "Mediation: LevelPlay - Status: Loading");

    // A format's status lands in that partner's row of the format, with the time it came.
    AdsMonitorListener::OnUpdateAdFormatStatus().Invoke(BiddingStrategy::PostBid, Partner::Knorex,
                                                        AdType::Rewarded, Status::Loaded, "dsp",
                                                        "0.0125");
    const auto& row = postBid->postBidUIStatuses[1]->adFormatStatuses[2];
    EXPECT_EQ(row->textAdFormat->text, "Ad format: Rewarded");
    EXPECT_EQ(row->textAdNetwork->text, "Ad network: dsp");
    EXPECT_TRUE(std::regex_match(row->textAdStatus->text,
                                 std::regex(R"(Ad status: Loaded \[\d\d:\d\d:\d\d\])")));
    EXPECT_EQ(row->textAdValue->text, "Ad value: 0.0125");
    const auto& other = postBid->postBidUIStatuses[0]->adFormatStatuses[2];
    EXPECT_EQ(other->textAdNetwork->text, "Ad network: ");
}

TEST_F(AdsMonitorTest, TheClockAndLampsRefreshEveryHalfSecondOfGameTime) {
    auto* monitor = Make();
    ASSERT_TRUE(monitor);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, green{0, 1, 0, 1};
    StepSeconds(1.0);
    // No hooks: both lamps stay grey.
    EXPECT_EQ(Lamp(monitor->mediationUIStatus->imageRewardStatus), grey);
    EXPECT_EQ(Lamp(monitor->postBidUIStatus->imageRewardStatus), grey);
    EXPECT_TRUE(std::regex_match(monitor->textCurrentTime->text,
                                 std::regex(R"(Current Time: \d\d:\d\d:\d\d)")));

    bool ready = true;
    AdsMonitorListener::IsMediationRewardReady().Add([&] { return ready; });
    AdsMonitorListener::IsPostBidRewardReady().Add([&] { return !ready; });
    StepSeconds(0.6);
    EXPECT_EQ(Lamp(monitor->mediationUIStatus->imageRewardStatus), green);
    EXPECT_EQ(Lamp(monitor->postBidUIStatus->imageRewardStatus), grey);

    // Stopped game time: nothing refreshes while the device clock goes on.
    const std::string shown = monitor->textCurrentTime->text;
    engine::Time::SetTimeScale(0);
    ready = false;
    StepSeconds(2.5);
    EXPECT_EQ(monitor->textCurrentTime->text, shown);
    EXPECT_EQ(Lamp(monitor->mediationUIStatus->imageRewardStatus), green);
    engine::Time::SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_NE(monitor->textCurrentTime->text, shown);
    EXPECT_EQ(Lamp(monitor->mediationUIStatus->imageRewardStatus), grey);
    EXPECT_EQ(Lamp(monitor->postBidUIStatus->imageRewardStatus), green);
}

}  // namespace
