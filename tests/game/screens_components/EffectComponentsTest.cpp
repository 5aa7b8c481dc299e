// The loading bar's fill routines and per-frame fill, the pooled lightning strike and the
// particle effect that plays while its object is shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/loader/LoadingBarHandler.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/play/boosters/LightningEffect.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/components/UIParicleManager.h"
#include "support/EngineFixture.h"

namespace {

class EffectComponentsTest : public testing_support::EngineFixture {
protected:
    // A 800-wide bar with its fill image, percent label and edge marker.
    LoadingBarHandler& MakeBar() {
        auto* bar = engine::GameObject::CreateUI("LoadingBar");
        bar->rectTransform()->SetSizeDelta({800, 40});
        auto* fill = engine::GameObject::CreateUI("Fill", &bar->transform());
        image = fill->AddComponent<engine::ui::Image>();
        image->SetFillAmount(0);
        label = engine::GameObject::CreateUI("Percent", &bar->transform())
                    ->AddComponent<engine::ui::Text>();
        marker = engine::GameObject::CreateUI("Flower", &bar->transform())->rectTransform();
        auto* handler = bar->AddComponent<LoadingBarHandler>();
        handler->progressImage = image;
        handler->textPercent = label;
        handler->flowerTransform = marker;
        return *handler;
    }

    engine::ui::Image* image = nullptr;
    engine::ui::Text* label = nullptr;
    engine::RectTransform* marker = nullptr;
};

TEST_F(EffectComponentsTest, BarFillsItsAmountOverItsTimeWhateverTheFrameRate) {
    struct Case {
        float frame;
        float percent, seconds;
        float expected;  // the fill once the time is over
        const char* label;
    };
    const Case cases[] = {
        {1.0f / 60, 0.75f, 3.5f, 0.75f, "75%"},
        {1.0f / 30, 0.75f, 3.5f, 0.75f, "75%"},
        {1.0f / 60, 0.15f, 0.5f, 0.15f, "15%"},
        {1.0f / 60, 0.75f, 0, 0, ""},  // no frames: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + std::to_string(c.percent) + " over " +
                     std::to_string(c.seconds));
        frameTime = c.frame;
        LoadingBarHandler& bar = MakeBar();
        EXPECT_FLOAT_EQ(bar.progressImageWidth, 800);
        bar.SetProgressPercent(c.percent, c.seconds);
        StepSeconds(c.seconds / 2);
        EXPECT_NEAR(bar.FillAmount(), c.expected / 2, 0.02f) << "a steady speed";
        StepSeconds(c.seconds / 2 + 0.5);
        EXPECT_NEAR(bar.FillAmount(), c.expected, 0.01f);
        EXPECT_FLOAT_EQ(image->fillAmount(), bar.FillAmount());
        EXPECT_EQ(label->text, c.label);
        EXPECT_NEAR(marker->anchoredPosition.x, bar.FillAmount() * 800, 1e-3f);
        engine::GameObject::Destroy(&bar.gameObject());
        Step();
    }
    EXPECT_TRUE(Logged("mytest number of frame: 210"));
    EXPECT_TRUE(Logged("mytest number of frame: 0"));
    EXPECT_TRUE(Logged("mytest set 0.75 percent in 3.5 seconds"));
}

TEST_F(EffectComponentsTest, IncrementFillsUpToItsTargetAndRoutinesAddUpToAFullBarAtMost) {
    LoadingBarHandler& bar = MakeBar();
    bar.SetProgressPercent(0.9f, 0.1f);
    StepSeconds(0.3);
    ASSERT_NEAR(bar.FillAmount(), 0.9f, 0.01f);
    const float before = bar.FillAmount();
    bar.SetIncrementProgressPercent(1, 0.5f);
    EXPECT_TRUE(Logged("mytest set percent to run: " + std::to_string(1 - before).substr(0, 3)));
    StepSeconds(0.25);
    EXPECT_NEAR(bar.FillAmount(), before + (1 - before) / 2, 0.01f) << "only the difference is run";
    StepSeconds(0.5);
    EXPECT_NEAR(bar.FillAmount(), 1, 0.01f);

    LoadingBarHandler& second = MakeBar();
    second.SetProgressPercent(0.3f, 1);
    second.SetProgressPercent(0.3f, 1);
    StepSeconds(1.3);
    EXPECT_NEAR(second.FillAmount(), 0.6f, 0.02f) << "two routines side by side add both";
    second.SetProgressPercent(0.75f, 0.5f);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(second.FillAmount(), 1) << "the fill never passes full";
    EXPECT_EQ(label->text, "100%");
}

TEST_F(EffectComponentsTest, HeldBarFreezesAndStillAddsItsWholeAmountOnceLetGo) {
    LoadingBarHandler& bar = MakeBar();
    bar.SetProgressPercent(0.5f, 1);
    StepSeconds(0.5);
    bar.WaitForUser();
    const float held = bar.FillAmount();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(bar.FillAmount(), held);
    bar.ContinueLoading();
    StepSeconds(0.25);
    EXPECT_GT(bar.FillAmount(), held);
    StepSeconds(1);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.02f);
}

TEST_F(EffectComponentsTest, PerFrameFillStopsExactlyOnItsTargetOrJumpsThereWhenHidden) {
    LoadingBarHandler& bar = MakeBar();
    bar.targetAmount = 0.35f;
    bar.amountToAddPerFrame = 0.1f;
    bar.needUpdate = true;
    Step(3);
    EXPECT_NEAR(bar.FillAmount(), 0.3f, 1e-5f);
    EXPECT_TRUE(bar.needUpdate);
    Step();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.35f);
    EXPECT_FALSE(bar.needUpdate);
    Step(3);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.35f) << "idle once there";

    bar.targetAmount = 0.9f;
    bar.needUpdate = true;
    Step();
    bar.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.9f);
    EXPECT_FALSE(bar.needUpdate);

    bar.targetAmount = 0.2f;
    bar.DoneRunningProgress();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.2f);
}

TEST_F(EffectComponentsTest, LightningGoesBackToThePoolOnceAndOnlyWhileShown) {
    auto tmpl = GPoolManager::Template(LightningEffect::MakeTemplate());
    auto* target = engine::GameObject::Create("Tile");
    target->transform().SetPosition({1, 2, 3});
    engine::GameObject* strike = GPoolManager::I()->Spawn(tmpl);
    ASSERT_NE(strike, nullptr);
    strike->GetComponent<LightningEffect>()->SetTarget(nullptr);
    EXPECT_TRUE(Logged("in lightning set target"));
    StepSeconds(0.2);
    EXPECT_TRUE(strike->activeSelf()) << "still playing";
    StepSeconds(0.6);
    EXPECT_FALSE(strike->activeSelf()) << "back in the pool when its particles have died";

    // One already hidden (its level cleared) when its particles stop is not pushed a second
    // time: two strikes taken afterwards are two objects.
    engine::GameObject* again = GPoolManager::I()->Spawn(tmpl);
    EXPECT_EQ(again, strike);
    again->GetComponent<LightningEffect>()->SetTarget(nullptr);
    GPoolManager::I()->Despawn(again);
    StepSeconds(1);
    engine::GameObject* a = GPoolManager::I()->Spawn(tmpl);
    engine::GameObject* b = GPoolManager::I()->Spawn(tmpl);
    EXPECT_NE(a, b);
}

TEST_F(EffectComponentsTest, ParticlesPlayWhileTheirObjectIsShown) {
    auto* go = engine::GameObject::Create("Sparkles");
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    go->SetActive(false);
    auto* manager = go->AddComponent<UIParicleManager>();
    manager->_particle = particles;
    go->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(Logged("UIParicleManager OnEnable"));
    go->SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(Logged("UIParicleManager OnDisable"));

    manager->_particle = nullptr;
    go->SetActive(true);  // nothing to play: only the log
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
