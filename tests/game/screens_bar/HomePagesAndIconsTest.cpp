// The Home page's merge interstitial rule and its condition map, and the pacing of the home
// buttons' idle animations (tween icons every 7 s after their own delay; skeletal icons one
// after another, 0.2 s apart, then 7 s).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiShine.h"
#include "engine/web/Network.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/so/GameEvent.h"
#include "game/screens/home/HomeView_HomePanel.h"
#include "game/screens/home/IconBtnAnim.h"
#include "game/screens/home/IconBtnAnimManager.h"
#include "game/screens/home/IconBtnSpine.h"
#include "game/screens/home/SpineBtnAnimManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class MergeRuleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TrackingManager::instance();
        Step();
        page = GameObject::CreateUI("HomePage")->AddComponent<HomeView_HomePanel>();
    }
    void TearDown() override {
        engine::Network::SetOffline(false);
        EngineFixture::TearDown();
    }

    // The condition maps reported for merges, as name -> value.
    static std::vector<std::map<std::string, bool>> MergeChecks() {
        std::vector<std::map<std::string, bool>> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
            if (r.name != "ad_check") continue;
            const auto reason = r.params.find("reason");
            if (reason == r.params.end() ||
                std::get<std::string>(reason->second) != "bloom_merge_match")
                continue;
            std::map<std::string, bool> m;
            for (const auto& [k, v] : r.params)
                if (const auto* b = std::get_if<bool>(&v)) m[k] = *b;
            out.push_back(m);
        }
        return out;
    }

    HomeView_HomePanel* page = nullptr;
};

TEST_F(MergeRuleTest, TheMapHoldsTheTestsUpToTheFirstFailure) {
    using M = std::map<std::string, bool>;
    struct Case {
        const char* name;
        float mergeCounter;
        bool mergeOpen;
        bool online;
        M map;
    };
    const Case cases[] = {
        {"a counter of exactly 120 s is not enough", 120, true, true,
         M{{"enough_cool_down_general", true}, {"enough_cool_down_bloom_merge", false}}},
        {"no cool-down over: the rule is not asked", 10, true, true,
         M{{"enough_cool_down_general", false}, {"enough_cool_down_bloom_merge", false}}},
        {"merge mode closed", 121, false, true,
         M{{"enough_cool_down_general", true},
           {"enough_cool_down_bloom_merge", true},
           {"is_playing_bloom_merge", false}}},
        {"offline", 121, true, false,
         M{{"enough_cool_down_general", true},
           {"enough_cool_down_bloom_merge", true},
           {"is_playing_bloom_merge", true},
           {"has_internet", false}}},
        {"no interstitial loaded", 121, true, true,
         M{{"enough_cool_down_general", true},
           {"enough_cool_down_bloom_merge", true},
           {"is_playing_bloom_merge", true},
           {"has_internet", true},
           {"is_ad_available", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mergeOpen)
            page->OnStartOpen ? page->OnStartOpen->Raise() : page->OnOpenVeradEvezu(std::nullopt);
        else
            page->OnCloseVeradEvezu(std::nullopt);
        EXPECT_EQ(HomeView_HomePanel::IsVeradEvezuShowing(), c.mergeOpen);
        engine::Network::SetOffline(!c.online);
        AdBreakCountDown::IntersTimeCounterInMergeGame = c.mergeCounter;
        const size_t before = MergeChecks().size();
        page->OnTwoObjectsMerge(std::nullopt);
        Step();
        const auto checks = MergeChecks();
        ASSERT_EQ(checks.size(), before + 1);
        EXPECT_EQ(checks.back(), c.map);
    }
}

TEST_F(MergeRuleTest, MergeEventsOpenAndCloseTheMergeMode) {
    GameObject* go = GameObject::CreateUI("WiredHomePage");
    go->SetActive(false);
    page = go->AddComponent<HomeView_HomePanel>();
    page->OnStartOpen = std::make_shared<SoSystem::GameEvent>();
    page->OnExited = std::make_shared<SoSystem::GameEvent>();
    page->OnTwoObjectsMerged = std::make_shared<SoSystem::GameEvent>();
    page->gameObject().SetActive(true);
    page->OnStartOpen->Raise();
    EXPECT_TRUE(HomeView_HomePanel::IsVeradEvezuShowing());
    AdBreakCountDown::IntersTimeCounterInMergeGame = 200;
    const size_t before = MergeChecks().size();
    page->OnTwoObjectsMerged->Raise();
    Step();
    EXPECT_EQ(MergeChecks().size(), before + 1);
    page->OnExited->Raise();
    EXPECT_FALSE(HomeView_HomePanel::IsVeradEvezuShowing());
}

// A tween icon whose animation lasts `length`; it notes the game time of every start.
class NotingAnim : public IconBtnAnim {
public:
    float length = 0.5f;
    std::vector<double>* starts = nullptr;

protected:
    engine::TweenHandle CreateAnimationSequence() override {
        if (starts) starts->push_back(engine::Time::time());
        auto& seq = engine::Tweens::Sequence();
        seq.AppendInterval(length);
        return seq.Pause();
    }
};

class IconPacingTest : public testing_support::EngineFixture {
protected:
    NotingAnim* Icon(IconBtnAnimManager& manager, float delay, std::vector<double>& starts,
                     float length = 0.5f) {
        auto* icon = GameObject::CreateUI("Icon")->AddComponent<NotingAnim>();
        icon->delayBeforeStart = delay;
        icon->length = length;
        icon->starts = &starts;
        manager.iconBtnAnimList.emplace_back(icon);
        return icon;
    }
    static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05) << i;
    }
};

TEST_F(IconPacingTest, EveryIconReplaysEvery7SecondsAfterItsDelay) {
    auto* manager = GameObject::Create("Icons")->AddComponent<IconBtnAnimManager>();
    std::vector<double> first, second;
    Icon(*manager, 0, first);
    Icon(*manager, 1, second);
    StepSeconds(18);
    // The first pass 3.5 s after the manager started.
    ExpectTimes(first, {3.5, 10.5, 17.5});
    ExpectTimes(second, {4.5, 11.5});
}

TEST_F(IconPacingTest, AGoneIconIsDroppedAndTheNextStillPlays) {
    auto* manager = GameObject::Create("Icons")->AddComponent<IconBtnAnimManager>();
    std::vector<double> gone, kept;
    NotingAnim* doomed = Icon(*manager, 0, gone);
    Icon(*manager, 0.5f, kept);
    StepSeconds(1);
    GameObject::Destroy(&doomed->gameObject());
    StepSeconds(4);
    EXPECT_TRUE(gone.empty());
    ExpectTimes(kept, {4.0});
    EXPECT_EQ(manager->iconBtnAnimList.size(), 1u);
}

TEST_F(IconPacingTest, APassRunsOnceAndAStopLetsTheNextStartAtOnce) {
    auto* manager = GameObject::Create("Icons")->AddComponent<IconBtnAnimManager>();
    std::vector<double> starts;
    Icon(*manager, 0, starts);
    Step();
    manager->DoAnim(false);
    manager->DoAnim(false);  // inside the pass: nothing
    StepSeconds(1);
    ExpectTimes(starts, {0.0});
    manager->StopAnim();
    EXPECT_FALSE(manager->isDoingAnim());
    StepSeconds(1);
    manager->DoAnim(false);
    StepSeconds(0.1);
    ExpectTimes(starts, {0.0, 2.0});
}

TEST_F(IconPacingTest, AnIconStillPlayingIsNotRestarted) {
    auto* manager = GameObject::Create("Icons")->AddComponent<IconBtnAnimManager>();
    std::vector<double> starts;
    Icon(*manager, 0, starts, 8);
    StepSeconds(12);
    // Still playing at the pass of 10.5 s; the pass of 17.5 s finds it done.
    ExpectTimes(starts, {3.5});
    StepSeconds(6);
    ExpectTimes(starts, {3.5, 17.5});
}

// The shine of the Play button and of a jumping icon: a band that crosses the button once per
// play of the icon's animation, from its left edge to its right, then hides.
class IconShineTest : public testing_support::EngineFixture {
protected:
    template <typename Anim>
    Anim* Button(engine::ui::UiShine*& shine) {
        GameObject* go = GameObject::CreateUI("Button");
        go->rectTransform()->SetSizeDelta({400, 160});
        auto* anim = go->AddComponent<Anim>();
        shine = go->AddComponent<engine::ui::UiShine>();
        anim->shinyLight = shine;
        return anim;
    }
    static bool Shining(const engine::ui::UiShine* shine) {
        return shine->band()->gameObject().activeSelf();
    }
};

TEST_F(IconShineTest, ThePlayButtonShinesAsItsSymbolSwingsBack) {
    engine::ui::UiShine* shine = nullptr;
    auto* play = Button<PlayBtnAnim>(shine);
    play->DoDynamicAnim();
    StepSeconds(0.3);
    EXPECT_FALSE(Shining(shine));
    StepSeconds(0.1);
    ASSERT_TRUE(Shining(shine));
    // Half-way across: the band's centre is inside the button.
    StepSeconds(0.25);
    const float x = shine->band()->gameObject().rectTransform()->anchoredPosition.x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 400);
    StepSeconds(0.35);
    EXPECT_FALSE(Shining(shine));
    EXPECT_FLOAT_EQ(shine->effectFactor(), 1);
    // Past the right edge by half the band.
    EXPECT_FLOAT_EQ(shine->band()->gameObject().rectTransform()->anchoredPosition.x,
                    400 + 400 * shine->width / 2);
}

TEST_F(IconShineTest, AJumpingIconShinesAtTheStartOfEveryPlay) {
    engine::ui::UiShine* shine = nullptr;
    auto* icon = Button<IconJumpingAnim>(shine);
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        icon->DoDynamicAnim();
        Step();
        EXPECT_TRUE(Shining(shine));
        StepSeconds(1.1);
        EXPECT_FALSE(icon->isAnim());
        EXPECT_FALSE(Shining(shine));
    }
}

class SpinePacingTest : public testing_support::EngineFixture {
protected:
    int Cycles() const {
        int n = 0;
        for (const auto& line : LogLines())
            if (line.find("Spine manager: Call action loop") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(SpinePacingTest, FourIconsMakeACycleOf7Point8Seconds) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("IDLE", 1);
    data->AddAnimation("ACTION", 0.5f);
    auto* manager = GameObject::Create("Spines")->AddComponent<SpineBtnAnimManager>();
    std::vector<IconBtnSpine*> icons;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = GameObject::CreateUI("Spine" + std::to_string(i));
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->AnimationState().SetAnimation(0, "IDLE", true);
        auto* icon = go->AddComponent<IconBtnSpine>();
        icon->spineAnim = skeleton;
        icons.push_back(icon);
        manager->iconBtnSpines.emplace_back(icon);
    }
    auto playing = [&](int i) {
        return icons[i]->spineAnim->AnimationState().GetCurrent(0)->animationName();
    };
    Step();
    manager->PlayAnim();
    StepSeconds(7.1);
    EXPECT_EQ(Cycles(), 1);
    EXPECT_EQ(playing(0), "IDLE");
    StepSeconds(0.15);  // 7.25 s: the first icon acts, the second not yet
    EXPECT_EQ(playing(0), "ACTION");
    EXPECT_EQ(playing(1), "IDLE");
    StepSeconds(14.7 - 7.25);
    EXPECT_EQ(Cycles(), 1);
    StepSeconds(0.2);  // 14.9 s: the second cycle began at 7 + 0.8 + 7
    EXPECT_EQ(Cycles(), 2);

    // Stopping freezes the icons; playing again waits 7 s before the first action.
    manager->StopAnim();
    EXPECT_FALSE(manager->IsLooping());
    EXPECT_FLOAT_EQ(icons[0]->spineAnim->timeScale, 0);
    manager->PlayAnim();
    EXPECT_FLOAT_EQ(icons[0]->spineAnim->timeScale, 1);
    StepSeconds(6.9);
    EXPECT_EQ(Cycles(), 2);
    StepSeconds(0.2);
    EXPECT_EQ(Cycles(), 3);
}

}  // namespace
