// Pressing, hinting and pulsing a tile: its scale, its turn and its outline over time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterObject.h"
#include "sdk/highlight/HighlightEffect.h"
#include "support/level/GameSceneFixture.h"

namespace {

using engine::Vec3;

class SelectionTest : public testing_support::GameSceneFixture {
protected:
    DragableObject* Tile(Vec3 pos = {0, 1, 0}) {
        auto* t = SpawnTile("Pack01", "Rose", pos);
        t->Rig()->SetIsKinematic(true);  // keep physics out of the angles
        StepSeconds(0.12);  // placing switches the outline off a second time 0.1 s later
        return t;
    }
    static bool OutlineShown(const DragableObject& t) {
        return t.Highlight()->enabled() && t.Highlight()->highlighted;
    }
    static float Width(const DragableObject& t) { return t.Highlight()->outlineWidth; }
};

TEST_F(SelectionTest, HighlightIsSetUpOffInTheTileColour) {
    auto* t = Tile();
    auto* h = t->Highlight();
    ASSERT_TRUE(h);
    EXPECT_FLOAT_EQ(h->outline, 1);
    EXPECT_EQ(h->outlineColor, (engine::Color{1, 168 / 255.0f, 25 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(h->outlineWidth, 0.5f);
    EXPECT_FLOAT_EQ(h->glow, 0.5f);
    EXPECT_FLOAT_EQ(h->glowWidth, 0);
    EXPECT_FALSE(OutlineShown(*t));
}

TEST_F(SelectionTest, PressGrowsFlattensAndPulsesTheOutlineToItsWidth) {
    auto* t = Tile();
    t->transform().SetLocalEulerAngles({20, 70, 10});
    t->OnSelected(false, true, false, 1.2f, 0.3f);
    EXPECT_TRUE(OutlineShown(*t));
    EXPECT_FLOAT_EQ(Width(*t), 0);

    StepSeconds(0.15);
    const float midway = Width(*t);
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.75f);
    StepSeconds(0.08);  // 0.23 s: scale and turn are done
    EXPECT_NEAR(t->transform().localScale().x, 33 * 1.2f, 1e-2f);
    const Vec3 e = t->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0, 0.05f);
    EXPECT_NEAR(e.y, 70, 0.05f);
    EXPECT_NEAR(e.z, 0, 0.05f);
    StepSeconds(0.1);  // past 0.3 s the pulse snaps back to the resting width
    EXPECT_FLOAT_EQ(Width(*t), 0.5f);
    EXPECT_TRUE(OutlineShown(*t));

    // The renderer draws the outline from the highlight's values, the band a width in the
    // world whatever the look's scale.
    Step();
    auto* look = t->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(look->outline);
    EXPECT_NEAR(look->outlineWidth * look->transform().lossyScale().x,
                0.5f * sdk::HighlightEffect::kWorldUnitsPerWidth, 1e-6f);
}

TEST_F(SelectionTest, PlacingSwitchesTheOutlineOffAgainAfterATenthOfASecond) {
    auto* t = SpawnTile("Pack01", "Rose", {0, 1, 0});
    t->EnableOutline(-1);
    EXPECT_TRUE(OutlineShown(*t));
    StepSeconds(0.12);
    EXPECT_FALSE(OutlineShown(*t));
}

TEST_F(SelectionTest, InstantSelectionShowsTheRestingWidthWithoutPulse) {
    auto* t = Tile();
    t->OnSelected(true, true, false, 1.2f, 0.3f);
    EXPECT_FLOAT_EQ(Width(*t), 0.5f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Width(*t), 0.5f);
}

TEST_F(SelectionTest, SlidingOntoAnotherTileReleasesTheFirst) {
    auto* first = Tile({-2, 1, 0});
    auto* second = Tile({2, 1, 0});
    first->OnSelected(false, true, false, 1.2f, 0.3f);
    StepSeconds(0.25);
    first->OnDeselected(true);
    second->OnSelected(false, true, false, 1.2f, 0.3f);
    EXPECT_FALSE(OutlineShown(*first));
    EXPECT_TRUE(OutlineShown(*second));
    StepSeconds(0.25);
    EXPECT_NEAR(first->transform().localScale().x, 33, 1e-2f);
    EXPECT_FLOAT_EQ(Width(*first), 0);  // run down while hidden
    EXPECT_NEAR(second->transform().localScale().x, 33 * 1.2f, 1e-2f);
}

TEST_F(SelectionTest, OutlineOffAfterADelayAndANewPressCancelsIt) {
    auto* t = Tile();
    t->EnableOutline(-1);
    t->DisableOutLine(0.2f, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(OutlineShown(*t));
    StepSeconds(0.15);
    EXPECT_FALSE(OutlineShown(*t));

    t->EnableOutline(-1);
    t->DisableOutLine(0.2f, 0);
    StepSeconds(0.1);
    t->EnableOutline(-1);
    StepSeconds(0.2);
    EXPECT_TRUE(OutlineShown(*t));
}

TEST_F(SelectionTest, AutoHintPulsesBetweenZeroAndTwoWithoutEnd) {
    auto* t = Tile();
    t->OnSelected(true, true, false, 1.2f, 0.3f);
    t->EnableAutoHintAnim(true);
    EXPECT_FLOAT_EQ(Width(*t), 0);
    StepSeconds(0.71);
    EXPECT_NEAR(Width(*t), 2.0f, 0.05f);
    StepSeconds(0.68);  // just before the bottom of the swing back
    EXPECT_NEAR(Width(*t), 0.0f, 0.05f);
    StepSeconds(5.0);
    EXPECT_TRUE(t->_autoHintTweener.IsActive());
    EXPECT_TRUE(OutlineShown(*t));

    t->OnDeselected(true);
    t->DisableAutoHintAnim(true);
    EXPECT_FALSE(t->_autoHintTweener.IsActive());
    EXPECT_FALSE(OutlineShown(*t));
}

TEST_F(SelectionTest, PressingAPulsingLinkedTileStopsThePulseOnBothTiles) {
    auto* owner = Tile({-2, 1, 0});
    auto* partner = Tile({2, 1, 0});
    auto* link = engine::GameObject::Create("Link")->AddComponent<BaseExtraObject>();
    link->extraObjectType = ExtraObjectType::LinkedObject;
    link->owner = owner;
    link->dependentObject = partner;
    owner->extraObjects = {link};
    partner->dependentExtraObjects = {link};

    partner->EnableAutoHintAnim(true);
    EXPECT_TRUE(owner->_autoHintTweener.IsActive());
    EXPECT_TRUE(partner->_autoHintTweener.IsActive());

    partner->OnSelected(false, true, false, 1.2f, 0.3f);
    EXPECT_FALSE(owner->_autoHintTweener.IsActive());
    EXPECT_FALSE(partner->_autoHintTweener.IsActive());
    EXPECT_FALSE(OutlineShown(*owner));
    EXPECT_TRUE(OutlineShown(*partner));
    EXPECT_FLOAT_EQ(Width(*partner), 0);  // the press pulse starts over
}

TEST_F(SelectionTest, MiniBoosterTileTurnsToItsRestingAngles) {
    auto* t = Tile();
    t->SetMiniBoosterType(MiniBoosterType::MiniClock);
    t->OriginRotate = {0, 90, 0};
    t->transform().SetLocalEulerAngles({-30, 200, 0});
    t->OnSelected(false, true, false, 1.2f, 0.3f);
    StepSeconds(0.25);
    const Vec3 e = t->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0, 0.05f);
    EXPECT_NEAR(e.y, 90, 0.05f);
    EXPECT_NEAR(e.z, 0, 0.05f);
}

TEST_F(SelectionTest, SkipRotateKeepsTheAngles) {
    auto* t = Tile();
    t->transform().SetLocalEulerAngles({20, 70, 10});
    t->OnSelected(false, true, true, 1.2f, 0.3f);
    StepSeconds(0.25);
    const Vec3 e = t->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 20, 0.05f);
    EXPECT_NEAR(e.z, 10, 0.05f);
}

}  // namespace
