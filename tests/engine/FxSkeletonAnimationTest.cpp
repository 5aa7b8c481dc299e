/*
 * Plays named animations on the tracks of a SkeletonAnimation and checks which events come, in
 * what order and at what track time. The fixture builds a skeleton with three short animations and
 * has the state's listeners write to one log, which Take reads and empties, so each check sees
 * only what happened since the last. Time moves only through StepSeconds; Start and End also come
 * directly from the calls that change a track. The last tests cover reading animation data from
 * JSON, skins, tint and rebuilding the skeleton.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FxSkeletonAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the game object below is created in the engine
        // it prepares.
        EngineFixture::SetUp();
        auto data = std::make_shared<SkeletonData>();
        data->AddAnimation("Start", 0.5f);
        data->AddAnimation("IDLE", 0.25f);
        data->AddAnimation("End", 0.4f);
        skeleton = GameObject::Create("Cover")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        // The state's listeners record "name:event"; entries add "entry " in front of theirs.
        auto& st = skeleton->AnimationState();
        st.Start = [this](TrackEntry& e) { log.push_back(e.animationName() + ":Start"); };
        st.Complete = [this](TrackEntry& e) { log.push_back(e.animationName() + ":Complete"); };
        st.End = [this](TrackEntry& e) { log.push_back(e.animationName() + ":End"); };
    }
    // A failed assertion here returns from this helper only and does not end the calling test. An
    // event sent before Watch is called is missed by the entry's listeners.
    void Watch(const std::shared_ptr<TrackEntry>& e) {
        ASSERT_TRUE(e);
        e->Start = [this](TrackEntry& t) {
            log.push_back("entry " + t.animationName() + ":Start");
        };
        e->Complete = [this](TrackEntry& t) {
            log.push_back("entry " + t.animationName() + ":Complete");
        };
        e->End = [this](TrackEntry& t) { log.push_back("entry " + t.animationName() + ":End"); };
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> log;
    using Lines = std::vector<std::string>;
};

TEST_F(FxSkeletonAnimationTest, NonLoopingCompletesOnceThenEndsWhenReplaced) {
    auto& st = skeleton->AnimationState();
    auto start = st.SetAnimation(0, "Start", false);
    EXPECT_EQ(Take(), Lines{"Start:Start"});  // the entry's own listener was not set yet
    Watch(start);

    StepSeconds(0.4);
    EXPECT_TRUE(Take().empty());
    StepSeconds(0.2);
    // Start lasts 0.5 seconds, so nothing came at 0.4 and one completion at 0.6. The entry's own
    // listener is told before the state's.
    EXPECT_EQ(Take(), (Lines{"entry Start:Complete", "Start:Complete"}));
    StepSeconds(1.0);  // holds its last pose without completing again
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(st.GetCurrent(0), start);

    auto end = st.SetAnimation(0, "End", false);
    // The old entry gets its End before the new one gets its Start. "End:Start" is the Start event
    // of the animation named End.
    EXPECT_EQ(Take(), (Lines{"entry Start:End", "Start:End", "End:Start"}));
    EXPECT_EQ(st.GetCurrent(0), end);
}

TEST_F(FxSkeletonAnimationTest, LoopingCompletesEveryLoop) {
    skeleton->AnimationState().SetAnimation(0, "IDLE", true);
    Take();
    StepSeconds(1.1);
    // 1.1 / 0.25 = 4.4, so four loops are complete. The track time is not wrapped at each loop but
    // runs on to 1.1.
    EXPECT_EQ(Take(), Lines(4, "IDLE:Complete"));
    EXPECT_NEAR(skeleton->AnimationState().GetCurrent(0)->trackTime(), 1.1f, frameTime);
}

TEST_F(FxSkeletonAnimationTest, QueuedAnimationFollowsWithTheOvershootCarried) {
    auto& st = skeleton->AnimationState();
    st.SetAnimation(0, "Start", false);
    auto idle = st.AddAnimation(0, "IDLE", true, 0);
    ASSERT_TRUE(idle);
    // A delay of 0 is replaced by the time at which the previous entry ends, here the 0.5 seconds
    // of Start.
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(Take(), (Lines{"Start:Start", "Start:Complete", "Start:End", "IDLE:Start"}));
    ASSERT_EQ(st.GetCurrent(0), idle);
    // The change was due at 0.5 and the track stands at 0.6, so IDLE begins with the remaining 0.1
    // already played.
    EXPECT_NEAR(idle->trackTime(), 0.1f, frameTime);

    // After a looping entry, "when it ends" is the end of its current loop; a positive delay
    // counts from the previous entry's start instead.
    auto end = st.AddAnimation(0, "End", false, 0);
    // IDLE is about 0.1 into its first loop, which ends at 0.25.
    EXPECT_FLOAT_EQ(end->delay(), 0.25f);
    st.ClearTrack(0);
    Take();
    st.SetAnimation(0, "IDLE", true);
    // The delay of 0.1 is already over at 0.15, so IDLE is replaced before its first loop ends at
    // 0.25.
    auto early = st.AddAnimation(0, "End", false, 0.1f);
    StepSeconds(0.15);
    EXPECT_EQ(st.GetCurrent(0), early);
}

TEST_F(FxSkeletonAnimationTest, AddingToAnEmptyTrackWaitsForTheDelay) {
    auto& st = skeleton->AnimationState();
    // With nothing to wait behind, the entry becomes current and sends Start at once, but its time
    // stands still for the delay. After 0.5 seconds it is at 0.5 - 0.3 = 0.2, and it completes at
    // 0.3 + 0.4 = 0.7, inside the second step.
    auto e = st.AddAnimation(1, "End", false, 0.3f);
    EXPECT_EQ(Take(), Lines{"End:Start"});
    StepSeconds(0.5);
    EXPECT_TRUE(Take().empty());
    EXPECT_NEAR(e->trackTime(), 0.2f, frameTime);
    StepSeconds(0.25);
    EXPECT_EQ(Take(), Lines{"End:Complete"});
}

TEST_F(FxSkeletonAnimationTest, ClearAndUnknownNames) {
    auto& st = skeleton->AnimationState();
    st.SetAnimation(0, "IDLE", true);
    Watch(st.AddAnimation(0, "End", false, 0));
    Take();
    // An unknown name or a negative track gives null and leaves both the current and the queued
    // entry alone.
    EXPECT_EQ(st.SetAnimation(0, "Missing", false), nullptr);
    EXPECT_EQ(st.AddAnimation(0, "Missing", false, 0), nullptr);
    EXPECT_EQ(st.SetAnimation(-1, "IDLE", false), nullptr);
    EXPECT_TRUE(Logged("SkeletonAnimation - Cover: animation not found: Missing"));
    EXPECT_EQ(st.GetCurrent(0)->animationName(), "IDLE");  // unchanged

    st.ClearTrack(0);  // the queued "End" never started, so it gets no events
    EXPECT_EQ(Take(), Lines{"IDLE:End"});
    EXPECT_EQ(st.GetCurrent(0), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FxSkeletonAnimationTest, CallbacksMayChangeTheTrack) {
    auto& st = skeleton->AnimationState();
    // The usual chain: when the show animation completes, go idle.
    auto start = st.SetAnimation(0, "Start", false);
    // The entry's listener runs first and changes the track from inside the event, so End and
    // IDLE:Start are logged before the state's own listener hears of the completion. The old entry
    // must stay usable until both listeners have been called.
    start->Complete = [&st](TrackEntry&) { st.SetAnimation(0, "IDLE", true); };
    StepSeconds(0.6);
    EXPECT_EQ(Take(), (Lines{"Start:Start", "Start:End", "IDLE:Start", "Start:Complete"}));
    EXPECT_EQ(st.GetCurrent(0)->animationName(), "IDLE");
    // IDLE started somewhere in the previous step, so it is now between 0.3 and 0.4 seconds old:
    // past one loop of 0.25 and short of the second.
    StepSeconds(0.3);
    EXPECT_EQ(Take(), Lines{"IDLE:Complete"});
}

TEST_F(FxSkeletonAnimationTest, TimeScalesAndGameTime) {
    auto& st = skeleton->AnimationState();
    auto e = st.SetAnimation(0, "IDLE", true);
    skeleton->timeScale = 2;
    StepSeconds(0.5);
    // Half a second at double speed gives 1.0. Each frame also advances the track twice as far,
    // hence the doubled tolerance.
    EXPECT_NEAR(e->trackTime(), 1.0f, 2 * frameTime);
    Time::SetTimeScale(0);
    StepSeconds(0.5);
    EXPECT_NEAR(e->trackTime(), 1.0f, 2 * frameTime);
    Time::SetTimeScale(1);
    skeleton->timeScale = 1;
    // The scales of the state and of the entry multiply: 0.4 * 0.5 * 0.5 = 0.1.
    st.timeScale = 0.5f;
    e->timeScale = 0.5f;
    const float before = e->trackTime();
    StepSeconds(0.4);
    EXPECT_NEAR(e->trackTime() - before, 0.1f, frameTime);
}

TEST_F(FxSkeletonAnimationTest, DataFromJsonText) {
    auto root = dataFolder / "assets";
    std::filesystem::create_directories(root / "Skeletons");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded. Load is then given the path without its extension.
    std::ofstream(root / "Skeletons" / "cover.json")
        << R"({"animations": {"idle": 1.0, "open": 0.8}})";
    Resources::SetRoot(root);
    auto asset = Resources::Load<TextAsset>("Skeletons/cover");
    ASSERT_TRUE(asset);
    auto data = SkeletonData::FromJson(asset->text());
    ASSERT_TRUE(data);
    ASSERT_EQ(data->animations().size(), 2u);
    ASSERT_NE(data->FindAnimation("open"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("open")->duration, 0.8f);
    EXPECT_EQ(data->FindAnimation("close"), nullptr);

    // The texts fail one step further each time: no JSON, no object at the top, no animations,
    // animations that are not an object, a duration that is not a number, and a negative one.
    for (const char* bad : {"not json", "[]", "{}", R"({"animations": []})",
                            R"({"animations": {"a": "1"}})", R"({"animations": {"a": -1}})"}) {
        SCOPED_TRACE(bad);
        // Without this, the message from the previous text would satisfy the check below.
        ClearLog();
        EXPECT_EQ(SkeletonData::FromJson(bad), nullptr);
        EXPECT_TRUE(Logged("SkeletonData - "));
    }
}

// A skin the data lacks is refused and the worn one kept; Initialize rebuilds the skeleton as its
// data makes it: no tracks, no tint, wearing initialSkinName when the data has it.
TEST_F(FxSkeletonAnimationTest, SkinsTintAndReInitialising) {
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("IDLE", 1);
    data->AddSkin("Blue");
    data->AddSkin("Pink");
    skeleton->SetSkeletonData(data);

    struct Case {
        const char* name;
        bool accepted;
        const char* worn;
    };
    // The order matters, because each case starts with the skin the previous one left: Red is
    // refused while Blue is worn, so Blue stays. The empty name selects the default skin.
    for (const Case& c : {Case{"Blue", true, "Blue"}, Case{"Red", false, "Blue"},
                          Case{"Pink", true, "Pink"}, Case{"", true, ""}}) {
        SCOPED_TRACE(c.name);
        ClearLog();
        EXPECT_EQ(skeleton->SetSkin(c.name), c.accepted);
        EXPECT_EQ(skeleton->skinName(), c.worn);
        EXPECT_EQ(Logged("skin not found: Red"), !c.accepted);
    }

    skeleton->SetSkin("Blue");
    skeleton->SetColor({1, 0, 0, 1});
    EXPECT_EQ(skeleton->color(), (Color{1, 0, 0, 1}));
    auto idle = skeleton->AnimationState().SetAnimation(0, "IDLE", true);
    Watch(idle);
    skeleton->initialSkinName = "Pink";
    skeleton->Initialize();
    EXPECT_EQ(skeleton->skinName(), "Pink");
    EXPECT_EQ(skeleton->color(), Color::White());
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), nullptr);
    // Only the last line is compared because the log also holds the earlier start and the entry's
    // own End. It shows that Initialize ends running entries through the listeners and does not
    // drop them silently.
    EXPECT_EQ(Take().back(), "IDLE:End");

    // An initial skin the data lacks leaves the default one on.
    skeleton->SetSkin("Blue");
    skeleton->initialSkinName = "Green";
    skeleton->Initialize();
    EXPECT_EQ(skeleton->skinName(), "");
    EXPECT_FALSE(data->HasSkin("Green"));
    // The default skin counts as present although it was never added.
    EXPECT_TRUE(data->HasSkin(""));
}

}  // namespace
