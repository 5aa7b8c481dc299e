/*
 * Registers named states with clip lengths on an Animator, switches between them with Play and
 * reads back the state, clip length and play count. A state has to be set before Play, which
 * otherwise returns false and leaves the current clip alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiAnimatorTest : public testing_support::EngineFixture {};

TEST_F(UiAnimatorTest, PlayingAStateMakesItsClipTheOneOnLayerZero) {
    auto* animator = GameObject::Create("Window")->AddComponent<Animator>();
    animator->SetState("Open", 0.4f);
    animator->SetState("Close", 0.25f);
    EXPECT_FALSE(animator->CurrentClipLength());  // nothing plays before the first Play

    ASSERT_TRUE(animator->Play("Open"));
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_FLOAT_EQ(*animator->CurrentClipLength(), 0.4f);
    EXPECT_FALSE(animator->CurrentClipLength(1));  // one layer only

    ASSERT_TRUE(animator->Play("Close"));
    EXPECT_FLOAT_EQ(*animator->CurrentClipLength(), 0.25f);
    // Two successful Play calls make 2; the SetState calls do not count.
    EXPECT_EQ(animator->playCount(), 2);
}

TEST_F(UiAnimatorTest, AnUnknownStateIsRefusedAndTheClipPlayingGoesOn) {
    auto* animator = GameObject::Create("Window")->AddComponent<Animator>();
    animator->SetState("Open", 0.4f);
    // A length of -1 still registers the state: Play accepts it below and its clip length reads
    // back as 0.
    animator->SetState("Shrink", -1);
    ASSERT_TRUE(animator->Play("Open"));
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(Logged("Window has no state \"Missing\""));
    EXPECT_EQ(animator->CurrentState(), "Open");
    ASSERT_TRUE(animator->Play("Shrink"));
    EXPECT_FLOAT_EQ(*animator->CurrentClipLength(), 0.0f);
}

}  // namespace
