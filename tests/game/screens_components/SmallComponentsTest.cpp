// Safe-area panel, decoration lights, rotator and the particle despawner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/screens/components/DespawnTargetOnParticleStopped.h"
#include "game/screens/components/LightEffect.h"
#include "game/screens/components/LightEffectNoLoop.h"
#include "game/screens/components/YorpAutomaticRotator.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

class SmallComponentsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // A canvas with a panel `depth` levels below it.
    engine::GameObject* PanelUnderCanvas(int depth, engine::ui::Canvas** canvasOut = nullptr) {
        auto* root = engine::GameObject::CreateUI("Canvas");
        auto* canvas = root->AddComponent<engine::ui::Canvas>();
        if (canvasOut) *canvasOut = canvas;
        engine::GameObject* parent = root;
        for (int i = 0; i < depth; ++i)
            parent =
                engine::GameObject::CreateUI("Level" + std::to_string(i), parent->rectTransform());
        return parent;
    }
};

TEST_F(SmallComponentsTest, WithoutANotchThePanelKeepsItsAnchorsAndNoBorderIsUnsafe) {
    auto* panel = PanelUnderCanvas(1);
    auto* rt = panel->rectTransform();
    rt->anchorMin = {0.1f, 0.2f};
    rt->anchorMax = {0.9f, 0.8f};
    panel->AddComponent<SafeAreaPanel>();
    Step();
    EXPECT_EQ(rt->anchorMin, (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(rt->anchorMax, (Vec2{0.9f, 0.8f}));
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeBottomBorder(), 0);
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeTopBorder(), 0);
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeBottomBorderInPercent(), 0);
}

TEST_F(SmallComponentsTest, NotchedScreenFitsThePanelToTheSafeArea) {
    engine::Screen::SetSafeArea({0, 96, 1080, 1704});  // 96 px below, 120 px above
    auto* panel = PanelUnderCanvas(3);
    panel->AddComponent<SafeAreaPanel>();
    Step();
    auto* rt = panel->rectTransform();
    EXPECT_NEAR(rt->anchorMin.x, 0, 1e-6f);
    EXPECT_NEAR(rt->anchorMin.y, 96.0f / 1920, 1e-6f);
    EXPECT_NEAR(rt->anchorMax.x, 1, 1e-6f);
    EXPECT_NEAR(rt->anchorMax.y, 1800.0f / 1920, 1e-6f);
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeBottomBorder(), 96);
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeTopBorder(), 120);
    EXPECT_FLOAT_EQ(SafeAreaPanel::UnsafeTopBorderInPercent(), 120.0f / 1920);
}

TEST_F(SmallComponentsTest, CanvasIsSearchedAtMostFiveLevelsUp) {
    engine::Screen::SetSafeArea({0, 96, 1080, 1704});
    auto* near = PanelUnderCanvas(4);
    auto* far = PanelUnderCanvas(5);
    auto* nearPanel = near->AddComponent<SafeAreaPanel>();
    auto* farPanel = far->AddComponent<SafeAreaPanel>();
    Step();
    EXPECT_TRUE(nearPanel->canvas);
    EXPECT_FALSE(farPanel->canvas);
    EXPECT_EQ(far->rectTransform()->anchorMin, (Vec2{0.5f, 0.5f}));
}

TEST_F(SmallComponentsTest, LoopingLightStandsStillWhileItsCanvasIsOff) {
    engine::ui::Canvas* canvas = nullptr;
    auto* lightObject = PanelUnderCanvas(1, &canvas);
    lightObject->rectTransform()->SetSizeDelta({40, 40});
    auto* light = lightObject->AddComponent<LightEffect>();
    light->SetCanvas(canvas);
    Step();
    EXPECT_EQ(lightObject->rectTransform()->sizeDelta, (Vec2{0, 0}));
    EXPECT_GE(light->loopTime, 2.0f);
    EXPECT_LE(light->loopTime, 3.0f);

    canvas->SetEnabled(false);
    const float counted = light->timeCounter;
    StepSeconds(5);
    EXPECT_FLOAT_EQ(light->timeCounter, counted);
    EXPECT_EQ(lightObject->rectTransform()->sizeDelta, (Vec2{0, 0}));

    canvas->SetEnabled(true);
    Step();
    EXPECT_GT(light->timeCounter, counted);  // goes on from where it stopped
}

TEST_F(SmallComponentsTest, LoopingLightFlashesWithinItsSizeRangeAndVanishes) {
    engine::ui::Canvas* canvas = nullptr;
    auto* lightObject = PanelUnderCanvas(1, &canvas);
    auto* rt = lightObject->rectTransform();
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({100, 100});
    auto* light = lightObject->AddComponent<LightEffect>();
    light->SetCanvas(canvas);
    Step();
    light->DoAnim();
    EXPECT_LE(Vec2::Distance(rt->anchoredPosition, {100, 100}), 50.0f);
    StepSeconds(0.71);
    EXPECT_GE(rt->sizeDelta.x, 20 - 1e-3f);
    EXPECT_LE(rt->sizeDelta.x, 40 + 1e-3f);
    StepSeconds(0.72);
    EXPECT_NEAR(rt->sizeDelta.x, 0, 1e-3f);
}

TEST_F(SmallComponentsTest, OneShotLightSwitchesItselfOffWhenDone) {
    auto* lightObject = PanelUnderCanvas(1);
    lightObject->rectTransform()->SetSizeDelta({40, 40});
    auto* light = lightObject->AddComponent<LightEffectNoLoop>();
    EXPECT_EQ(light->originalDeltaSize, (Vec2{40, 40}));
    lightObject->SetActive(false);
    light->DoAnim();
    EXPECT_TRUE(lightObject->activeSelf());
    StepSeconds(1.5);
    EXPECT_FALSE(lightObject->activeSelf());
}

struct RotatorCase {
    const char* name;
    float speed;
    float degreesAfterOneSecond;  // about z
};

class RotatorTest : public SmallComponentsTest,
                    public ::testing::WithParamInterface<RotatorCase> {};

TEST_P(RotatorTest, TurnsBySpeed) {
    const RotatorCase c = GetParam();
    auto* go = engine::GameObject::Create("Spinner");
    go->SetActive(false);
    auto* rotator = go->AddComponent<YorpAutomaticRotator>();
    rotator->speed = c.speed;
    go->SetActive(true);
    StepSeconds(1.0);
    const float z = go->transform().localEulerAngles().z;
    EXPECT_NEAR(z, c.degreesAfterOneSecond, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RotatorTest,
                         ::testing::Values(RotatorCase{"Default", 100, 36},
                                           RotatorCase{"Zero", 0, 0},
                                           RotatorCase{"Negative", -5, 0},
                                           RotatorCase{"Fast", 500, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallComponentsTest, RotatorGoesOnPastAFullTurnAndStopsWhenInactive) {
    auto* go = engine::GameObject::Create("Spinner");
    go->AddComponent<YorpAutomaticRotator>()->speed = 500;  // 2 s per turn
    StepSeconds(2.5);                                       // one turn and a quarter
    EXPECT_NEAR(go->transform().localEulerAngles().z, 90, 1.5f);
    go->SetActive(false);
    const float held = go->transform().localEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go->transform().localEulerAngles().z, held);
}

TEST_F(SmallComponentsTest, FinishedParticleEffectReturnsItsTargetToThePool) {
    auto tmpl = std::make_shared<engine::Prefab>("Burst", [](engine::GameObject& root) {
        auto* ps = root.AddComponent<engine::ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 0.2f;
        ps->main.startLifetime = 0.2f;
    });
    engine::GameObject* burst = GPoolManager::I()->Spawn(tmpl);
    auto* despawner = burst->AddComponent<DespawnTargetOnParticleStopped>();
    despawner->target = burst;
    StepSeconds(0.2);
    EXPECT_TRUE(burst->activeSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(burst->activeSelf());
}

}  // namespace
