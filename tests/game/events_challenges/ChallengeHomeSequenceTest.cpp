// The weekly home sequence on its own: the button's bar plays queued steps with their sounds,
// and the animator chains the object flight, the fills and the pops through to its done event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"
#include "support/EngineFixture.h"

namespace {

using namespace QVXGameEvent;
using namespace QVXGameEvent::WeeklyChallenge;
using DynamicReward::RewardData;

// The facade's implementation, hearing only the sounds.
class SoundLog : public IGameEventActionDelegate {
public:
    std::vector<std::string> played;

    // The getters hand out null or empty values, as these runs draw their content from the queues
    // and from the fields set by the fixture.
    const QVXGameEvent::ThemeData* ThemeData() override { return nullptr; }
    const ChallengeConfigData* ConfigData() override { return nullptr; }
    const GameEventRewardTypeListWrapper* GameEventRewardTypeList() override { return nullptr; }
    std::string VariantTemplatePath(const std::string&) override { return {}; }
    std::string ConfigFilePath(const std::string&) override { return {}; }
    void UpdateTimeLeft(engine::ui::Text*) override {}
    void ShowClaimAllReward(const std::vector<RewardData>&, const std::string&,
                            std::function<void()>) override {}
    void TrackEvent(const std::string&, const nlohmann::json&) override {}
    void PlayAudio(const std::string& audio, bool) override { played.push_back(audio); }
    void StopAudio(const std::string&) override {}
    int32_t ThemeIndex() override { return 0; }
};

class HomeSequence : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The delegate is reached through a static hook, so it has to be installed before a test
        // plays anything; otherwise the sounds would not arrive in this log.
        WeeklyChallenge::ActionDelegate::Install(&sounds);
        engine::GameObject* go = engine::GameObject::CreateUI("Bar");
        bar = go->AddComponent<UiProgressMono>();
        bar->progressBar = UiLayout::Picture(*go, "");
        bar->numericalProgress = UiLayout::Label(go->transform(), "Text", "", 30);
        engine::GameObject* icon = engine::GameObject::CreateUI("Icon", &go->transform());
        bar->objectIcon = UiLayout::Picture(*icon, "");
    }
    void TearDown() override {
        // The hook holds a pointer to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        WeeklyChallenge::ActionDelegate::Install(nullptr);
        EngineFixture::TearDown();
    }
    std::string Shown() const { return bar->numericalProgress->text; }

    SoundLog sounds;
    UiProgressMono* bar = nullptr;
};

const std::string kBar = UiProgressMono::kProgressBarSound;
const std::string kHit = UiProgressMono::kProgressBarHitIconSound;

TEST_F(HomeSequence, TheBarFillsToTheCheckpointThenRestartsForTheNextWithItsSounds) {
    bar->SetNumericalProgress({4, 10});
    auto rewards = std::make_shared<RewardQueue>();
    // Each step is a pair of count and target. The first raises 4/10 to 10/10 and completes the
    // checkpoint; the second leaves the next one at 0/15. The queue is shared, not copied, between
    // the test and the bar.
    auto steps = std::make_shared<ProgressQueue>(ProgressQueue{{10, 10}, {0, 15}});
    bar->SetupDataForAnimation(rewards, steps);
    int done = 0;
    bar->OnDoneAnimationEvent.AddListener([&done] { ++done; });

    bar->PlayAnimation();
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_EQ(sounds.played, std::vector<std::string>{kBar});
    StepSeconds(0.17);
    const int midway = std::stoi(Shown());
    EXPECT_TRUE(midway > 4 && midway < 10) << Shown() << ": the count climbs with the fill";
    // Emptying the log first ensures that the message checked below comes from the second call.
    ClearLog();
    // A call during a running step is refused and uses up no queued step, which is why done is
    // still 1 after the wait.
    bar->PlayAnimation();
    EXPECT_TRUE(Logged("Ui Progress Mono Is Playing Animation")) << "one step at a time";
    StepSeconds(0.25);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(done, 1);
    // The target 15 can only come from the step still waiting in the queue, as nothing has played
    // it yet.
    EXPECT_EQ(Shown(), "0/15") << "a full step moves on to the next checkpoint";
    EXPECT_EQ(bar->progressBar->fillAmount(), 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{kBar, kHit}));

    bar->PlayAnimation();
    StepSeconds(0.4);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Shown(), "0/15");
    EXPECT_EQ(sounds.played, (std::vector<std::string>{kBar, kHit}))
        << "a step to 0 plays no bar sound, and the last step no hit";
    EXPECT_FALSE(bar->IsAnimationPending());
}

// The panel with the flying badge; no reward views, so each pop is passed straight on.
std::shared_ptr<engine::Prefab> PanelTemplate() {
    return std::make_shared<engine::Prefab>(
        "HomeReward",
        [](engine::GameObject& root) {
            auto* panel = root.AddComponent<HomeRewardPanel>();
            engine::GameObject* badge =
                engine::GameObject::CreateUI("ObjectIcon", &root.transform());
            auto* icon = badge->AddComponent<ObjectIcon>();
            icon->iconImage = UiLayout::Picture(*badge, "");
            icon->objectCount = UiLayout::Label(badge->transform(), "Count", "", 30);
            panel->objectIcon = icon;
            // The badge starts inactive, so a fresh panel shows no object before a flight.
            badge->SetActive(false);
        },
        true);
}

TEST_F(HomeSequence, ARunFliesTheObjectsFillsEachCheckpointAndEndsOnce) {
    auto* animator = engine::GameObject::CreateUI("Event")->AddComponent<HomeRewardAnimator>();
    animator->Init(bar, GPoolManager::Template(PanelTemplate()));
    // The panel is built during Init, and the run below reads its badge through this pointer, so
    // the test stops here without it.
    ASSERT_NE(animator->Panel(), nullptr);
    bar->SetNumericalProgress({3, 5});
    // Three objects at double collect: 3 + 6 = 9 reach the first checkpoint of 5 and 4 of 10.
    auto rewards = std::make_shared<RewardQueue>(RewardQueue{{"C", 50}, {"H", 2}});
    auto steps = std::make_shared<ProgressQueue>(ProgressQueue{{5, 5}, {4, 10}});
    bar->SetupDataForAnimation(rewards, steps);
    // The first home visit came before the level that collected them.
    animator->UpdateProgressAnimationData(rewards, steps);
    // Three objects with a factor of 2 give 3 * 2 = 6, which the badge shows as +3 and then +6.
    animator->UpdateObjectCollectData(3, 2);
    ASSERT_TRUE(animator->IsAnimationPending());
    int done = 0;
    // This event is static and so shared by all animators, unlike the bar's own event below. The
    // listener is registered together with this animator.
    HomeRewardAnimator::OnDoneAnimationEvent().AddListener(animator, [&done] { ++done; });
    int fills = 0;
    bar->OnDoneAnimationEvent.AddListener([&fills] { ++fills; });

    animator->PlayAnimation();
    EXPECT_TRUE(animator->IsAnimating());
    ObjectIcon* badge = animator->Panel()->GetObjectIcon();
    std::vector<int> stepsSeen;
    std::vector<std::string> badgeTexts;
    // At most 60 * 5 = 300 frames are played, so a run that never finishes fails on the done count
    // instead of hanging the test.
    for (int frame = 0; frame < 60 * 5 && done == 0; ++frame) {
        Step();
        // Only changes are recorded, so the lists show the order of the phases without depending
        // on how many frames each one takes.
        if (stepsSeen.empty() || stepsSeen.back() != animator->AnimationStep())
            stepsSeen.push_back(animator->AnimationStep());
        const std::string text = badge->ObjectCount()->text;
        if (badgeTexts.empty() || badgeTexts.back() != text) badgeTexts.push_back(text);
    }
    EXPECT_EQ(done, 1);
    // The pop without reward views passes on within its frame.
    EXPECT_EQ(stepsSeen, (std::vector<int>{1, 2, 0})) << "flight, fills, then reset";
    EXPECT_EQ(fills, 2) << "one fill per checkpoint step";
    EXPECT_EQ(badgeTexts, (std::vector<std::string>{"", "+3", "+6", ""}))
        << "the count pops to the doubled number and clears when the badge lands";
    const std::string appear = AudioIDName(AudioID::ObjectCollectedInHomeAppear);
    const std::string disappear = AudioIDName(AudioID::ObjectCollectedInHomeDisappear);
    // The flight gives the first two sounds. The step to 5/5 plays the bar and the hit; the step
    // to 4/10 is the last in the queue and plays the bar alone.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{appear, disappear, kBar, kHit, kBar}));
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_FALSE(animator->IsAnimationPending());
    // The last step is not full, so the bar stays on it instead of restarting for a further
    // checkpoint.
    EXPECT_EQ(Shown(), "4/10");
}

TEST_F(HomeSequence, WithoutCollectedObjectsTheRunStartsWithTheFill) {
    auto* animator = engine::GameObject::CreateUI("Event")->AddComponent<HomeRewardAnimator>();
    animator->Init(bar, GPoolManager::Template(PanelTemplate()));
    // The bar already stands at 5/5 and no collected objects are reported, so the queued step to
    // 5/5 is all there is to play.
    bar->SetNumericalProgress({5, 5});
    auto rewards = std::make_shared<RewardQueue>(RewardQueue{{"C", 50}});
    auto steps = std::make_shared<ProgressQueue>(ProgressQueue{{5, 5}});
    bar->SetupDataForAnimation(rewards, steps);
    animator->UpdateProgressAnimationData(rewards, steps);
    EXPECT_TRUE(animator->IsAnimationPending()) << "a full bar on the first data is pending";
    animator->PlayAnimation();
    // Step 1, the flight, is skipped within the PlayAnimation call itself, before a single frame
    // has run.
    EXPECT_EQ(animator->AnimationStep(), 2);
    StepSeconds(0.5);
    EXPECT_FALSE(animator->IsAnimating());
    // No flight sounds appear, and the only step is also the last one, so no hit follows the bar
    // sound even though the checkpoint is full.
    EXPECT_EQ(sounds.played, std::vector<std::string>{kBar});
}

}  // namespace
