#pragma once
// The Christmas pictures of the two screens that show before the game scene exists: the launch
// screen (with its terms panel) and the tracking-authorisation screen. Each picks its look once,
// when it starts, from the theme's window alone, since no Christmas manager exists yet.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

class LaunchScreenBGSetter : public engine::Behaviour {
public:
    // The terms panel's picture is cut for a taller screen than the launch picture.
    static constexpr engine::Vec2 kAgreeTermBgSize{1550, 2100};

    engine::Ref<engine::ui::Image> launchScreenBg, agreeTermBg, logoImg;
    engine::ui::Sprite xmasBgSprite{"Theme/bg_xmas", {}};
    engine::ui::Sprite xmasLogoSprite;
    engine::Ref<engine::GameObject> normalTheme, eventTheme;

    void Start() override;

    // On the loader's canvas: its background and the terms panel's.
    static LaunchScreenBGSetter* AddTo(engine::GameObject& loaderCanvas);
};

class AttBGSetter : public engine::Behaviour {
public:
    // The panel before the system prompt and the panel that sends the player to the settings.
    engine::Ref<engine::ui::Image> askShowNativeEventBg, askShowSettingEventBg, askShowSettingBg;
    engine::Ref<engine::ui::Image> eventLogo;
    engine::Ref<engine::GameObject> normalLogo;
    engine::ui::Sprite xmasBgSprite{"Theme/bg_xmas", {}};
    engine::ui::Sprite xmasLogoSprite;

    void Start() override;
};
