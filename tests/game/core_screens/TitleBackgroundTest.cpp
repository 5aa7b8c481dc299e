#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/state/GameStateBackgroundDetailPreload.h"
#include "game/core/state/GameStateTitle.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "support/EngineFixture.h"

namespace {

engine::Prefab BackgroundTemplate() {
    return engine::Prefab(
        "Background",
        [](engine::GameObject& root) {
            auto* image = root.AddComponent<engine::ui::Image>();
            image->sprite = {"Backgrounds/Default", {1080, 1920}};
            root.AddComponent<GameStateBackground>()->Image = image;
        },
        true);
}

class TitleBackgroundTest : public testing_support::EngineFixture {
protected:
    GameStateBackgroundDetail* MakeBackgroundSlot() {
        auto* slot =
            engine::GameObject::CreateUI("BgSlot")->AddComponent<GameStateBackgroundDetail>();
        slot->rootBackground = GPoolManager::Template(bgTemplate);
        return slot;
    }
    GameStateTitleDetail* MakeTitleSlot() {
        auto* slot =
            engine::GameObject::CreateUI("TitleSlot")->AddComponent<GameStateTitleDetail>();
        slot->rootTitle = GPoolManager::Template(titleTemplate);
        slot->titleString = "SETTINGS";
        return slot;
    }
    size_t FreeIn(const std::shared_ptr<engine::Prefab>& t) {
        for (auto& pool : GPoolManager::instance()->Pools())
            if (pool->template_() == GPoolManager::Template(t)) return pool->FreeCount();
        return 0;
    }
    std::shared_ptr<engine::Prefab> bgTemplate =
        std::make_shared<engine::Prefab>(BackgroundTemplate());
    std::shared_ptr<engine::Prefab> titleTemplate =
        std::make_shared<engine::Prefab>(GameStateTitle::MakeTemplate());
};

TEST_F(TitleBackgroundTest, BackgroundCopyComesFromThePoolAndGoesBackAfterFadeOut) {
    auto* slot = MakeBackgroundSlot();
    slot->useBlackImage = true;
    slot->FadeInAnimation(0, true);
    ASSERT_TRUE(slot->_instantiateBackground);
    EXPECT_EQ(slot->_instantiateBackground->transform().parent(), &slot->transform());
    EXPECT_TRUE(slot->hasSetNativeSize);
    slot->FadeOutAnimation(0.1f);
    slot->FadeOutAnimation(0.0f);  // a second fade-out is ignored
    StepSeconds(0.25);
    EXPECT_TRUE(slot->_instantiateBackground);
    StepSeconds(0.1);  // 0.1 s delay + 0.2 s durationOut
    EXPECT_FALSE(slot->_instantiateBackground);
    EXPECT_EQ(slot->animationStatus, GameStateBackgroundDetail::Idle);
    EXPECT_EQ(FreeIn(bgTemplate), 1u);
}

TEST_F(TitleBackgroundTest, ReEntryDuringAFadeOutKeepsTheCopy) {
    auto* slot = MakeBackgroundSlot();
    slot->FadeInAnimation(0, true);
    engine::Ref<GameStateBackground> copy = slot->_instantiateBackground;
    slot->FadeOutAnimation(0);
    StepSeconds(0.1);
    slot->FadeInAnimation(0, true);
    StepSeconds(0.5);
    EXPECT_EQ(slot->_instantiateBackground.get(), copy.get());
    EXPECT_EQ(FreeIn(bgTemplate), 0u);
    EXPECT_EQ(slot->animationStatus, GameStateBackgroundDetail::FadingIn);
}

TEST_F(TitleBackgroundTest, BackgroundSpritesAndThemes) {
    auto* slot = MakeBackgroundSlot();
    slot->FadeInAnimation(0, true);
    auto* copy = slot->_instantiateBackground.get();
    copy->SetBackgroundSprite({"Backgrounds/Xmas", {1200, 2000}});
    EXPECT_EQ(copy->Image->sprite.path, "Backgrounds/Xmas");
    copy->SetBackgroundSprite({});
    EXPECT_EQ(copy->Image->sprite.path, "Backgrounds/Default");
    copy->SetBackgroundColor({1, 0, 0, 1});
    copy->ResetBackgroundColor();
    EXPECT_EQ(copy->Image->color, engine::Color::White());

    slot->ChangeTheme({});  // ignored
    EXPECT_TRUE(slot->customBackGroundSprite.empty());
    slot->ChangeTheme({"Backgrounds/Summer", {1100, 2100}});
    EXPECT_EQ(copy->Image->sprite.path, "Backgrounds/Summer");
    EXPECT_FLOAT_EQ(copy->Image->rectTransform()->sizeDelta.y, 2100);
}

// A dynamic slot's copy shows the sprite of the mode being played; a static one, or a mode with
// no background of its own, keeps the theme's.
TEST_F(TitleBackgroundTest, DynamicBackgroundTakesTheModesSprite) {
    struct Case {
        const char* name;
        bool dynamic;
        bool hasSource;
        const char* modeSprite;
        const char* shown;
    };
    const Case cases[] = {
        {"dynamic, mode has one", true, true, "Backgrounds/Week", "Backgrounds/Week"},
        {"dynamic, mode has none", true, true, "", "Backgrounds/Summer"},
        {"dynamic, no level runner", true, false, "", "Backgrounds/Summer"},
        {"static", false, true, "Backgrounds/Week", "Backgrounds/Summer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        if (c.hasSource)
            GameStateBackground::SetDynamicSpriteSource([&asked, &c] {
                ++asked;
                return engine::ui::Sprite{c.modeSprite, {800, 1600}};
            });
        else
            GameStateBackground::SetDynamicSpriteSource(nullptr);
        auto* slot = MakeBackgroundSlot();
        slot->ChangeTheme({"Backgrounds/Summer", {1100, 2100}});
        slot->SetIsDynamicBackground(c.dynamic);
        slot->FadeInAnimation(0, true);
        ASSERT_TRUE(slot->_instantiateBackground);
        EXPECT_EQ(slot->_instantiateBackground->IsDynamicBackground, c.dynamic);
        EXPECT_EQ(slot->_instantiateBackground->Image->sprite.path, c.shown);
        EXPECT_EQ(asked > 0, c.dynamic && c.hasSource);
        // Back to the template's own sprite once the mode's is no longer wanted.
        slot->_instantiateBackground->SetBackgroundSprite({});
        EXPECT_EQ(slot->_instantiateBackground->Image->sprite.path, "Backgrounds/Default");
        slot->ForceDestroy();
    }
    GameStateBackground::SetDynamicSpriteSource(nullptr);
}

TEST_F(TitleBackgroundTest, PreloadHolderShowsUntilHideInstance) {
    GameStateBackgroundDetailPreload::HideInstance();  // no holder: nothing happens
    auto* slot = MakeBackgroundSlot();
    slot->autoDestroyAfterUse = false;
    auto* holder =
        engine::GameObject::Create("Preload")->AddComponent<GameStateBackgroundDetailPreload>();
    holder->backgroundDetail = slot;
    Step();
    EXPECT_TRUE(slot->_instantiateBackground);
    GameStateBackgroundDetailPreload::HideInstance();
    EXPECT_FALSE(slot->_instantiateBackground);
}

TEST_F(TitleBackgroundTest, TitleRibbonTiming) {
    auto* slot = MakeTitleSlot();
    slot->FadeInAnimation(0.1f, true);
    auto* title = slot->_instantiateTitle.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->title->text, "SETTINGS");
    auto& ribbon = title->bandroll->transform();
    EXPECT_FLOAT_EQ(ribbon.localScale().x, 0.0f);
    StepSeconds(0.09);
    EXPECT_NEAR(ribbon.localScale().x, 0.0f, 1e-4);
    StepSeconds(0.08);
    EXPECT_GT(ribbon.localScale().x, 0.1f);
    StepSeconds(0.1);  // grown by 0.25 s
    EXPECT_FLOAT_EQ(ribbon.localScale().x, 1.0f);
    EXPECT_TRUE(title->fadeSequence.IsActive());
    StepSeconds(0.06);  // the sequence ends at 0.31 s
    EXPECT_FALSE(title->fadeSequence.IsActive());
}

TEST_F(TitleBackgroundTest, FlowersShowThenIdle) {
    auto* slot = MakeTitleSlot();
    slot->FadeInAnimation(0, true);
    auto* title = slot->_instantiateTitle.get();
    auto& state = title->flowersSkeleton->AnimationState();
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Show");
    StepSeconds(0.6);  // "Show" lasts 0.5 s, then the idle loop follows
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST_F(TitleBackgroundTest, LaterDelayedFlowerRequestReplacesTheWaitingOne) {
    auto* slot = MakeTitleSlot();
    slot->FadeInAnimation(0, false);
    auto* title = slot->_instantiateTitle.get();
    auto& state = title->flowersSkeleton->AnimationState();
    title->SetFlowerSpineAnimation("Hide", false, 0);
    title->SetFlowerSpineAnimation("Show", false, 0.3f);
    title->SetFlowerSpineAnimation("Idle", true, 0.2f);
    StepSeconds(0.5);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle");

    title->SetActiveFlowers(false);
    ClearLog();
    title->SetFlowerSpineAnimation("Show", false, 0);
    EXPECT_TRUE(Logged("SetFlowerSpineAnimation disabled"));
}

TEST_F(TitleBackgroundTest, BandrollSpriteFallsBackToTheOriginal) {
    auto* slot = MakeTitleSlot();
    auto* title = (slot->InstantiateIfNeed(), slot->_instantiateTitle.get());
    title->bandroll->sprite = {"Ribbons/Blue", {}};
    title->SetBandrollSprite({"Ribbons/Gold", {}});
    EXPECT_EQ(title->bandroll->sprite.path, "Ribbons/Gold");
    title->SetBandrollSprite({});
    EXPECT_EQ(title->bandroll->sprite.path, "Ribbons/Blue");
}

TEST_F(TitleBackgroundTest, CloseButtonRunsTheActionOrHidesItself) {
    auto* canvasObject = engine::GameObject::CreateUI("Popup");
    canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    auto* slot = MakeTitleSlot();
    slot->transform().SetParent(&canvasObject->transform(), false);
    int closed = 0;
    slot->AddCloseAction([&closed] { ++closed; });
    slot->FadeInAnimation(0, false);
    auto* button = slot->buttonClose();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeSelf());
    StepSeconds(0.5);
    ASSERT_TRUE(Click("ButtonClose"));
    EXPECT_EQ(closed, 1);

    // Without any close action the button hides itself.
    auto* plain = MakeTitleSlot();
    plain->FadeInAnimation(0, false);
    plain->_instantiateTitle->OnCloseClicked();
    EXPECT_FALSE(plain->buttonClose()->gameObject().activeSelf());
    EXPECT_FALSE(plain->buttonClose()->interactable());
}

TEST_F(TitleBackgroundTest, TitleGoesBackToThePoolAfterItsFadeOut) {
    auto* slot = MakeTitleSlot();
    slot->FadeInAnimation(0, true);
    slot->FadeOutAnimation(0.2f);
    StepSeconds(0.35);
    EXPECT_TRUE(slot->_instantiateTitle);
    StepSeconds(0.1);
    EXPECT_FALSE(slot->_instantiateTitle);
    EXPECT_EQ(FreeIn(titleTemplate), 1u);
}

TEST_F(TitleBackgroundTest, SelfControlledTitleFollowsItsObject) {
    auto* go = engine::GameObject::CreateUI("Self");
    go->SetActive(false);
    auto* slot = go->AddComponent<GameStateTitleDetail>();
    slot->rootTitle = GPoolManager::Template(titleTemplate);
    slot->automaticallyControlYourself = true;
    go->SetActive(true);
    EXPECT_EQ(slot->animationStatus, GameStateTitleDetail::FadingIn);
    EXPECT_TRUE(slot->_instantiateTitle);
    go->SetActive(false);
    EXPECT_EQ(slot->animationStatus, GameStateTitleDetail::FadingOut);
}

}  // namespace
