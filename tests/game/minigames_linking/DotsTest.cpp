/*
 * Checks the pieces of the dot-linking minigame by building their objects in code, calling their
 * methods and reading back fields and transforms. Effects that take time are driven with Step or
 * StepSeconds, so the checks describe the state at a chosen moment of an animation or lifetime.
 * The dot tests share a small fixture that wires a dot's images by hand, while the others assemble
 * the component they need themselves. Several tests depend on order: references are set before
 * activation or the first step, and the random source is scripted before the action that draws
 * from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/Ball.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/BreakGlass.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/EffectMatchDotController.h"
#include "game/minigames/linking/InitDataBackground.h"
#include "game/minigames/linking/LineFactory.h"
#include "game/minigames/linking/MathOkel.h"
#include "game/minigames/linking/MiniBallController.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Image;

class LinkingDotsTest : public testing_support::EngineFixture {
protected:
    static Image* Part(GameObject& parent, const char* name) {
        auto* go = GameObject::CreateUI(name, &parent.transform());
        return go->AddComponent<Image>();
    }
    // The four image references are assigned here because the dot's methods write to them. The dot
    // is returned without Init, so a test that needs a sprite, type or colour calls it itself.
    static DefaultBall* Dot() {
        auto* go = GameObject::CreateUI("Dot");
        auto* dot = go->AddComponent<DefaultBall>();
        dot->m_Avatar = engine::Ref<Image>(Part(*go, "Avatar"));
        dot->m_AvatarShadow = engine::Ref<Image>(Part(*go, "Shadow"));
        dot->m_Border = engine::Ref<Image>(Part(*go, "Border"));
        dot->tileShadow = engine::Ref<Image>(Part(*go, "TileShadow"));
        return dot;
    }
    // Reads the avatar child, not the dot's root. The chain pulse shows up on the avatar, while
    // the hint scales the root, so the two effects are measured on different transforms.
    static float AvatarScale(const DefaultBall& d) {
        return d.m_Avatar->transform().localScale().x;
    }
};

TEST_F(LinkingDotsTest, ADotChainedThenReusedIsIdleWithNoPulse) {
    DefaultBall* dot = Dot();
    const engine::Color red{0.9f, 0.2f, 0.2f, 1};
    // The border takes the dot's colour at alpha 0, which leaves turnOn only a fade to perform.
    dot->Init(0, {"Sprites/Linking/DotRed", {128, 128}}, red);
    EXPECT_EQ(dot->m_AvatarShadow->sprite.path, "Sprites/Linking/DotRed");
    EXPECT_EQ(dot->m_Border->color, (engine::Color{red.r, red.g, red.b, 0}));
    EXPECT_FLOAT_EQ(dot->tileShadow->color.a, 0.75f);

    dot->turnOn();
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(dot->m_Border->color.a, 1);
    EXPECT_FLOAT_EQ(dot->tileShadow->color.a, 0);
    EXPECT_GT(AvatarScale(*dot), 1.0f);  // pulsing
    // Both fields are changed by hand so that the checks after the second Init prove a reset, not
    // values that were left alone.
    dot->isClickable = false;
    dot->tileType = PellarinMatch3Kit::TileType::Collectible;

    // Init runs here with the pulse still going and no turnOff before it, as happens when a dot is
    // reused in mid-chain. It has to end the sequence itself.
    dot->Init(2, {"Sprites/Linking/DotGreen", {128, 128}}, engine::Color{0, 1, 0, 1});
    EXPECT_FLOAT_EQ(AvatarScale(*dot), 1);
    EXPECT_TRUE(dot->isClickable);
    EXPECT_EQ(dot->tileType, PellarinMatch3Kit::TileType::Color);
    EXPECT_FLOAT_EQ(dot->scaleFactor, 0.9f);
    EXPECT_FALSE(dot->sequence.IsActive());
    // The scale is read again after some time because a tween left running could pass the
    // immediate check and still move the avatar later.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(AvatarScale(*dot), 1);
}

TEST_F(LinkingDotsTest, ChainAndHintLooksComeAndGo) {
    DefaultBall* dot = Dot();
    dot->Init(1, {}, engine::Color::White());
    // The root rests at 0.9, so the hint's peak is 1.1 x 0.9 = 0.99 and turnOffHint has to come
    // back to 0.9, not to 1.
    dot->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    dot->turnOn();
    StepSeconds(0.3);
    dot->turnOff();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(AvatarScale(*dot), 1);
    EXPECT_FLOAT_EQ(dot->m_Border->color.a, 0);
    EXPECT_FLOAT_EQ(dot->tileShadow->color.a, 0.75f);

    dot->turnOnHint();
    StepSeconds(0.7);
    EXPECT_GT(dot->transform().localScale().x, 0.97f);  // near 1.1 x 0.9 at the top
    EXPECT_LE(dot->transform().localScale().x, 0.99f + 1e-5f);
    dot->turnOffHint();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(dot->transform().localScale().x, 0.9f);
    // The longer wait shows that the hint loop has really stopped: a loop still alive would have
    // moved the scale away from 0.9 again.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(dot->transform().localScale().x, 0.9f);

    // A dot that never hinted only settles at its resting scale.
    DefaultBall* other = Dot();
    other->turnOffHint();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 0.9f);

    dot->turnOn();
    StepSeconds(0.15);
    // No step follows this call, so the border and tile shadow must change at once, unlike
    // turnOff, which is given time to fade.
    dot->turnOffBorder();
    EXPECT_FLOAT_EQ(dot->m_Border->color.a, 0);
    EXPECT_FLOAT_EQ(dot->tileShadow->color.a, 0.75f);
    dot->SetPosition(3, 4);
    EXPECT_EQ(dot->ToString(), "(3, 4)");
    other->SetPosition(3, 4);
    // One dot went through Init and the other did not, yet they compare equal once both hold (3,
    // 4).
    EXPECT_TRUE(*dot == *other);
}

// Angles run from -90 upwards through the left side instead of wrapping at 180. From the dot at
// (2, 3), the pointer (1, 2) has offset (-1, -1) and gives 225, not -135, while (3, 2) has offset
// (1, -1) and gives -45. The pointer is the first argument; swapping the two would turn the result
// by half a circle.
TEST_F(LinkingDotsTest, AngleFromTheDotToThePointer) {
    const Vec2 dot{2, 3};
    struct Case {
        Vec2 mouse;
        float degrees;
    } cases[] = {
        {{2, 5}, 90}, {{0, 3}, 180}, {{2, 1}, -90}, {{4, 3}, 0},
        {{3, 4}, 45}, {{1, 2}, 225}, {{3, 2}, -45}, {{1, 4}, 135},
    };
    // The pointer is printed on failure, since the shared expectation would not otherwise tell
    // which row was wrong.
    for (const Case& c : cases)
        EXPECT_NEAR(MathOkel::GetRad(c.mouse, dot), c.degrees, 1e-4)
            << c.mouse.x << "," << c.mouse.y;
    EXPECT_FLOAT_EQ(MathOkel::GetDistance({0, 0}, {3, 4}), 5);
}

TEST_F(LinkingDotsTest, LinesSitBetweenTheirEndsAndThePoolReusesTheOldest) {
    auto* go = GameObject::Create("Lines");
    auto* factory = go->AddComponent<LineFactory>();
    // The template has to be in place before the first Step, after which the factory reports
    // itself ready with its pool filled.
    factory->lineTemplate = engine::Prefab("Line", [](GameObject& root) {
        root.AddComponent<Image>()->flatColour = true;
        root.AddComponent<Line>();
    });
    Step();
    ASSERT_TRUE(factory->isInit);
    ASSERT_EQ(factory->pooledLines.size(), 50u);
    EXPECT_TRUE(factory->GetActive().empty());

    Line* first = factory->GetLine({0, 0}, {4, 4}, 0.2f, {1, 0, 0, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(first->transform().localPosition().y, 2, 1e-5);
    EXPECT_NEAR(first->transform().localEulerAngles().z, 45, 1e-3);
    // The x scale is half the distance between the ends: from (0, 0) to (4, 4) is sqrt(32), about
    // 5.657, so the scale is about 2.828. The y scale is the width, and SetWidth must leave x
    // alone.
    EXPECT_NEAR(first->transform().localScale().x, std::sqrt(32.0f) / 2, 1e-4);
    EXPECT_FLOAT_EQ(first->transform().localScale().y, 0.2f);
    EXPECT_EQ(first->gameObject().GetComponent<Image>()->color, (engine::Color{1, 0, 0, 1}));
    first->SetWidth(0.5f);
    EXPECT_FLOAT_EQ(first->transform().localScale().y, 0.5f);
    EXPECT_NEAR(first->transform().localScale().x, std::sqrt(32.0f) / 2, 1e-4);

    // Counting starts at 1 because the first line already holds a place; 49 more bring the active
    // count to the pool's 50.
    for (int i = 1; i < 50; ++i) factory->GetLine({0, 0}, {1, 0}, 0.2f, engine::Color::White());
    EXPECT_EQ(factory->GetActive().size(), 50u);
    // With no idle line left, this request takes over the one handed out longest ago. A caller
    // that keeps a line pointer may therefore find it moved and recoloured by a later GetLine.
    Line* again = factory->GetLine({0, 0}, {0, -2}, 0.3f, engine::Color::White());
    EXPECT_EQ(again, first);
    // Straight down may be reported as -90 or 270. Adding 360 before the remainder folds both to
    // 270: -90 + 360 = 270, and 270 + 360 = 630, which leaves 270.
    EXPECT_NEAR(std::fmod(again->transform().localEulerAngles().z + 360.0f, 360.0f), 270, 1e-3);
}

TEST_F(LinkingDotsTest, TheChainFrameFillsWithTheChainLength) {
    auto* go = GameObject::CreateUI("Frame");
    // The object stays inactive until its four images are assigned, so activation finds them set.
    // The checks after it expect an empty frame with the background hidden.
    go->SetActive(false);
    auto* frame = go->AddComponent<EffectMatchDotController>();
    frame->lineLeft = engine::Ref<Image>(Part(*go, "Left"));
    frame->lineRight = engine::Ref<Image>(Part(*go, "Right"));
    frame->lineBottom = engine::Ref<Image>(Part(*go, "Bottom"));
    frame->background = engine::Ref<Image>(Part(*go, "Background"));
    go->SetActive(true);
    EXPECT_FLOAT_EQ(frame->lineLeft->transform().localScale().y, 0);
    EXPECT_FLOAT_EQ(frame->lineBottom->transform().localScale().x, 0);
    EXPECT_FALSE(frame->background->gameObject().activeSelf());

    // The bottom fills over the first 3 dots and the sides over the next 6. A chain of 2 gives 2/3
    // of the bottom, 6 gives (6 - 3) / 6 = 0.5 of the sides, and 9 completes the frame and shows
    // the background. Longer chains stay at 1, and a bomb means a full frame whatever the count.
    struct Case {
        int count;
        bool bomb;
        float bottom, sides;
        bool background;
    } cases[] = {{2, false, 2.0f / 3, 0, false}, {3, false, 1, 0, false},
                 {6, false, 1, 0.5f, false},     {9, false, 1, 1, true},
                 {12, false, 1, 1, true},        {1, true, 1, 1, true}};
    // The rows share one frame, so each starts from the fill the previous row left and needs the
    // wait to reach its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        frame->drawLine(c.count, c.bomb);
        StepSeconds(0.25);
        EXPECT_NEAR(frame->lineBottom->transform().localScale().x, c.bottom, 1e-5);
        EXPECT_NEAR(frame->lineLeft->transform().localScale().y, c.sides, 1e-5);
        EXPECT_NEAR(frame->lineRight->transform().localScale().y, c.sides, 1e-5);
        EXPECT_EQ(frame->background->gameObject().activeSelf(), c.background);
    }
    frame->setColor({0, 0, 1, 1});
    EXPECT_EQ(frame->lineLeft->color, (engine::Color{0, 0, 1, 1}));
    // The lines take the colour as given, but the background keeps a faint alpha of its own.
    EXPECT_FLOAT_EQ(frame->background->color.a, 0.12f);
}

TEST_F(LinkingDotsTest, TheBuiltInPackHasFiveColoursAndTheAllDotsIcon) {
    BallPackScriptable& pack = BallPackScriptable::BuiltIn();
    ASSERT_EQ(pack.sprites.size(), 5u);
    ASSERT_EQ(pack.BallGoalSprites.size(), 6u);
    EXPECT_EQ(pack.BallGoalSprites[BallPackScriptable::kAllDotsIcon].path,
              "Sprites/Linking/GoalAllDots");
    EXPECT_EQ(pack.getSprite(3).path, "Sprites/Linking/DotBlue");
    EXPECT_FLOAT_EQ(pack.getSprite(3).size.x, 128);
    // Index 5 is one past the last sprite: out of range yields an empty sprite here, and white
    // from getColor below.
    EXPECT_TRUE(pack.getSprite(5).empty());
    // getColor reads the first pack whatever pack is in use.
    BallPack second = pack.packs[0].Clone();
    // Black differs from the first pack's colour, so reading the wrong pack would show.
    second.colors = {engine::Color::Black()};
    pack.packs.push_back(second);
    EXPECT_EQ(pack.getColor(0), pack.packs[0].colors[0]);
    EXPECT_NE(pack.getColor(0), engine::Color::Black());
    EXPECT_EQ(pack.getColor(9), engine::Color::White());
}

TEST_F(LinkingDotsTest, TheBurstTakesTheDotsPictureAndColour) {
    auto* go = GameObject::Create("Burst");
    // Kept inactive until playOnAwake is off, so that the final isPlaying check can only be
    // satisfied by play.
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    auto* burst = go->AddComponent<MiniBallController>();
    go->SetActive(true);
    burst->play({0, 1, 0, 1}, {"Sprites/Linking/DotGreen", {128, 128}});
    EXPECT_EQ(ps->textureSheetAnimation.GetSprite(0).path, "Sprites/Linking/DotGreen");
    EXPECT_EQ(ps->trails.colorOverLifetime, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(LinkingDotsTest, BackgroundsFallBackToTheFirst) {
    InitDataBackground data;
    // Resizing creates three empty entries; entry 1 is left that way to exercise the fallback.
    data.ListBackGroundGamePlay.resize(3);
    data.ListBackGroundGamePlay[0].emplace().SpriteBG.path = "A";
    data.ListBackGroundGamePlay[2].emplace().SpriteBG.path = "C";
    EXPECT_EQ(data.GetBackGroundWithID(2)->SpriteBG.path, "C");
    EXPECT_EQ(data.GetBackGroundWithID(1)->SpriteBG.path, "A");  // an empty entry
    EXPECT_EQ(data.GetBackGroundWithID(-1)->SpriteBG.path, "A");
    EXPECT_EQ(data.GetBackGroundWithID(3)->SpriteBG.path, "A");
    EXPECT_FLOAT_EQ(data.GetBackGroundWithID(0)->Scale, 1);
    // With no first entry to fall back on the result is null, so callers must check it.
    EXPECT_EQ(InitDataBackground{}.GetBackGroundWithID(0), nullptr);
}

TEST_F(LinkingDotsTest, AColourPackRebuildsItsDotsFromThePoolAndHandsThemBack) {
    BallPackScriptable pack = BallPackScriptable::BuiltIn();
    // Child order matters: the dot's picture is expected on child 1, the face, with the shadow
    // before it as child 0.
    auto prefab = std::make_shared<engine::Prefab>("PackBall", [](GameObject& root) {
        root.AddComponent<Ball>();
        GameObject::CreateUI("Shadow", &root.transform())->AddComponent<Image>();
        GameObject::CreateUI("Face", &root.transform())->AddComponent<Image>();
    });
    pack.defaultBall = GPoolManager::Template(prefab);
    const auto copy = pack.GetBallPack(0);
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->balls->size(), 5u);
    EXPECT_EQ(copy->balls, pack.packs[0].balls);  // the rebuilt list is the asset's own
    Ball* blue = (*copy->balls)[3].get();
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->dotColor, pack.packs[0].colors[3]);
    EXPECT_EQ(blue->transform().GetChild(1)->gameObject().GetComponent<Image>()->sprite.path,
              "Sprites/Linking/DotBlue");
    EXPECT_FALSE(blue->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(blue->transform().position().z, 99);
    const auto& pools = GPoolManager::instance()->Pools();
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0]->SpawnedCount(), 5u);
    // The five dots count as spawned only briefly. After this wait they are all back on the free
    // list, ready for the next rebuild.
    StepSeconds(0.15);
    EXPECT_EQ(pools[0]->SpawnedCount(), 0u);
    EXPECT_EQ(pools[0]->FreeCount(), 5u);
    // Every call empties the list before it builds it again.
    pack.GetBallPack(0);
    EXPECT_EQ(pack.packs[0].balls->size(), 5u);
    EXPECT_FALSE(pack.GetBallPack(1).has_value());
}

TEST_F(LinkingDotsTest, ABrokenPaneLeavesShardsThatGoAfterTheirLifetime) {
    auto shattered = [](const char* name) {
        return engine::Prefab(name, [](GameObject& root) {
            for (int i = 0; i < 2; ++i) {
                auto* shard = GameObject::Create("Shard", &root.transform());
                shard->AddComponent<engine::MeshRenderer>();
                shard->AddComponent<engine::Rigidbody>();
            }
        });
    };
    // The builder captures the helper by reference, so the pane must be spawned while that local
    // still exists.
    auto pane = std::make_shared<engine::Prefab>("Pane", [&](GameObject& root) {
        auto* glass = root.AddComponent<BreakGlass>();
        glass->BrokenGlassGO = {shattered("BrokenA"), shattered("BrokenB")};
        glass->ShardMaterial = "Sprites/Linking/Tile";
        glass->BreakSound = false;
        glass->BreakByClick = true;
    });
    GameObject* go = GPoolManager::instance()->Spawn(GPoolManager::Template(pane));
    go->transform().SetPosition({1, 2, 3});
    auto* glass = go->GetComponent<BreakGlass>();
    // Scripted before the click, because breaking the pane draws the index of the shattered
    // prefab: 1 selects BrokenB.
    engine::Random::Shared().Script({1});
    engine::ui::PointerEventData e;
    glass->OnPointerDown(e);
    GameObject* broken = glass->BrokenGlassInstance.get();
    ASSERT_NE(broken, nullptr);
    // Searching backwards from position 0 is a prefix test, so anything appended to the prefab's
    // name on spawning is accepted.
    EXPECT_EQ(broken->name().rfind("BrokenB", 0), 0u);
    EXPECT_EQ(broken->transform().position(), (engine::Vec3{1, 2, 3}));
    auto* shard = broken->transform().GetChild(0);
    EXPECT_EQ(shard->gameObject().GetComponent<engine::MeshRenderer>()->texture,
              "Sprites/Linking/Tile");
    EXPECT_FLOAT_EQ(shard->gameObject().GetComponent<engine::Rigidbody>()->mass(), 0.5f);
    EXPECT_FALSE(go->activeSelf());  // back in the pool
    // The two waits bracket the shards' lifetime: still present at 2.9 seconds, gone by 3.1. The
    // pane can still be read through its pointer because it was pooled, not destroyed.
    StepSeconds(2.9);
    EXPECT_TRUE(glass->BrokenGlassInstance);
    StepSeconds(0.2);
    EXPECT_FALSE(glass->BrokenGlassInstance);
}

}  // namespace
