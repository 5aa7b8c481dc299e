// The play button's faces and texts, and the held button's timing.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/components/HeldButton.h"
#include "game/screens/home/PlayButton.h"
#include "support/EngineFixture.h"

namespace screens_flow_test {
namespace {

class PlayButtonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = engine::GameObject::CreateUI("Panel");
        play = PlayButton::Create(parent->transform());
    }
    static void Cache(int index, LevelDifficulty difficulty) {
        DataTable::ClassicLevelData data;
        data.mLevel = index;
        data.Difficulty = difficulty;
        data.mTime = -7;  // marks the cached entry
        PlayButton::_levelData() = data;
    }
    engine::GameObject* parent = nullptr;
    PlayButton* play = nullptr;
};

TEST_F(PlayButtonTest, TextsAndFacesByDifficulty) {
    struct Case {
        LevelDifficulty difficulty;
        const char* text;
        bool textShown;
        engine::ui::Sprite PlayButton::*face;
    };
    const Case cases[] = {
        {LevelDifficulty::Normal, "", false, &PlayButton::buttonImage_NormalSprite},
        {LevelDifficulty::Hard, "Hard", true, &PlayButton::buttonImage_HardSprite},
        {LevelDifficulty::Super, "Super Hard", true, &PlayButton::buttonImage_SuperHardSprite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Cache(41, c.difficulty);
        play->UpdateWithClassicGame(41);
        EXPECT_EQ(play->textLevel->text, "Level 42");
        EXPECT_EQ(play->textDifficulty->text, c.text);
        EXPECT_EQ(play->textDifficulty->gameObject().activeSelf(), c.textShown);
        EXPECT_EQ(play->buttonImage->sprite, play->*c.face);
        EXPECT_EQ(play->iconImage->sprite, play->iconImage_Classic);
    }
    // A value outside the three: no face and no text.
    Cache(41, static_cast<LevelDifficulty>(7));
    play->UpdateWithClassicGame(41);
    EXPECT_TRUE(play->buttonImage->sprite.empty());
    EXPECT_FALSE(play->textDifficulty->gameObject().activeSelf());
}

TEST_F(PlayButtonTest, TheSameLevelIsLookedUpOnce) {
    Cache(9, LevelDifficulty::Hard);
    play->UpdateWithClassicGame(9);
    EXPECT_EQ(PlayButton::_levelData()->mTime, -7);
    // Another button shares what was looked up.
    PlayButton* other = PlayButton::Create(parent->transform(), "Other");
    other->UpdateWithClassicGame(9);
    EXPECT_EQ(PlayButton::_levelData()->mTime, -7);
    EXPECT_EQ(other->textDifficulty->text, "Hard");
    // A different level is looked up anew.
    play->UpdateWithClassicGame(10);
    EXPECT_EQ(PlayButton::_levelData()->mLevel, 10);
    EXPECT_NE(PlayButton::_levelData()->mTime, -7);
}

TEST_F(PlayButtonTest, MiniGameFace) {
    Cache(3, LevelDifficulty::Super);
    play->UpdateWithClassicGame(3);
    play->UpdateWithMiniGame();
    EXPECT_EQ(play->textLevel->text, "Special Level");
    EXPECT_FALSE(play->textDifficulty->gameObject().activeSelf());
    EXPECT_EQ(play->iconImage->sprite, play->iconImage_MiniGame);
    EXPECT_EQ(play->buttonImage->sprite, play->buttonImage_NormalSprite);
}

class CountingHeldButton : public HeldButton {
public:
    int actions = 0;
    void DoActionWhenHoldingEnough() override { ++actions; }
};

class HeldButtonTest : public testing_support::EngineFixture {};

TEST_F(HeldButtonTest, ActsOnceAfterItsHoldTime) {
    auto* held = engine::GameObject::CreateUI("Held")->AddComponent<CountingHeldButton>();
    engine::ui::PointerEventData e;
    held->OnPointerDown(e);
    StepSeconds(0.5);
    held->OnPointerUp(e);  // released too early
    StepSeconds(1.0);
    EXPECT_EQ(held->actions, 0);

    held->OnPointerDown(e);
    StepSeconds(0.95);
    EXPECT_EQ(held->actions, 0);
    StepSeconds(0.1);
    EXPECT_EQ(held->actions, 1);
    StepSeconds(1.0);
    EXPECT_EQ(held->actions, 1);
}

}  // namespace
}  // namespace screens_flow_test
