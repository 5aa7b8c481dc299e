#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/BlinkEffect.h"
#include "game/events/mission_pass/ui/CustomButton.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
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

}  // namespace
