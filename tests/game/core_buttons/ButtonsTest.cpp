#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/ButtonSound.h"
#include "game/core/ui/ButtonTapSound.h"
#include "game/core/ui/ButtonVibrate.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/GButton.h"
#include "game/core/ui/GButtonRealShadowHelper.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/LocalAnalyticsBackend.h"
#include "support/EngineFixture.h"

namespace {

// A canvas with one button in the middle of the screen.
class ButtonsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Init();
        sdk::LocalAnalyticsBackend::Shared()->Initialize({});
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        Step();
    }
    engine::GameObject* MakeObject(const char* name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->SetSizeDelta({300, 120});
        go->AddComponent<engine::ui::Image>();
        return go;
    }
    // Fields are set before creation runs, as a template sets them.
    template <class T, class F>
    T* Make(const char* name, F setup) {
        engine::GameObject* go = MakeObject(name);
        engine().BeginBatch();
        T* t = go->AddComponent<T>();
        setup(*t);
        engine().EndBatch();
        Step();
        return t;
    }
    engine::Vec2 Center(engine::Component& c) { return engine::ui::ScreenCenterOf(c.gameObject()); }
    void Press(engine::Component& c) {
        engine::InputInjector::PointerDown(Center(c));
        Step();
    }
    void Release(engine::Vec2 at) {
        engine::InputInjector::PointerUp(at);
        Step();
    }
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : LogLines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    std::vector<sdk::AnalyticsRecord> Presses() const {
        std::vector<sdk::AnalyticsRecord> out;
        for (const auto& r : sdk::AnalyticsJournal::Records())
            if (r.name == "press_button") out.push_back(r);
        return out;
    }
    // Light-impact haptics played so far.
    static int Haptics() {
        const auto& k = engine::Haptics::PlayedKinds();
        return static_cast<int>(std::count(k.begin(), k.end(), 4));
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ButtonsTest, PressReleasedOutsideSendsOneEventAndNoClick) {
    int clicks = 0;
    auto* b = Make<CustomBaseButton>("Play", [](CustomBaseButton& b) { b.buttonName = "Play"; });
    b->onClick.AddListener([&] { ++clicks; });
    Step();
    Press(*b);
    Release({5, 5});
    Step(2);
    EXPECT_EQ(clicks, 0);
    const auto presses = Presses();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(std::get<std::string>(presses[0].params.at("button_name_")), "Play");
    EXPECT_TRUE(Logged("Event: button_name_Play"));

    // A press released on the button clicks and sends one more.
    Press(*b);
    Release(Center(*b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Presses().size(), 2u);
}

TEST_F(ButtonsTest, PressGivesSoundHapticAndShrinkWhileInteractable) {
    auto* b = Make<CustomBaseButton>("Ok", [](CustomBaseButton& b) { b.buttonName = "Ok"; });
    Press(*b);
    StepSeconds(0.2);
    EXPECT_EQ(Count("playEffect: Button2"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_NEAR(b->transform().localScale().x, 0.92f, 1e-4);
    Release(Center(*b));
    StepSeconds(0.2);
    EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-4);
}

TEST_F(ButtonsTest, NonInteractablePressOnlySendsTheEvent) {
    auto* b =
        Make<CustomBaseButton>("Locked", [](CustomBaseButton& b) { b.buttonName = "Locked"; });
    b->SetInteractable(false);
    Press(*b);
    StepSeconds(0.2);
    EXPECT_EQ(Count("playEffect: Button2"), 0);
    EXPECT_EQ(Haptics(), 0);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
    Release(Center(*b));
    EXPECT_EQ(Presses().size(), 1u);
}

TEST_F(ButtonsTest, CustomRestSizeShrinksFromIt) {
    auto* b = Make<CustomBaseButton>("Big", [](CustomBaseButton& b) {
        b.buttonName = "Big";
        b.customScaleSize = true;
        b.initScaleSize = 1.2f;
    });
    Press(*b);
    StepSeconds(0.2);
    EXPECT_NEAR(b->transform().localScale().x, 1.104f, 1e-4);
    EXPECT_NEAR(b->transform().localScale().z, 1.104f, 1e-4);
    Release(Center(*b));
    StepSeconds(0.2);
    EXPECT_NEAR(b->transform().localScale().y, 1.2f, 1e-4);
}

TEST_F(ButtonsTest, CreationRules) {
    auto* unnamed =
        Make<CustomBaseButton>("Nameless", [](CustomBaseButton& b) { b.initScaleSize = 1.5f; });
    EXPECT_TRUE(Logged("empty-nameNameless"));
    EXPECT_FLOAT_EQ(unnamed->initScaleSize, 1.0f);
    Press(*unnamed);
    Release(Center(*unnamed));
    EXPECT_TRUE(Presses().empty());

    // With the tint, the button and its children (inactive ones too) are gathered at creation.
    engine::GameObject* go = MakeObject("Tinted");
    engine::GameObject* child = engine::GameObject::CreateUI("Label", &go->transform());
    child->AddComponent<engine::ui::Text>()->color = engine::Color{1, 0.5f, 0.25f, 0.8f};
    child->SetActive(false);
    engine().BeginBatch();
    auto* tinted = go->AddComponent<CustomBaseButton>();
    tinted->enableColorTint = true;
    tinted->buttonName = "Tinted";
    engine().EndBatch();
    ASSERT_EQ(tinted->maskableGraphics.size(), 2u);
    const engine::Color pressed = tinted->maskableGraphicsHoverColor[1];
    EXPECT_FLOAT_EQ(pressed.r, 0.6f);
    EXPECT_FLOAT_EQ(pressed.g, 0.3f);
    EXPECT_FLOAT_EQ(pressed.b, 0.15f);
    EXPECT_FLOAT_EQ(pressed.a, 0.8f);
}

TEST_F(ButtonsTest, SlidingOffReleasesAndSlidingBackPressesAgain) {
    auto* b = Make<CustomBaseButton>("Slide", [](CustomBaseButton& b) { b.buttonName = "Slide"; });
    Press(*b);
    engine::InputInjector::PointerMove({5, 5});
    StepSeconds(0.2);
    EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-4);
    engine::InputInjector::PointerMove(Center(*b));
    StepSeconds(0.2);
    EXPECT_NEAR(b->transform().localScale().x, 0.92f, 1e-4);
    EXPECT_EQ(Count("playEffect: Button2"), 2);
}

TEST_F(ButtonsTest, GButtonPushesTheFaceDownAndSnapsBack) {
    engine::GameObject* go = MakeObject("Push");
    auto* engineButton = go->AddComponent<engine::ui::Button>();
    engine::GameObject* face = engine::GameObject::CreateUI("Face", &go->transform());
    face->rectTransform()->SetAnchoredPosition({10, 40});
    auto* g = go->AddComponent<GButton>();
    g->graphic = face->rectTransform();
    Step();
    EXPECT_EQ(engineButton->colors.pressedColor, engineButton->colors.normalColor);
    Press(*g);
    EXPECT_FLOAT_EQ(face->rectTransform()->anchoredPosition.y, 18.0f);
    EXPECT_FLOAT_EQ(face->transform().localScale().x, 0.9f);
    EXPECT_EQ(Count("playEffect: Button2"), 1);
    EXPECT_EQ(Haptics(), 1);
    Release(Center(*g));
    EXPECT_FLOAT_EQ(face->rectTransform()->anchoredPosition.y, 40.0f);
    EXPECT_FLOAT_EQ(face->transform().localScale().x, 1.0f);

    engineButton->SetInteractable(false);
    Press(*g);
    EXPECT_EQ(Count("playEffect: ui_decline"), 1);
    EXPECT_FLOAT_EQ(face->rectTransform()->anchoredPosition.y, 40.0f);
    face->rectTransform()->SetAnchoredPosition({10, 99});
    Release(Center(*g));
    EXPECT_FLOAT_EQ(face->rectTransform()->anchoredPosition.y, 99.0f);
}

TEST_F(ButtonsTest, GButtonWithoutFaceLogsItsParent) {
    auto* g = Make<GButton>("Faceless", [](GButton&) {});
    EXPECT_TRUE(Logged("GButton - no graphic to move on the button under Canvas"));
    Press(*g);
    EXPECT_EQ(Count("playEffect: Button2"), 1);
}

TEST_F(ButtonsTest, ShadowHidesWhileHeld) {
    struct Shadow : engine::Behaviour {};
    engine::GameObject* go = MakeObject("Shadowed");
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* shadow = go->AddComponent<Shadow>();
    go->AddComponent<GButtonRealShadowHelper>()->shadow = shadow;
    Step();
    Press(*button);
    EXPECT_FALSE(shadow->enabled());
    Release(Center(*button));
    EXPECT_TRUE(shadow->enabled());
    button->SetInteractable(false);
    Press(*button);
    EXPECT_TRUE(shadow->enabled());
}

TEST_F(ButtonsTest, TapSoundFollowsTheVibrationSwitch) {
    auto* tap = Make<ButtonTapSound>("Tap", [](ButtonTapSound&) {});
    Press(*tap);
    Release(Center(*tap));
    EXPECT_EQ(Count("playEffect: Button2"), 1);
    EXPECT_EQ(Haptics(), 1);
    GameData::SetIsViBrate(0);
    Press(*tap);
    Release(Center(*tap));
    EXPECT_EQ(Count("playEffect: Button2"), 2);
    EXPECT_EQ(Haptics(), 1);
}

TEST_F(ButtonsTest, TogglesShowTheStoredSwitch) {
    const engine::ui::Sprite on{"Sprites/UI/on", {}}, off{"Sprites/UI/off", {}};
    auto setup = [&](ToggleButton& t) {
        t.status = t.GetComponent<engine::ui::Image>();
        t.onSprite = on;
        t.offSprite = off;
    };
    auto* sound = Make<ButtonSound>("Sound", setup);
    auto* vibrate = Make<ButtonVibrate>("Vibrate", setup);

    sound->OnClicked();
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_EQ(sound->status->sprite, off);
    GameData::SetIsSound(1);
    sound->UpdateStatus();
    EXPECT_EQ(sound->status->sprite, on);

    vibrate->OnClicked();  // on -> off: no haptic
    EXPECT_FALSE(GameData::GetIsVibrate());
    EXPECT_EQ(vibrate->status->sprite, off);
    EXPECT_EQ(Haptics(), 0);
    vibrate->OnClicked();  // off -> on: one haptic
    EXPECT_TRUE(GameData::GetIsVibrate());
    EXPECT_EQ(vibrate->status->sprite, on);
    EXPECT_EQ(Haptics(), 1);
}

}  // namespace
