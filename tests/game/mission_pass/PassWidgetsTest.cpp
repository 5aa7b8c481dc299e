#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/events/mission_pass/MissionPassButtonActive.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/BlinkEffect.h"
#include "game/events/mission_pass/ui/CustomButton.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"
#include "game/events/mission_pass/ui/SafeAreaPanel.h"
#include "support/EngineFixture.h"

namespace {

// What the press asked of the pass's sound and haptic fronts.
class Journal : public IAudioSystem, public IVibrateSystem, public IMissionPassSoundDelegate {
public:
    std::vector<std::string> calls;
    void PlaySound(const std::string& sound, bool) override { calls.push_back("sound " + sound); }
    void StopSound(const std::string&) override {}
    void LightImpact() override { calls.push_back("light"); }
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void PlaySound(const std::string& sound) override { calls.push_back("delegate " + sound); }
};

class PassWidgetsTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    void SetUp() override {
        EngineFixture::SetUp();
        MissionPassAudioSystem::Init(journal);
        MissionPassVibrateSystem::Init(journal);
        MissionPassSoundDelegate::Init(journal);
    }
};

TEST_F(PassWidgetsTest, APressedButtonDropsDarkensAndAnswersAndReleaseRestores) {
    engine::GameObject* root = engine::GameObject::CreateUI("Claim");
    root->AddComponent<engine::ui::Image>()->color = {1, 0.5f, 0.25f, 0.8f};
    auto* button = root->AddComponent<engine::ui::Button>();
    engine::GameObject* face = engine::GameObject::CreateUI("Face", &root->transform());
    face->rectTransform()->SetAnchoredPosition({0, 10});
    auto* custom = root->AddComponent<MetaLayer::SupportLib::CustomButton>();
    custom->graphic = face->rectTransform();
    Step();  // start: the face's place and the graphics' colours are taken
    ASSERT_FALSE(custom->maskableGraphics.empty());
    engine::ui::Graphic* image = custom->maskableGraphics[0].get();

    engine::ui::PointerEventData e;
    custom->OnPointerDown(e);
    EXPECT_EQ(face->rectTransform()->anchoredPosition.y, 10 - 22);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"sound button", "light"}));
    StepSeconds(0.11);
    EXPECT_NEAR(image->color.r, 0.6f, 1e-4);
    EXPECT_NEAR(image->color.g, 0.3f, 1e-4);
    EXPECT_NEAR(image->color.a, 0.8f, 1e-4) << "opacity stays";
    custom->OnPointerUp(e);
    EXPECT_EQ(face->rectTransform()->anchoredPosition.y, 10);
    StepSeconds(0.11);
    EXPECT_NEAR(image->color.r, 1.0f, 1e-4);

    // Not interactable: only the decline sound.
    journal->calls.clear();
    button->SetInteractable(false);
    custom->OnPointerDown(e);
    EXPECT_EQ(journal->calls, std::vector<std::string>{"delegate ui_decline"});
    EXPECT_EQ(face->rectTransform()->anchoredPosition.y, 10);
}

TEST_F(PassWidgetsTest, GreyIsTheLuminanceAndTheEffectStaysOnItsOwnButton) {
    struct Case {
        engine::Color in;
        float grey;
    } cases[] = {{{1, 0, 0, 1}, 0.299f}, {{0, 1, 0, 0.5f}, 0.587f}, {{1, 1, 1, 1}, 1.0f}};
    for (const auto& c : cases) {
        const engine::Color g = GrayScaleButton::ConvertToGrayScale(c.in);
        EXPECT_NEAR(g.r, c.grey, 1e-5);
        EXPECT_EQ(g.r, g.g);
        EXPECT_EQ(g.g, g.b);
        EXPECT_EQ(g.a, c.in.a);
    }

    auto shared = std::make_shared<engine::ui::Material>();
    engine::GameObject* object = engine::GameObject::CreateUI("Claim");
    object->SetActive(false);  // set up before it wakes, as a template would be
    auto* image = object->AddComponent<engine::ui::Image>();
    image->material = shared;
    image->color = {1, 0, 0, 1};
    auto* grey = object->AddComponent<GrayScaleButton>();
    grey->_imageButton = image;
    grey->_maskableGraphics = {engine::Ref<engine::ui::Graphic>(image)};
    object->SetActive(true);

    grey->SetGrayScale();
    EXPECT_NEAR(image->color.r, 0.299f, 1e-5);
    EXPECT_FLOAT_EQ(image->material->GetFloat(GrayScaleButton::EffectAmount), 1);
    EXPECT_FLOAT_EQ(shared->GetFloat(GrayScaleButton::EffectAmount), 0) << "the shared one stays";
    grey->SetNormal();
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(image->material->GetFloat(GrayScaleButton::EffectAmount), 0);
}

TEST_F(PassWidgetsTest, AShineCycleLastsFourAndAHalfSecondsAndARestartKeepsOneSequence) {
    engine::GameObject* object = engine::GameObject::CreateUI("Shine");
    auto* image = object->AddComponent<engine::ui::Image>();
    image->flatColour = true;
    auto* blink = object->AddComponent<BlinkEffect>();
    blink->_imageLight = image;
    blink->_rectTransformLight = object->rectTransform();
    blink->_startXPosition = -100;
    blink->_endXPosition = 200;
    object->rectTransform()->SetAnchoredPosition({50, 7});

    blink->PlayAnimation();
    EXPECT_EQ(object->rectTransform()->anchoredPosition, (engine::Vec2{-100, 7}));
    EXPECT_EQ(image->color.a, 0);
    StepSeconds(0.3);
    EXPECT_NEAR(image->color.a, 0.4f, 0.02f);
    StepSeconds(1.25);  // past the slide
    EXPECT_NEAR(object->rectTransform()->anchoredPosition.x, 200, 1e-3);
    EXPECT_NEAR(image->color.a, 0, 0.02f);
    StepSeconds(2.9);  // 4.45 s: still resting at the end
    EXPECT_NEAR(object->rectTransform()->anchoredPosition.x, 200, 1e-3);
    StepSeconds(0.15);  // 4.6 s: the next cycle slides from the start again
    EXPECT_LT(object->rectTransform()->anchoredPosition.x, -50);

    const int before = engine::Tweens::ActiveCount();
    blink->PlayAnimation();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before) << "a restart replaces the sequence";
    EXPECT_EQ(object->rectTransform()->anchoredPosition.x, -100);
    blink->StopAnimation();
    EXPECT_FALSE(blink->IsPlaying());
}

TEST_F(PassWidgetsTest, APanelTakesTheSafeAreaAsFractionsOfItsCanvas) {
    struct Case {
        const char* name;
        bool underCanvas;
        engine::Rect safe;
        engine::Vec2 min, max;
    } cases[] = {
        {"no insets: left as laid out", true, {0, 0, 1080, 1920}, {0.1f, 0.2f}, {0.9f, 0.8f}},
        {"a notch on top", true, {0, 0, 1080, 1824}, {0, 0}, {1, 0.95f}},
        {"insets on every side", true, {54, 96, 972, 1728}, {0.05f, 0.05f}, {0.95f, 0.95f}},
        {"no canvas above", false, {0, 0, 1080, 1824}, {0.1f, 0.2f}, {0.9f, 0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSafeArea(c.safe);
        engine::GameObject* root = engine::GameObject::CreateUI("Popup");
        if (c.underCanvas) root->AddComponent<engine::ui::Canvas>();
        engine::GameObject* panel = engine::GameObject::CreateUI("Panel", &root->transform());
        panel->rectTransform()->anchorMin = {0.1f, 0.2f};
        panel->rectTransform()->anchorMax = {0.9f, 0.8f};
        // Set on another object than the panel, as the screens do.
        auto* fit = root->AddComponent<MetaLayer::SupportLib::SafeAreaPanel>();
        fit->m_panel = panel->rectTransform();
        Step();
        EXPECT_EQ(fit->canvas.get(), root->GetComponent<engine::ui::Canvas>());
        EXPECT_NEAR(panel->rectTransform()->anchorMin.x, c.min.x, 1e-5);
        EXPECT_NEAR(panel->rectTransform()->anchorMin.y, c.min.y, 1e-5);
        EXPECT_NEAR(panel->rectTransform()->anchorMax.x, c.max.x, 1e-5);
        EXPECT_NEAR(panel->rectTransform()->anchorMax.y, c.max.y, 1e-5);
        engine::GameObject::Destroy(root);
        Step();
    }
}

TEST_F(PassWidgetsTest, TheVipTrackIndicatorAlwaysShowsTheActivePictureAndTakesNoTaps) {
    struct Case {
        const char* name;
        bool greyBefore;
        std::vector<std::string> sprites;
        std::string picture;
    } cases[] = {
        {"grey before", true, {"vip_locked", "vip_active"}, "vip_active"},
        {"normal before", false, {"vip_locked", "vip_active"}, "vip_active"},
        {"no active picture set", true, {"vip_locked"}, "as_laid_out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::CreateUI("Vip");
        auto* image = object->AddComponent<engine::ui::Image>();
        image->sprite.path = "as_laid_out";
        image->color = {1, 0, 0, 1};
        auto* button = object->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        auto* grey = object->AddComponent<GrayScaleButton>();
        grey->_imageButton = image;
        grey->_maskableGraphics = {engine::Ref<engine::ui::Graphic>(image)};
        grey->Awake();  // takes the colours set above
        auto* indicator = object->AddComponent<MissionPassButtonActive>();
        indicator->buttonActivate = button;
        indicator->grayScaleButton = grey;
        for (const auto& path : c.sprites) indicator->spritesActivate.push_back({path, {}});
        if (c.greyBefore) grey->SetGrayScale();

        indicator->SetActiveButton(false);  // no effect: the refresh decides everything
        indicator->UpdateUI();
        EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(image->material->GetFloat(GrayScaleButton::EffectAmount), 0);
        EXPECT_EQ(image->sprite.path, c.picture);
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(indicator->IsButtonActive());
        engine::GameObject::Destroy(object);
        Step();
    }
}

TEST_F(PassWidgetsTest, TheParticleSwitchFollowsItsObjectAndTheLightTurnsWhileOn) {
    engine::GameObject* holder = engine::GameObject::CreateUI("Effects");
    auto* particle = holder->AddComponent<engine::ParticleSystem>();
    particle->main.playOnAwake = false;
    auto* sparkle = holder->AddComponent<UIParticleManager>();
    sparkle->_particle = particle;
    holder->SetActive(false);
    EXPECT_FALSE(particle->isPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(particle->isPlaying()) << "shown: plays";
    holder->SetActive(false);
    EXPECT_FALSE(particle->isPlaying()) << "hidden: stops";

    engine::GameObject* panelGo = engine::GameObject::CreateUI("NotEnoughLevel");
    engine::GameObject* lightGo = engine::GameObject::CreateUI("Light", &panelGo->transform());
    auto* panel = panelGo->AddComponent<MissionPassPopupNotEnoughLevel>();
    panel->_light = &lightGo->transform();
    panel->Init();
    EXPECT_FALSE(lightGo->activeSelf());
    const auto turned = [&] {
        // Degrees turned clockwise from rest, 0 to 360.
        const float z = lightGo->transform().localEulerAngles().z;
        return std::fmod(360.0f - z, 360.0f);
    };
    panel->SetActiveLight(true);
    EXPECT_TRUE(lightGo->activeSelf());
    StepSeconds(2);
    EXPECT_NEAR(turned(), 90, 2) << "a full turn every 8 s";
    StepSeconds(8);
    EXPECT_NEAR(turned(), 90, 2) << "each turn goes on from the last";
    // Shown again, it starts from rest.
    panel->SetActiveLight(true);
    EXPECT_NEAR(turned(), 0, 1e-3);
    panel->SetActiveLight(false);
    EXPECT_FALSE(lightGo->activeSelf());
    const float stopped = lightGo->transform().localEulerAngles().z;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(lightGo->transform().localEulerAngles().z, stopped) << "stopped";
}

}  // namespace
