#include "CrossPromoRig.h"
#include "support/ScriptedRandom.h"

namespace crosspromo_test {
namespace {

class NativeVideoAdTest : public CrossPromoRig {
protected:
    void SetUp() override {
        CrossPromoRig::SetUp();
        player().SetAutoMode(false);
    }
    void LoadRewarded(const std::vector<std::string>& ids,
                      const std::string& package = "com.qorvex.garden") {
        Provide(AdFormat::Rewarded, Record({GameOf(package, 1, ids)}));
        NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, AdFormat::Rewarded);
    }
    void Answer(const std::string& id, const std::string& type) {
        player().Answer(id, type);
        Step(2);
    }
    void Send(const std::string& text) {
        player().Send(NativeRewardedVideo::kDefaultCallbackObject,
                      NativeRewardedVideo::kDefaultCallbackMethod, text);
        Step(2);
    }
};

TEST_F(NativeVideoAdTest, TheWarmWindowWalksThePoolAsLoadsSucceed) {
    LoadRewarded({"c0", "c1", "c2", "c3", "c4"});
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loading);
    ASSERT_EQ(LoadedIdsRequested(), (std::vector<std::string>{"c0", "c1"}));
    const auto load = player().CallsOf("load").front();
    ASSERT_EQ(load.args.size(), 15u);
    EXPECT_TRUE(std::holds_alternative<sdk::NativeActivity>(load.args[0]));
    EXPECT_EQ(Text(load, 3), "https://cdn.example.com/c0.mp4");
    EXPECT_EQ(Text(load, 4), "NativeRewardedVideoListener");
    EXPECT_EQ(Text(load, 5), "OnNativeRewardedEvent");
    EXPECT_EQ(Text(load, 8), "com.qorvex.garden");
    EXPECT_EQ(Text(load, 13), "reward");
    EXPECT_EQ(Text(load, 14), "reward");
    EXPECT_EQ(Text(load, 15), "CrossPromotionAd");

    const struct {
        const char* loaded;
        std::vector<std::string> requestedAfter;
    } steps[] = {
        {"c0", {"c0", "c1"}},
        {"c1", {"c0", "c1", "c2"}},
        {"c2", {"c0", "c1", "c2", "c3"}},
        {"c3", {"c0", "c1", "c2", "c3", "c4"}},
        {"c4", {"c0", "c1", "c2", "c3", "c4"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.loaded);
        Answer(s.loaded, "loaded");
        EXPECT_EQ(LoadedIdsRequested(), s.requestedAfter);
        EXPECT_EQ(NativeRewardedVideo::ActiveId(AdFormat::Rewarded), s.loaded);
        EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);
    }
    EXPECT_TRUE(NativeRewardedVideo::InFlightIds(AdFormat::Rewarded).empty());
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(NativeVideoAdTest, AnEmptyPoolFailsTheLoadOnceWithoutARetry) {
    NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, AdFormat::Interstitial);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "load_failed");
    EXPECT_EQ(seen[0].format, AdFormat::Interstitial);
    EXPECT_EQ(seen[0].message, "Unable to resolve valid creatives from remote config.");
    EXPECT_EQ(seen[0].creativeId, "");
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Interstitial), LoadStatus::Failed);
    EXPECT_FALSE(NativeRewardedVideo::PendingRetry(AdFormat::Interstitial).has_value());
    StepSeconds(70);
    EXPECT_TRUE(player().CallsOf("load").empty());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(NativeVideoAdTest, FailedLoadsWaitLongerEachTimeUntilALoadSucceeds) {
    LoadRewarded({"c0", "c1"});
    const float waits[] = {1, 6, 11, 16, 21, 26, 31};
    for (float wait : waits) {
        SCOPED_TRACE(wait);
        Answer("c0", "load_failed");
        EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Failed);
        EXPECT_EQ(NativeRewardedVideo::PendingRetry(AdFormat::Rewarded), wait);
    }
    // Only the last wait runs: one reload, 31 s after the last failure.
    player().ClearCalls();
    StepSeconds(30.5);
    EXPECT_TRUE(player().CallsOf("load").empty());
    StepSeconds(1);
    EXPECT_EQ(LoadedIdsRequested(), (std::vector<std::string>{"c0", "c1"}));
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loading);

    Answer("c0", "loaded");
    EXPECT_FALSE(NativeRewardedVideo::PendingRetry(AdFormat::Rewarded).has_value());
    NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, AdFormat::Rewarded);
    Answer("c0", "load_failed");
    EXPECT_EQ(NativeRewardedVideo::PendingRetry(AdFormat::Rewarded), 1.0f);
}

TEST_F(NativeVideoAdTest, ALoadFailureWithAReadyCreativeStaysLoadedAndStillRetries) {
    LoadRewarded({"c0", "c1"});
    Answer("c0", "loaded");
    Answer("c1", "load_failed");
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);
    EXPECT_EQ(NativeRewardedVideo::PendingRetry(AdFormat::Rewarded), 1.0f);
    player().ClearCalls();
    StepSeconds(1.5);  // the retry finds the format loaded and leaves it
    EXPECT_TRUE(player().CallsOf("load").empty());
}

TEST_F(NativeVideoAdTest, OneCreativeIsShownAgainAfterCloseAndDroppedAfterAFailedShow) {
    LoadRewarded({"solo"});
    Answer("solo", "loaded");
    NativeRewardedVideo::Show(30, "", "", AdFormat::Rewarded);
    ASSERT_EQ(player().CallsOf("show").size(), 1u);
    Answer("solo", "closed");
    EXPECT_EQ(NativeRewardedVideo::ActiveId(AdFormat::Rewarded), "solo");
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);

    player().ClearCalls();
    player().ClearHeld();
    Answer("solo", "show_failed");
    EXPECT_EQ(LoadedIdsRequested(), std::vector<std::string>{"solo"});  // asked again at once
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Failed);
    EXPECT_EQ(NativeRewardedVideo::PendingRetry(AdFormat::Rewarded), 1.0f);
}

TEST_F(NativeVideoAdTest, AfterAShowTheNextCreativeIsDrawnFromTheOtherLoadedOnes) {
    LoadRewarded({"A", "B", "C"});
    Answer("A", "loaded");
    Answer("B", "loaded");
    Answer("C", "loaded");
    const struct {
        double k;
        const char* next;
    } draws[] = {{0, "B"}, {1, "C"}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.next);
        testing_support::ScriptedRandom script({d.k});
        const CrossPromotionAdEventPayload closed{"closed", "", "A"};
        NativeRewardedVideo::HandleNativeEvent(&closed);
        EXPECT_EQ(NativeRewardedVideo::ActiveId(AdFormat::Rewarded), d.next);
    }
}

TEST_F(NativeVideoAdTest, EventsFindTheirFormatByIdOrByTheOnlyPool) {
    LoadRewarded({"c0", "c1"});
    Send(R"({"type":"loaded"})");  // no id: the only pooled format
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);
    Provide(AdFormat::Interstitial, Record({GameOf("com.q.other", 1, {"i0"})}));
    NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, AdFormat::Interstitial);
    Send(R"({"type":"load_failed","creativeId":" i0 "})");
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Interstitial), LoadStatus::Failed);
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);
    seen.clear();
    Send(R"({"type":"load_failed","message":"m"})");  // two pools, two actives: unresolved
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].format, AdFormat::Rewarded);
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loaded);
}

TEST_F(NativeVideoAdTest, MalformedEventTextsWarnAndDispatchNothing) {
    LoadRewarded({"c0"});
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {"{}", "Received malformed event payload."},
        {"null", "Received malformed event payload."},
        {R"({"type":""})", "Received malformed event payload."},
        {"not json", "Failed to parse event payload. "},
        {R"({"type":5})", "Failed to parse event payload. "},
        {"[1]", "Failed to parse event payload. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        Send(c.text);
        EXPECT_TRUE(Logged(c.warning));
        EXPECT_TRUE(seen.empty());
    }
    EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded), LoadStatus::Loading);
    Send(R"({"type":"download_clicked","creativeId":"c0"})");  // nobody can subscribe to it
    EXPECT_TRUE(seen.empty());
}

TEST_F(NativeVideoAdTest, OnlyHttpsAddressesAndAPackageNameReachThePlayer) {
    struct Case {
        const char* name;
        const char* key;  // in the creative; nullptr: the package name
        const char* value;
        bool kept;
    };
    const Case cases[] = {
        {"all https", "videoUrl", "https://cdn.example.com/v.mp4", true},
        {"http video", "videoUrl", "http://cdn.example.com/v.mp4", false},
        {"file end card", "endCardUrl", "file:///sdcard/x.png", false},
        {"javascript icon", "iconUrl", "javascript:alert(1)", false},
        {"no host", "videoUrl", "https:///v.mp4", false},
        {"space in video", "videoUrl", "https://cdn.example.com/a b.mp4", false},
        {"store address", nullptr, "https://play.example.com/app", false},
        {"one segment", nullptr, "garden", false},
        {"digit start", nullptr, "com.1garden", false},
        {"package", nullptr, "com.qorvex.garden_2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Json creative = Creative("c0");
        std::string package = "com.qorvex.garden";
        if (c.key)
            creative[c.key] = c.value;
        else
            package = c.value;
        Provide(AdFormat::Rewarded, Record({Game(package, 1, {creative})}));
        NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, AdFormat::Rewarded);
        EXPECT_EQ(player().CallsOf("load").size(), c.kept ? 1u : 0u);
        EXPECT_EQ(NativeRewardedVideo::Status(AdFormat::Rewarded),
                  c.kept ? LoadStatus::Loading : LoadStatus::Failed);
    }
}

TEST_F(NativeVideoAdTest, TheLabelEndCardAndSourceIdsReachThePlayerAsSet) {
    NativeRewardedVideo::SetAdLabelText("  \t ");
    EXPECT_EQ(player().Label(), "Ad by Qorvex");
    NativeRewardedVideo::SetAdLabelText("  Ad by Someone ");
    EXPECT_EQ(player().Label(), "Ad by Someone");
    NativeRewardedVideo::SetEndCardFullscreenTapEnabled(false);
    EXPECT_EQ(player().EndCardTap(), false);

    CrossPromotionListener::Parameter::GetSourceAuthId() = [] { return " guid "; };
    LoadRewarded({"c0"});
    NativeRewardedVideo::SetSourceProjectId(" proj ");
    // Overrides as they stand, the auth id (never overridden) as null.
    EXPECT_EQ(player().SourceIds(),
              (std::vector<std::optional<std::string>>{"proj", std::nullopt, std::nullopt}));
    player().ClearCalls();
    Answer("c0", "show_failed");  // the warm window loads c0 again, now with the resolved ids
    ASSERT_EQ(player().CallsOf("load").size(), 1u);
    const auto load = player().CallsOf("load").front();
    EXPECT_EQ(Text(load, 10), "");      // analytics: nothing provided
    EXPECT_EQ(Text(load, 11), "guid");  // auth: the provider's value, trimmed
    EXPECT_EQ(Text(load, 12), "proj");
}

TEST_F(NativeVideoAdTest, AThrowingPlayerCallIsCaughtByTheListenerAndLogged) {
    LoadRewarded({"c0", "c1", "c2"});
    player().ThrowNext("load", 1);
    Send(R"({"type":"loaded","creativeId":"c1"})");  // its warm window asks for c2
    EXPECT_TRUE(Logged("Failed to parse event payload. NativeRewardedVideo.load failed"));
    // c2 was marked in flight before the call failed, so it is not asked for again.
    EXPECT_TRUE(NativeRewardedVideo::InFlightIds(AdFormat::Rewarded).contains("c2"));
}

}  // namespace
}  // namespace crosspromo_test
