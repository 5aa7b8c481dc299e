#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoGlowUI.h"
#include "game/core/effects/AutoScaleBackground.h"
#include "game/core/effects/UIGlowFilter.h"
#include "game/core/effects/UIShifter.h"
#include "game/core/effects/YorlanCurvedText.h"
#include "game/core/effects/YorlanCustomRotater.h"
#include "support/EngineFixture.h"

namespace {

class EffectsTest : public testing_support::EngineFixture {
protected:
    YorlanCurvedText* MakeCurved(const char* text, bool active = true) {
        auto* go = engine::GameObject::CreateUI("Label");
        go->SetActive(active);
        go->rectTransform()->SetAnchoredPosition({5, 40});
        go->AddComponent<engine::ui::Text>()->text = text;
        auto* curved = go->AddComponent<YorlanCurvedText>();
        return curved;
    }
};

TEST_F(EffectsTest, CurvedTextRisesInTwoArchesAndBendsFromFlatEachTime) {
    auto* curved = MakeCurved("<b>ABCDEFGHI</b>");  // bent once on enable
    const auto& mesh = curved->mesh();
    ASSERT_EQ(mesh.size(), 9u);
    // Character centres at t = 1/18 ... 17/18; the third (t = 5/18) sits near the first arch.
    float ends = mesh.front().v[0].y;
    float arch = (mesh[2].v[0].y + mesh[2].v[3].y) / 2;
    EXPECT_GT(arch, 1.5f);
    EXPECT_LT(ends, arch);
    auto once = curved->mesh()[2].v[1];
    curved->UpdateCurveCurvedText(0, -1, -1);
    EXPECT_NEAR(curved->mesh()[2].v[1].y, once.y, 1e-4);
    EXPECT_NEAR(curved->mesh()[2].v[1].x, once.x, 1e-4);
}

TEST_F(EffectsTest, CurveScaleZeroFlattensTheText) {
    auto* curved = MakeCurved("HELLO");
    curved->UpdateCurveCurvedText(0, 0, 12);
    auto bent = curved->mesh();
    curved->GenerateFlatMesh();
    for (size_t i = 0; i < bent.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(bent[i].v[k].x, curved->mesh()[i].v[k].x, 1e-3);
            EXPECT_NEAR(bent[i].v[k].y, curved->mesh()[i].v[k].y, 1e-3);
        }
    // The height override moves the label; its x stays as recorded.
    EXPECT_FLOAT_EQ(curved->gameObject().rectTransform()->anchoredPosition.y, 12);
    EXPECT_FLOAT_EQ(curved->gameObject().rectTransform()->anchoredPosition.x, 5);
}

TEST_F(EffectsTest, CurvedTextOnAnInactiveObjectDoesNothing) {
    auto* curved = MakeCurved("HELLO", false);
    curved->autoUpdateCurveText = false;
    curved->UpdateCurveCurvedText(0, -1, -1);
    curved->gameObject().SetActive(true);
    EXPECT_TRUE(curved->mesh().empty());
}

TEST_F(EffectsTest, CurvedTextWaitsItsDelay) {
    auto* curved = MakeCurved("HELLO", false);
    curved->autoUpdateCurveText = false;
    curved->gameObject().SetActive(true);
    curved->UpdateCurveCurvedText(0.3f, -1, -1);
    EXPECT_TRUE(curved->mesh().empty());
    StepSeconds(0.35);
    EXPECT_EQ(curved->mesh().size(), 5u);
}

TEST_F(EffectsTest, UIShifterClearsTheNotch) {
    struct Case {
        bool notch;
        float expectedY;
    };
    for (Case c : {Case{false, -20}, Case{true, -100}}) {
        Restart();
        engine::Screen::ResetForTests();
        if (c.notch) engine::Screen::SetSafeArea({0, 0, 1080, 1800});
        auto* element = engine::GameObject::CreateUI("TopBar");
        auto* shifter = engine::GameObject::Create("Shifter")->AddComponent<UIShifter>();
        shifter->uiNeedShift.push_back(element->rectTransform());
        Step(2);
        EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.y, c.expectedY) << c.notch;
    }
    engine::Screen::ResetForTests();
}

TEST_F(EffectsTest, AutoScaleBackgroundCoversItsCanvas) {
    struct Case {
        engine::Vec2 size, expected;
    };
    const Case cases[] = {
        {{1000, 2000}, {1100, 2200}},
        {{1200, 1800}, {1200 * (1920.0f / 1800 + 0.02f), 1800 * (1920.0f / 1800 + 0.02f)}},
        {{1200, 2000}, {1200, 2000}},
    };
    auto* canvasObject = engine::GameObject::CreateUI("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    for (const auto& c : cases) {
        auto* bg = engine::GameObject::CreateUI("Bg", &canvasObject->transform());
        bg->rectTransform()->SetSizeDelta(c.size);
        auto* scaler = bg->AddComponent<AutoScaleBackground>();
        scaler->SetCanvas(canvas);
        scaler->UpdateBGSize();
        EXPECT_NEAR(bg->rectTransform()->sizeDelta.x, c.expected.x, 0.01f) << c.size.x;
        EXPECT_NEAR(bg->rectTransform()->sizeDelta.y, c.expected.y, 0.01f) << c.size.y;
    }
    EXPECT_NEAR(cases[1].expected.x, 1304, 0.5f);
}

TEST_F(EffectsTest, RotaterTurnsAndPulsesOnRealTime) {
    auto* ray1 = engine::GameObject::Create("Ray1");
    auto* ray2 = engine::GameObject::Create("Ray2");
    ray2->transform().SetLocalScale({2, 2, 2});
    auto* rot = engine::GameObject::Create("Rays")->AddComponent<YorlanCustomRotater>();
    rot->light1 = &ray1->transform();
    rot->light2 = &ray2->transform();
    rot->scaleOffset2 = 0.5f;
    rot->scaleSpeed2 = 3;
    Step();  // first run: rest scales recorded
    engine::Time::SetTimeScale(0);
    StepSeconds(0.5);
    engine::Time::SetTimeScale(1);
    float t = rot->timecount();
    EXPECT_NEAR(t, 0.5f, 0.02f);
    EXPECT_NEAR(ray1->transform().localEulerAngles().z, 50 * t, 0.5f);
    EXPECT_NEAR(ray2->transform().localScale().x, 2 + std::sin(3 * t) * 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(ray1->transform().localScale().x, 1);
}

TEST_F(EffectsTest, AutoGlowBreathesWhileEnabled) {
    auto* go = engine::GameObject::Create("Glow");
    go->SetActive(false);
    auto* glow = go->AddComponent<UIGlowFilter>();
    auto* auto_ = go->AddComponent<AutoGlowUI>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(glow->strength, 0.5f);
    StepSeconds(1.0);
    EXPECT_NEAR(glow->strength, 1.0f, 0.02f);
    StepSeconds(1.0);
    EXPECT_NEAR(glow->strength, 0.5f, 0.02f);
    go->SetActive(false);
    EXPECT_FALSE(auto_->outlineBtnTween.IsActive());
    float after = glow->strength;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(glow->strength, after);
}

}  // namespace
