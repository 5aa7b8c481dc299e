#pragma once
// The special week's place on the home screen. The holder is fixed on the home screen and hidden
// until the manager finds a week open; it then loads the theme's button, which shows the time
// left and opens the week's popup when pressed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

class SpecialWeekButtonTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::GameObject> _light;
    engine::Ref<engine::ui::Text> _textTimeLeft;
    engine::Ref<engine::GameObject> _rtRedDotButtonSpecialWeek;
    engine::TweenHandle RedDotThemeSequence;
    static inline bool CanShowRedDot = true;
    float timer = 0.5f;
    float timePerUpdate = 0.5f;

    // What the button's template builds.
    void Wire(engine::GameObject* light, engine::ui::Button* button,
              engine::ui::Text* textTimeLeft);
    engine::ui::Button* Button() const { return _button.get(); }
    void SetActiveButton(bool visible);
    void SetActiveParticle(bool visible);
    void SetActiveLight(bool visible);
    bool IsButtonActive() const;
    void UpdateTimeLeft();
    void SetActiveTextTime(bool visible);
    void SetRootCanvas(engine::ui::Canvas* canvas);
    void OnClicked();
    void OnExit();
    void SetActiveRedDot(bool visible);
    void StopAnimationRedDotSpecialWeek();
    void UpdateRedDotForMissionPass();
    void Update() override;
};

class SpecialWeekButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<SpecialWeekButtonTemplate> _buttonTemplate;

    static SpecialWeekButton* I();
    void Awake() override;
    void OnDestroy() override;

    virtual void LoadButtonTemplate();
    virtual void SetActiveButton(bool visible);
    bool IsButtonActive() const;
    void OnClicked();
    void UpdateTimeLeft();
    void SetActiveTextTime(bool visible);
    void SetActiveRedDot(bool visible);
    void StopAnimationRedDotSpecialWeek();
    void UpdateRedDotForMissionPass();
    void OnExit();
};
