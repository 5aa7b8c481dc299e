#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/utils/FPSDisplay.h"
#include "game/core/utils/PrefsEditor.h"
#include "game/core/utils/QorvexLibs/FPSDisplay.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/core/utils/ScreenScale.h"
#include "support/EngineFixture.h"

namespace {

class DeveloperToolsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(DeveloperToolsTest, ScreenScaleShrinksNarrowScreensAndLiftsTheCamera) {
    struct Case {
        int w, h;
        float ratio;
    };
    const std::vector<Case> cases = {
        {1080, 2340, 0.8205128f},
        {1080, 1920, 1},
        {1536, 2048, 1},  // wider than 9:16
        {720, 1600, 0.8f},
    };
    for (const auto& c : cases) {
        Restart();
        engine::Screen::SetSize(c.w, c.h);
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->AddComponent<engine::Camera>();
        camObject->transform().SetPosition({2, 9, -10});

        auto* board = engine::GameObject::Create("Board");
        board->AddComponent<ScreenScale>();

        EXPECT_NEAR(ScreenScale::_ratioScale, c.ratio, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(board->transform().localScale().x, c.ratio, 1e-6);
        EXPECT_NEAR(board->transform().localScale().z, c.ratio, 1e-6);
        const engine::Vec3 cam = camObject->transform().position();
        EXPECT_NEAR(cam.y, c.ratio * 0.55f, 1e-6) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(cam.x, 2);
        EXPECT_FLOAT_EQ(cam.z, -10);
        EXPECT_TRUE(Logged("ScreenScale - _ratioScale: "));
    }
    Restart();
    EXPECT_FLOAT_EQ(ScreenScale::_ratioScale, 1) << "1 again until computed";
}

TEST_F(DeveloperToolsTest, TabletTest) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    };
    const std::vector<Case> cases = {
        {600, 799, 100, false},    // short side rule first, however large in inches
        {1080, 1920, 420, false},  // 5.2 inches
        {1536, 2048, 264, true},   // 9.7 inches
        {1200, 1920, 350, false},  // 6.47 inches
        {1200, 1920, 340, true},   // 6.66 inches
    };
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(ScreenScale::IsTablet(), c.tablet) << c.w << "x" << c.h << "@" << c.dpi;
    }
}

TEST_F(DeveloperToolsTest, VibrationSwitchGatesHaptics) {
    using QorvexLibs::Vibrate::HapticTypes;
    using QorvexLibs::Vibrate::VibrateManager;
    EXPECT_TRUE(VibrateManager::GetIsVibrate()) << "on when absent";
    VibrateManager::SetIsViBrate(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibrate", 7), 0);
    EXPECT_FALSE(VibrateManager::GetIsVibrate());
    ClearLog();
    VibrateManager::Haptic(HapticTypes::LightImpact);
    EXPECT_TRUE(engine::Haptics::PlayedKinds().empty()) << "switched off: nothing is played";

    VibrateManager::SetIsViBrate(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibrate", 7), 1);
    VibrateManager::Haptic(HapticTypes::MediumImpact);
    VibrateManager::Haptic(HapticTypes::None);
    EXPECT_EQ(engine::Haptics::PlayedKinds(), std::vector<int>{5});
    EXPECT_TRUE(engine::Haptics::Recorded().empty()) << "a haptic is never a plain vibration";
}

TEST_F(DeveloperToolsTest, FrameRateColoursAndTheLabel) {
    auto* go = engine::GameObject::Create("FPS");
    auto* fps = go->AddComponent<QorvexLibs::FPSDisplay>();
    engine::Color red, yellow, green;
    ASSERT_TRUE(QorvexLibs::FPSDisplay::ParseHtmlColor("#FD6868", red));
    ASSERT_TRUE(QorvexLibs::FPSDisplay::ParseHtmlColor("#FDFF6B", yellow));
    ASSERT_TRUE(QorvexLibs::FPSDisplay::ParseHtmlColor("#39FF70", green));
    EXPECT_FLOAT_EQ(red.g, 0x68 / 255.0f);
    engine::Color untouched = engine::Color::Black();
    EXPECT_FALSE(QorvexLibs::FPSDisplay::ParseHtmlColor("39FF70", untouched));
    EXPECT_FALSE(QorvexLibs::FPSDisplay::ParseHtmlColor("#39FG70", untouched));
    EXPECT_EQ(untouched, engine::Color::Black());

    struct Case {
        float fps;
        engine::Color colour;
    };
    for (const auto& c : {Case{60, green}, Case{50, green}, Case{49.9f, yellow},
                          Case{35.1f, yellow}, Case{35, red}, Case{10, red}})
        EXPECT_EQ(fps->GetFPSColor(c.fps), c.colour) << c.fps;

    // Frames of 1/60 s: the smoothed time approaches 16.7 ms; the label follows it.
    engine::Screen::SetSize(1080, 1920);
    StepSeconds(3);
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-4);
    auto* label = go->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "16.7 ms (60 fps)");
    EXPECT_EQ(label->fontSize, 32);  // 1920 * 2 / 120
    EXPECT_EQ(label->color, green);
}

TEST_F(DeveloperToolsTest, GameCopiesOfTheOverlayAndEditorRemoveThemselves) {
    auto* overlay = engine::GameObject::Create("Overlay");
    overlay->AddComponent<FPSDisplay>();
    auto* editor = engine::GameObject::Create("PrefsEditor");
    editor->AddComponent<PrefsEditor>();
    Step(2);
    EXPECT_EQ(engine::GameObject::Find("Overlay"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PrefsEditor"), nullptr);
}

// The editor's operations, on a panel whose removal is not awaited.
class PrefsEditorTest : public DeveloperToolsTest {
protected:
    void SetUp() override {
        DeveloperToolsTest::SetUp();
        auto* go = engine::GameObject::CreateUI("Panel");
        editor = go->AddComponent<PrefsEditor>();
        auto text = [&](const char* name) {
            return engine::Ref<engine::ui::Text>(
                engine::GameObject::CreateUI(name, &go->transform())
                    ->AddComponent<engine::ui::Text>());
        };
        editor->inputCurrentValue = text("Current");
        editor->inputKey = text("Key");
        editor->inputValue = text("Value");
        editor->txtCurrentValueType = text("Type");
        auto* slider = engine::GameObject::CreateUI("Slider", &go->transform())
                           ->AddComponent<engine::ui::Slider>();
        slider->SetMaxValue(2);
        slider->SetWholeNumbers(true);
        editor->_slider = slider;
    }
    void Use(PrefsValueType type) {
        editor->_slider->SetValue(static_cast<float>(type));
        editor->UpdateValueType();
    }
    std::string Shown() const { return editor->inputCurrentValue->text; }
    PrefsEditor* editor = nullptr;
};

TEST_F(PrefsEditorTest, ShowsTheStoredValueByType) {
    engine::PlayerPrefs::SetString("name", "Ada");
    engine::PlayerPrefs::SetInt("level", 12);
    engine::PlayerPrefs::SetFloat("volume", 0.75f);
    engine::PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    struct Case {
        PrefsValueType type;
        std::string key, shown, typeName;
    };
    using T = PrefsValueType;
    const std::vector<Case> cases = {
        {T::STRING, "name", "Ada", "STRING"},
        {T::INT, "level", "12", "INT"},
        {T::FLOAT, "volume", "0.75", "FLOAT"},
        {T::INT, "name", "NO DATA!!!", "INT"},  // stored as another type
        {T::FLOAT, "level", "NO DATA!!!", "FLOAT"},
        {T::INT, "min", "NO DATA!!!", "INT"},  // the smallest int reads as no data
        {T::STRING, "absent", "unchanged", "STRING"},
    };
    for (const auto& c : cases) {
        editor->inputCurrentValue->text = "unchanged";
        editor->inputKey->text = c.key;
        Use(c.type);
        EXPECT_EQ(Shown(), c.shown) << c.key;
        EXPECT_EQ(editor->txtCurrentValueType->text, c.typeName);
    }
}

TEST_F(PrefsEditorTest, StoresOnlyValuesThatParse) {
    editor->inputKey->text = "coins";
    Use(PrefsValueType::INT);
    editor->inputValue->text = " 250 ";
    editor->OnEditValue();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins", 0), 250);
    EXPECT_EQ(Shown(), "250");

    editor->inputValue->text = "lots";
    editor->OnEditValue();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins", 0), 250);

    editor->inputValue->text = "";
    editor->inputCurrentValue->text = "x";
    editor->OnEditValue();
    EXPECT_EQ(Shown(), "x") << "an empty entry does nothing";

    editor->inputKey->text = "speed";
    Use(PrefsValueType::FLOAT);
    editor->inputValue->text = "1.5";
    editor->OnEditValue();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("speed", 0), 1.5f);

    editor->inputKey->text = "greeting";
    Use(PrefsValueType::STRING);
    editor->inputValue->text = " hi ";
    editor->OnEditValue();
    EXPECT_EQ(engine::PlayerPrefs::GetString("greeting", ""), " hi ");
}

}  // namespace
