#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/merge/shell/ExternalEffectRequester.h"
#include "game/merge/shell/TextFadeColorSequence.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::TextFadeColorSequence;
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kFrom{10, 20, 30, 255};
constexpr engine::Color32 kTo{250, 0, 0, 255};

class TextFadeColorSequenceTest : public testing_support::EngineFixture {
protected:
    // A white ten-character label with its wave, switched off until `On`.
    void Make(MergeGame::Vector2Int range, float duration = 0.1f, float delay = 0.05f) {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        go = engine::GameObject::CreateUI("Label", &canvas->transform());
        go->SetActive(false);
        label = go->AddComponent<engine::ui::Text>();
        label->text = "abcdefghij";
        label->color = {1, 1, 1, 1};
        wave = go->AddComponent<TextFadeColorSequence>();
        wave->_target = label;
        wave->_indexRange = range;
        wave->_fromColor = kFrom;
        wave->_toColor = kTo;
        wave->_characterDuration = duration;
        wave->_nextCharacterDelay = delay;
    }
    std::vector<engine::Color32> Colours() {
        std::vector<engine::Color32> out;
        for (const auto& c : engine::ui::TextMesh::Of(*label).drawnCharacters())
            out.push_back(c.color);
        return out;
    }
    // Steps `frames` frames and notes, per character, whether it ever showed the highlight.
    std::vector<bool> StepAndWatchHighlights(int frames) {
        std::vector<bool> lit(10, false);
        for (int f = 0; f < frames; ++f) {
            Step();
            const auto now = Colours();
            for (size_t i = 0; i < now.size() && i < lit.size(); ++i)
                lit[i] = lit[i] || now[i] == kTo;
        }
        return lit;
    }
    engine::GameObject* go = nullptr;
    engine::ui::Text* label = nullptr;
    TextFadeColorSequence* wave = nullptr;
};

TEST_F(TextFadeColorSequenceTest, TheRangeIsClippedToTheTextAndEachCharacterEndsAtTheBaseColour) {
    struct Case {
        MergeGame::Vector2Int range;
        int first, last;  // the characters waved
    };
    for (const Case c : {Case{{2, 100}, 2, 9}, Case{{-3, 1}, 0, 1}, Case{{4, 4}, 4, 4}}) {
        SCOPED_TRACE(c.range.x);
        Restart();
        Make(c.range);
        go->SetActive(true);  // starts on enable
        const auto lit = StepAndWatchHighlights(90);
        const auto end = Colours();
        ASSERT_EQ(end.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const bool inRange = i >= c.first && i <= c.last;
            EXPECT_EQ(lit[static_cast<size_t>(i)], inRange);
            EXPECT_EQ(end[static_cast<size_t>(i)], inRange ? kFrom : kWhite);
        }
    }
}

TEST_F(TextFadeColorSequenceTest, CharactersStartOneDelayApartAfterTwoFrames) {
    Make({0, 9}, 0.1f, 0.1f);
    wave->_startOnEnable = false;
    go->SetActive(true);
    wave->StartFadeSequence();
    const double start = engine::Time::time();
    std::vector<double> leftWhite(10, -1);
    for (int f = 0; f < 120; ++f) {
        Step();
        const auto now = Colours();
        for (size_t i = 0; i < 10; ++i)
            if (leftWhite[i] < 0 && !(now[i] == kWhite))
                leftWhite[i] = engine::Time::time() - start;
    }
    // Character i's fade is made 2 frames + i delays after the start and moves a frame later.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(leftWhite[static_cast<size_t>(i)], 3 * frameTime + 0.1 * i, 1.5 * frameTime)
            << i;
}

TEST_F(TextFadeColorSequenceTest, SwitchingOffMidWavePaintsTheRangeInTheBaseColourAndStopsIt) {
    Make({0, 9}, 0.2f, 0.1f);
    go->SetActive(true);
    Step(30);  // half a second: some characters lit, some fading back, others not started
    auto mid = Colours();
    EXPECT_NE(mid[2], kFrom);  // character 2 is on its way...
    EXPECT_NE(mid[2], kWhite);
    EXPECT_EQ(mid[9], kWhite);  // ...the last has not started
    go->SetActive(false);
    for (const auto& c : Colours()) EXPECT_EQ(c, kFrom);
    Step(60);
    for (const auto& c : Colours()) EXPECT_EQ(c, kFrom);
}

TEST_F(TextFadeColorSequenceTest, ANewRunReplacesTheOneStepping) {
    Make({0, 9}, 0.05f, 0.1f);
    wave->_startOnEnable = false;
    go->SetActive(true);
    wave->StartFadeSequence();
    Step(20);  // characters 0 to 2 started
    EXPECT_EQ(Colours()[5], kWhite);
    const double second = engine::Time::time();
    wave->StartFadeSequence();
    double fifthLeft = -1;
    for (int f = 0; f < 90 && fifthLeft < 0; ++f) {
        Step();
        if (!(Colours()[5] == kWhite) && !(Colours()[5] == kFrom))
            fifthLeft = engine::Time::time() - second;
    }
    // The old run would have reached character 5 a third of a second earlier.
    EXPECT_NEAR(fifthLeft, 3 * frameTime + 0.5, 1.5 * frameTime);
}

TEST_F(TextFadeColorSequenceTest, TweenedChannelsAreClampedAndRounded) {
    EXPECT_EQ(TextFadeColorSequence::ToColor32({-0.2f, 1.3f, 0.5f, 1}),
              (engine::Color32{0, 255, 128, 255}));
    EXPECT_EQ(TextFadeColorSequence::ToColor32({0.25f, 0.2f, 0, 0}),
              (engine::Color32{64, 51, 0, 0}));
}

// ---------------------------------------------------------------------------------------------
// The reward fly-out

class FlyOutRequestTest : public testing_support::EngineFixture {};

TEST_F(FlyOutRequestTest, AnEmptyListShowsNothingAndOneLineShowsOneItem) {
    using QVXGameEvent::DynamicReward::GameEventFloatingReward;
    auto* flyOut = GameEventFloatingReward::Create(nullptr, 60);
    MergeGame::ExternalEffectRequester::ShowQVXGameEventFloatingReward({10, 20, 0}, 1, false, true,
                                                                       {});
    Step(3);
    EXPECT_EQ(flyOut->RunningBursts(), 0);
    EXPECT_TRUE(flyOut->Items().empty());

    MergeGame::ExternalEffectRequester::ShowQVXGameEventFloatingReward({10, 20, 0}, 2, false, true,
                                                                       {{"Energy", 100}});
    Step(3);
    ASSERT_EQ(flyOut->Items().size(), 1u);
    const auto& item = flyOut->Items()[0];
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_EQ(item->Line(), (QVXGameEvent::DynamicReward::RewardData{"Energy", 100, false, ""}));
    EXPECT_EQ(item->Bonus(), 2);
}

}  // namespace
