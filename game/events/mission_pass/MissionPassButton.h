#pragma once
// The mission pass's button on the home screen: the time left in the season, a badge when
// something can be claimed, a turning light and a particle effect while shown. What depends on
// the season's theme lives in a theme part loaded for the current theme and replaced when the
// theme changes. The pass event decides when the button shows and receives its taps.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MissionPassGameEvent;
class MissionPassEventConfig;

// The theme part: one object template per theme.
class MissionPassButtonReplaceable : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::Ref<engine::RectTransform> lightEffect;
    engine::Ref<engine::ui::Text> textTimeLeft;
    engine::Ref<engine::RectTransform> rtRedDotButtonMissionPass;

    engine::ParticleSystem* ParticleEffect() const { return particleEffect.get(); }
    engine::RectTransform* LightEffect() const { return lightEffect.get(); }
    engine::ui::Text* TextTimeLeft() const { return textTimeLeft.get(); }
    engine::RectTransform* RTRedDotButtonMissionPass() const {
        return rtRedDotButtonMissionPass.get();
    }

    // "Theme{N}/MissionPassButtonReplaceable" for the pass's template folder, themes 0 to 3.
    static void RegisterTemplates();
};

class MissionPassReplaceableComponent : public engine::Behaviour {};

class MissionPassButton : public engine::Behaviour {
public:
    static constexpr const char* kThemeTemplate = "Theme{0}/MissionPassButtonReplaceable";

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<MissionPassGameEvent> missionPassGameEvent;
    float _timePerUpdate = 0.5f;

    // The badge may show (true).
    static bool& CanShowRedDot();

    void Awake() override;
    void Update() override;

    void RegisterButtonAction(std::function<void()> action);
    void OnEnter();
    void UpdateUI();
    void ForceUpdateConfig();
    void UpdateTheme();
    void UpdateRedDotForMissionPass();
    void SetActiveRedDot(bool isActive);
    void StopAnimationRedDotMissionPass();
    void SetActiveButton(bool isActive);
    void SetActiveParticle(bool isActive);
    void SetActiveLight(bool isActive);
    void OnExit();
    // Whether the button's object is active in the scene.
    bool IsButtonActive() const;
    void SetText(const std::string& text);
    void UpdateTimeLeft();
    void UpdateTimeLeft(engine::ui::Text* timerText);
    // To the end of the season; zero without a season config or a season end.
    engine::TimeSpan GetTimeLeft() const;
    void SetActiveTextTime(bool isActive);
    void IncreaseProgress();
    void CheckToShowPopup() {}
    void PlayAnimation() {}
    void StopAnimation() {}
    engine::ui::Button* Button() const { return _button.get(); }
    // Loaded on first use; none without a template for the theme.
    MissionPassButtonReplaceable* Replaceable();
    int ThemeIndex() const { return _themeIndex; }

    // "N DAYS" past two days, "N DAY" past one, else "hh:mm:ss" (D above zero).
    static std::string FormatTimeLeft(engine::TimeSpan timeLeft);

private:
    engine::Ref<MissionPassButtonReplaceable> _missionPassButtonReplaceable;
    int _themeIndex = -1;
    engine::TweenHandle _redDotThemeSequence;
    engine::TweenHandle _lightTurn;
    const MissionPassEventConfig* _missionPassEventConfig = nullptr;
    float _timer = 0.5f;
};
