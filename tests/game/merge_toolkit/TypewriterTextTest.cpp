#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/merge/core/toolkit/ContinuousDisplayText.h"
#include "support/EngineFixture.h"

using MergeGame::ContinuousDisplayText;

namespace {

class TypewriterTextTest : public testing_support::EngineFixture {
protected:
    engine::ui::Text* label = nullptr;
    ContinuousDisplayText* typer = nullptr;
    std::vector<double> finishedAt;

    ContinuousDisplayText* Make(float fadeTime = 0.3f) {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* go = engine::GameObject::CreateUI("Tutorial", &canvas->transform());
        go->SetActive(false);
        label = go->AddComponent<engine::ui::Text>();
        label->color = {1, 1, 1, 1};
        typer = go->AddComponent<ContinuousDisplayText>();
        typer->_textFadeTime = fadeTime;
        typer->onFinishShowText.AddListener([this] { finishedAt.push_back(engine::Time::time()); });
        go->SetActive(true);
        Step();  // start-up: the label's colour is taken
        return typer;
    }
    // Characters drawn fully visible.
    int Shown() {
        int n = 0;
        for (const auto& c : engine::ui::TextMesh::Of(*label).drawnCharacters())
            n += c.alpha == 1.0f;
        return n;
    }
};

TEST_F(TypewriterTextTest, TwentyFiveCharactersAtTenPerSecondTakeAboutTwoAndAHalfSeconds) {
    Make();
    EXPECT_EQ(typer->OriginColor(), (engine::Color32{255, 255, 255, 255}));
    const double start = engine::Time::time();
    typer->ContinuousShowText("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(label->color.a, 0);  // every character hidden
    EXPECT_EQ(Shown(), 0);
    StepSeconds(1.0);
    // Character i shows (i + 1) intervals plus one frame after the start.
    EXPECT_GE(Shown(), 8);
    EXPECT_LE(Shown(), 10);
    StepSeconds(2);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - start, 2.5, 3 * frameTime);
    EXPECT_EQ(Shown(), 25);
    EXPECT_EQ(label->color.a, 1);
}

TEST_F(TypewriterTextTest, ASkipShowsEverythingAndTheRevealRaisesTheFinishAgain) {
    Make();
    typer->ContinuousShowText("abcdefghij");
    StepSeconds(0.35);
    typer->ShowAllText();
    EXPECT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(Shown(), 10);
    StepSeconds(0.2);  // the reveal sees the skip after its current wait
    EXPECT_EQ(finishedAt.size(), 2u);
    StepSeconds(2);
    EXPECT_EQ(finishedAt.size(), 2u);
}

TEST_F(TypewriterTextTest, FadeSpeedIsTheWholePartOfOnePerFadeTimeExceptBelowOne) {
    struct Case {
        float fadeTime;
        float speed;
    };
    const Case cases[] = {
        {0.3f, 3}, {1, 1}, {0.45f, 2}, {1.5f, 1 / 1.5f}, {0, std::numeric_limits<float>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeTime);
        typer = Make(c.fadeTime);
        EXPECT_FLOAT_EQ(typer->FadeColorSpeed(), c.speed);
    }
}

TEST_F(TypewriterTextTest, FadeTimeZeroClearsTheTextInTheFirstFrame) {
    Make(0);
    typer->ShowAllText();
    typer->HideAllText();
    EXPECT_EQ(label->color.a, 1);
    Step();
    EXPECT_LE(label->color.a, 0);
}

TEST_F(TypewriterTextTest, ALongFadeStillEndsAndRevealsTheTextQueuedBehindIt) {
    Make(1.5f);
    typer->ContinuousShowText("old");
    StepSeconds(1);
    ASSERT_EQ(finishedAt.size(), 1u);
    typer->HideAllTextThenShowNewText("new text");
    StepSeconds(1.4);
    EXPECT_GT(label->color.a, 0);  // still fading, at 1 / 1.5 per second
    EXPECT_EQ(label->text, "old");
    StepSeconds(0.2);
    EXPECT_EQ(label->text, "new text");
    StepSeconds(1.5);
    EXPECT_EQ(finishedAt.size(), 2u);
    EXPECT_EQ(Shown(), 8);  // the blank takes the colour too
}

TEST_F(TypewriterTextTest, ASecondFadeThenShowAbandonsTheFirstOnlyTheSecondTextShows) {
    Make();
    typer->ShowAllText();
    finishedAt.clear();
    std::vector<std::string> revealed;
    typer->onFinishShowText.AddListener([&] { revealed.push_back(label->text); });
    typer->HideAllTextThenShowNewText("first");
    StepSeconds(0.1);
    typer->HideAllTextThenShowNewText("second");
    StepSeconds(2);
    EXPECT_EQ(revealed, (std::vector<std::string>{"second"}));

    // On a text that is already transparent the fade ends in its first frame.
    revealed.clear();
    label->color.a = 0;
    typer->SetText("hidden");  // text only: stays hidden
    EXPECT_EQ(label->color.a, 0);
    typer->HideAllTextThenShowNewText("x");
    Step();
    EXPECT_EQ(label->text, "x");
}

}  // namespace
